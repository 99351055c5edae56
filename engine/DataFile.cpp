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
#include <random>
#include <system_error>

#include "PayoffEngine.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>  // fsync
#define PAYQUELL_HAVE_FSYNC 1
#endif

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
    {&UserInfoRecord::firstName, 35}, {&UserInfoRecord::lastName, 35}, {&UserInfoRecord::address, 255},
    {&UserInfoRecord::city, 35},      {&UserInfoRecord::state, 30},    {&UserInfoRecord::zip, 11},
    {&UserInfoRecord::phone, 13},     {&UserInfoRecord::fax, 13},      {&UserInfoRecord::email, 255},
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
    std::string bytes = utf8ToCp1252(text);
    if (bytes.size() > width)
        bytes.resize(width);
    p[0] = static_cast<std::uint8_t>(bytes.size());
    std::memcpy(p + 1, bytes.data(), bytes.size());
}

// A length byte above the field's width is taken as the width.
std::string GetShortString(const std::uint8_t *p, std::size_t width)
{
    const std::size_t length = p[0] < width ? p[0] : width;
    return cp1252ToUtf8(std::string(reinterpret_cast<const char *>(p + 1), length));
}

void EncodeDebt(std::uint8_t *p, const Debt &row)
{
    DebtRecord record;
    row.ToRecord(record);
    PutShortString(p, kNameWidth, record.name);
    // Bytes 201 .. 207 are padding and stay zero.
    PutDouble(p + 208, record.balance);
    PutDouble(p + 216, record.minPayment);
    PutDouble(p + 224, record.consolidationPayment);
    PutDouble(p + 232, record.apr);
    PutDouble(p + 240, record.consolidationApr);
    PutInt32(p + 248, record.order);
    PutInt32(p + 252, record.payDay);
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
        error = std::ferror(file_) ? ioErrorMessage(errno) : kReadBeyondEnd;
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
        result.ok = false;
        result.message = std::move(message);
        return result;
    };

    std::string error;
    if (!source.Read(buffer, kCountSize, error))
        return fail(error);
    const std::int32_t count = GetInt32(buffer);

    debts.clearDebts();
    for (std::int32_t i = 0; i < count; ++i) {  // no rounds for a zero or negative count
        if (!source.Read(buffer, kDebtRecordSize, error))
            return fail(error);
        // addDebt renumbers the orders at or above the new one, exactly as when
        // the user adds a debt by hand.
        debts.addDebt(GetShortString(buffer, kNameWidth), GetInt32(buffer + 248), GetDouble(buffer + 208),
                      GetDouble(buffer + 216), GetDouble(buffer + 224), GetDouble(buffer + 232),
                      GetDouble(buffer + 240), GetInt32(buffer + 252));
        ++result.debtsRead;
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
    result.userInfoRead = true;
    // Bytes after the user-info record are ignored, as the reader always has.
    return result;
}

DataFileResult Failure(std::string message)
{
    DataFileResult result;
    result.ok = false;
    result.message = std::move(message);
    return result;
}

// A name beside the target that no other file has: the file is created with
// "x" (exclusive), so an existing name is never opened, only retried.
std::FILE *CreateTempBeside(const std::filesystem::path &target, std::filesystem::path &tempPath, int &err)
{
    static std::mt19937 rng{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".~%08x", static_cast<unsigned>(rng()));
        tempPath = target;
        tempPath += suffix;
        errno = 0;
        if (std::FILE *file = std::fopen(tempPath.c_str(), "wbx"))
            return file;
        err = errno;
        if (err != EEXIST)
            return nullptr;
    }
    return nullptr;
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

std::string ioErrorMessage(int err)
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

DataFileResult decodeDataFile(const std::uint8_t *data, std::size_t size, PayoffEngine &debts,
                               UserInfoRecord &info, const std::function<void()> &afterEachDebt)
{
    MemorySource source(data, size);
    return Decode(source, debts, info, afterEachDebt);
}

std::vector<std::uint8_t> encodeDataFile(const PayoffEngine &debts, const UserInfoRecord &info)
{
    const int count = debts.debtCount();
    std::vector<std::uint8_t> bytes(kCountSize + kDebtRecordSize * static_cast<std::size_t>(count) +
                                    kUserInfoRecordSize);
    PutInt32(bytes.data(), count);
    std::uint8_t *p = bytes.data() + kCountSize;
    for (int i = 0; i < count; ++i, p += kDebtRecordSize)
        EncodeDebt(p, *debts.debtAt(i));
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
DataFileResult loadDataFile(const std::string &path, PayoffEngine &debts, UserInfoRecord &info,
                             const std::function<void()> &afterEachDebt)
{
    if (!path.empty() && IsSpecialFile(path))
        return Failure(ioErrorMessage(EACCES));
    errno = 0;
    std::FILE *file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return Failure(ioErrorMessage(path.empty() ? ENOENT : errno));
    FileSource source(file);
    DataFileResult result = Decode(source, debts, info, afterEachDebt);
    errno = 0;
    if (std::fclose(file) != 0 && result.ok) {
        result.ok = false;
        result.message = ioErrorMessage(errno);
    }
    return result;
}

// Saves atomically: the document goes to a new file beside the target, is
// flushed to the disk and then renamed over the target. Whatever fails on the
// way, the temporary file is removed and the previous file stays byte for byte.
DataFileResult saveDataFile(const std::string &path, const PayoffEngine &debts, const UserInfoRecord &info)
{
    namespace fs = std::filesystem;
    if (path.empty())
        return Failure(ioErrorMessage(ENOENT));
    const std::vector<std::uint8_t> bytes = encodeDataFile(debts, info);

    std::error_code ec;
    fs::path target(path);
    // Saving through a symbolic link replaces the file it names and keeps the link.
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    // A file that may not be written is not replaced either, although its
    // folder would allow the rename: opening it for update (without changing
    // it) is the same test the old in-place save made.
    if (IsSpecialFile(target))
        return Failure(ioErrorMessage(EACCES));
    const bool exists = fs::exists(target, ec);
    if (exists) {
        errno = 0;
        std::FILE *probe = std::fopen(target.c_str(), "r+b");
        if (probe == nullptr)
            return Failure(ioErrorMessage(errno));
        std::fclose(probe);
    }

    fs::path tempPath;
    int err = 0;
    std::FILE *file = CreateTempBeside(target, tempPath, err);
    if (file == nullptr)
        return Failure(ioErrorMessage(err));

    errno = 0;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
#ifdef PAYQUELL_HAVE_FSYNC
    ok = ok && fsync(fileno(file)) == 0;
#endif
    err = errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok) {
        // Keep the old file's mode; failing to copy it loses nothing.
        const fs::file_status old = fs::status(target, ec);
        if (exists && !ec)
            fs::permissions(tempPath, old.permissions(), ec);
        // The folder entry itself is not flushed: after a crash the name
        // holds either the old or the new file, each of them whole.
        fs::rename(tempPath, target, ec);
        if (ec) {
            ok = false;
            err = ec.value();
        }
    }
    if (!ok) {
        fs::remove(tempPath, ec);
        return Failure(ioErrorMessage(err));
    }
    return DataFileResult{};
}
