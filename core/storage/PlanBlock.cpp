/*
 * Encodes the plan values kept after the User Info as one block and decodes them again. Encoding
 * collects the values from a Plan, appends the sections through Writer behind space kept for the
 * header, and fills the header in last, once the payload's length and checksum are known. Decoding
 * works from the outside in: signature and lengths, checksum, version, then PayloadReader walks
 * the sections into the result it refers to. A problem at any stage drops the values read so far.
 * Section headings carry a count and an entry size, which lets a reader step over sections and
 * fields it does not know.
 */
#include "core/storage/PlanBlock.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "core/engine/Plan.h"
#include "core/engine/TermsChecks.h"
#include "core/storage/Crc32.h"
#include "core/storage/LittleEndian.h"

namespace {

// PNG's pattern: a high byte first catches a transfer that clears the top
// bit, CR LF and LF one that rewrites line ends, and ^Z stops a text viewer.
constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'Q', 'B', '\r', '\n', 0x1A, '\n'};
// Tag at 0, entry count at 4, entry size at 8, four bytes apiece.
constexpr std::size_t kSectionHeadSize = 12;

// The oldest reader version this one writes for: version 1 blocks are read
// by every reader.
constexpr std::uint16_t kOldestReader = 1;

// This flag and kIntroFlag may share bit 0 because they sit in different words: this one in the
// PLAN entry, the other two in a TERM entry.
constexpr std::uint32_t kLendersInterestFlag = 1u << 0;
constexpr std::uint32_t kIntroFlag = 1u << 0;
constexpr std::uint32_t kDeferredFlag = 1u << 1;

constexpr std::size_t kPlanEntrySize = 4;
// Position, kind and flags (4 bytes apiece), introductory APR (8), its last year and month (4 and
// 4) and the fee (8) make 36. readTerms uses the matching offsets 0, 4, 8, 12, 20, 24 and 28.
constexpr std::size_t kTermsEntrySize = 36;
// Year and month (4 bytes apiece) and an amount (8).
constexpr std::size_t kChangeEntrySize = 16;

enum class Section { Plan, Terms, OneTime, Extra };

struct SectionInfo {
    Section section;
    // Four characters and the literal's terminating zero; the file holds just the four.
    char tag[5];
    std::size_t entrySize;
};
// The reader's list of known sections, with the smallest entry it accepts for each.
// encodePlanBlock writes the same tags as literals, so a change here has to be made there as well.
constexpr SectionInfo kSections[] = {
    {Section::Plan, "PLAN", kPlanEntrySize},
    {Section::Terms, "TERM", kTermsEntrySize},
    {Section::OneTime, "ONCE", kChangeEntrySize},
    {Section::Extra, "XTRA", kChangeEntrySize},
};

class Writer {
public:
    // Writes the heading alone. The caller must follow it with exactly count * entrySize bytes,
    // because the reader finds the next heading by that product.
    void section(const char *tag, std::size_t count, std::size_t entrySize)
    {
        const std::size_t at = grow(kSectionHeadSize);
        std::memcpy(&m_bytes[at], tag, 4);
        putUint32(&m_bytes[at + 4], static_cast<std::uint32_t>(count));
        putUint32(&m_bytes[at + 8], static_cast<std::uint32_t>(entrySize));
    }
    void uint32(std::uint32_t v) { putUint32(&m_bytes[grow(4)], v); }
    void int32(std::int32_t v) { putInt32(&m_bytes[grow(4)], v); }
    void number(double v) { putDouble(&m_bytes[grow(8)], v); }
    void month(const PlanMonth &m)
    {
        int32(m.year);
        int32(m.month);
    }
    // Gives direct access so that encodePlanBlock can keep room for the header at the front and
    // fill it in afterwards.
    std::vector<std::uint8_t> &bytes() { return m_bytes; }

private:
    // Returns an offset, not a pointer, since the resize may move the storage. The new bytes are
    // zero.
    std::size_t grow(std::size_t n)
    {
        const std::size_t at = m_bytes.size();
        m_bytes.resize(at + n);
        return at;
    }
    std::vector<std::uint8_t> m_bytes;
};

BlockDamage damage(BlockDamage::Kind kind, std::string reason) { return BlockDamage{kind, std::move(reason)}; }

// A check's message as part of a sentence: "the fee must be ..." without
// its full stop.
std::string asClause(std::string message)
{
    if (!message.empty() && message.back() == '.')
        message.pop_back();
    // Tested again because a message of a lone full stop is empty by now. The cast matters too:
    // tolower is undefined for negative char values.
    if (!message.empty())
        message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
    return message;
}

std::string tagText(const std::uint8_t *p)
{
    std::string tag;
    // The bytes come from the file and go into a message, so one that is not printable is shown as
    // '?'.
    for (int i = 0; i < 4; ++i)
        tag += std::isprint(p[i]) ? static_cast<char>(p[i]) : '?';
    return tag;
}

// Reads the payload's sections into `read`; a problem ends it with the
// damage.
class PayloadReader {
public:
    // The payload and `read` are held by pointer and reference and must outlive run().
    // `read.values.terms` must already have debtCount entries, as readTerms assigns by position
    // and does not grow the list.
    PayloadReader(const std::uint8_t *payload, std::size_t size, std::size_t debtCount, PlanBlockRead &read)
        : m_p(payload), m_size(size), m_debtCount(debtCount), m_read(read)
    {}

    std::optional<BlockDamage> run()
    {
        // One flag per row of kSections, at the same index, to catch a repeated section.
        bool seen[std::size(kSections)] = {};
        std::size_t at = 0;
        while (at < m_size) {
            // Written as a subtraction, which cannot wrap because `at` is below m_size here.
            if (m_size - at < kSectionHeadSize)
                return malformed("its values end inside the heading of a section");
            const std::uint8_t *head = m_p + at;
            const std::uint64_t count = getUint32(head + 4);
            const std::uint64_t entrySize = getUint32(head + 8);
            at += kSectionHeadSize;
            // Both are below 2^32, so the product cannot overflow.
            const std::uint64_t bytes = count * entrySize;
            const std::string tag = tagText(head);
            // Compared in 64 bits before anything is narrowed to size_t. Once it holds,
            // readSection can take count entries without leaving the payload: 3 terms of 36 bytes
            // need 108 bytes after the heading.
            if (bytes > m_size - at)
                return malformed("its section " + tag + " runs past the end of the block");
            const auto known = std::find_if(std::begin(kSections), std::end(kSections),
                                            [head](const SectionInfo &s) { return std::memcmp(head, s.tag, 4) == 0; });
            if (known == std::end(kSections)) {
                // Its content is not looked at; the step at the end of the loop passes over it.
                m_read.unknownValuesSkipped = true;  // a section of a later version
            } else {
                bool &once = seen[known - std::begin(kSections)];
                if (once)
                    return malformed("its section " + tag + " comes twice");
                once = true;
                // Fields are read at fixed offsets, so a shorter entry would have them run into
                // the next one or past the section. A longer entry is fine, as the known fields
                // come first.
                if (entrySize < known->entrySize)
                    return malformed("its section " + tag + " has entries of " + std::to_string(entrySize) +
                                     " bytes, fewer than the " + std::to_string(known->entrySize) + " it needs");
                if (entrySize > known->entrySize)
                    m_read.unknownValuesSkipped = true;  // fields a later version added
                if (auto problem = readSection(known->section, m_p + at, static_cast<std::size_t>(count),
                                               static_cast<std::size_t>(entrySize)))
                    return problem;
            }
            // Steps by the size the heading gives, not by what was read, so the next heading is
            // found after unknown sections and longer entries alike.
            at += static_cast<std::size_t>(bytes);
        }
        // The changes are checked once both of their lists are in, whatever order the sections
        // came in. Terms are checked one by one in readTerms.
        if (auto problem = planChangesProblem(m_read.values.changes))
            return damage(BlockDamage::Kind::BadValues, "its plan changes are not valid: " + asClause(*problem));
        return std::nullopt;
    }

private:
    static BlockDamage malformed(std::string reason) { return damage(BlockDamage::Kind::Malformed, std::move(reason)); }

    // Counts are held to their bounds before anything is allocated for them.
    std::optional<BlockDamage> tooMany(const char *what, std::size_t count, std::size_t most)
    {
        if (count <= most)
            return std::nullopt;
        return malformed("it holds " + std::to_string(count) + " " + what + ", more than the " + std::to_string(most) +
                         " it can");
    }

    std::optional<BlockDamage> readSection(Section section, const std::uint8_t *p, std::size_t count,
                                           std::size_t entrySize)
    {
        switch (section) {
        case Section::Plan:
            if (auto problem = tooMany("plan settings", count, 1))
                return problem;
            // A PLAN section with a count of 0 is accepted and leaves the switch at its default.
            if (count == 1) {
                const std::uint32_t flags = getUint32(p);
                m_read.values.lendersInterest = (flags & kLendersInterestFlag) != 0;
                // An unknown bit is noted, not refused: flags of 3 turn the switch on through bit
                // 0 and mark bit 1 as skipped.
                if ((flags & ~kLendersInterestFlag) != 0)
                    m_read.unknownValuesSkipped = true;
            }
            return std::nullopt;
        case Section::Terms: return readTerms(p, count, entrySize);
        case Section::OneTime:
        case Section::Extra: {
            const bool oneTime = section == Section::OneTime;
            if (auto problem =
                    tooMany(oneTime ? "one-time payments" : "changes of the extra payment", count, kMaxPlanChanges))
                return problem;
            PlanChanges &changes = m_read.values.changes;
            oneTime ? changes.oneTimePayments.reserve(count) : changes.extraChanges.reserve(count);
            // `p` moves by the file's entry size, not by kChangeEntrySize, so fields appended to
            // an entry are passed over.
            for (std::size_t i = 0; i < count; ++i, p += entrySize) {
                const PlanMonth month{getInt32(p), getInt32(p + 4)};
                if (oneTime)
                    changes.oneTimePayments.push_back({month, getDouble(p + 8)});
                else
                    changes.extraChanges.push_back({month, getDouble(p + 8)});
            }
            return std::nullopt;
        }
        }
        return std::nullopt;
    }

    std::optional<BlockDamage> readTerms(const std::uint8_t *p, std::size_t count, std::size_t entrySize)
    {
        if (auto problem = tooMany("debts' terms", count, m_debtCount))
            return problem;
        std::vector<DebtTerms> &terms = m_read.values.terms;
        // Starting at -1 lets position 0 through. Positions must then rise strictly, which rules
        // out duplicates as well: 0, 2, 5 is accepted, 0, 2, 2 is not. The type is signed and 64
        // bits wide so that it holds both -1 and any 32-bit position.
        std::int64_t previous = -1;
        for (std::size_t i = 0; i < count; ++i, p += entrySize) {
            const std::uint32_t position = getUint32(p);
            // Debts are told by their number in the file, from 1, as in the
            // messages about their records.
            const std::string debt = "debt " + std::to_string(std::uint64_t{position} + 1);
            if (position >= m_debtCount)
                return malformed("it holds terms for " + debt + " of a file of " + std::to_string(m_debtCount) +
                                 (m_debtCount == 1 ? " debt" : " debts"));
            if (std::int64_t{position} <= previous)
                return malformed("its terms of " + debt + " are out of order or come twice");
            previous = position;
            DebtTerms t;
            const std::uint32_t kind = getUint32(p + 4);
            // Unlike an unknown flag, an unknown kind is not skipped; it costs the whole block.
            if (kind > 1)
                return damage(BlockDamage::Kind::BadValues,
                              debt + " has a payment kind of " + std::to_string(kind) + ", which is not known");
            t.kind = kind == 1 ? DebtKind::Installment : DebtKind::Card;
            const std::uint32_t flags = getUint32(p + 8);
            if ((flags & ~(kIntroFlag | kDeferredFlag)) != 0)
                m_read.unknownValuesSkipped = true;
            t.hasIntro = (flags & kIntroFlag) != 0;
            // The rate's bytes are read just when its flag is set. Otherwise `intro` keeps its
            // defaults and a deferred flag on its own has no effect.
            if (t.hasIntro)
                t.intro = IntroRate{getDouble(p + 12), PlanMonth{getInt32(p + 20), getInt32(p + 24)},
                                    (flags & kDeferredFlag) != 0};
            t.feePercent = getDouble(p + 28);
            if (auto problem = debtTermsProblem(t))
                return damage(BlockDamage::Kind::BadValues,
                              "the terms of " + debt + " are not valid: " + asClause(*problem));
            // Debts without an entry keep the default terms that decodePlanBlock filled in.
            terms[position] = t;
        }
        return std::nullopt;
    }

    const std::uint8_t *m_p;
    std::size_t m_size;
    std::size_t m_debtCount;
    PlanBlockRead &m_read;
};

std::uint32_t blockChecksum(const std::uint8_t *block, const std::uint8_t *payload, std::size_t size)
{
    // Covers header bytes 8 to 15 (both versions and the length) and then the payload, chained as
    // one run. The signature and the checksum's own four bytes stay out, so an encoder must have
    // written bytes 8 to 15 before calling this.
    return crc32(payload, size, crc32(block + 8, 8));
}

}  // namespace

// The fields of an absent introductory rate are written as zeros and read as
// the defaults.
DebtTerms storedTerms(DebtTerms terms)
{
    // Clears what a switched-off rate may have left behind, so that it neither makes terms count
    // as non-default nor reaches the file.
    if (!terms.hasIntro)
        terms.intro = IntroRate{};
    return terms;
}

bool PlanBlockValues::holdsValues() const
{
    // Decides whether a block is written at all; one debt with terms of its own is enough.
    return lendersInterest || !changes.isEmpty() ||
           std::any_of(terms.begin(), terms.end(), [](const DebtTerms &t) { return !storedTerms(t).isDefault(); });
}

PlanBlockValues planBlockValues(const Plan &plan)
{
    PlanBlockValues values;
    values.terms.reserve(static_cast<std::size_t>(plan.debtCount()));
    // Default terms are pushed too, so an index in the list equals the debt's record position in
    // the file.
    for (int i = 0; i < plan.debtCount(); ++i)
        values.terms.push_back(plan.debtAt(i)->terms);
    values.lendersInterest = plan.inputs().lendersInterest;
    values.changes = plan.inputs().changes;
    return values;
}

std::vector<std::uint8_t> encodePlanBlock(const PlanBlockValues &values)
{
    if (!values.holdsValues())
        return {};
    Writer w;
    // Keeps the header's place with zeros, so that the payload is appended right behind it.
    w.bytes().resize(kPlanBlockHeaderSize);
    w.section("PLAN", 1, kPlanEntrySize);
    w.uint32(values.lendersInterest ? kLendersInterestFlag : 0);

    // The heading needs its count before the entries are written. This test must match the one in
    // the loop below, or the reader would look for the next section in the wrong place.
    std::size_t withTerms = 0;
    for (const DebtTerms &t : values.terms)
        withTerms += storedTerms(t).isDefault() ? 0 : 1;
    w.section("TERM", withTerms, kTermsEntrySize);
    for (std::size_t i = 0; i < values.terms.size(); ++i) {
        const DebtTerms t = storedTerms(values.terms[i]);
        if (t.isDefault())
            continue;
        // Only debts with terms get an entry, so the position has to be stored: if just the third
        // of three debts has terms, the count is 1 and this is 2. Going up through the list also
        // gives the rising order readTerms insists on.
        w.uint32(static_cast<std::uint32_t>(i));
        w.uint32(t.kind == DebtKind::Installment ? 1 : 0);
        w.uint32((t.hasIntro ? kIntroFlag : 0) | (t.hasIntro && t.intro.deferredInterest ? kDeferredFlag : 0));
        // An absent rate still takes its 16 bytes, as zeros, because entries have a fixed size.
        w.number(t.hasIntro ? t.intro.apr : 0);
        w.month(t.hasIntro ? t.intro.lastMonth : PlanMonth{0, 0});
        w.number(t.feePercent);
    }

    const PlanChanges &changes = values.changes;
    // This section and the next are written even when their lists are empty, with a count of 0.
    w.section("ONCE", changes.oneTimePayments.size(), kChangeEntrySize);
    for (const OneTimePayment &p : changes.oneTimePayments) {
        w.month(p.month);
        w.number(p.amount);
    }
    w.section("XTRA", changes.extraChanges.size(), kChangeEntrySize);
    for (const ExtraChange &c : changes.extraChanges) {
        w.month(c.from);
        w.number(c.extra);
    }

    std::vector<std::uint8_t> &block = w.bytes();
    // The length stored in the header leaves the header itself out, which is how
    // planBlockHeaderDamage compares it.
    const std::size_t payloadSize = block.size() - kPlanBlockHeaderSize;
    std::memcpy(block.data(), kSignature, sizeof kSignature);
    putUint16(&block[8], kPlanBlockVersion);
    putUint16(&block[10], kOldestReader);
    putUint32(&block[12], static_cast<std::uint32_t>(payloadSize));
    // Has to be the last field written, since it is computed over the versions and length set just
    // above.
    putUint32(&block[16], blockChecksum(block.data(), block.data() + kPlanBlockHeaderSize, payloadSize));
    // `block` is a reference to the writer's member, so without the move the return would copy the
    // bytes.
    return std::move(block);
}

// One MiB plus 256 bytes per debt: for 10 debts 1,048,576 + 2,560 = 1,051,136. A terms entry uses
// 36 of those 256 bytes.
std::size_t maxPlanBlockSize(std::size_t debtCount) { return (std::size_t{1} << 20) + 256 * debtCount; }

// `restSize` may be larger than the number of bytes at `head`, as when the caller stopped reading
// at its limit. Nothing past the header is looked at here, so `head` has to hold the header, or
// the whole rest if that is shorter.
std::optional<BlockDamage> planBlockHeaderDamage(const std::uint8_t *head, std::size_t restSize, std::size_t debtCount)
{
    const std::size_t signatureBytes = std::min(restSize, sizeof kSignature);
    // The size test comes first and short-circuits, so memcmp never runs on fewer bytes than a
    // signature. Three stray bytes are reported as "3 bytes follow it that are not a block ...".
    if (restSize < sizeof kSignature || std::memcmp(head, kSignature, signatureBytes) != 0)
        return damage(BlockDamage::Kind::NotABlock,
                      std::to_string(restSize) +
                          (restSize == 1 ? " byte follows it that is" : " bytes follow it that are") +
                          " not a block of lender terms and plan changes");
    if (restSize < kPlanBlockHeaderSize)
        return damage(BlockDamage::Kind::CutHeader, "the block there ends inside its heading");
    // The header is complete from here on, so the length field can be read and the subtraction
    // below cannot wrap.
    const std::size_t length = getUint32(head + 12);
    const std::size_t held = restSize - kPlanBlockHeaderSize;
    if (length > maxPlanBlockSize(debtCount))
        return damage(BlockDamage::Kind::TooLong, "the block there claims " + std::to_string(length) +
                                                      " bytes of values, more than any plan's values take");
    if (length != held)
        return damage(BlockDamage::Kind::LengthMismatch, "the block there claims " + std::to_string(length) +
                                                             " bytes of values, but " + std::to_string(held) +
                                                             " follow its heading");
    return std::nullopt;
}

PlanBlockRead decodePlanBlock(const std::uint8_t *data, std::size_t size, std::size_t debtCount)
{
    PlanBlockRead read;
    // Throws away whatever was read, the note on skipped values included, and gives back default
    // terms for every debt, so a block is used whole or not at all.
    const auto dropped = [&read, debtCount](BlockDamage why) {
        read = PlanBlockRead{};
        read.values.terms.assign(debtCount, DebtTerms{});
        read.damage = std::move(why);
        return read;
    };
    if (auto problem = planBlockHeaderDamage(data, size, debtCount))
        return dropped(std::move(*problem));
    // The header check has passed, so `size` is at least the header's and the payload's size does
    // not wrap.
    const std::uint8_t *payload = data + kPlanBlockHeaderSize;
    const std::size_t payloadSize = size - kPlanBlockHeaderSize;
    // The checksum first: a flipped bit anywhere after the signature, in the
    // versions and the length too, is told as what it is.
    if (getUint32(data + 16) != blockChecksum(data, payload, payloadSize))
        return dropped(damage(BlockDamage::Kind::BadChecksum, "the block's checksum does not match its values"));
    const std::uint16_t oldestReader = getUint16(data + 10);
    // The oldest reader decides, not the block's own version: a block of a later version that
    // names 1 here is still read, with its unknown parts skipped. The version at offset 8 is used
    // just for the message.
    if (oldestReader > kPlanBlockVersion)
        return dropped(damage(BlockDamage::Kind::NewerVersion,
                              "the block there is of version " + std::to_string(getUint16(data + 8)) +
                                  ", which only a newer version of Payquell can read"));
    // Must come before the sections are read, as PayloadReader writes into these entries by
    // position.
    read.values.terms.assign(debtCount, DebtTerms{});
    if (auto problem = PayloadReader(payload, payloadSize, debtCount, read).run())
        return dropped(std::move(*problem));
    return read;
}
