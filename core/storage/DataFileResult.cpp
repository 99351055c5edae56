#include "core/storage/DataFileResult.h"

#include <charconv>
#include <cmath>

namespace {

// The value with its article, as in "has a balance of".
const char *fieldWithArticle(DebtField field)
{
    switch (field) {
    case DebtField::Name: return "a name";
    case DebtField::Balance: return "a balance";
    case DebtField::MinPayment: return "a minimum payment";
    case DebtField::ConsolidationPayment: return "a debt consolidation payment";
    case DebtField::Apr: return "an APR";
    case DebtField::ConsolidationApr: return "a debt consolidation APR";
    case DebtField::Order: return "an order";
    case DebtField::PayDay: return "a due day";
    }
    return "a value";
}

// The shortest text that reads back as the same double: "-5", "-0.01", "-1e+300".
std::string numberText(double value)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string debtsText(std::int32_t count) { return std::to_string(count) + (count == 1 ? " debt" : " debts"); }

}  // namespace

std::string damageText(const FileDamage &damage)
{
    switch (damage.kind) {
    case FileDamage::Kind::NegativeCount:
        return "its number of debts is " + std::to_string(static_cast<long long>(damage.value));
    case FileDamage::Kind::DebtValue: break;
    }
    std::string text = "debt " + std::to_string(damage.debt) + " has " + fieldWithArticle(damage.field);
    if (!std::isfinite(damage.value))
        return text + " that is not a finite number";
    return text + " of " + numberText(damage.value);
}

std::string loadFailureMessage(const std::string &fileName, const DataFileResult &result)
{
    if (result.ok)
        return {};
    const std::string file = "The file \"" + fileName + "\"";
    if (result.damage)
        return file + " is damaged: " + damageText(*result.damage) + ". Nothing was loaded.";
    if (!result.incomplete)
        return file + " could not be read: " + result.message + ".";
    if (!result.debtCount)
        return file + " is incomplete: not even its number of debts could be read.";
    const std::int32_t count = *result.debtCount;
    if (result.debtsRead < count)
        return file + " is incomplete: " + std::to_string(result.debtsRead) + " of " + debtsText(count) +
               " could be read.";
    if (count <= 0)
        return file + " is incomplete: its User Info could not be read.";
    return file + " is incomplete: " + std::to_string(result.debtsRead) + " of " + debtsText(count) +
           " could be read, but not the User Info.";
}

std::string loadNoteMessage(const std::string &fileName, const DataFileResult &result)
{
    if (!result.ok)
        return {};
    const std::string file = "The file \"" + fileName + "\"";
    if (result.blockDamage) {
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
    if (result.ok)
        return {};
    return "The file \"" + fileName + "\" could not be saved: " + result.message + ".";
}
