// Feeds arbitrary bytes to the data file reader and to the text codec.
//
// Beyond "no crash, no sanitizer report" it checks what must hold for any
// input: the reader reports as many debts as it added, a damaged file adds
// nothing, a document it accepts holds only finite amounts and due days 1 to
// 31, was exactly 695 + 256 * N bytes long, encodes to as many bytes and reads
// back whole, adding the debts at once gives the list that adding them one by
// one gives, and the Windows-1252 conversion round-trips every byte string.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/engine/Plan.h"
#include "core/storage/DataFile.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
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
    }

    Plan oneByOne;
    testdata::addOneByOne(oneByOne, testdata::storedRecords(debts, data, size));
    check(oneByOne.debtCount() == debts.debtCount(), "both ways of adding keep as many debts");
    for (int i = 0; i < oneByOne.debtCount(); ++i)
        check(oneByOne.debtAt(i)->name == debts.debtAt(i)->name && oneByOne.debtAt(i)->order == debts.debtAt(i)->order,
              "adding at once renumbers as adding one by one");

    if (result.ok) {
        const std::vector<std::uint8_t> bytes = encodeDataFile(debts, info);
        check(bytes.size() == 695 + 256 * static_cast<std::size_t>(result.debtsRead), "encoded size");
        check(bytes.size() == size, "an accepted file has nothing after its User Info");
        Plan again;
        UserInfoRecord againInfo;
        const DataFileResult reread = decodeDataFile(bytes.data(), bytes.size(), again, againInfo);
        check(reread.ok && reread.debtsRead == result.debtsRead, "an encoded document reads back");
        check(sameInfo(info, againInfo), "user info survives a save and reload");
        for (int i = 0; i < again.debtCount(); ++i)
            check(again.debtAt(i)->name == debts.debtAt(i)->name, "names survive a save and reload");
    }

    const std::string text(reinterpret_cast<const char *>(data), size);
    check(utf8ToCp1252(cp1252ToUtf8(text)) == text, "Windows-1252 bytes round-trip");
    check(utf8ToCp1252(text).size() <= text.size(), "one byte at most per UTF-8 byte");
    return 0;
}
