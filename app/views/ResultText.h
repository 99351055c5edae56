// The texts the result grids show for a method's results.
#pragma once

#include <QString>
#include <QStringList>

#include "core/engine/PlanMonth.h"

struct MethodResult;

// The method's name after its two-digit display position: "01. Highest rate
// first". Sorting these texts puts the methods in display order.
QString numberedMethodName(const MethodResult &row);
// Every method's numbered name, in display order, as the grids size their
// name columns by.
QStringList numberedMethodNames();

// "%d months or %.1f years", with the user's decimal separator.
QString monthsOrYearsText(int months);

// A money amount as the grids show it: "$#0.##,".
QString moneyText(double amount);

// What a figure that is no result shows: a dash.
QString noResultText();
// The years a run may take before it counts as not paying off ("500").
QString monthLimitYearsText();

// A run's time to pay off all debts: monthsOrYearsText, or for a run that
// stopped at the month limit with money owed "never" (a balance that does
// not go down) or "over 500 years" (one that goes down too slowly).
QString timeToPayOffText(const MethodResult &row);
// When a run leaves the user debt-free: "58 months, Oct 2031" (the month of
// its last payment, the plan's first month counting as month 1), "1 month,
// Jan 2027"; "0 months" for a plan with nothing owed; for a run that stopped
// at the month limit what timeToPayOffText says.
QString debtFreeText(const MethodResult &row, const PlanMonth &start);

// A run's total paid or interest: moneyText, or noResultText for a run that
// did not pay everything off.
QString runMoneyText(const MethodResult &row, double amount);
// The savings plan: moneyText, or noResultText when it rests on a run that
// did not pay everything off.
QString savingsPlanText(const MethodResult &row);
