// The ".pqd" data file: a 4-byte debt count, that many 256-byte debt records
// and one 691-byte user-info record, all little-endian, no signature.
//
// Decoding and encoding work on bytes so that they can be tested and fuzzed
// without files; loadDataFile and saveDataFile add the file handling.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class PayoffEngine;

inline constexpr std::size_t kDebtRecordSize = 256;
inline constexpr std::size_t kUserInfoRecordSize = 691;

// The eight user values of one debt as they sit in the file (text in UTF-8).
struct DebtRecord {
    std::string Name;
    double Balance = 0;
    double MinPayment = 0;
    double ConsolidationPayment = 0;
    double Apr = 0;
    double ConsolidationApr = 0;
    std::int32_t Order = 0;
    std::int32_t PayDay = 0;
};

// The nine boxes of the "User Info" page (text in UTF-8).
struct UserInfoRecord {
    std::string FirstName, LastName, Address, City, State, Zip, Phone, Fax, EMail;
};

struct DataFileResult {
    bool Ok = true;
    std::string Message;  // "File not found", "File access denied", "Read beyond end of file", ...
    int DebtsRead = 0;
    bool UserInfoRead = false;
};

// Reads a document. Debts go into `debts` through PayoffEngine::addDebt after the
// list has been cleared; `afterEachDebt` runs after every added debt (the
// window re-sorts and redraws there). `info` is written only when the whole
// user-info record was read. A short file keeps the debts read so far.
DataFileResult decodeDataFile(const std::uint8_t *data, std::size_t size, PayoffEngine &debts,
                               UserInfoRecord &info,
                               const std::function<void()> &afterEachDebt = {});
std::vector<std::uint8_t> encodeDataFile(const PayoffEngine &debts, const UserInfoRecord &info);

// File forms. Loading opens the file for reading only. Saving writes a
// temporary file beside the target and renames it over the target, so a failed
// save leaves the old file whole.
DataFileResult loadDataFile(const std::string &path, PayoffEngine &debts, UserInfoRecord &info,
                             const std::function<void()> &afterEachDebt = {});
DataFileResult saveDataFile(const std::string &path, const PayoffEngine &debts,
                             const UserInfoRecord &info);

// The message of a file error (an errno value): "File not found", "File
// access denied", "Disk full" or "I/O error %d".
std::string ioErrorMessage(int err);

// Windows-1252 <-> UTF-8. A character Windows-1252 cannot hold becomes "?".
std::string cp1252ToUtf8(const std::string &bytes);
std::string utf8ToCp1252(const std::string &text);
