// Helpers shared by the data file tests: hand-built file bytes, so the reader
// is checked against the layout itself and not only against the writer.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/engine/DebtRecord.h"
#include "core/engine/Plan.h"
#include "core/storage/Crc32.h"
#include "core/storage/DataFile.h"

namespace testdata {

inline void putInt32(std::vector<std::uint8_t> &out, std::int32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

inline void putDouble(std::vector<std::uint8_t> &out, double d)
{
    std::uint64_t v;
    std::memcpy(&v, &d, 8);
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A short string of `width` characters from raw (already Windows-1252) bytes;
// `lengthByte` < 0 means the true length.
inline void putShort(std::vector<std::uint8_t> &out, std::size_t width, const std::string &bytes, int lengthByte = -1)
{
    out.push_back(static_cast<std::uint8_t>(lengthByte >= 0 ? lengthByte : static_cast<int>(bytes.size())));
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
}

inline void putDebt(std::vector<std::uint8_t> &out, const std::string &name, std::int32_t order, double balance = 1000,
                    std::int32_t payDay = 15, int lengthByte = -1)
{
    putShort(out, 200, name, lengthByte);
    out.insert(out.end(), 7, 0);
    putDouble(out, balance);
    putDouble(out, 100);  // minimum payment
    putDouble(out, 90);   // consolidation payment
    putDouble(out, 18);   // APR
    putDouble(out, 9);    // consolidation APR
    putInt32(out, order);
    putInt32(out, payDay);
}

// A count, then `records` debts named "Debt0", "Debt1", ... with orders 1, 2, ...
inline void putCountAndDebts(std::vector<std::uint8_t> &out, std::int32_t count, int records)
{
    putInt32(out, count);
    for (int i = 0; i < records; ++i)
        putDebt(out, "Debt" + std::to_string(i), i + 1);
}

inline void putUserInfo(std::vector<std::uint8_t> &out, const std::string &firstName = "Ann",
                        const std::string &eMail = "ann@example.org")
{
    putShort(out, 35, firstName);
    putShort(out, 35, "Lee");
    putShort(out, 255, "1 Main St");
    putShort(out, 35, "Springfield");
    putShort(out, 30, "OR");
    putShort(out, 11, "97477-    ");
    putShort(out, 13, "(541)555-0100");
    putShort(out, 13, "(   )   -    ");
    putShort(out, 255, eMail);
}

inline UserInfoRecord sampleInfo()
{
    UserInfoRecord info;
    info.firstName = "Ann";
    info.lastName = "Lee";
    info.address = "1 Main St";
    info.city = "Springfield";
    info.state = "OR";
    info.zip = "97477-    ";
    info.phone = "(541)555-0100";
    info.fax = "(   )   -    ";
    info.email = "ann@example.org";
    return info;
}

// The block after the User Info by hand (PlanBlock.h): sections of a
// payload, then the payload sealed with the block's heading.
inline void putUint16(std::vector<std::uint8_t> &out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void putSection(std::vector<std::uint8_t> &payload, const char *tag, std::uint32_t count,
                       std::uint32_t entrySize)
{
    for (int i = 0; i < 4; ++i)
        payload.push_back(static_cast<std::uint8_t>(tag[i]));
    putInt32(payload, static_cast<std::int32_t>(count));
    putInt32(payload, static_cast<std::int32_t>(entrySize));
}

// A "TERM" entry of 36 bytes, then `extra` bytes of a later version's fields.
inline void putTermsEntry(std::vector<std::uint8_t> &payload, std::uint32_t position, std::uint32_t kind,
                          std::uint32_t flags, double introApr, std::int32_t year, std::int32_t month, double fee,
                          std::size_t extra = 0)
{
    putInt32(payload, static_cast<std::int32_t>(position));
    putInt32(payload, static_cast<std::int32_t>(kind));
    putInt32(payload, static_cast<std::int32_t>(flags));
    putDouble(payload, introApr);
    putInt32(payload, year);
    putInt32(payload, month);
    putDouble(payload, fee);
    payload.insert(payload.end(), extra, 0xEE);
}

// A "ONCE" or "XTRA" entry.
inline void putChangeEntry(std::vector<std::uint8_t> &payload, std::int32_t year, std::int32_t month, double amount)
{
    putInt32(payload, year);
    putInt32(payload, month);
    putDouble(payload, amount);
}

struct BlockHeading {
    std::uint16_t version = 1;
    std::uint16_t oldestReader = 1;
    std::int64_t length = -1;  // -1: the payload's
};

inline std::vector<std::uint8_t> sealedBlock(const std::vector<std::uint8_t> &payload, BlockHeading heading = {})
{
    std::vector<std::uint8_t> block = {0x89, 'P', 'Q', 'B', '\r', '\n', 0x1A, '\n'};
    putUint16(block, heading.version);
    putUint16(block, heading.oldestReader);
    putInt32(block, static_cast<std::int32_t>(heading.length < 0 ? static_cast<std::int64_t>(payload.size())
                                                                 : heading.length));
    const std::uint32_t crc = crc32(payload.data(), payload.size(), crc32(block.data() + 8, 8));
    putInt32(block, static_cast<std::int32_t>(crc));
    block.insert(block.end(), payload.begin(), payload.end());
    return block;
}

// Where a debt record holds its order: after the name (a length byte and
// 200 characters), 7 bytes of padding and five amounts and rates.
inline constexpr std::size_t kStoredOrderOffset = 1 + 200 + 7 + 5 * 8;

// The debts of a decoded file as the file stores them: the values `decoded`
// read, each with the order the file holds for it instead of the one adding
// gave it. `decoded` holds the first debts of `file`, in file order.
inline std::vector<DebtRecord> storedRecords(const Plan &decoded, const std::uint8_t *file, std::size_t size)
{
    std::vector<DebtRecord> records;
    for (int i = 0; i < decoded.debtCount(); ++i) {
        DebtRecord r = decoded.debtAt(i)->toRecord();
        const std::size_t at = 4 + kDebtRecordSize * static_cast<std::size_t>(i) + kStoredOrderOffset;
        if (at + 4 > size)
            break;
        std::uint32_t order = 0;
        for (int b = 0; b < 4; ++b)
            order |= static_cast<std::uint32_t>(file[at + static_cast<std::size_t>(b)]) << (8 * b);
        r.order = static_cast<std::int32_t>(order);
        records.push_back(r);
    }
    return records;
}

// The records added one by one through Plan::addDebt, to an emptied plan: the
// reference the one-pass adding of a load (Plan::addDebts) is held to.
inline void addOneByOne(Plan &plan, const std::vector<DebtRecord> &records)
{
    plan.clearDebts();
    for (const DebtRecord &r : records)
        plan.addDebt(r);
}

inline std::string rowName(std::string text)
{
    for (char &c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text;
}

inline std::string repeat(const std::string &piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

}  // namespace testdata
