// What the summary document reads from a plan's results: the figures of its
// last recalculation and the debts' totals.
#pragma once

#include <QString>

#include "reports/summary/SummaryDocument.h"

class PlanResults;

// The figures of the three methods the summary speaks of, each found by its
// display position, so a re-sorted result list gives the same figures. The
// user's names, the fund's yearly rate and the extra payment's text come
// from the window.
SummaryFigures summaryFigures(const PlanResults &results, const QString &firstName, const QString &lastName,
                              double yearlyFundRate, const QString &extraPaymentText);
