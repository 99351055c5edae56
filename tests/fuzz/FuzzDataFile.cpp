// Feeds arbitrary bytes to the data file reader and to the text codec.
//
// Beyond "no crash, no sanitizer report" it checks what must hold for any
// input: the reader reports as many debts as it added, a damaged file adds
// nothing, a document it accepts holds only finite amounts and due days 1 to
// 31 and only terms and plan changes the checks pass, its block is dropped
// whole or read (never half), the file cut back to 695 + 256 * N bytes gives
// the same debts and User Info, the document encodes to 695 + 256 * N bytes
// exactly when it holds no block values (so to the input's size when that
// had no block) and reads back whole with every value, adding the
// debts at once gives the list that adding them one by one gives, and the
// Windows-1252 conversion round-trips every byte string.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/engine/Plan.h"
#include "core/engine/TermsChecks.h"
#include "core/storage/Crc32.h"
#include "core/storage/DataFile.h"
#include "core/storage/LittleEndian.h"
#include "core/storage/PlanBlock.h"
#include "tests/datafile/DataFileTestUtil.h"

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

bool sameInfo(const UserInfoRecord &a, const UserInfoRecord &b)
{
    return a.firstName == b.firstName && a.lastName == b.lastName && a.address == b.address && a.city == b.city &&
           a.state == b.state && a.zip == b.zip && a.phone == b.phone && a.fax == b.fax && a.email == b.email;
}

bool sameBlockValues(const Plan &a, const Plan &b)
{
    if (a.debtCount() != b.debtCount() || a.inputs().lendersInterest != b.inputs().lendersInterest ||
        !(a.inputs().changes == b.inputs().changes))
        return false;
    for (int i = 0; i < a.debtCount(); ++i)
        if (!(a.debtAt(i)->terms == b.debtAt(i)->terms))
            return false;
    return true;
}

// Loads the bytes and checks what must hold; returns where the User Info
// ends in a file that loaded, 0 otherwise.
std::size_t checkLoad(const std::uint8_t *data, std::size_t size)
{
    Plan debts;
    UserInfoRecord info;
    const DataFileResult result = decodeDataFile(data, size, debts, info);
    check(debts.debtCount() == result.debtsRead, "debts added match debtsRead");
    check(result.ok == result.userInfoRead, "success means the user info was read");
    check(result.ok || !result.message.empty(), "a failure has a message");
    check(result.ok == loadFailureMessage("f", result).empty(), "a failure, and only a failure, is worded");
    if (result.damage) {
        check(!result.ok && result.debtsRead == 0 && debts.debtCount() == 0, "a damaged file adds no debt");
        check(sameInfo(info, UserInfoRecord{}), "a damaged file leaves the User Info");
    }
    for (int i = 0; i < debts.debtCount(); ++i) {
        const Debt &d = *debts.debtAt(i);
        for (const double v : {d.balance, d.minPayment, d.consolidationPayment, d.apr, d.consolidationApr})
            check(std::isfinite(v), "only finite amounts are loaded");
        check(d.payDay >= 1 && d.payDay <= 31, "only due days 1 to 31 are loaded");
        check(!debtTermsProblem(d.terms), "only terms the checks pass are loaded");
    }
    check(!planChangesProblem(debts.inputs().changes), "only plan changes the checks pass are loaded");
    check(result.ok || (!result.blockDamage && !result.unknownValuesSkipped), "a failed load has no block note");
    check(!(result.blockDamage && result.unknownValuesSkipped), "a block is dropped or read, not both");
    check(!result.ok || result.askBeforeOverwrite == (result.blockDamage || result.unknownValuesSkipped),
          "a file read whole asks before saving exactly when its block was not read whole");
    check(loadNoteMessage("f", result).empty() == !(result.ok && (result.blockDamage || result.unknownValuesSkipped)),
          "a note exactly for a block not read whole");
    if (result.blockDamage) {
        check(!planBlockValues(debts).holdsValues(), "a dropped block leaves no value behind");
        check(!result.blockDamage->reason.empty(), "a dropped block says why");
    }

    Plan oneByOne;
    testdata::addOneByOne(oneByOne, testdata::storedRecords(debts, data, size));
    check(oneByOne.debtCount() == debts.debtCount(), "both ways of adding keep as many debts");
    for (int i = 0; i < oneByOne.debtCount(); ++i)
        check(oneByOne.debtAt(i)->name == debts.debtAt(i)->name && oneByOne.debtAt(i)->order == debts.debtAt(i)->order,
              "adding at once renumbers as adding one by one");

    if (result.ok) {
        const std::size_t recordsEnd = 695 + 256 * static_cast<std::size_t>(result.debtsRead);
        check(size >= recordsEnd, "an accepted file holds its records and User Info");
        Plan cut;
        UserInfoRecord cutInfo;
        const DataFileResult cutResult = decodeDataFile(data, recordsEnd, cut, cutInfo);
        check(cutResult.ok && !cutResult.askBeforeOverwrite && sameInfo(info, cutInfo) &&
                  cut.debtCount() == debts.debtCount(),
              "the file cut back before its block gives the same debts and User Info");
        for (int i = 0; i < cut.debtCount(); ++i)
            check(cut.debtAt(i)->name == debts.debtAt(i)->name && cut.debtAt(i)->order == debts.debtAt(i)->order,
                  "the cut file gives the same debts");

        const std::vector<std::uint8_t> bytes = encodeDataFile(debts, info);
        const bool holdsValues = planBlockValues(debts).holdsValues();
        check((bytes.size() == recordsEnd) == !holdsValues, "a block exactly for a plan with block values");
        if (size == recordsEnd)
            check(bytes.size() == size, "a file without a block is written without one");
        Plan again;
        UserInfoRecord againInfo;
        const DataFileResult reread = decodeDataFile(bytes.data(), bytes.size(), again, againInfo);
        check(reread.ok && reread.debtsRead == result.debtsRead && !reread.askBeforeOverwrite,
              "an encoded document reads back whole");
        check(sameInfo(info, againInfo), "user info survives a save and reload");
        for (int i = 0; i < again.debtCount(); ++i)
            check(again.debtAt(i)->name == debts.debtAt(i)->name, "names survive a save and reload");
        check(sameBlockValues(debts, again), "the block's values survive a save and reload");
        // (The orders may be renumbered again by the second load; the block
        // is tied to positions and comes out the same.)
        const std::vector<std::uint8_t> twice = encodeDataFile(again, againInfo);
        check(twice.size() == bytes.size() &&
                  std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(recordsEnd), bytes.end(),
                             twice.begin() + static_cast<std::ptrdiff_t>(recordsEnd)),
              "a second save writes the same block");
        return recordsEnd;
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::size_t recordsEnd = checkLoad(data, size);
    // A mutation of a block almost never keeps its checksum matching, so the
    // reading of its payload would stay unexplored: the same bytes are read
    // once more with the block's signature, length and checksum made to fit.
    if (recordsEnd > 0 && size >= recordsEnd + kPlanBlockHeaderSize) {
        static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'Q', 'B', '\r', '\n', 0x1A, '\n'};
        std::vector<std::uint8_t> sealed(data, data + size);
        std::uint8_t *block = sealed.data() + recordsEnd;
        std::copy(std::begin(kSignature), std::end(kSignature), block);
        const std::size_t payload = size - recordsEnd - kPlanBlockHeaderSize;
        putUint32(block + 12, static_cast<std::uint32_t>(payload));
        putUint32(block + 16, crc32(block + kPlanBlockHeaderSize, payload, crc32(block + 8, 8)));
        checkLoad(sealed.data(), sealed.size());
    }

    const std::string text(reinterpret_cast<const char *>(data), size);
    check(utf8ToCp1252(cp1252ToUtf8(text)) == text, "Windows-1252 bytes round-trip");
    check(utf8ToCp1252(text).size() <= text.size(), "one byte at most per UTF-8 byte");
    return 0;
}
