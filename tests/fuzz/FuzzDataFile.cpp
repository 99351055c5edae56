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
    return a.FirstName == b.FirstName && a.LastName == b.LastName && a.Address == b.Address &&
           a.City == b.City && a.State == b.State && a.Zip == b.Zip && a.Phone == b.Phone && a.Fax == b.Fax &&
           a.EMail == b.EMail;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    PayoffEngine debts;
    UserInfoRecord info;
    int callbacks = 0;
    const DataFileResult result = DecodeDataFile(data, size, debts, info, [&] { ++callbacks; });
    Check(callbacks == result.DebtsRead, "one callback per debt");
    Check(debts.DebtCount() == result.DebtsRead, "debts added match DebtsRead");
    Check(result.Ok == result.UserInfoRead, "success means the user info was read");
    Check(result.Ok || !result.Message.empty(), "a failure has a message");

    if (result.Ok) {
        const std::vector<std::uint8_t> bytes = EncodeDataFile(debts, info);
        Check(bytes.size() == 695 + 256 * static_cast<std::size_t>(result.DebtsRead), "encoded size");
        PayoffEngine again;
        UserInfoRecord againInfo;
        const DataFileResult reread = DecodeDataFile(bytes.data(), bytes.size(), again, againInfo);
        Check(reread.Ok && reread.DebtsRead == result.DebtsRead, "an encoded document reads back");
        Check(SameInfo(info, againInfo), "user info survives a save and reload");
        for (int i = 0; i < again.DebtCount(); ++i)
            Check(again.GetDebt(i)->Name == debts.GetDebt(i)->Name, "names survive a save and reload");
    }

    const std::string text(reinterpret_cast<const char *>(data), size);
    Check(Utf8ToCp1252(Cp1252ToUtf8(text)) == text, "Windows-1252 bytes round-trip");
    Check(Utf8ToCp1252(text).size() <= text.size(), "one byte at most per UTF-8 byte");
    return 0;
}
