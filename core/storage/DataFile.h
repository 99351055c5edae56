// The ".pqd" data file: a 4-byte debt count, that many 256-byte debt records
// and one 691-byte user-info record, all little-endian, no signature; then,
// only for a plan that holds lender terms, plan changes or the lenders'
// interest switch, the block of those values (PlanBlock.h).
//
// Decoding and encoding work on bytes so that they can be tested and fuzzed
// without files; loadDataFile and saveDataFile add the file handling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/DebtRecord.h"
#include "core/storage/DataFileResult.h"
#include "core/storage/UserInfoRecord.h"
#include "core/text/Cp1252.h"

class Plan;

inline constexpr std::size_t kDebtRecordSize = 256;
inline constexpr std::size_t kUserInfoRecordSize = 691;

// Reads a document. The whole file is read and checked first: a damaged file
// (see FileDamage) changes nothing and says what is wrong in the result.
// Otherwise the plan's debts are replaced by the file's, added all at once
// through Plan::addDebts, with the orders that adding them one by one by hand
// gives, each with the terms the block gives its record; the plan inputs'
// lendersInterest and changes are replaced by the block's (none without
// one), the other inputs stay. `info` is written only when the whole
// user-info record was read. A short file keeps the debts before the cut; a
// failure before the count leaves the list as it was. A block that cannot be
// used loses only its values (blockDamage in the result).
DataFileResult decodeDataFile(const std::uint8_t *data, std::size_t size, Plan &debts, UserInfoRecord &info);
std::vector<std::uint8_t> encodeDataFile(const Plan &debts, const UserInfoRecord &info);

// File forms. Loading opens the file for reading only. Saving writes a
// temporary file beside the target and renames it over the target, so a failed
// save leaves the old file whole.
DataFileResult loadDataFile(const std::string &path, Plan &debts, UserInfoRecord &info);
DataFileResult saveDataFile(const std::string &path, const Plan &debts, const UserInfoRecord &info);

// The message of a file error (an errno value): "File not found", "File
// access denied", "Disk full" or "I/O error %d".
std::string ioErrorMessage(int err);
