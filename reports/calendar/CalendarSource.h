// What the payment calendar reads from a plan's results, copied into plain
// data: the debts and schedules of the results' last recalculation; nothing
// here changes them.
#pragma once

#include "core/engine/PayoffMethod.h"
#include "reports/calendar/CalendarPlan.h"

class PlanResults;

// Every debt's name, due day and payments under `method`, in the list order
// of results.plan().
CalendarInput calendarInput(const PlanResults &results, int planMonth, int planYear, int daysPrior,
                            PayoffMethod method);
