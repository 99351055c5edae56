// The data file's optional block after the User Info (PlanBlock): the values
// the fixed records have no room for. They are each debt's lender terms, the
// plan's "Interest as lenders charge it" switch, its one-time payments and
// its changes of the extra payment. A plan without any of them is written
// without the block, byte for byte as before it existed.
//
// The block, at offset 695 + 256 * N, little-endian:
//    0   8  signature 89 50 51 42 0D 0A 1A 0A ("\x89PQB\r\n\x1A\n")
//    8   2  version of the writer (kPlanBlockVersion)
//   10   2  the oldest reader version that can read it (1)
//   12   4  payload length L; the block ends the file (20 + L bytes)
//   16   4  CRC-32 of bytes 8 to 15 and of the payload
//   20   L  payload: sections, each a 4-letter tag, an entry count and an
//           entry size (32 bits each), then count * size bytes of entries
//
// Sections of version 1 (each at most once, in any order):
//   "PLAN"  0 or 1 entry of 4 bytes: flags, bit 0 "Interest as lenders
//           charge it"
//   "TERM"  one entry of 36 bytes per debt whose terms are not the default,
//           in ascending record position, at most one per debt record:
//           0 record position from 0, 4 kind (0 card, 1 installment), 8 flags
//           (bit 0 introductory rate, bit 1 deferred interest), 12 the
//           introductory APR (double), 20 the year and 24 the month (1 to 12)
//           of its last month, 28 the fee in percent of the balance (double);
//           without an introductory rate its fields are written as zeros and
//           ignored on reading
//   "ONCE"  one-time payments, at most kMaxPlanChanges, 16 bytes each: year,
//           month, amount (double)
//   "XTRA"  changes of the extra payment, at most kMaxPlanChanges, 16 bytes
//           each: year, month, the extra payment from then on (double)
//
// A later version adds values without locking older readers out: a new
// section, longer entries (new fields after the known ones) or new flag
// bits, keeping "oldest reader" at 1. A reader skips what it does not know,
// reads the rest and says so (unknownValuesSkipped), since a save would drop
// the skipped values. A change older readers cannot follow raises "oldest
// reader"; such a block is not read at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/engine/DebtTerms.h"
#include "core/engine/PlanChanges.h"
#include "core/storage/DataFileResult.h"

class Plan;

inline constexpr std::uint16_t kPlanBlockVersion = 1;
inline constexpr std::size_t kPlanBlockHeaderSize = 20;

struct PlanBlockValues {
    std::vector<DebtTerms> terms;  // by the debt's record position in the file
    bool lendersInterest = false;
    PlanChanges changes;

    // Whether anything here needs the block: terms other than the default,
    // the switch on, or a change.
    bool holdsValues() const;
};

struct PlanBlockRead {
    PlanBlockValues values;  // the defaults when the block is damaged
    std::optional<BlockDamage> damage;
    bool unknownValuesSkipped = false;
};

// `terms` as the block stores them: without an introductory rate its fields
// mean nothing and are the defaults. Terms whose stored form is the default
// need no entry.
DebtTerms storedTerms(DebtTerms terms);

// The block's values of `plan` as its debts stand in the list (terms[i] are
// debtAt(i)'s), so they go with the records whatever order those are in.
PlanBlockValues planBlockValues(const Plan &plan);

// The whole block, header included; empty when the values hold nothing.
std::vector<std::uint8_t> encodePlanBlock(const PlanBlockValues &values);

// The most bytes after the User Info the reader reads in for a file of
// `debtCount` records: a megabyte and as much again as the records take,
// several times what any plan's values need, so that a hostile file cannot
// make the reader allocate beyond it.
std::size_t maxPlanBlockSize(std::size_t debtCount);

// Checks the header before the payload is read: `head` holds the first
// min(restSize, kPlanBlockHeaderSize) of the `restSize` bytes after the User
// Info. Nothing when the payload may be read; otherwise why the block cannot
// be used (a missing signature, a cut header, a length that does not reach
// exactly to the end of the file or is above maxPlanBlockSize).
std::optional<BlockDamage> planBlockHeaderDamage(const std::uint8_t *head, std::size_t restSize, std::size_t debtCount);

// Reads the `size` bytes after the User Info of a file of `debtCount` debt
// records (a file with nothing there has no block). Every count is held to
// its bound before anything is allocated for it, and the values must pass
// debtTermsProblem and planChangesProblem: a block that does not is dropped
// whole, so a plan never holds half of one.
PlanBlockRead decodePlanBlock(const std::uint8_t *data, std::size_t size, std::size_t debtCount);
