// What the amortization schedule reads from a plan's results, copied into
// plain rows: the debts and schedules of the results' last recalculation;
// nothing here changes them.
#pragma once

#include "core/engine/PayoffMethod.h"
#include <QString>

#include "reports/schedule/AmortizationRows.h"

class PlanResults;

// The minimum-payments schedule beside `method`'s, from the plan's start
// month and year, for the debt at list position `creditor` of
// results.plan(), or for every debt when `creditor` is not a position of the
// list (-1).
AmortizationInput amortizationInput(const PlanResults &results, int startMonth, int startYear, int creditor,
                                    PayoffMethod method);
// The same with the debt named `creditorName` (letter case ignored); an
// empty or unknown name reports every debt.
AmortizationInput amortizationInput(const PlanResults &results, int startMonth, int startYear,
                                    const QString &creditorName, PayoffMethod method);
