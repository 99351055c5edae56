// Every read of the results the amortization schedule makes is in this file.
#include "reports/schedule/AmortizationSource.h"

#include "core/engine/MethodCatalogue.h"
#include "core/engine/PlanResults.h"

namespace {

std::vector<MonthFigures> copyMonths(const PaymentSchedule &schedule)
{
    std::vector<MonthFigures> months;
    months.reserve(schedule.size());
    for (const ScheduleEntry &entry : schedule)
        months.push_back(MonthFigures{entry.payment, entry.interest, entry.balance});
    return months;
}

// The schedule of the debt at `index` under method m; empty for an unknown
// method, whose results hold no schedules.
const PaymentSchedule &scheduleOf(const PlanResults &results, PayoffMethod m, int index)
{
    static const PaymentSchedule kNone;
    const MethodSchedules &all = results.schedules(m);
    return static_cast<std::size_t>(index) < all.size() ? all[static_cast<std::size_t>(index)] : kNone;
}

// The debt's schedule ends with money owed: that run stopped at the month
// limit (or at a month it could not compute) before paying it.
bool leftOwing(const Debt &debt, const PaymentSchedule &s)
{
    return !(debt.balance <= 0) && (s.empty() || !(s.back().balance <= 0));
}

// Both sides of the debt at `index` of results.plan(), and whether the
// reported debts are paid off on each side.
void addDebt(AmortizationInput &input, const PlanResults &results, int index, PayoffMethod method)
{
    const Debt &debt = *results.plan().debtAt(index);
    const PaymentSchedule &yours = scheduleOf(results, PayoffMethod::MinimumOnly, index);
    const PaymentSchedule &chosen = scheduleOf(results, method, index);
    input.debts.push_back(DebtMonths{copyMonths(yours), copyMonths(chosen)});
    input.yourPlanPaidOff = input.yourPlanPaidOff && !leftOwing(debt, yours);
    input.chosenPlanPaidOff = input.chosenPlanPaidOff && !leftOwing(debt, chosen);
}

}  // namespace

AmortizationInput amortizationInput(const PlanResults &results, int startMonth, int startYear, int creditor,
                                    PayoffMethod method)
{
    AmortizationInput input;
    input.startMonth = startMonth;
    input.startYear = startYear;
    input.methodName = QString::fromStdString(methodName(method));
    input.monthLimit = kMonthLimit;
    const Plan &plan = results.plan();
    if (creditor >= 0 && creditor < plan.debtCount()) {
        input.creditorName = QString::fromStdString(plan.debtAt(creditor)->name);
        addDebt(input, results, creditor, method);
    } else {
        for (int i = 0; i < plan.debtCount(); ++i)
            addDebt(input, results, i, method);
    }
    return input;
}

AmortizationInput amortizationInput(const PlanResults &results, int startMonth, int startYear,
                                    const QString &creditorName, PayoffMethod method)
{
    const int creditor = creditorName.isEmpty() ? -1 : results.plan().indexOfDebt(creditorName.toStdString());
    return amortizationInput(results, startMonth, startYear, creditor, method);
}
