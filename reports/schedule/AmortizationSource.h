// What the amortization schedule reads from the payoff engine, copied into
// plain rows. The engine's schedules must be those of its last
// recalculation; nothing here changes the engine.
#pragma once

#include "PayoffMethod.h"
#include <QString>

#include "AmortizationRows.h"

class PayoffEngine;

// The minimum-payments schedule beside `method`'s, from the plan's start
// month and year, for the debt at list position `creditor`, or for every
// debt when `creditor` is not a position of the list (-1).
AmortizationInput amortizationInput(const PayoffEngine &engine, int startMonth, int startYear, int creditor,
                                    PayoffMethod method);
// The same with the debt named `creditorName` (letter case ignored); an
// empty or unknown name reports every debt.
AmortizationInput amortizationInput(const PayoffEngine &engine, int startMonth, int startYear,
                                    const QString &creditorName, PayoffMethod method);
