// What the payment calendar reads from the payoff engine, copied into plain
// data. The engine's schedules must be those of its last recalculation;
// nothing here changes the engine.
#pragma once

#include "PayoffMethod.h"
#include "CalendarPlan.h"

class PayoffEngine;

// Every debt's name, due day and payments under `method`, in list order.
CalendarInput calendarInput(const PayoffEngine &engine, int planMonth, int planYear, int daysPrior, PayoffMethod method);
