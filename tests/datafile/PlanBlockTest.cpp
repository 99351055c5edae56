// The block of plan values after the User Info: written only for a plan that
// holds such values, read back whole, tied to the debts by their records, and
// when damaged dropped on its own, the debts and the User Info loading as if
// the file ended before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/engine/TermsChecks.h"
#include "core/storage/PlanBlock.h"
#include "tests/datafile/DataFileTestUtil.h"

using namespace testdata;

namespace {

// Encodes plans with lender terms, the lenders' interest switch and plan changes, decodes the
// bytes and compares the outcome with the plan and with blocks sealed by hand. For damage the
// measure is the same file cut at kRecordsEnd, 1463 bytes for three debts: a bad block must load
// exactly like that cut. The damage cases form a table put together from small payload builders,
// and run both from memory and from a file. Further tests cover oversized tails, the messages,
// blocks of a later version and the tie between terms and debts.
constexpr std::size_t kRecordsEnd(std::size_t debts) { return 695 + 256 * debts; }

DebtTerms introTerms(double apr, PlanMonth last, bool deferred, double fee = 0)
{
    DebtTerms t;
    // Without this flag the rate, month and deferral below count for nothing: terms that differ
    // from the default only in them are still the default and make no block.
    t.hasIntro = true;
    t.intro = {apr, last, deferred};
    t.feePercent = fee;
    return t;
}

// Everything but the kind stays at its default, so in the file this is kind 1 with no flags, no
// introductory rate and no fee.
DebtTerms installment()
{
    DebtTerms t;
    t.kind = DebtKind::Installment;
    return t;
}

// Three debts with terms of every kind on the first and the last, the switch
// on and changes of both kinds, a negative one-time payment among them.
Plan planWithValues()
{
    Plan plan;
    DebtRecord store{"Store card", 2400, 150, 150, 19.99, 19.99, 1, 5};
    // Introductory rate and deferred interest together, which the file stores as flags 3.
    store.terms = introTerms(0, {2027, 6}, true);
    DebtRecord car{"Car loan", 30000, 601.14, 601.14, 7.5, 7.5, 2, 20};
    car.terms = installment();
    DebtRecord transfer{"Transfer", 5000, 100, 100, 18, 18, 3, 12};
    // An introductory rate without deferral, flags 1, and the only fee in this plan.
    transfer.terms = introTerms(2.5, {2027, 12}, false, 3);
    plan.addDebts({store, car, transfer});
    PlanInputs inputs;
    inputs.lendersInterest = true;
    // A negative one-time payment is a valid value and must keep its sign.
    inputs.changes.oneTimePayments = {{{2027, 3}, 1500}, {{2027, 8}, -200}};
    // A change of the extra payment to 0 is valid, unlike a one-time payment of 0, which the
    // reader refuses.
    inputs.changes.extraChanges = {{{2027, 9}, 300}, {{2028, 1}, 0}};
    plan.setInputs(inputs);
    return plan;
}

// Compares the debts position by position, so the list order counts as well. Terms are left out,
// which lets a plan with its block be held against one that lost it; callers check the terms on
// their own.
void expectSameDebts(const Plan &a, const Plan &b)
{
    // An ASSERT leaves only this helper, not the test that called it. It keeps the loop from
    // asking the shorter list for a debt it does not have.
    ASSERT_EQ(a.debtCount(), b.debtCount());
    for (int i = 0; i < a.debtCount(); ++i) {
        const DebtRecord x = a.debtAt(i)->toRecord();
        const DebtRecord y = b.debtAt(i)->toRecord();
        SCOPED_TRACE(x.name);
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.balance, y.balance);
        EXPECT_EQ(x.minPayment, y.minPayment);
        EXPECT_EQ(x.consolidationPayment, y.consolidationPayment);
        EXPECT_EQ(x.apr, y.apr);
        EXPECT_EQ(x.consolidationApr, y.consolidationApr);
        EXPECT_EQ(x.order, y.order);
        EXPECT_EQ(x.payDay, y.payDay);
    }
}

void expectSameInfo(const UserInfoRecord &a, const UserInfoRecord &b)
{
    EXPECT_EQ(a.firstName, b.firstName);
    EXPECT_EQ(a.lastName, b.lastName);
    EXPECT_EQ(a.address, b.address);
    EXPECT_EQ(a.city, b.city);
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.zip, b.zip);
    EXPECT_EQ(a.phone, b.phone);
    EXPECT_EQ(a.fax, b.fax);
    EXPECT_EQ(a.email, b.email);
}

// No debt holds terms and the plan neither the switch nor a change.
void expectNoBlockValues(const Plan &plan)
{
    // Terms are judged by isDefault, so fields of an introductory rate the debt does not have
    // would not count as values.
    for (int i = 0; i < plan.debtCount(); ++i)
        EXPECT_TRUE(plan.debtAt(i)->terms.isDefault()) << plan.debtAt(i)->name;
    EXPECT_FALSE(plan.inputs().lendersInterest);
    EXPECT_TRUE(plan.inputs().changes.isEmpty());
}

struct Decoded {
    DataFileResult result;
    Plan plan;
    UserInfoRecord info;
};

// Decodes into a new plan and a new User Info, so nothing found there can come from before. Tests
// about what a load replaces or keeps call decodeDataFile with a filled plan instead.
Decoded decode(const std::vector<std::uint8_t> &bytes)
{
    Decoded d;
    d.result = decodeDataFile(bytes.data(), bytes.size(), d.plan, d.info);
    return d;
}

TEST(Crc32, IsTheChecksumOfZlibAndCarriesOn)
{
    const std::string text = "123456789";
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(text.data());
    // 0xCBF43926 is the well-known check value of CRC-32 for the digits 1 to 9.
    EXPECT_EQ(crc32(bytes, text.size()), 0xCBF43926u);
    // The third argument is the checksum of the bytes before: "1234" first, then "56789" carried
    // on from it, equals one pass over all nine. sealedBlock relies on this to cover the heading
    // and the payload in one checksum.
    EXPECT_EQ(crc32(bytes + 4, 5, crc32(bytes, 4)), 0xCBF43926u);
    EXPECT_EQ(crc32(bytes, 0), 0u);
}

TEST(PlanBlockRoundTrip, EveryValueReadsBackAndTheOtherInputsStay)
{
    const Plan saved = planWithValues();
    const std::vector<std::uint8_t> bytes = encodeDataFile(saved, sampleInfo());
    // Without a block the file would end at 1463 bytes, so this makes sure there is one to read
    // back.
    ASSERT_GT(bytes.size(), kRecordsEnd(3));

    Plan loaded;
    // Inputs that the file does not hold. A load must set the switch and the changes and leave
    // these as the plan had them.
    PlanInputs before;
    before.startMonth = 7;
    before.startYear = 2026;
    before.extraPayment = 50;
    before.dailyInterest = true;
    before.fundRate = 1;
    loaded.setInputs(before);
    UserInfoRecord info;
    const DataFileResult r = decodeDataFile(bytes.data(), bytes.size(), loaded, info);
    ASSERT_TRUE(r.ok) << r.message;
    // The streamed reason is evaluated only when the check fails, and then blockDamage holds a
    // value; on success it is never read.
    EXPECT_FALSE(r.blockDamage) << r.blockDamage->reason;
    EXPECT_FALSE(r.unknownValuesSkipped);
    EXPECT_FALSE(r.askBeforeOverwrite);
    EXPECT_EQ(loadNoteMessage("plan.pqd", r), "");
    expectSameDebts(saved, loaded);
    // expectSameDebts skips the terms, so they are compared here.
    for (int i = 0; i < saved.debtCount(); ++i)
        EXPECT_EQ(loaded.debtAt(i)->terms, saved.debtAt(i)->terms) << saved.debtAt(i)->name;
    EXPECT_TRUE(loaded.inputs().lendersInterest);
    EXPECT_EQ(loaded.inputs().changes, saved.inputs().changes);
    EXPECT_EQ(loaded.inputs().startMonth, 7);
    EXPECT_EQ(loaded.inputs().startYear, 2026);
    EXPECT_EQ(loaded.inputs().extraPayment, 50);
    EXPECT_TRUE(loaded.inputs().dailyInterest);
    EXPECT_EQ(loaded.inputs().fundRate, 1);
    // Written again, the file is the same to the byte.
    EXPECT_EQ(encodeDataFile(loaded, info), bytes);
}

// Each value alone makes a block, and comes back alone.
TEST(PlanBlockRoundTrip, EachValueAloneMakesABlock)
{
    // A plan of one ordinary debt in which nothing but the given terms can call for a block.
    const auto oneDebt = [](const DebtTerms &terms) {
        Plan plan;
        DebtRecord r{"Visa", 5000, 100, 100, 18, 18, 1, 15};
        r.terms = terms;
        plan.addDebt(r);
        return plan;
    };
    DebtTerms fee;
    // A fee without any introductory rate: the terms count as not default through the fee alone.
    fee.feePercent = 3;
    std::vector<std::pair<const char *, Plan>> plans = {
        {"installment", oneDebt(installment())},
        {"intro rate", oneDebt(introTerms(0, {2027, 6}, false))},
        {"deferred interest", oneDebt(introTerms(0, {9999, 12}, true))},
        {"fee", oneDebt(fee)},
    };
    // The debt gets default terms, so a block can only come from the one input that the passed
    // function changes.
    const auto withInputs = [&oneDebt](auto change) {
        Plan plan = oneDebt({});
        PlanInputs inputs;
        change(inputs);
        plan.setInputs(inputs);
        return plan;
    };
    plans.emplace_back("lenders' interest", withInputs([](PlanInputs &i) { i.lendersInterest = true; }));
    // Minus one cent in the first month of year 1: a value close to nothing and a very early date
    // must not be taken for an empty change.
    plans.emplace_back("a one-time payment", withInputs([](PlanInputs &i) {
                           i.changes.oneTimePayments = {{{1, 1}, -0.01}};
                       }));
    plans.emplace_back("a change of the extra", withInputs([](PlanInputs &i) {
                           i.changes.extraChanges = {{{2030, 2}, 1e9}};
                       }));
    for (const auto &[label, plan] : plans) {
        SCOPED_TRACE(label);
        const std::vector<std::uint8_t> bytes = encodeDataFile(plan, {});
        // 951 bytes are the file of one debt without a block, so anything longer has one.
        EXPECT_GT(bytes.size(), kRecordsEnd(1));
        const Decoded d = decode(bytes);
        ASSERT_TRUE(d.result.ok) << d.result.message;
        EXPECT_FALSE(d.result.askBeforeOverwrite);
        EXPECT_EQ(d.plan.debtAt(0)->terms, plan.debtAt(0)->terms);
        EXPECT_EQ(d.plan.inputs().lendersInterest, plan.inputs().lendersInterest);
        EXPECT_EQ(d.plan.inputs().changes, plan.inputs().changes);
    }
}

// The writer against the layout by hand: heading, then PLAN, TERM (only the
// debts whose terms are not the default), ONCE and XTRA.
TEST(PlanBlockLayout, WriterPlacesEverySectionAndField)
{
    const Plan plan = planWithValues();
    std::vector<std::uint8_t> payload;
    // A section is a tag of four characters, the number of entries and the size of one entry, 12
    // bytes, followed by the entries.
    putSection(payload, "PLAN", 1, 4);
    // Bit 0 of the plan's flags is the lenders' interest switch.
    putInt32(payload, 1);
    // An entry takes 36 bytes: position, kind and flags of 4 each, the rate of 8, year and month
    // of 4 each and the fee of 8.
    putSection(payload, "TERM", 3, 36);
    // Positions count the records from 0. Flags 3 are bit 0 for the introductory rate and bit 1
    // for deferred interest; the kind is 0.
    putTermsEntry(payload, 0, 0, 3, 0, 2027, 6, 0);
    // Kind 1 is the installment loan. It has no introductory rate, and the writer puts zeros in
    // the rate, year and month.
    putTermsEntry(payload, 1, 1, 0, 0, 0, 0, 0);
    putTermsEntry(payload, 2, 0, 1, 2.5, 2027, 12, 3);
    // An entry of a change is 16 bytes: year and month of 4 each and an amount of 8.
    putSection(payload, "ONCE", 2, 16);
    putChangeEntry(payload, 2027, 3, 1500);
    putChangeEntry(payload, 2027, 8, -200);
    putSection(payload, "XTRA", 2, 16);
    putChangeEntry(payload, 2027, 9, 300);
    putChangeEntry(payload, 2028, 1, 0);

    const std::vector<std::uint8_t> bytes = encodeDataFile(plan, sampleInfo());
    // The payload takes 16 + 120 + 44 + 44 = 224 bytes and the heading 20, so the block is 244
    // bytes after the 1463 of the records and User Info.
    const std::vector<std::uint8_t> block(bytes.begin() + kRecordsEnd(3), bytes.end());
    EXPECT_EQ(block, sealedBlock(payload));
    // The block made on its own equals the end of the file, so the file adds nothing between the
    // User Info and the block or after it.
    EXPECT_EQ(encodePlanBlock(planBlockValues(plan)), block);
}

// A plan without the block's values is the file of earlier versions: the
// records and the User Info, nothing after. Terms that differ from the
// default only in the fields of an introductory rate the debt does not have
// are the default terms; the inputs no file holds make no block either.
TEST(PlanBlockAbsent, APlanWithoutItsValuesIsWrittenByteForByteAsBefore)
{
    Plan plan;
    DebtRecord unused{"Visa", 5000, 100, 90, 18, 9, 1, 15};
    // The rate is filled in while hasIntro stays false, so these terms must still pass for the
    // default.
    unused.terms.intro = {12, {2027, 6}, true};
    plan.addDebt(unused);
    plan.addDebt({"Car", 1000, 100, 90, 18, 9, 2, 15});
    PlanInputs inputs;
    // None of these four inputs is stored in the file, so setting them must not bring a block
    // about.
    inputs.startMonth = 3;
    inputs.extraPayment = 250;
    inputs.dailyInterest = true;
    inputs.fundRate = 1;
    plan.setInputs(inputs);

    std::vector<std::uint8_t> expected;
    putInt32(expected, 2);
    // The debts above use the amounts, rates and pay day that putDebt fills in, so their records
    // can be written by hand with the few arguments here.
    putDebt(expected, "Visa", 1, 5000);
    putDebt(expected, "Car", 2);
    putUserInfo(expected);
    EXPECT_EQ(encodeDataFile(plan, sampleInfo()), expected);
    EXPECT_TRUE(encodePlanBlock(planBlockValues(plan)).empty());
    // holdsValues agrees with the empty encoding: false means that there is nothing to write.
    EXPECT_FALSE(planBlockValues(plan).holdsValues());
}

// The cut file is what an earlier version makes of it (one that reads the
// records and the User Info and stops): the same debts and User Info.
TEST(PlanBlockCut, AFileCutBackToItsRecordsGivesTheSameDebtsAndUserInfo)
{
    const std::vector<std::uint8_t> bytes = encodeDataFile(planWithValues(), sampleInfo());
    // The cut falls right after the last byte of the User Info, so the shorter file is complete
    // and not a damaged one.
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + kRecordsEnd(3));
    const Decoded whole = decode(bytes);
    const Decoded old = decode(cut);
    ASSERT_TRUE(old.result.ok) << old.result.message;
    // An absent block is not a damaged block: nothing was lost, and a save need not ask.
    EXPECT_FALSE(old.result.askBeforeOverwrite);
    EXPECT_FALSE(old.result.blockDamage);
    expectSameDebts(whole.plan, old.plan);
    expectSameInfo(whole.info, old.info);
    expectNoBlockValues(old.plan);
    // Writing the loaded plan gives the cut bytes again, so no trace of the block survives in the
    // plan.
    EXPECT_EQ(encodeDataFile(old.plan, old.info), cut);
}

// Any byte of the block flipped, its heading's included: reported, the block
// dropped, the debts and the User Info as the cut file gives them.
TEST(PlanBlockFlippedByte, EveryFlippedByteIsReportedAndLosesNothingElse)
{
    const std::vector<std::uint8_t> bytes = encodeDataFile(planWithValues(), sampleInfo());
    // What the file gives without its block, decoded once and compared with every flipped variant
    // below.
    const Decoded cut = decode({bytes.begin(), bytes.begin() + kRecordsEnd(3)});
    // Runs through the signature, the versions, the length, the checksum and the values. A change
    // in the signature makes the bytes no block at all; the versions, the length and the values
    // are covered by the checksum, and a change in the checksum no longer matches them. The lowest
    // and the highest bit of each byte are tried in turn.
    for (std::size_t at = kRecordsEnd(3); at < bytes.size(); ++at)
        for (const std::uint8_t mask : {0x01, 0x80}) {
            // Names the byte counted from the start of the block, so a failure can be matched with
            // the layout test.
            SCOPED_TRACE("byte " + std::to_string(at - kRecordsEnd(3)) + " of the block, mask " + std::to_string(mask));
            std::vector<std::uint8_t> flipped = bytes;
            flipped[at] ^= mask;
            const Decoded d = decode(flipped);
            ASSERT_TRUE(d.result.ok) << d.result.message;
            // An ASSERT, because a flip that goes unreported makes the checks after it pointless
            // for this byte.
            ASSERT_TRUE(d.result.blockDamage);
            EXPECT_TRUE(d.result.askBeforeOverwrite);
            EXPECT_NE(loadNoteMessage("plan.pqd", d.result), "");
            expectSameDebts(cut.plan, d.plan);
            expectSameInfo(cut.info, d.info);
            expectNoBlockValues(d.plan);
        }
}

// A damaged block, from memory and from a file alike, after two debts:
// the debts and the User Info load, the block's values are dropped, the
// result says why and a save asks first.
struct DamagedBlockCase {
    const char *label;
    std::vector<std::uint8_t> bytes;  // after the User Info
    // Which group of damage is expected; the reason below is compared word for word with the one
    // in the result.
    BlockDamage::Kind kind;
    std::string reason;
};

std::ostream &operator<<(std::ostream &os, const DamagedBlockCase &c) { return os << c.label; }

// The count and the entry size are written as given and not checked against the entries, so a
// section can claim more than it holds: a count of 2 with 16 bytes of entries runs past the end of
// the block.
std::vector<std::uint8_t> payloadOf(const char *tag, std::uint32_t count, std::uint32_t entrySize,
                                    const std::vector<std::uint8_t> &entries = {})
{
    std::vector<std::uint8_t> payload;
    putSection(payload, tag, count, entrySize);
    payload.insert(payload.end(), entries.begin(), entries.end());
    return payload;
}

// One entry for each position, all with the same values, in the order given, so that unsorted or
// repeated positions can be built. Positions count from 0 while the messages count debts from 1:
// position 3 is reported as debt 4. Without the flag for an introductory rate, its month in 2027
// counts for nothing.
std::vector<std::uint8_t> termsPayload(std::vector<std::uint32_t> positions, std::uint32_t kind = 1,
                                       std::uint32_t flags = 0, double apr = 0, std::int32_t month = 6, double fee = 0)
{
    std::vector<std::uint8_t> payload;
    putSection(payload, "TERM", static_cast<std::uint32_t>(positions.size()), 36);
    for (const std::uint32_t p : positions)
        putTermsEntry(payload, p, kind, flags, apr, 2027, month, fee);
    return payload;
}

// The tag decides whether the entries are one-time payments or changes of the extra payment; both
// have the same shape. The entries are written without any check, so a month may come twice and an
// amount may be 0 or not a number.
std::vector<std::uint8_t> changesPayload(const char *tag, std::vector<std::pair<PlanMonth, double>> entries)
{
    std::vector<std::uint8_t> payload;
    putSection(payload, tag, static_cast<std::uint32_t>(entries.size()), 16);
    for (const auto &[month, amount] : entries)
        putChangeEntry(payload, month.year, month.month, amount);
    return payload;
}

// Takes the left side by value and appends to that copy, so the sections and blocks being joined
// stay as they were and can be used again for the next case.
std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> a, const std::vector<std::uint8_t> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each case names the kind and the exact reason expected. Faults in the sections and their values
// are put into a payload first and sealed afterwards, so the checksum matches and the reader gets
// as far as the fault meant. An untrue length is set in the heading before the checksum is taken,
// for the same reason.
std::vector<DamagedBlockCase> damagedBlockCases()
{
    using K = BlockDamage::Kind;
    // A payload with nothing wrong, 12 bytes of section heading and one entry of 16. The cases
    // about the heading are built around its 28 bytes.
    const std::vector<std::uint8_t> sound = changesPayload("ONCE", {{{2027, 3}, 1500}});
    std::vector<std::uint8_t> badChecksum = sealedBlock(sound);
    // The last byte belongs to the values, not to the heading, so the signature, the versions and
    // the length are still right and only the checksum fails.
    badChecksum.back() ^= 0x40;
    std::vector<std::uint8_t> signatureOnly = sealedBlock(sound);
    // Twelve bytes keep the whole signature of 8 and the two versions, but not the length and the
    // checksum of the 20-byte heading.
    signatureOnly.resize(12);
    // One more than allowed, 1201 entries, all of the same month. The expected reason is the
    // number, so it must be refused before repeated months are looked for.
    std::vector<std::pair<PlanMonth, double>> tooMany(kMaxPlanChanges + 1, {{2027, 3}, 10});
    // Not a number compares false with everything, so a range check written as "below the minimum
    // or above the maximum" would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Taken from the payload, not written out, so the expected text follows if the payload
    // changes. With two stray bytes after it, the reason says 28 claimed and 30 following.
    const std::string planLength = std::to_string(sound.size());
    // clang-format off
    return {
        {"one_byte",              {'x'},                                               K::NotABlock, "1 byte follows it that is not a block of lender terms and plan changes"},
        {"a_record_too_many",     std::vector<std::uint8_t>(256, 0x5A),                K::NotABlock, "256 bytes follow it that are not a block of lender terms and plan changes"},
        {"a_cut_signature",       {0x89, 'P', 'Q'},                                    K::NotABlock, "3 bytes follow it that are not a block of lender terms and plan changes"},
        {"a_cut_heading",         signatureOnly,                                       K::CutHeader, "the block there ends inside its heading"},
        {"length_past_the_end",   sealedBlock(sound, {.length = 1000}),                K::LengthMismatch, "the block there claims 1000 bytes of values, but " + planLength + " follow its heading"},
        {"bytes_after_the_block", sealedBlock(sound) + std::vector<std::uint8_t>{'z', 'z'}, K::LengthMismatch, "the block there claims " + planLength + " bytes of values, but " + std::to_string(sound.size() + 2) + " follow its heading"},
        {"length_beyond_reason",  sealedBlock(sound, {.length = 0x7FFFFFFF}),          K::TooLong, "the block there claims 2147483647 bytes of values, more than any plan's values take"},
        {"bad_checksum",          badChecksum,                                         K::BadChecksum, "the block's checksum does not match its values"},
        {"newer_version",         sealedBlock(sound, {.version = 3, .oldestReader = 2}), K::NewerVersion, "the block there is of version 3, which only a newer version of Payquell can read"},
        {"cut_section_heading",   sealedBlock({'O', 'N', 'C', 'E', 1}),                K::Malformed, "its values end inside the heading of a section"},
        {"count_past_the_end",    sealedBlock(payloadOf("ONCE", 0xFFFFFFFF, 16)),      K::Malformed, "its section ONCE runs past the end of the block"},
        {"entries_past_the_end",  sealedBlock(payloadOf("XTRA", 2, 16, std::vector<std::uint8_t>(16))), K::Malformed, "its section XTRA runs past the end of the block"},
        {"too_many_payments",     sealedBlock(changesPayload("ONCE", tooMany)),        K::Malformed, "it holds 1201 one-time payments, more than the 1200 it can"},
        {"too_many_extras",       sealedBlock(changesPayload("XTRA", tooMany)),        K::Malformed, "it holds 1201 changes of the extra payment, more than the 1200 it can"},
        {"two_plan_entries",      sealedBlock(payloadOf("PLAN", 2, 4, std::vector<std::uint8_t>(8))), K::Malformed, "it holds 2 plan settings, more than the 1 it can"},
        {"a_section_twice",       sealedBlock(sound + sound),                          K::Malformed, "its section ONCE comes twice"},
        {"entries_too_short",     sealedBlock(payloadOf("PLAN", 1, 2, {1, 0})),        K::Malformed, "its section PLAN has entries of 2 bytes, fewer than the 4 it needs"},
        {"more_terms_than_debts", sealedBlock(termsPayload({0, 1, 2})),                K::Malformed, "it holds 3 debts' terms, more than the 2 it can"},
        {"terms_of_no_debt",      sealedBlock(termsPayload({3})),                      K::Malformed, "it holds terms for debt 4 of a file of 2 debts"},
        {"terms_out_of_order",    sealedBlock(termsPayload({1, 0})),                   K::Malformed, "its terms of debt 1 are out of order or come twice"},
        {"terms_twice",           sealedBlock(termsPayload({1, 1})),                   K::Malformed, "its terms of debt 2 are out of order or come twice"},
        {"unknown_kind",          sealedBlock(termsPayload({0}, 7)),                   K::BadValues, "debt 1 has a payment kind of 7, which is not known"},
        {"fee_above_100",         sealedBlock(termsPayload({1}, 0, 0, 0, 6, 150)),     K::BadValues, "the terms of debt 2 are not valid: the fee must be between 0 and 100 percent of the balance"},
        {"intro_month_13",        sealedBlock(termsPayload({0}, 0, 1, 0, 13)),         K::BadValues, "the terms of debt 1 are not valid: the last month of the introductory rate is not valid: The month must be between 1 and 12"},
        {"intro_apr_not_a_number", sealedBlock(termsPayload({0}, 0, 1, nan)),          K::BadValues, "the terms of debt 1 are not valid: the introductory APR must be between 0 and 1,000,000,000"},
        {"payment_not_a_number",  sealedBlock(changesPayload("ONCE", {{{2027, 3}, nan}})), K::BadValues, "its plan changes are not valid: the one-time payment of 2027-03 must be between -1,000,000,000 and 1,000,000,000"},
        {"payment_of_0",          sealedBlock(changesPayload("ONCE", {{{2027, 3}, 0}})), K::BadValues, "its plan changes are not valid: the one-time payment of 2027-03 cannot be 0"},
        {"extra_twice_a_month",   sealedBlock(changesPayload("XTRA", {{{2027, 9}, 300}, {{2027, 9}, 400}})), K::BadValues, "its plan changes are not valid: the extra payment changes twice in 2027-09"},
    };
    // clang-format on
}

class DamagedBlock : public ::testing::TestWithParam<DamagedBlockCase> {};

TEST_P(DamagedBlock, LoadsTheDebtsAndUserInfoAndSaysWhatWasDropped)
{
    const DamagedBlockCase &c = GetParam();
    std::vector<std::uint8_t> file;
    putCountAndDebts(file, 2, 2);
    putUserInfo(file);
    // The same file before the damaged bytes are added; what it loads is what the damaged file
    // must load as well.
    const std::vector<std::uint8_t> records = file;
    file.insert(file.end(), c.bytes.begin(), c.bytes.end());
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("payquell-block-" + std::to_string(std::random_device{}()) + ".pqd");
    // The temporary stream is closed when the statement ends, so loadDataFile finds the whole
    // file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(file.data()), static_cast<std::streamsize>(file.size()));
    const Decoded cut = decode(records);

    // Both ways in must give the same debts, kind and reason, so the checks are written once and
    // run for each.
    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "from a file" : "from memory");
        // This plan has terms, the switch and changes of its own. If the dropped block left them
        // standing, expectNoBlockValues would find them.
        Plan plan = planWithValues();  // what a load replaces
        UserInfoRecord info;
        const DataFileResult r =
            fromFile ? loadDataFile(path.string(), plan, info) : decodeDataFile(file.data(), file.size(), plan, info);
        ASSERT_TRUE(r.ok) << r.message;
        // Trouble in the block has its own field; damage stays empty, as the records and the User
        // Info are whole.
        EXPECT_FALSE(r.damage);
        EXPECT_EQ(r.debtsRead, 2);
        EXPECT_TRUE(r.userInfoRead);
        EXPECT_TRUE(r.askBeforeOverwrite);
        ASSERT_TRUE(r.blockDamage);
        EXPECT_EQ(r.blockDamage->kind, c.kind);
        EXPECT_EQ(r.blockDamage->reason, c.reason);
        EXPECT_FALSE(r.unknownValuesSkipped);
        // The load succeeded, so there is no failure to report, and the reason reaches the user
        // through the note instead.
        EXPECT_EQ(loadFailureMessage("plan.pqd", r), "");
        expectSameDebts(cut.plan, plan);
        expectSameInfo(cut.info, info);
        expectNoBlockValues(plan);
    }
    std::filesystem::remove(path);
}

// The labels become test names as they are, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Load, DamagedBlock, ::testing::ValuesIn(damagedBlockCases()),
                         [](const auto &info) { return std::string(info.param.label); });

// More after the User Info than a block can hold is not read in whole:
// the heading read in tells what it is, from memory and from a file.
TEST(DamagedBlockLarge, MoreThanABlockHoldsIsToldByItsHeading)
{
    // 5000 bytes more than the largest block a file with one debt can have.
    const std::size_t huge = maxPlanBlockSize(1) + 5000;
    std::vector<std::uint8_t> file;
    putCountAndDebts(file, 1, 1);
    putUserInfo(file);
    // The length of the sound part, to which each case cuts the file back before its own tail goes
    // on.
    const std::size_t records = file.size();
    // The payload is shorter by the heading, so the whole block is exactly as long as the junk.
    // Its length and checksum are true, which leaves its size as the only thing wrong.
    std::vector<std::uint8_t> claimed = sealedBlock(std::vector<std::uint8_t>(huge - kPlanBlockHeaderSize, 0));
    const struct {
        const char *label;
        std::vector<std::uint8_t> tail;
        std::string reason;
    } cases[] = {
        {"junk", std::vector<std::uint8_t>(huge, 0x5A),
         std::to_string(huge) + " bytes follow it that are not a block of lender terms and plan changes"},
        {"a block", claimed,
         "the block there claims " + std::to_string(huge - kPlanBlockHeaderSize) +
             " bytes of values, more than any plan's values take"},
    };
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("payquell-huge-" + std::to_string(std::random_device{}()) + ".pqd");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // Drops the tail of the case before; without this the second tail would follow the first.
        file.resize(records);
        file.insert(file.end(), c.tail.begin(), c.tail.end());
        // Opening the stream for writing empties the file, so nothing of the previous case stays
        // in it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char *>(file.data()), static_cast<std::streamsize>(file.size()));
        for (const bool fromFile : {false, true}) {
            Plan plan;
            UserInfoRecord info;
            const DataFileResult r = fromFile ? loadDataFile(path.string(), plan, info)
                                              : decodeDataFile(file.data(), file.size(), plan, info);
            ASSERT_TRUE(r.ok) << r.message;
            ASSERT_TRUE(r.blockDamage);
            // The reason names the full number of bytes, although not all of them are looked at.
            EXPECT_EQ(r.blockDamage->reason, c.reason);
            EXPECT_EQ(plan.debtCount(), 1);
            EXPECT_EQ(info.firstName, "Ann");
        }
    }
    std::filesystem::remove(path);
}

TEST(DamagedBlockMessage, SaysWhatWasLoadedAndWhatWasLeftOut)
{
    // The result is filled in by hand. It starts out as a successful load, so only the fields that
    // matter for the note are set.
    DataFileResult r;
    r.blockDamage = BlockDamage{BlockDamage::Kind::BadChecksum, "the block's checksum does not match its values"};
    EXPECT_EQ(loadNoteMessage("/home/ann/debt.pqd", r),
              "The file \"/home/ann/debt.pqd\" is damaged after its User Info: the block's checksum does not match "
              "its values. Its debts and User Info were loaded without the lender terms and plan changes stored "
              "after them.");
    // For bytes that are no block the note ends differently: it speaks of bytes left out, not of
    // lender terms, since nothing shows that there were any.
    r.blockDamage = BlockDamage{BlockDamage::Kind::NotABlock, "2 bytes follow it that are not a block"};
    EXPECT_EQ(loadNoteMessage("debt.pqd", r), "The file \"debt.pqd\" is damaged after its User Info: 2 bytes follow "
                                              "it that are not a block. Its debts and User Info were loaded; those "
                                              "bytes were left out.");
    // The damage is taken away first, so the next note comes from the skipped values alone.
    r.blockDamage.reset();
    r.unknownValuesSkipped = true;
    EXPECT_EQ(loadNoteMessage("debt.pqd", r),
              "The file \"debt.pqd\" holds values of a later version of Payquell that this version does not know. "
              "They were skipped, and saving the file drops them.");
    // unknownValuesSkipped is still set here, so the empty answer is due to the failed load.
    r.ok = false;
    EXPECT_EQ(loadNoteMessage("debt.pqd", r), "") << "a failed load has its own message";
}

// A later version's block that older readers may read: what this version
// knows is read, the rest skipped and said, and a save asks first.
TEST(PlanBlockOfALaterVersion, ReadsWhatItKnowsAndSkipsTheRest)
{
    // The section states the longer entry size, 36 + extra, and each entry ends in that many
    // unknown bytes. A reader must step by the stated size; with 36 bytes it would start the next
    // section in the middle of the entry.
    const auto terms = [](std::size_t extra) {
        std::vector<std::uint8_t> p;
        putSection(p, "TERM", 1, static_cast<std::uint32_t>(36 + extra));
        putTermsEntry(p, 1, 1, 0, 0, 0, 0, 2, extra);
        return p;
    };
    // Bit 0 is the known switch. The last case sets bit 5 too, 1 | 32 = 33, and the switch must
    // still be read from it.
    const auto plan = [](std::uint32_t flags) {
        std::vector<std::uint8_t> p;
        putSection(p, "PLAN", 1, 4);
        putInt32(p, static_cast<std::int32_t>(flags));
        return p;
    };
    std::vector<std::uint8_t> newSection;
    // Three entries of 5 bytes, hence the 15 bytes below. The section comes first in its case, so
    // a reader that could not step over an unknown tag would lose everything after it.
    putSection(newSection, "GOAL", 3, 5);
    newSection.insert(newSection.end(), 15, 0x77);
    const std::vector<std::uint8_t> once = changesPayload("ONCE", {{{2027, 3}, 1500}});
    // clang-format off
    const struct { const char *label; std::vector<std::uint8_t> payload; bool skipped; } cases[] = {
        {"nothing unknown",      plan(1) + terms(0) + once,              false},
        {"a new section",        newSection + plan(1) + terms(0) + once, true},
        {"longer entries",       plan(1) + terms(8) + once,              true},
        {"a new plan flag",      plan(1 | 1u << 5) + terms(0) + once,    true},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::uint8_t> file;
        putCountAndDebts(file, 2, 2);
        putUserInfo(file);
        // Version 2 with oldest reader 1 may be read here, whereas the damaged block of version 3
        // asks for a reader of at least 2 and is refused.
        const std::vector<std::uint8_t> block = sealedBlock(c.payload, {.version = 2, .oldestReader = 1});
        file.insert(file.end(), block.begin(), block.end());
        const Decoded d = decode(file);
        ASSERT_TRUE(d.result.ok) << d.result.message;
        EXPECT_FALSE(d.result.blockDamage) << d.result.blockDamage->reason;
        EXPECT_EQ(d.result.unknownValuesSkipped, c.skipped);
        // A save has to ask exactly when something was skipped, because writing the file would
        // drop it; a higher version number alone is no reason.
        EXPECT_EQ(d.result.askBeforeOverwrite, c.skipped);
        EXPECT_TRUE(d.plan.inputs().lendersInterest);
        EXPECT_EQ(d.plan.debtAt(1)->terms.kind, DebtKind::Installment);
        EXPECT_EQ(d.plan.debtAt(1)->terms.feePercent, 2);
        // The only entry is for position 1, so the first debt must stay without terms.
        EXPECT_TRUE(d.plan.debtAt(0)->terms.isDefault());
        EXPECT_EQ(d.plan.inputs().changes.oneTimePayments, (std::vector<OneTimePayment>{{{2027, 3}, 1500}}));
    }
}

// The block ties terms to record positions. Whatever order the list is in
// when it is written, and however a load renumbers the orders, every debt
// keeps its own terms.
TEST(PlanBlockOrder, TermsStayWithTheirDebtsWhateverTheOrder)
{
    Plan plan = planWithValues();
    // Collects the terms by name, as the positions change with each sorting. This works because
    // the three names differ.
    const auto termsByName = [](const Plan &p) {
        std::map<std::string, DebtTerms> terms;
        for (int i = 0; i < p.debtCount(); ++i)
            terms[p.debtAt(i)->name] = p.debtAt(i)->terms;
        return terms;
    };
    const auto expected = termsByName(plan);
    // Each step sorts the same plan again, starting from the order the step before left. By name,
    // descending, "Transfer" leads the list and its terms belong to position 0; in user order they
    // belong to position 2.
    for (const auto &[label, sort] : std::vector<std::pair<const char *, std::function<void(Plan &)>>>{
             {"by name, descending", [](Plan &p) { p.sortDebts(DebtSortKey::Name, true); }},
             {"by balance", [](Plan &p) { p.sortDebts(DebtSortKey::Balance, false); }},
             {"in user order", [](Plan &p) { p.sortInUserOrder(); }},
         }) {
        SCOPED_TRACE(label);
        sort(plan);
        // Encoded from the sorted list, so the records and the positions in the block have to
        // follow the same order.
        const Decoded d = decode(encodeDataFile(plan, {}));
        ASSERT_TRUE(d.result.ok) << d.result.message;
        EXPECT_EQ(termsByName(d.plan), expected);
    }

    // Stored with orders 2 and 1, loaded as 3 and 1: the terms stay with
    // the record they were written for.
    std::vector<std::uint8_t> file;
    putInt32(file, 2);
    putDebt(file, "First", 2);
    putDebt(file, "Second", 1);
    putUserInfo(file);
    // The terms are for position 0, the record "First". Tied to the orders instead, they would end
    // up with "Second", which has order 1.
    file = file + sealedBlock(termsPayload({0}));
    const Decoded d = decode(file);
    ASSERT_TRUE(d.result.ok) << d.result.message;
    ASSERT_EQ(d.plan.debtCount(), 2);
    EXPECT_EQ(d.plan.debtAt(0)->name, "First");
    // "Second" came in at order 1 and moved "First" from 2 to 3, while its place in the list
    // stayed the same.
    EXPECT_EQ(d.plan.debtAt(0)->order, 3);
    EXPECT_EQ(d.plan.debtAt(0)->terms, installment());
    EXPECT_EQ(d.plan.debtAt(1)->order, 1);
    EXPECT_TRUE(d.plan.debtAt(1)->terms.isDefault());
}

}  // namespace
