/*
 * Turns the outcome of a load or a save into the sentence the user reads. The texts that can be
 * translated are built as UserText, a format with numbered places and its arguments, and the plain
 * string forms take english() of the same object, so both wordings stay in step. Smaller texts
 * nest inside larger ones: a field phrase goes into a damage text, and that into the load failure.
 * The order of the tests in loadFailureText decides which sentence a result gets. The note about a
 * partly used block is put together directly as English.
 */
#include "core/storage/DataFileResult.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// The value with its article, as in "has a balance of".
UserText fieldWithArticle(DebtField field)
{
    // There is no default label; a value outside the enumerators falls through to the general
    // phrase below the switch.
    switch (field) {
    case DebtField::Name: return {PQ_TEXT("DataFileResult", "a name")};
    case DebtField::Balance: return {PQ_TEXT("DataFileResult", "a balance")};
    case DebtField::MinPayment: return {PQ_TEXT("DataFileResult", "a minimum payment")};
    case DebtField::ConsolidationPayment: return {PQ_TEXT("DataFileResult", "a debt consolidation payment")};
    case DebtField::Apr: return {PQ_TEXT("DataFileResult", "an APR")};
    case DebtField::ConsolidationApr: return {PQ_TEXT("DataFileResult", "a debt consolidation APR")};
    case DebtField::Order: return {PQ_TEXT("DataFileResult", "an order")};
    case DebtField::PayDay: return {PQ_TEXT("DataFileResult", "a due day")};
    }
    return {PQ_TEXT("DataFileResult", "a value")};
}

// The shortest text that reads back as the same double: "-5", "-0.01", "-1e+300".
std::string numberText(double value)
{
    // The longest shortest-form double takes 24 characters, as in "-2.2250738585072014e-308", so
    // 32 are enough. to_chars writes no terminating zero, hence the string made from the two
    // pointers.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// Built from the name alone, without a translation context, so that it can stand as an argument
// beside translated texts.
UserText fileText(const std::string &fileName) { return {fileName}; }

}  // namespace

std::string damageText(const FileDamage &damage) { return damageUserText(damage).english(); }

UserText damageUserText(const FileDamage &damage)
{
    switch (damage.kind) {
    case FileDamage::Kind::NegativeCount:
        // The count travels as a double; converting it to a whole number first gives "-5", where
        // to_string of the double would give "-5.000000".
        return {PQ_TEXT("DataFileResult", "its number of debts is %1"),
                {std::to_string(static_cast<long long>(damage.value))}};
    case FileDamage::Kind::DebtValue: break;
    }
    const std::string debt = std::to_string(damage.debt);
    // Tested before the value is printed, since numberText would put "nan" or "inf" into the
    // sentence.
    if (!std::isfinite(damage.value))
        return {PQ_TEXT("DataFileResult", "debt %1 has %2 that is not a finite number"),
                {debt, fieldWithArticle(damage.field)}};
    return {PQ_TEXT("DataFileResult", "debt %1 has %2 of %3"),
            {debt, fieldWithArticle(damage.field), numberText(damage.value)}};
}

std::string loadFailureMessage(const std::string &fileName, const DataFileResult &result)
{
    return loadFailureText(fileName, result).english();
}

UserText loadFailureText(const std::string &fileName, const DataFileResult &result)
{
    if (result.ok)
        return {};
    const UserText file = fileText(fileName);
    // Must come before the test of `incomplete`: a damaged file is not marked incomplete, so it
    // would otherwise be reported as one that could not be read.
    if (result.damage)
        return {PQ_TEXT("DataFileResult", "The file \"%1\" is damaged: %2. Nothing was loaded."),
                {file, damageUserText(*result.damage)}};
    if (!result.incomplete)
        return {PQ_TEXT("DataFileResult", "The file \"%1\" could not be read: %2."),
                {file, fileErrorText(result.message)}};
    // No count means that the read of the first four bytes failed, so there is no total to name.
    if (!result.debtCount)
        return {PQ_TEXT("DataFileResult", "The file \"%1\" is incomplete: not even its number of debts could be read."),
                {file}};
    const std::int32_t count = *result.debtCount;
    const std::string read = std::to_string(result.debtsRead);
    // The count is passed apart from the arguments because it fills %n and picks the plural form:
    // 2 read of 5 gives "2 of 5 debts", 0 read of 1 gives "0 of 1 debt".
    if (result.debtsRead < count)
        return {PQ_TEXT_N("DataFileResult", "The file \"%1\" is incomplete: %2 of %n debts could be read.",
                          "The file \"%1\" is incomplete: %2 of %n debt could be read."),
                count,
                {file, read}};
    // With a count of 0 no record is missing, so the cut lies in the User Info and "0 of 0 debts"
    // is avoided.
    if (count <= 0)
        return {PQ_TEXT("DataFileResult", "The file \"%1\" is incomplete: its User Info could not be read."), {file}};
    return {PQ_TEXT_N("DataFileResult",
                      "The file \"%1\" is incomplete: %2 of %n debts could be read, but not the User Info.",
                      "The file \"%1\" is incomplete: %2 of %n debt could be read, but not the User Info."),
            count,
            {file, read}};
}

std::string loadNoteMessage(const std::string &fileName, const DataFileResult &result)
{
    if (!result.ok)
        return {};
    const std::string file = "The file \"" + fileName + "\"";
    // The decoder clears unknownValuesSkipped when it reports block damage, so the order of these
    // two tests loses no note.
    if (result.blockDamage) {
        // Without the signature nothing shows that the bytes held terms or changes, so the
        // sentence speaks of bytes left out.
        const bool none = result.blockDamage->kind == BlockDamage::Kind::NotABlock;
        return file + " is damaged after its User Info: " + result.blockDamage->reason + ". Its debts and User Info " +
               (none ? "were loaded; those bytes were left out."
                     : "were loaded without the lender terms and plan "
                       "changes stored after them.");
    }
    if (result.unknownValuesSkipped)
        return file + " holds values of a later version of Payquell that this version does not know. They were "
                      "skipped, and saving the file drops them.";
    return {};
}

std::string saveFailureMessage(const std::string &fileName, const DataFileResult &result)
{
    return saveFailureText(fileName, result).english();
}

UserText saveFailureText(const std::string &fileName, const DataFileResult &result)
{
    if (result.ok)
        return {};
    return {PQ_TEXT("DataFileResult", "The file \"%1\" could not be saved: %2."),
            {fileText(fileName), fileErrorText(result.message)}};
}

UserText fileErrorText(const std::string &message)
{
    // The messages of ioErrorMessage(), the reader's short read and the
    // atomic save's (DataFile.cpp, AtomicFile.cpp), word for word.
    static const std::pair<const char *, const char *> kFixed[] = {
        {PQ_TEXT("FileError", "File not found")},
        {PQ_TEXT("FileError", "File access denied")},
        {PQ_TEXT("FileError", "Disk full")},
        {PQ_TEXT("FileError", "Read beyond end of file")},
    };
    // The whole message must match. The pair returned is the context and source text under which a
    // translation is looked up, so rewording a message at its origin means changing the table too.
    for (const auto &[context, source] : kFixed)
        if (message == source)
            return {context, source};
    // Gives what follows `start`, and nothing when the message ends there: "I/O error 5" gives
    // "5", while a bare "I/O error " passes through unchanged at the end.
    const auto withRest = [&message](const std::string &start) {
        return message.size() > start.size() && message.compare(0, start.size(), start) == 0
                   ? std::optional<std::string>(message.substr(start.size()))
                   : std::nullopt;
    };
    if (const auto code = withRest("I/O error "))
        return {PQ_TEXT("FileError", "I/O error %1"), {*code}};
    if (const auto path = withRest("Could not create a temporary file beside "))
        return {PQ_TEXT("FileError", "Could not create a temporary file beside %1"), {*path}};
    return {message};
}
