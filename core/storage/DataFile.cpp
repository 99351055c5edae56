// Reading and writing the ".pqd" data file.
//
// The layout is encoded byte by byte (little-endian integers and doubles,
// length-byte short strings) rather than by copying structs, so the file is
// the same whatever the host's byte order, padding or struct layout.
#include "core/storage/DataFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include <sys/stat.h>

#include "core/engine/Plan.h"
#include "core/storage/AtomicFile.h"
#include "core/storage/LittleEndian.h"
#include "core/storage/PlanBlock.h"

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

// Stores UTF-8 text as a Windows-1252 short string. One character is one byte
// there, so cutting the converted bytes to the width cuts the text to `width`
// characters. The bytes behind the text stay zero.
void putShortString(std::uint8_t *p, std::size_t width, const std::string &text)
{
    std::string bytes = utf8ToCp1252(text);
    if (bytes.size() > width)
        bytes.resize(width);
    p[0] = static_cast<std::uint8_t>(bytes.size());
    std::memcpy(p + 1, bytes.data(), bytes.size());
}

// A length byte above the field's width is taken as the width.
std::string getShortString(const std::uint8_t *p, std::size_t width)
{
    const std::size_t length = p[0] < width ? p[0] : width;
    return cp1252ToUtf8(std::string(reinterpret_cast<const char *>(p + 1), length));
}

void encodeDebt(std::uint8_t *p, const Debt &row)
{
    const DebtRecord record = row.toRecord();
    putShortString(p, kNameWidth, record.name);
    // Bytes 201 .. 207 are padding and stay zero.
    putDouble(p + 208, record.balance);
    putDouble(p + 216, record.minPayment);
    putDouble(p + 224, record.consolidationPayment);
    putDouble(p + 232, record.apr);
    putDouble(p + 240, record.consolidationApr);
    putInt32(p + 248, record.order);
    putInt32(p + 252, record.payDay);
}

// Bytes come from memory or from an open file; both report a short read as
// "Read beyond end of file" and anything else with its file error.
class MemorySource {
public:
    MemorySource(const std::uint8_t *data, std::size_t size) : m_data(data), m_left(size) {}
    std::size_t bytesLeft() const { return m_left; }
    bool read(std::uint8_t *dst, std::size_t n, std::string &error)
    {
        if (n > m_left) {
            error = kReadBeyondEnd;
            return false;
        }
        std::memcpy(dst, m_data, n);
        m_data += n;
        m_left -= n;
        return true;
    }
    // What is left, but no more than one byte past `limit`.
    std::vector<std::uint8_t> readRest(std::size_t limit)
    {
        const std::size_t n = std::min(m_left, limit + 1);
        std::vector<std::uint8_t> rest(m_data, m_data + n);
        m_data += n;
        m_left -= n;
        return rest;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_left;
};

class FileSource {
public:
    explicit FileSource(std::FILE *file) : m_file(file) {}
    std::size_t bytesLeft() const
    {
        struct stat st {};
        const long at = std::ftell(m_file);
        if (fstat(fileno(m_file), &st) != 0 || at < 0 || st.st_size < at)
            return 0;
        return static_cast<std::size_t>(st.st_size - at);
    }
    bool read(std::uint8_t *dst, std::size_t n, std::string &error)
    {
        errno = 0;
        if (std::fread(dst, 1, n, m_file) == n)
            return true;
        error = std::ferror(m_file) ? ioErrorMessage(errno) : kReadBeyondEnd;
        return false;
    }
    // Up to the end of the file, but once more than `limit` bytes are read,
    // no further piece.
    std::vector<std::uint8_t> readRest(std::size_t limit)
    {
        std::vector<std::uint8_t> rest;
        std::uint8_t piece[4096];
        std::size_t got;
        while (rest.size() <= limit && (got = std::fread(piece, 1, sizeof piece, m_file)) > 0)
            rest.insert(rest.end(), piece, piece + got);
        return rest;
    }

private:
    std::FILE *m_file;
};

DebtRecord decodeDebt(const std::uint8_t *p)
{
    DebtRecord r;
    r.name = getShortString(p, kNameWidth);
    r.balance = getDouble(p + 208);
    r.minPayment = getDouble(p + 216);
    r.consolidationPayment = getDouble(p + 224);
    r.apr = getDouble(p + 232);
    r.consolidationApr = getDouble(p + 240);
    r.order = getInt32(p + 248);
    r.payDay = getInt32(p + 252);
    return r;
}

// The first value of record `number` that makes the file damaged, if any: an
// amount or rate that is not a finite number (the engine cannot compute with
// it) or a due day that is no day of a month. Every other value is one some
// version of the program wrote (an order of 0 or below, a paid-off balance of
// 0, a negative payment or rate) and loads as it is.
std::optional<FileDamage> damageIn(const DebtRecord &r, int number)
{
    const auto debtValue = [number](DebtField field, double value) {
        return FileDamage{.kind = FileDamage::Kind::DebtValue, .debt = number, .field = field, .value = value};
    };
    const std::pair<DebtField, double> amounts[] = {{DebtField::Balance, r.balance},
                                                    {DebtField::MinPayment, r.minPayment},
                                                    {DebtField::ConsolidationPayment, r.consolidationPayment},
                                                    {DebtField::Apr, r.apr},
                                                    {DebtField::ConsolidationApr, r.consolidationApr}};
    for (const auto &[field, value] : amounts)
        if (!std::isfinite(value))
            return debtValue(field, value);
    if (r.payDay < 1 || r.payDay > 31)
        return debtValue(DebtField::PayDay, static_cast<double>(r.payDay));
    return std::nullopt;
}

// The bytes after the User Info: none in a file of a plan without the
// block's values; otherwise the block (PlanBlock.h). At most a byte past
// maxPlanBlockSize is read in; more than that is damage the header tells.
template<class Source> PlanBlockRead readPlanBlock(Source &source, std::size_t debtCount)
{
    const std::size_t limit = maxPlanBlockSize(debtCount);
    const std::vector<std::uint8_t> rest = source.readRest(limit);
    PlanBlockRead block;
    if (rest.size() > limit) {
        block.damage = planBlockHeaderDamage(rest.data(), rest.size() + source.bytesLeft(), debtCount);
        return block;
    }
    if (!rest.empty())
        block = decodePlanBlock(rest.data(), rest.size(), debtCount);
    return block;
}

// Reads record by record into fixed buffers: nothing is sized from the count,
// so a huge count in a short file costs one failed read, not memory. The
// whole file is read and checked before the list is touched, so a damaged
// file changes nothing; a short one keeps the debts before the cut.
template<class Source> DataFileResult decode(Source &source, Plan &debts, UserInfoRecord &info)
{
    DataFileResult result;
    std::uint8_t buffer[kDebtRecordSize];
    std::uint8_t userInfo[kUserInfoRecordSize];
    const auto fail = [&](std::string message) {
        result.ok = false;
        result.incomplete = message == kReadBeyondEnd;
        result.message = std::move(message);
        result.askBeforeOverwrite = true;  // there is a file, and it was not read whole
        return result;
    };
    const auto damaged = [&](const FileDamage &damage) {
        result.damage = damage;
        return fail(damageText(damage));
    };

    std::string error;
    if (!source.read(buffer, kCountSize, error))
        return fail(error);
    const std::int32_t count = getInt32(buffer);
    result.debtCount = count;
    // The program writes the number of debts it holds, never below 0; about
    // half of all random files start with such a count.
    if (count < 0)
        return damaged({.kind = FileDamage::Kind::NegativeCount, .value = static_cast<double>(count)});

    std::vector<DebtRecord> records;
    // Room for the records the data can hold, not for what the count claims.
    records.reserve(std::min(static_cast<std::size_t>(count), source.bytesLeft() / kDebtRecordSize));
    bool allRecordsRead = true;
    for (std::int32_t i = 0; i < count; ++i) {
        if (!source.read(buffer, kDebtRecordSize, error)) {
            allRecordsRead = false;
            break;
        }
        records.push_back(decodeDebt(buffer));
        if (const std::optional<FileDamage> damage = damageIn(records.back(), i + 1))
            return damaged(*damage);
    }

    bool userInfoRead = false;
    PlanBlockRead block;
    if (allRecordsRead) {
        userInfoRead = source.read(userInfo, kUserInfoRecordSize, error);
        if (userInfoRead)
            block = readPlanBlock(source, records.size());
    }

    // The orders are renumbered as when the user adds the debts by hand, one
    // after the other, in one pass. The terms go with their records, by
    // position, before that.
    for (std::size_t i = 0; i < block.values.terms.size() && i < records.size(); ++i)
        records[i].terms = block.values.terms[i];
    debts.clearDebts();
    result.debtsRead = static_cast<int>(records.size());
    debts.addDebts(std::move(records));
    // A load replaces the values the file holds; the inputs it does not
    // hold (start, extra payment, daily interest, fund rate) stay.
    PlanInputs inputs = debts.inputs();
    inputs.lendersInterest = block.values.lendersInterest;
    inputs.changes = std::move(block.values.changes);
    debts.setInputs(inputs);
    if (!userInfoRead)
        return fail(error);
    if (block.damage || block.unknownValuesSkipped) {
        result.blockDamage = std::move(block.damage);
        result.unknownValuesSkipped = block.unknownValuesSkipped && !result.blockDamage;
        result.askBeforeOverwrite = true;  // a save would write the plan without what was left out
    }

    UserInfoRecord read;
    const std::uint8_t *p = userInfo;
    for (const UserInfoField &field : kUserInfoFields) {
        read.*field.member = getShortString(p, field.width);
        p += field.width + 1;
    }
    info = std::move(read);
    result.userInfoRead = true;
    return result;
}

DataFileResult failure(std::string message)
{
    DataFileResult result;
    result.ok = false;
    result.message = std::move(message);
    return result;
}

// Only plain files (and folders, which fail on their own) are opened: opening
// a named pipe would wait for a writer, and a save renamed over a device node
// would replace the device.
bool isSpecialFile(const std::filesystem::path &path)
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
    case ENOTDIR: return "File not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:  // a folder where the file should be
    case ETXTBSY: return "File access denied";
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

DataFileResult decodeDataFile(const std::uint8_t *data, std::size_t size, Plan &debts, UserInfoRecord &info)
{
    MemorySource source(data, size);
    return decode(source, debts, info);
}

std::vector<std::uint8_t> encodeDataFile(const Plan &debts, const UserInfoRecord &info)
{
    const int count = debts.debtCount();
    std::vector<std::uint8_t> bytes(kCountSize + kDebtRecordSize * static_cast<std::size_t>(count) +
                                    kUserInfoRecordSize);
    putInt32(bytes.data(), count);
    std::uint8_t *p = bytes.data() + kCountSize;
    for (int i = 0; i < count; ++i, p += kDebtRecordSize)
        encodeDebt(p, *debts.debtAt(i));
    for (const UserInfoField &field : kUserInfoFields) {
        putShortString(p, field.width, info.*field.member);
        p += field.width + 1;
    }
    // Nothing more for a plan without the block's values: such a file is
    // byte for byte what versions before the block wrote.
    const std::vector<std::uint8_t> block = encodePlanBlock(planBlockValues(debts));
    bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
}

// Missing files are reported as "File not found"; the window, which returns
// quietly when its document file does not exist, checks that before calling.
// The file is opened for reading only, so a read-only data file still loads
// (its save then fails with the file error, leaving it as it was).
DataFileResult loadDataFile(const std::string &path, Plan &debts, UserInfoRecord &info)
{
    if (!path.empty())
        removeDeadTemporaries(path);  // what killed saves of this document left
    if (!path.empty() && isSpecialFile(path)) {
        DataFileResult result = failure(ioErrorMessage(EACCES));
        result.askBeforeOverwrite = true;
        return result;
    }
    errno = 0;
    std::FILE *file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        const int err = path.empty() ? ENOENT : errno;
        DataFileResult result = failure(ioErrorMessage(err));
        // A file that is there but cannot be read may still be replaced by a save.
        result.askBeforeOverwrite = err != ENOENT && err != ENOTDIR;
        return result;
    }
    FileSource source(file);
    DataFileResult result = decode(source, debts, info);
    errno = 0;
    if (std::fclose(file) != 0 && result.ok) {
        result.ok = false;
        result.message = ioErrorMessage(errno);
        result.askBeforeOverwrite = true;
    }
    return result;
}

// Saves atomically (see AtomicFile.h): whatever fails on the way, the
// previous file stays byte for byte.
DataFileResult saveDataFile(const std::string &path, const Plan &debts, const UserInfoRecord &info)
{
    const std::vector<std::uint8_t> bytes = encodeDataFile(debts, info);
    const AtomicWriteResult written = writeFileAtomically(path, bytes.data(), bytes.size());
    return written.ok ? DataFileResult{} : failure(written.message);
}
