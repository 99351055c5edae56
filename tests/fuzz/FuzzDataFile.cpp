// Feeds arbitrary bytes to the data file reader and to the text codec.
//
// Beyond "no crash, no sanitizer report" it checks what must hold for any
// input: the reader reports as many debts as it added, a document it accepts
// encodes to exactly 695 + 256 * N bytes and reads back whole, and the
// Windows-1252 conversion round-trips every byte string.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "PayoffEngine.h"
#include "DataFile.h"

namespace {

void Check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

bool SameInfo(const UserInfoRecord &a, const UserInfoRecord &b)
{
    return a.firstName == b.firstName && a.lastName == b.lastName && a.address == b.address &&
           a.city == b.city && a.state == b.state && a.zip == b.zip && a.phone == b.phone && a.fax == b.fax &&
           a.email == b.email;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    PayoffEngine debts;
    UserInfoRecord info;
    int callbacks = 0;
    const DataFileResult result = decodeDataFile(data, size, debts, info, [&] { ++callbacks; });
    Check(callbacks == result.debtsRead, "one callback per debt");
    Check(debts.debtCount() == result.debtsRead, "debts added match DebtsRead");
    Check(result.ok == result.userInfoRead, "success means the user info was read");
    Check(result.ok || !result.message.empty(), "a failure has a message");

    if (result.ok) {
        const std::vector<std::uint8_t> bytes = encodeDataFile(debts, info);
        Check(bytes.size() == 695 + 256 * static_cast<std::size_t>(result.debtsRead), "encoded size");
        PayoffEngine again;
        UserInfoRecord againInfo;
        const DataFileResult reread = decodeDataFile(bytes.data(), bytes.size(), again, againInfo);
        Check(reread.ok && reread.debtsRead == result.debtsRead, "an encoded document reads back");
        Check(SameInfo(info, againInfo), "user info survives a save and reload");
        for (int i = 0; i < again.debtCount(); ++i)
            Check(again.debtAt(i)->name == debts.debtAt(i)->name, "names survive a save and reload");
    }

    const std::string text(reinterpret_cast<const char *>(data), size);
    Check(utf8ToCp1252(cp1252ToUtf8(text)) == text, "Windows-1252 bytes round-trip");
    Check(utf8ToCp1252(text).size() <= text.size(), "one byte at most per UTF-8 byte");
    return 0;
}
