// The list order each payoff method sorts by (the runs choose their targets
// themselves, MethodRun::chooseTarget).
#include "Ranking.h"

#include <cmath>

namespace {

// Three-way comparison that puts a value that is not a number after every
// number, so a NaN read from a hand-made file cannot break the sort.
int compare(double a, double b)
{
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    const bool nanA = std::isnan(a);
    const bool nanB = std::isnan(b);
    return nanA == nanB ? 0 : (nanA ? 1 : -1);
}

}  // namespace

// Sorts by the method's key; descending methods compare with the two debts
// swapped. Debts with equal keys are ordered by the user's order, then by name
// and then by their other values, swapped alike. This makes the order
// independent of the order the list was in before (so recalculating twice
// gives the same plan), and among equal keys the debt with the lower order
// gets the pool first: the target search (bestDebt) takes the first of equal
// keys for least-key methods and the last for greatest-key methods. The even
// split compares every debt as equal.
bool ranksBefore(const Debt &x, double keyX, const Debt &y, double keyY, PayoffMethod m)
{
    const bool descending = isDescending(m);
    const Debt &a = descending ? y : x;
    const Debt &b = descending ? x : y;
    if (const int c = descending ? compare(keyY, keyX) : compare(keyX, keyY))
        return c < 0;
    if (a.order != b.order)
        return a.order < b.order;
    if (const int c = a.name.compare(b.name))
        return c < 0;
    for (const auto field : {&Debt::balance, &Debt::minPayment, &Debt::consolidationPayment, &Debt::apr,
                             &Debt::consolidationApr})
        if (const int c = compare(a.*field, b.*field))
            return c < 0;
    return a.payDay < b.payDay;
}
