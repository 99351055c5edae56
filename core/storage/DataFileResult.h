// How reading or writing a data file went (DataFileResult), and the messages
// that tell the user.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/engine/DebtField.h"
#include "core/text/UserText.h"

// What makes a file damaged, not a plan: something no version of the program
// writes, or a value the engine cannot compute with. That is a debt record
// holding an amount or rate that is not a finite number or a due day outside
// 1 to 31, or a negative number of debts. Every other value (a balance of 0,
// a negative payment, an order of -2) loads as it is stored. What follows
// the User Info is the block of plan values, whose damage loses only those
// (BlockDamage).
struct FileDamage {
    enum class Kind { DebtValue, NegativeCount };
    Kind kind = Kind::DebtValue;
    int debt = 0;                          // DebtValue: the record's number in the file, from 1
    DebtField field = DebtField::Balance;  // DebtValue: the value
    // DebtValue: the value (a due day as the whole number it is);
    // NegativeCount: the count.
    double value = 0;
};

// Why the block after the User Info (PlanBlock.h) could not be used. The
// debts and the User Info load all the same, without the block's values.
struct BlockDamage {
    enum class Kind {
        NotABlock,       // the bytes there do not start with the block's signature
        CutHeader,       // the file ends inside the block's heading
        TooLong,         // a length above what the reader takes in
        LengthMismatch,  // the block does not end where the file does
        BadChecksum,
        NewerVersion,  // its oldest reader is a newer version than this one
        Malformed,     // its sections do not fit together (a count past its bound, a cut entry)
        BadValues,     // a value the terms and changes checks refuse
    };
    Kind kind = Kind::NotABlock;
    std::string reason;  // "the block's checksum does not match its values"
};

struct DataFileResult {
    bool ok = true;
    // The platform's message ("File not found", "File access denied", "Read
    // beyond end of file", "Disk full", "I/O error %d") or, for a damaged
    // file, what is wrong with it ("debt 3 has a due day of 99825678").
    std::string message;
    int debtsRead = 0;  // debts put into the list
    bool userInfoRead = false;

    // Loading only.
    std::optional<std::int32_t> debtCount;  // what the file says it holds, once read
    bool incomplete = false;                // the file ends before what its count promises
    std::optional<FileDamage> damage;       // set when the file is damaged: nothing was loaded
    // The file is there but was not read whole: saving a document over it
    // would destroy what it holds, so ask the user first.
    bool askBeforeOverwrite = false;

    // Loading only, of a file whose debts and User Info were read (ok). Either
    // one also sets askBeforeOverwrite: a save would write the plan without
    // what was dropped or skipped.
    std::optional<BlockDamage> blockDamage;  // the block's values were dropped
    bool unknownValuesSkipped = false;       // a later version's values, which this one does not know, were skipped
};

// "debt 3 has a due day of 99825678", "debt 1 has a balance that is not a
// finite number", "its number of debts is -5".
std::string damageText(const FileDamage &damage);
UserText damageUserText(const FileDamage &damage);

// One line for a load of `fileName` that failed (empty after a success):
//   The file "NAME" is damaged: debt 3 has a due day of 99825678. Nothing was loaded.
//   The file "NAME" is incomplete: 2 of 5 debts could be read.
//   The file "NAME" is incomplete: 5 of 5 debts could be read, but not the User Info.
//   The file "NAME" is incomplete: its User Info could not be read.
//   The file "NAME" is incomplete: not even its number of debts could be read.
//   The file "NAME" could not be read: File access denied.
std::string loadFailureMessage(const std::string &fileName, const DataFileResult &result);
// One line for a load that read the debts and the User Info but not all of
// the rest (empty when nothing was left out):
//   The file "NAME" is damaged after its User Info: the block's checksum does
//   not match its values. Its debts and User Info were loaded without the
//   lender terms and plan changes stored after them.
//   The file "NAME" holds values of a later version of Payquell that this
//   version does not know. They were skipped, and saving the file drops them.
std::string loadNoteMessage(const std::string &fileName, const DataFileResult &result);
// "The file "NAME" could not be saved: Disk full." (empty after a success).
std::string saveFailureMessage(const std::string &fileName, const DataFileResult &result);
// The same two as texts to translate; their english() are the messages above.
UserText loadFailureText(const std::string &fileName, const DataFileResult &result);
UserText saveFailureText(const std::string &fileName, const DataFileResult &result);

// A platform message of DataFileResult::message or AtomicWriteResult::message
// ("File not found", "I/O error 5", ...) as a text to translate; a message
// it does not know stays as it is.
UserText fileErrorText(const std::string &message);
