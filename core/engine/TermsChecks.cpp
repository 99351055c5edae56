/*
 * Checks lender terms and plan changes in a fixed order and returns the first problem found, or
 * nothing when all values pass. The checks build translatable texts, and the plain-string variants
 * take their English from those, so each rule is written once. Both larger checks hand their
 * months to the same month check and put its answer inside their own message. Conversion between a
 * month and its text form stands apart and keeps no state.
 */
#include "core/engine/TermsChecks.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "core/engine/DebtChecks.h"
#include "core/text/Formats.h"

namespace {

std::string amountLimit() { return formatMask(kMaxDebtAmount, "#0.##,"); }

// Both ends belong to the range; NaN and the infinities are outside it.
bool inRange(double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }

std::optional<std::string> english(const std::optional<UserText> &text)
{
    return text ? std::optional<std::string>(text->english()) : std::nullopt;
}

}  // namespace

std::optional<UserText> planMonthProblemText(const PlanMonth &month)
{
    // The month goes first, so month 13 of year 0 is reported as a wrong month.
    if (month.month < 1 || month.month > 12)
        return UserText(PQ_TEXT("TermsChecks", "The month must be between 1 and 12."));
    if (month.year < kFirstPlanYear || month.year > kLastPlanYear)
        return UserText(PQ_TEXT("TermsChecks", "The year must be between %1 and %2."),
                        {std::to_string(kFirstPlanYear), std::to_string(kLastPlanYear)});
    return std::nullopt;
}

std::optional<UserText> debtTermsProblemText(const DebtTerms &terms)
{
    // The introductory values count only when hasIntro is set; without it, whatever they hold is
    // ignored.
    if (terms.hasIntro) {
        if (!inRange(terms.intro.apr, 0, kMaxDebtAmount))
            return UserText(PQ_TEXT("TermsChecks", "The introductory APR must be between 0 and %1."), {amountLimit()});
        if (const auto problem = planMonthProblemText(terms.intro.lastMonth))
            return UserText(PQ_TEXT("TermsChecks", "The last month of the introductory rate is not valid: %1"),
                            {*problem});
    }
    if (!inRange(terms.feePercent, 0, kMaxFeePercent))
        return UserText(PQ_TEXT("TermsChecks", "The fee must be between 0 and %1 percent of the balance."),
                        {formatMask(kMaxFeePercent, "#0")});
    return std::nullopt;
}

std::optional<UserText> planChangesProblemText(const PlanChanges &changes)
{
    const std::string most = std::to_string(kMaxPlanChanges);
    // Exactly kMaxPlanChanges entries still pass. Both sizes are tested before any entry is looked
    // at.
    if (changes.oneTimePayments.size() > kMaxPlanChanges)
        return UserText(PQ_TEXT("TermsChecks", "A plan can have at most %1 one-time payments."), {most});
    if (changes.extraChanges.size() > kMaxPlanChanges)
        return UserText(PQ_TEXT("TermsChecks", "A plan can have at most %1 changes of the extra payment."), {most});
    for (const OneTimePayment &p : changes.oneTimePayments) {
        // Made before the month is checked, but used only in the messages after that check.
        const std::string month = planMonthText(p.month);
        if (const auto problem = planMonthProblemText(p.month))
            return UserText(PQ_TEXT("TermsChecks", "A one-time payment's month is not valid: %1"), {*problem});
        if (!inRange(p.amount, -kMaxDebtAmount, kMaxDebtAmount))
            return UserText(PQ_TEXT("TermsChecks", "The one-time payment of %1 must be between -%2 and %2."),
                            {month, amountLimit()});
        // 0 lies inside the range above, which admits negative amounts too, so it needs its own
        // test.
        if (p.amount == 0)
            return UserText(PQ_TEXT("TermsChecks", "The one-time payment of %1 cannot be 0."), {month});
    }
    // Finds a repeated month wherever it stands in the list, sorted or not. One-time payments have
    // no such rule and may share a month.
    std::set<int> months;
    for (const ExtraChange &c : changes.extraChanges) {
        if (const auto problem = planMonthProblemText(c.from))
            return UserText(PQ_TEXT("TermsChecks", "A change of the extra payment has a month that is not valid: %1"),
                            {*problem});
        if (!inRange(c.extra, 0, kMaxDebtAmount))
            return UserText(PQ_TEXT("TermsChecks", "The extra payment from %1 must be between 0 and %2."),
                            {planMonthText(c.from), amountLimit()});
        if (!months.insert(c.from.serial()).second)
            return UserText(PQ_TEXT("TermsChecks", "The extra payment changes twice in %1."), {planMonthText(c.from)});
    }
    return std::nullopt;
}

std::optional<std::string> planMonthProblem(const PlanMonth &month) { return english(planMonthProblemText(month)); }

std::optional<std::string> debtTermsProblem(const DebtTerms &terms) { return english(debtTermsProblemText(terms)); }

std::optional<std::string> planChangesProblem(const PlanChanges &changes)
{
    return english(planChangesProblemText(changes));
}

std::string planMonthText(const PlanMonth &month)
{
    char text[16];
    // Year 2027 and month 6 give "2027-06". An unchecked month may be longer than the buffer;
    // snprintf then cuts it short.
    std::snprintf(text, sizeof text, "%04d-%02d", month.year, month.month);
    return text;
}

std::optional<PlanMonth> parsePlanMonth(const std::string &text)
{
    if (text.size() != 7 || text[4] != '-')
        return std::nullopt;
    // With digits alone left, stoi below cannot throw, nor accept a sign or a space.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 4 && (text[i] < '0' || text[i] > '9'))
            return std::nullopt;
    const PlanMonth month{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2))};
    // The year is not checked here: "0000-05" comes back as year 0, which planMonthProblemText
    // refuses.
    if (month.month < 1 || month.month > 12)
        return std::nullopt;
    return month;
}
