// Every read of the engine the amortization schedule makes is in this file.
#include "AmortizationSource.h"

#include "PayoffEngine.h"

namespace {

std::vector<MonthFigures> copyMonths(const PaymentSchedule &schedule)
{
    std::vector<MonthFigures> months;
    months.reserve(schedule.size());
    for (const ScheduleEntry &entry : schedule)
        months.push_back(MonthFigures{entry.Payment, entry.Interest, entry.Balance});
    return months;
}

DebtMonths debtMonths(const Debt &debt, int method)
{
    return DebtMonths{copyMonths(debt.Schedule(kMinimumOnly)), copyMonths(debt.Schedule(method))};
}

}  // namespace

AmortizationInput amortizationInput(const PayoffEngine &engine, int startMonth, int startYear, int creditor,
                                    int method)
{
    AmortizationInput input;
    input.startMonth = startMonth;
    input.startYear = startYear;
    input.methodName = QString::fromStdString(PayoffEngine::MethodName(method));
    if (creditor >= 0 && creditor < engine.DebtCount()) {
        const Debt &debt = *engine.GetDebt(creditor);
        input.creditorName = QString::fromStdString(debt.Name);
        input.debts.push_back(debtMonths(debt, method));
    } else {
        for (int i = 0; i < engine.DebtCount(); ++i)
            input.debts.push_back(debtMonths(*engine.GetDebt(i), method));
    }
    return input;
}

AmortizationInput amortizationInput(const PayoffEngine &engine, int startMonth, int startYear,
                                    const QString &creditorName, int method)
{
    const int creditor = creditorName.isEmpty() ? -1 : engine.IndexOfDebt(creditorName.toStdString());
    return amortizationInput(engine, startMonth, startYear, creditor, method);
}
