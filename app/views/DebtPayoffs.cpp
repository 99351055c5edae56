#include "app/views/DebtPayoffs.h"

#include <QCoreApplication>
#include <QHash>
#include <unordered_map>

#include "app/views/ResultText.h"
#include "app/widgets/MonthYearEdit.h"
#include "core/engine/PlanResults.h"
#include "reports/layer/NumberText.h"

// The engine's outcome of each debt (one run of the method, without its
// schedules), and the reason of the debts it left owing.
std::vector<DebtPayoff> debtPayoffs(const PlanResults &results, PayoffMethod m)
{
    const Plan &plan = results.plan();
    const std::vector<DebtOutcome> &outcomes = results.debtOutcomes(m);
    std::unordered_map<std::string, StallReason> owing;
    for (const StalledDebt &d : results.summary(m).stalled)
        owing.emplace(d.name, d.reason);
    std::vector<DebtPayoff> payoffs;
    payoffs.reserve(std::size_t(plan.debtCount()));
    for (int i = 0; i < plan.debtCount(); ++i) {
        DebtPayoff payoff;
        payoff.name = plan.debtAt(i)->name;
        if (std::size_t(i) < outcomes.size()) {
            const DebtOutcome &outcome = outcomes[std::size_t(i)];
            payoff.months = outcome.paidOff() ? outcome.paidOffMonth : 0;
            payoff.interest = outcome.interest;
            payoff.paidOff = outcome.paidOff();
        }
        if (const auto stalled = owing.find(payoff.name); stalled != owing.end()) {
            payoff.paidOff = false;
            payoff.tooSlow = stalled->second == StallReason::TooSlow;
        }
        payoffs.push_back(std::move(payoff));
    }
    return payoffs;
}

// A plan of thousands of debts has only a few dozen payoff months, and a
// month's name comes from the locale: each month is named once. The
// amounts share one set of the locale's separators.
std::vector<DebtPayoffTexts> debtPayoffTexts(const std::vector<DebtPayoff> &payoffs, const PlanMonth &start)
{
    // The words of the methods' time (ResultText), so that both read alike.
    const QString never = QCoreApplication::translate("ResultText", "never");
    const QString tooSlow = QCoreApplication::translate("ResultText", "over %1 years").arg(monthLimitYearsText());
    const NumberText numbers;
    QHash<int, QString> monthTexts;
    std::vector<DebtPayoffTexts> texts;
    texts.reserve(payoffs.size());
    for (const DebtPayoff &payoff : payoffs) {
        DebtPayoffTexts t;
        if (!payoff.paidOff) {
            t.paidOff = payoff.tooSlow ? tooSlow : never;
            t.interest = noResultText();
        } else {
            if (payoff.months > 0) {
                auto month = monthTexts.find(payoff.months);
                if (month == monthTexts.end())
                    month = monthTexts.insert(payoff.months, shortMonthYearText(planMonthAt(start, payoff.months)));
                t.paidOff = *month;
            }
            t.interest = numbers.mask(payoff.interest, "$#0.##,");
        }
        texts.push_back(std::move(t));
    }
    return texts;
}
