// Every read of the results the "This Month" lines make is in this file.
#include "reports/thismonth/ThisMonthSource.h"

#include <algorithm>

#include "core/engine/PlanResults.h"
#include "translations/SharedTexts.h"

ThisMonthInput thisMonthInput(const PlanResults &results, PayoffMethod method, const QDate &today, int months)
{
    ThisMonthInput input;
    const Plan &plan = results.plan();
    input.planMonth = plan.inputs().startMonth;
    input.planYear = plan.inputs().startYear;
    input.methodName = translatedMethodName(method);
    input.paidOff = results.summary(method).paidOff();
    // Only the months shown are copied: a schedule may run for centuries.
    const int fromStart = (today.year() * 12 + today.month()) - (input.planYear * 12 + input.planMonth);
    // The difference is in whole months: a plan from November 2026 seen in February 2027 gives
    // 24326 - 24323 = 3. For a plan that starts later it is negative, and clamping before the cast
    // keeps it from becoming a huge index. With -1 and three months, first is 0 and end is 2.
    const std::size_t first = std::size_t(std::max(0, fromStart));
    const std::size_t end = std::size_t(std::max(0, fromStart + months));
    input.firstMonthIndex = first;
    const MethodSchedules &schedules = results.schedules(method);
    for (int i = 0; i < plan.debtCount(); ++i) {
        const Debt &debt = *plan.debtAt(i);
        ThisMonthDebt row;
        row.name = QString::fromStdString(debt.name);
        row.payDay = debt.payDay;
        // A debt without a schedule still gets its row, with no months.
        if (std::size_t(i) < schedules.size()) {
            const PaymentSchedule &schedule = schedules[std::size_t(i)];
            // The full length is kept although at most the window's months are copied; a schedule
            // that ends earlier gives fewer or none.
            row.scheduleLength = schedule.size();
            for (std::size_t k = first; k < end && k < schedule.size(); ++k)
                row.months.push_back(ThisMonthDebt::Month{schedule[k].payment, schedule[k].balance});
        }
        input.debts.push_back(std::move(row));
    }
    return input;
}
