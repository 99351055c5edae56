// What the summary document reads from the payoff engine: the results of its
// last recalculation and the debts' totals.
#pragma once

#include <QString>

#include "SummaryDocument.h"

class PayoffEngine;

// The figures of the three methods the summary speaks of, each found by its
// display position, so a re-sorted result list gives the same figures. The
// user's names, the fund's yearly rate and the extra payment's text come
// from the window.
SummaryFigures summaryFigures(const PayoffEngine &engine, const QString &firstName, const QString &lastName,
                              double yearlyFundRate, const QString &extraPaymentText);
