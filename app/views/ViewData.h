// What the result views show, read from the payoff engine. The views
// themselves take plain lists; everything that looks into the engine for
// them is here.
#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "Debt.h"
#include "MethodResult.h"

class PayoffEngine;

// The total debt left at the end of each month under method `m`: entry k is
// the sum over all debts of the balance at the end of month k of their
// schedule (a schedule already ended counts 0). The list ends with the first
// month whose total is exactly 0, so a plan paid off in k months gives k
// entries ending in 0, and no debts give the single entry 0.
QList<double> debtLeftByMonth(const PayoffEngine &engine, PayoffMethod m);

// The two lists of the comparison chart for the method at display position
// `position` (1 to 12), and the month the plan starts with. A run that did
// not pay everything off is left out: its list is empty.
struct PayoffComparison {
    QList<double> minimumOnly;
    QList<double> selected;
    int startMonth = 1;
    int startYear = 2000;
};
PayoffComparison payoffComparison(const PayoffEngine &engine, int position);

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
MethodBars methodBars(const PayoffEngine &engine, BarMeasure measure);

// The money lost since the start moment under the method at display
// position `position`, `elapsedDays` after it, at the yearly fund APR (in
// percent): the savings plan is taken at the monthly rate, fundApr / 12.
// Nothing when that savings plan rests on a run that did not pay everything
// off.
std::optional<double> lostMoneyFor(const PayoffEngine &engine, int position, double fundApr, double elapsedDays);

// The result row of method `m` in the last results; none before the first
// recalculation.
const MethodResult *resultOf(const PayoffEngine &engine, PayoffMethod m);
