#include "core/engine/TermsChecks.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "core/engine/DebtChecks.h"
#include "core/text/Formats.h"

namespace {

std::string amountLimit() { return formatMask(kMaxDebtAmount, "#0.##,"); }

bool inRange(double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }

}  // namespace

std::optional<std::string> planMonthProblem(const PlanMonth &month)
{
    if (month.month < 1 || month.month > 12)
        return "The month must be between 1 and 12.";
    if (month.year < kFirstPlanYear || month.year > kLastPlanYear)
        return "The year must be between " + std::to_string(kFirstPlanYear) + " and " + std::to_string(kLastPlanYear) +
               ".";
    return std::nullopt;
}

std::optional<std::string> debtTermsProblem(const DebtTerms &terms)
{
    if (terms.hasIntro) {
        if (!inRange(terms.intro.apr, 0, kMaxDebtAmount))
            return "The introductory APR must be between 0 and " + amountLimit() + ".";
        if (const auto problem = planMonthProblem(terms.intro.lastMonth))
            return "The last month of the introductory rate is not valid: " + *problem;
    }
    if (!inRange(terms.feePercent, 0, kMaxFeePercent))
        return "The fee must be between 0 and " + formatMask(kMaxFeePercent, "#0") + " percent of the balance.";
    return std::nullopt;
}

std::optional<std::string> planChangesProblem(const PlanChanges &changes)
{
    const std::string most = std::to_string(kMaxPlanChanges);
    if (changes.oneTimePayments.size() > kMaxPlanChanges)
        return "A plan can have at most " + most + " one-time payments.";
    if (changes.extraChanges.size() > kMaxPlanChanges)
        return "A plan can have at most " + most + " changes of the extra payment.";
    for (const OneTimePayment &p : changes.oneTimePayments) {
        const std::string which = "The one-time payment of " + planMonthText(p.month);
        if (const auto problem = planMonthProblem(p.month))
            return "A one-time payment's month is not valid: " + *problem;
        if (!inRange(p.amount, -kMaxDebtAmount, kMaxDebtAmount))
            return which + " must be between -" + amountLimit() + " and " + amountLimit() + ".";
        if (p.amount == 0)
            return which + " cannot be 0.";
    }
    std::set<int> months;
    for (const ExtraChange &c : changes.extraChanges) {
        if (const auto problem = planMonthProblem(c.from))
            return "A change of the extra payment has a month that is not valid: " + *problem;
        if (!inRange(c.extra, 0, kMaxDebtAmount))
            return "The extra payment from " + planMonthText(c.from) + " must be between 0 and " + amountLimit() + ".";
        if (!months.insert(c.from.serial()).second)
            return "The extra payment changes twice in " + planMonthText(c.from) + ".";
    }
    return std::nullopt;
}

std::string planMonthText(const PlanMonth &month)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d", month.year, month.month);
    return text;
}

std::optional<PlanMonth> parsePlanMonth(const std::string &text)
{
    if (text.size() != 7 || text[4] != '-')
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 4 && (text[i] < '0' || text[i] > '9'))
            return std::nullopt;
    const PlanMonth month{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2))};
    if (month.month < 1 || month.month > 12)
        return std::nullopt;
    return month;
}
