// Every read of the engine the payment calendar makes is in this file.
#include "CalendarSource.h"

#include "PayoffEngine.h"

CalendarInput calendarInput(const PayoffEngine &engine, int planMonth, int planYear, int daysPrior, PayoffMethod method)
{
    CalendarInput input;
    input.planMonth = planMonth;
    input.planYear = planYear;
    input.daysPrior = daysPrior;
    input.paidOff = engine.neverPaidOff(method).empty();
    for (int i = 0; i < engine.debtCount(); ++i) {
        const Debt &debt = *engine.debtAt(i);
        CalendarDebt row;
        row.name = QString::fromStdString(debt.name);
        row.payDay = debt.payDay;
        const PaymentSchedule &schedule = debt.schedule(method);
        row.payments.reserve(schedule.size());
        for (const ScheduleEntry &entry : schedule)
            row.payments.push_back(entry.payment);
        input.debts.push_back(std::move(row));
    }
    return input;
}
