// Every read of the engine the payment calendar makes is in this file.
#include "CalendarSource.h"

#include "PayoffEngine.h"

CalendarInput calendarInput(const PayoffEngine &engine, int planMonth, int planYear, int daysPrior, int method)
{
    CalendarInput input;
    input.planMonth = planMonth;
    input.planYear = planYear;
    input.daysPrior = daysPrior;
    for (int i = 0; i < engine.DebtCount(); ++i) {
        const Debt &debt = *engine.GetDebt(i);
        CalendarDebt row;
        row.name = QString::fromStdString(debt.Name);
        row.payDay = debt.PayDay;
        const PaymentSchedule &schedule = debt.Schedule(method);
        row.payments.reserve(schedule.size());
        for (const ScheduleEntry &entry : schedule)
            row.payments.push_back(entry.Payment);
        input.debts.push_back(std::move(row));
    }
    return input;
}
