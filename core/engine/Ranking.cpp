// The list order each payoff method sorts by (the runs choose their targets
// themselves, MethodRun::chooseTarget).
#include "core/engine/Ranking.h"

#include <cmath>

#include "core/engine/ThreeWayCompare.h"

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
    if (const int c = descending ? threeWayCompare(keyY, keyX) : threeWayCompare(keyX, keyY))
        return c < 0;
    if (a.order != b.order)
        return a.order < b.order;
    if (const int c = a.name.compare(b.name))
        return c < 0;
    for (const auto field :
         {&Debt::balance, &Debt::minPayment, &Debt::consolidationPayment, &Debt::apr, &Debt::consolidationApr})
        if (const int c = threeWayCompare(a.*field, b.*field))
            return c < 0;
    if (a.payDay != b.payDay)
        return a.payDay < b.payDay;
    // Last the lender's terms, so that two debts alike in every value but
    // their terms still have one order, whatever order the list was in.
    const DebtTerms &ta = a.terms;
    const DebtTerms &tb = b.terms;
    if (ta.kind != tb.kind)
        return ta.kind < tb.kind;
    if (ta.hasIntro != tb.hasIntro)
        return ta.hasIntro < tb.hasIntro;
    if (ta.intro.lastMonth != tb.intro.lastMonth)
        return ta.intro.lastMonth < tb.intro.lastMonth;
    if (ta.intro.deferredInterest != tb.intro.deferredInterest)
        return ta.intro.deferredInterest < tb.intro.deferredInterest;
    if (const int c = threeWayCompare(ta.feePercent, tb.feePercent))
        return c < 0;
    return threeWayCompare(ta.intro.apr, tb.intro.apr) < 0;
}
