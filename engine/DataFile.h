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

#include "Cp1252.h"

class PayoffEngine;

inline constexpr std::size_t kDebtRecordSize = 256;
inline constexpr std::size_t kUserInfoRecordSize = 691;

// The eight user values of one debt as they sit in the file (text in UTF-8).
struct DebtRecord {
    std::string name;
    double balance = 0;
    double minPayment = 0;
    double consolidationPayment = 0;
    double apr = 0;
    double consolidationApr = 0;
    std::int32_t order = 0;
    std::int32_t payDay = 0;
};

// The nine boxes of the "User Info" page (text in UTF-8).
struct UserInfoRecord {
    std::string firstName, lastName, address, city, state, zip, phone, fax, email;
};

struct DataFileResult {
    bool ok = true;
    std::string message;  // "File not found", "File access denied", "Read beyond end of file", ...
    int debtsRead = 0;
    bool userInfoRead = false;
};

// Reads a document. Debts go into `debts` through PayoffEngine::addDebt after the
// list has been cleared; `afterEachDebt` runs after every added debt (the
// window re-sorts and redraws there). `info` is written only when the whole
// user-info record was read. A short file keeps the debts read so far.
DataFileResult decodeDataFile(const std::uint8_t *data, std::size_t size, PayoffEngine &debts,
                              UserInfoRecord &info, const std::function<void()> &afterEachDebt = {});
std::vector<std::uint8_t> encodeDataFile(const PayoffEngine &debts, const UserInfoRecord &info);

// File forms. Loading opens the file for reading only. Saving writes a
// temporary file beside the target and renames it over the target, so a failed
// save leaves the old file whole.
DataFileResult loadDataFile(const std::string &path, PayoffEngine &debts, UserInfoRecord &info,
                            const std::function<void()> &afterEachDebt = {});
DataFileResult saveDataFile(const std::string &path, const PayoffEngine &debts, const UserInfoRecord &info);

// The message of a file error (an errno value): "File not found", "File
// access denied", "Disk full" or "I/O error %d".
std::string ioErrorMessage(int err);
