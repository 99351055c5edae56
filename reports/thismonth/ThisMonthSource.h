// What the "This Month" lines read from a plan's results, copied into plain
// data: each debt's name, due day and months under one method.
#pragma once

#include "core/engine/PayoffMethod.h"
#include "reports/thismonth/ThisMonthPlan.h"

class PlanResults;

// Every debt of results.plan(), in its list order, with its payments and
// balances under `method` in the month of `today` and the `months` - 1
// after it, and the plan's start as the results were worked out with.
ThisMonthInput thisMonthInput(const PlanResults &results, PayoffMethod method, const QDate &today,
                              int months = kThisMonthMonths);
