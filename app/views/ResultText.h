// The texts the result grids show for a method's results.
#pragma once

#include <QString>

struct MethodResult;

// The method's name after its two-digit display position: "01. Highest rate
// first". Sorting these texts puts the methods in display order.
QString numberedMethodName(const MethodResult &row);

// "%d months or %.1f years", with the user's decimal separator.
QString monthsOrYearsText(int months);

// A money amount as the grids show it: "$#0.##,".
QString moneyText(double amount);
