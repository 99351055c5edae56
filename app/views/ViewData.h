// What the result views show, read from the results of the last
// recalculation (PlanResults). The views themselves take plain lists;
// everything that looks into the results for them is here.
#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "core/engine/MethodResult.h"
#include "core/engine/PayoffMethod.h"

class PlanResults;

// The two lists of the comparison chart for the method at display position
// `position` (1 to 12), and the month the plan starts with: the total debt
// left at the end of each month (PlanResults::debtLeftByMonth). A run that
// did not pay everything off is left out: its list is empty.
struct PayoffComparison {
    QList<double> minimumOnly;
    QList<double> selected;
    int startMonth = 1;
    int startYear = 2000;
};
PayoffComparison payoffComparison(const PlanResults &results, int position);

// One bar per result row, in the result list's current order (the order the
// last sort of a result grid left). A row whose figure is no result (a run
// that did not pay everything off, a savings plan resting on one) is left
// out of the chart: its bar is 0.
enum class BarMeasure { Months, TotalPaid, InterestPaid, SavingsPlan };
struct MethodBars {
    QStringList names;
    QList<double> values;
    QList<PayoffMethod> methods;  // the method of each bar, for its colour
};
MethodBars methodBars(const PlanResults &results, BarMeasure measure);

// The money lost since the start moment under the method at display
// position `position`, `elapsedDays` after it, at the yearly fund APR (in
// percent): the savings plan is taken at the monthly rate, fundApr / 12.
// Nothing when that savings plan rests on a run that did not pay everything
// off.
std::optional<double> lostMoneyFor(const PlanResults &results, int position, double fundApr, double elapsedDays);

// The result row of method `m` in the last results; none before the first
// recalculation.
const MethodResult *resultOf(const PlanResults &results, PayoffMethod m);
