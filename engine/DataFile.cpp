// Reading and writing the ".pqd" data file.
//
// The layout is encoded byte by byte (little-endian integers and doubles,
// length-byte short strings) rather than by copying structs, so the file is
// the same whatever the host's byte order, padding or struct layout.
#include "DataFile.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "AtomicFile.h"
#include "PayoffEngine.h"

namespace {

constexpr std::size_t kNameWidth = 200;
constexpr std::size_t kCountSize = 4;
constexpr const char *kReadBeyondEnd = "Read beyond end of file";

// The nine User Info texts in file order, each with its short-string width.
struct UserInfoField {
    std::string UserInfoRecord::*member;
    std::size_t width;
};
constexpr UserInfoField kUserInfoFields[] = {
    {&UserInfoRecord::FirstName, 35}, {&UserInfoRecord::LastName, 35}, {&UserInfoRecord::Address, 255},
    {&UserInfoRecord::City, 35},      {&UserInfoRecord::State, 30},    {&UserInfoRecord::Zip, 11},
    {&UserInfoRecord::Phone, 13},     {&UserInfoRecord::Fax, 13},      {&UserInfoRecord::EMail, 255},
};

void PutInt32(std::uint8_t *p, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::int32_t GetInt32(const std::uint8_t *p)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return static_cast<std::int32_t>(v);
}

void PutDouble(std::uint8_t *p, double value)
{
    const auto v = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

double GetDouble(const std::uint8_t *p)
{
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return std::bit_cast<double>(v);
}

// Stores UTF-8 text as a Windows-1252 short string. One character is one byte
// there, so cutting the converted bytes to the width cuts the text to `width`
// characters. The bytes behind the text stay zero.
void PutShortString(std::uint8_t *p, std::size_t width, const std::string &text)
{
    std::string bytes = Utf8ToCp1252(text);
    if (bytes.size() > width)
        bytes.resize(width);
    p[0] = static_cast<std::uint8_t>(bytes.size());
    std::memcpy(p + 1, bytes.data(), bytes.size());
}

// A length byte above the field's width is taken as the width.
std::string GetShortString(const std::uint8_t *p, std::size_t width)
{
    const std::size_t length = p[0] < width ? p[0] : width;
    return Cp1252ToUtf8(std::string(reinterpret_cast<const char *>(p + 1), length));
}

void EncodeDebt(std::uint8_t *p, const Debt &row)
{
    DebtRecord record;
    row.ToRecord(record);
    PutShortString(p, kNameWidth, record.Name);
    // Bytes 201 .. 207 are padding and stay zero.
    PutDouble(p + 208, record.Balance);
    PutDouble(p + 216, record.MinPayment);
    PutDouble(p + 224, record.ConsolidationPayment);
    PutDouble(p + 232, record.Apr);
    PutDouble(p + 240, record.ConsolidationApr);
    PutInt32(p + 248, record.Order);
    PutInt32(p + 252, record.PayDay);
}

// Bytes come from memory or from an open file; both report a short read as
// "Read beyond end of file" and anything else with its file error.
class MemorySource {
public:
    MemorySource(const std::uint8_t *data, std::size_t size) : data_(data), left_(size) {}
    bool Read(std::uint8_t *dst, std::size_t n, std::string &error)
    {
        if (n > left_) {
            error = kReadBeyondEnd;
            return false;
        }
        std::memcpy(dst, data_, n);
        data_ += n;
        left_ -= n;
        return true;
    }

private:
    const std::uint8_t *data_;
    std::size_t left_;
};

class FileSource {
public:
    explicit FileSource(std::FILE *file) : file_(file) {}
    bool Read(std::uint8_t *dst, std::size_t n, std::string &error)
    {
        errno = 0;
        if (std::fread(dst, 1, n, file_) == n)
            return true;
        error = std::ferror(file_) ? IoErrorMessage(errno) : kReadBeyondEnd;
        return false;
    }

private:
    std::FILE *file_;
};

// Reads record by record into fixed buffers: nothing is sized from the count,
// so a huge count in a short file costs one failed read, not memory.
template <class Source>
DataFileResult Decode(Source &source, PayoffEngine &debts, UserInfoRecord &info,
                       const std::function<void()> &afterEachDebt)
{
    DataFileResult result;
    std::uint8_t buffer[kUserInfoRecordSize];
    const auto fail = [&](std::string message) {
        result.Ok = false;
        result.Message = std::move(message);
        return result;
    };

    std::string error;
    if (!source.Read(buffer, kCountSize, error))
        return fail(error);
    const std::int32_t count = GetInt32(buffer);

    debts.ClearDebts();
    for (std::int32_t i = 0; i < count; ++i) {  // no rounds for a zero or negative count
        if (!source.Read(buffer, kDebtRecordSize, error))
            return fail(error);
        // AddDebt renumbers the orders at or above the new one, exactly as when
        // the user adds a debt by hand.
        debts.AddDebt(GetShortString(buffer, kNameWidth), GetInt32(buffer + 248), GetDouble(buffer + 208),
                      GetDouble(buffer + 216), GetDouble(buffer + 224), GetDouble(buffer + 232),
                      GetDouble(buffer + 240), GetInt32(buffer + 252));
        ++result.DebtsRead;
        if (afterEachDebt)
            afterEachDebt();
    }

    if (!source.Read(buffer, kUserInfoRecordSize, error))
        return fail(error);
    UserInfoRecord read;
    const std::uint8_t *p = buffer;
    for (const UserInfoField &field : kUserInfoFields) {
        read.*field.member = GetShortString(p, field.width);
        p += field.width + 1;
    }
    info = std::move(read);
    result.UserInfoRead = true;
    // Bytes after the user-info record are ignored, as the reader always has.
    return result;
}

DataFileResult Failure(std::string message)
{
    DataFileResult result;
    result.Ok = false;
    result.Message = std::move(message);
    return result;
}

// Only plain files (and folders, which fail on their own) are opened: opening
// a named pipe would wait for a writer, and a save renamed over a device node
// would replace the device.
bool IsSpecialFile(const std::filesystem::path &path)
{
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(st) && !std::filesystem::is_regular_file(st) &&
           !std::filesystem::is_directory(st);
}

}  // namespace

std::string IoErrorMessage(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return "File not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:  // a folder where the file should be
    case ETXTBSY:
        return "File access denied";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "Disk full";
    default:
        // The number is the system's error code; a failure that left none
        // behind is reported as a plain input/output error.
        return "I/O error " + std::to_string(err != 0 ? err : EIO);
    }
}

DataFileResult DecodeDataFile(const std::uint8_t *data, std::size_t size, PayoffEngine &debts,
                               UserInfoRecord &info, const std::function<void()> &afterEachDebt)
{
    MemorySource source(data, size);
    return Decode(source, debts, info, afterEachDebt);
}

std::vector<std::uint8_t> EncodeDataFile(const PayoffEngine &debts, const UserInfoRecord &info)
{
    const int count = debts.DebtCount();
    std::vector<std::uint8_t> bytes(kCountSize + kDebtRecordSize * static_cast<std::size_t>(count) +
                                    kUserInfoRecordSize);
    PutInt32(bytes.data(), count);
    std::uint8_t *p = bytes.data() + kCountSize;
    for (int i = 0; i < count; ++i, p += kDebtRecordSize)
        EncodeDebt(p, *debts.GetDebt(i));
    for (const UserInfoField &field : kUserInfoFields) {
        PutShortString(p, field.width, info.*field.member);
        p += field.width + 1;
    }
    return bytes;
}

// Missing files are reported as "File not found"; the window, which returns
// quietly when its document file does not exist, checks that before calling.
// The file is opened for reading only, so a read-only data file still loads
// (its save then fails with the file error, leaving it as it was).
DataFileResult LoadDataFile(const std::string &path, PayoffEngine &debts, UserInfoRecord &info,
                             const std::function<void()> &afterEachDebt)
{
    if (!path.empty())
        removeDeadTemporaries(path);  // what killed saves of this document left
    if (!path.empty() && IsSpecialFile(path))
        return Failure(IoErrorMessage(EACCES));
    errno = 0;
    std::FILE *file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return Failure(IoErrorMessage(path.empty() ? ENOENT : errno));
    FileSource source(file);
    DataFileResult result = Decode(source, debts, info, afterEachDebt);
    errno = 0;
    if (std::fclose(file) != 0 && result.Ok) {
        result.Ok = false;
        result.Message = IoErrorMessage(errno);
    }
    return result;
}

// Saves atomically (see AtomicFile.h): whatever fails on the way, the
// previous file stays byte for byte.
DataFileResult SaveDataFile(const std::string &path, const PayoffEngine &debts, const UserInfoRecord &info)
{
    const std::vector<std::uint8_t> bytes = EncodeDataFile(debts, info);
    const AtomicWriteResult written = writeFileAtomically(path, bytes.data(), bytes.size());
    return written.ok ? DataFileResult{} : Failure(written.message);
}
