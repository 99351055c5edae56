// The thirteen payoff methods: names, display order and the two rankings the
// simulation asks of each (the list sort and the choice of the target).
#include <algorithm>
#include <cmath>

#include "PayoffEngine.h"
#include "MonthRules.h"
#include "Ranking.h"

namespace {

constexpr const char *kMethodNames[kMethodCount] = {
    "Lowest balance first",
    "Highest balance first",
    "Highest rate first",
    "Smallest minimum pmt first",
    "Largest min. pmt first",
    "Debt Consolidation Largest Pmt First",
    "Debt Consolidation Smallest Pmt First",
    "Shortest term debt first",
    "Largest term debt first",
    "Disburse extra funds equally",
    "Brell's method",
    "User specified",
    "Minimum payments only",
};

// Three-way comparison that puts a value that is not a number after every
// number, so a NaN read from a hand-made file cannot break the sort.
int Compare(double a, double b)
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

bool PayoffEngine::methodName(PayoffMethod m, std::string &name)
{
    if (m < 0 || m >= kMethodCount)
        return false;
    name = kMethodNames[m];
    return true;
}

std::string PayoffEngine::methodName(PayoffMethod m)
{
    std::string name;
    methodName(m, name);
    return name;
}

// -1 for a position outside 1 to 13.
PayoffMethod PayoffEngine::methodAt(int position) const
{
    return position >= 1 && position <= kMethodCount ? MethodOrder[static_cast<std::size_t>(position - 1)] : -1;
}

int PayoffEngine::methodPosition(PayoffMethod m) const
{
    for (int p = 1; p <= kMethodCount; ++p)
        if (methodAt(p) == m)
            return p;
    return -1;
}

// Sorts by the method's key; descending methods compare with the two debts
// swapped. Debts with equal keys are ordered by the user's Order, then by name
// and then by their other values, swapped alike. This makes the order
// independent of the order the list was in before (so recalculating twice
// gives the same plan), and among equal keys the debt with the lower Order
// gets the pool first: chooseTarget takes the first of equal keys for
// least-key methods and the last for greatest-key methods. Method 9 compares
// every debt as equal and leaves the list as it is.
bool RanksBefore(const Debt &x, const Debt &y, PayoffMethod m)
{
    const bool descending = IsDescending(m);
    const Debt &a = descending ? y : x;
    const Debt &b = descending ? x : y;
    if (const int c = Compare(SortKey(a, m), SortKey(b, m)))
        return c < 0;
    if (a.order != b.order)
        return a.order < b.order;
    if (const int c = a.name.compare(b.name))
        return c < 0;
    for (const auto field : {&Debt::balance, &Debt::minPayment, &Debt::consolidationPayment, &Debt::apr,
                             &Debt::consolidationApr})
        if (const int c = Compare(a.*field, b.*field))
            return c < 0;
    return a.payDay < b.payDay;
}

void PayoffEngine::sortForMethod(PayoffMethod m)
{
    if (m < 0 || m >= kMethodCount || m == PayoffMethod::EvenSplit || m == PayoffMethod::MinimumOnly)
        return;
    std::sort(Debts.begin(), Debts.end(),
              [m](const Entry &x, const Entry &y) { return RanksBefore(*x.Row, *y.Row, m); });
}

int PayoffEngine::chooseTarget(PayoffMethod m, int target) const
{
    if (m < 0 || m >= kMethodCount || m == PayoffMethod::EvenSplit || m == PayoffMethod::MinimumOnly)
        return target;
    const auto row = [this](std::size_t i) -> const Debt & { return *Debts[i].Row; };
    return BestDebt(
        Debts.size(), target, IsDescending(m),
        [&](std::size_t i) { return row(i).currentBalance - PlannedOf(row(i), m) > 0; },
        [&](std::size_t i) { return TargetKey(row(i), row(i).currentBalance, m); });
}
