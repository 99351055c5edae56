// Every read of the engine the amortization schedule makes is in this file.
#include "AmortizationSource.h"

#include "PayoffEngine.h"

namespace {

std::vector<MonthFigures> copyMonths(const PaymentSchedule &schedule)
{
    std::vector<MonthFigures> months;
    months.reserve(schedule.size());
    for (const ScheduleEntry &entry : schedule)
        months.push_back(MonthFigures{entry.payment, entry.interest, entry.balance});
    return months;
}

DebtMonths debtMonths(const Debt &debt, PayoffMethod method)
{
    return DebtMonths{copyMonths(debt.schedule(PayoffMethod::MinimumOnly)), copyMonths(debt.schedule(method))};
}

// The debt's schedule under `method` ends with money owed: that run stopped
// at the month limit (or at a month it could not compute) before paying it.
bool leftOwing(const Debt &debt, PayoffMethod method)
{
    const PaymentSchedule &s = debt.schedule(method);
    return !(debt.balance <= 0) && (s.empty() || !(s.back().balance <= 0));
}

// Whether the reported debts are paid off on each side.
void markUnfinishedSides(AmortizationInput &input, const Debt &debt, PayoffMethod method)
{
    input.yourPlanPaidOff = input.yourPlanPaidOff && !leftOwing(debt, PayoffMethod::MinimumOnly);
    input.chosenPlanPaidOff = input.chosenPlanPaidOff && !leftOwing(debt, method);
}

}  // namespace

AmortizationInput amortizationInput(const PayoffEngine &engine, int startMonth, int startYear, int creditor,
                                    PayoffMethod method)
{
    AmortizationInput input;
    input.startMonth = startMonth;
    input.startYear = startYear;
    input.methodName = QString::fromStdString(PayoffEngine::methodName(method));
    input.monthLimit = kMonthLimit;
    if (creditor >= 0 && creditor < engine.debtCount()) {
        const Debt &debt = *engine.debtAt(creditor);
        input.creditorName = QString::fromStdString(debt.name);
        input.debts.push_back(debtMonths(debt, method));
        markUnfinishedSides(input, debt, method);
    } else {
        for (int i = 0; i < engine.debtCount(); ++i) {
            input.debts.push_back(debtMonths(*engine.debtAt(i), method));
            markUnfinishedSides(input, *engine.debtAt(i), method);
        }
    }
    return input;
}

AmortizationInput amortizationInput(const PayoffEngine &engine, int startMonth, int startYear,
                                    const QString &creditorName, PayoffMethod method)
{
    const int creditor = creditorName.isEmpty() ? -1 : engine.indexOfDebt(creditorName.toStdString());
    return amortizationInput(engine, startMonth, startYear, creditor, method);
}
