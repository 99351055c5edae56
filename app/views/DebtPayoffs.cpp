#include "app/views/DebtPayoffs.h"

#include <QCoreApplication>
#include <unordered_map>

#include "app/views/ResultText.h"
#include "app/widgets/MonthYearEdit.h"
#include "core/engine/PlanResults.h"

// From the method's schedules: a schedule ends with the month that pays its
// debt off, and its interest is the sum of its months'.
std::vector<DebtPayoff> debtPayoffs(const PlanResults &results, PayoffMethod m)
{
    const Plan &plan = results.plan();
    const MethodSchedules &schedules = results.schedules(m);
    std::unordered_map<std::string, StallReason> owing;
    for (const StalledDebt &d : results.summary(m).stalled)
        owing.emplace(d.name, d.reason);
    std::vector<DebtPayoff> payoffs;
    payoffs.reserve(std::size_t(plan.debtCount()));
    for (int i = 0; i < plan.debtCount(); ++i) {
        DebtPayoff payoff;
        payoff.name = plan.debtAt(i)->name;
        if (std::size_t(i) < schedules.size()) {
            const PaymentSchedule &schedule = schedules[std::size_t(i)];
            payoff.months = int(schedule.size());
            for (const ScheduleEntry &month : schedule)
                payoff.interest += month.interest;
        }
        if (const auto stalled = owing.find(payoff.name); stalled != owing.end()) {
            payoff.paidOff = false;
            payoff.tooSlow = stalled->second == StallReason::TooSlow;
        }
        payoffs.push_back(std::move(payoff));
    }
    return payoffs;
}

QString paidOffText(const DebtPayoff &payoff, const PlanMonth &start)
{
    // The words of the methods' time (ResultText), so that both read alike.
    if (!payoff.paidOff)
        return payoff.tooSlow ? QCoreApplication::translate("ResultText", "over %1 years").arg(monthLimitYearsText())
                              : QCoreApplication::translate("ResultText", "never");
    if (payoff.months <= 0)
        return QString();
    return shortMonthYearText(lastMonthOfPlan(start, payoff.months));
}

QString debtInterestText(const DebtPayoff &payoff)
{
    return payoff.paidOff ? moneyText(payoff.interest) : noResultText();
}
