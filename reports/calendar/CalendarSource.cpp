// Every read of the results the payment calendar makes is in this file.
#include "reports/calendar/CalendarSource.h"

#include "core/engine/PlanResults.h"

CalendarInput calendarInput(const PlanResults &results, int planMonth, int planYear, int daysPrior, PayoffMethod method)
{
    CalendarInput input;
    input.planMonth = planMonth;
    input.planYear = planYear;
    input.daysPrior = daysPrior;
    input.paidOff = results.summary(method).paidOff();
    const Plan &plan = results.plan();
    const MethodSchedules &schedules = results.schedules(method);
    for (int i = 0; i < plan.debtCount(); ++i) {
        const Debt &debt = *plan.debtAt(i);
        CalendarDebt row;
        row.name = QString::fromStdString(debt.name);
        row.payDay = debt.payDay;
        if (static_cast<std::size_t>(i) < schedules.size()) {  // none for an unknown method
            const PaymentSchedule &schedule = schedules[static_cast<std::size_t>(i)];
            row.payments.reserve(schedule.size());
            for (const ScheduleEntry &entry : schedule)
                row.payments.push_back(entry.payment);
        }
        input.debts.push_back(std::move(row));
    }
    return input;
}
