// How the payoff methods rank debts: the list order and the target search,
// shared by the public PayoffEngine operations and the engine's runs.
#pragma once

#include <cstddef>

#include "Debt.h"

// Methods whose ranking takes the greatest key first.
inline bool IsDescending(PayoffMethod m) { return m == 1 || m == 2 || m == 4 || m == 5 || m == 8; }

// The key a method sorts the list by: the starting balance for methods 0 and 1.
inline double SortKey(const Debt &d, PayoffMethod m)
{
    switch (m) {
    case 0:
    case 1: return d.balance;
    case 2: return d.apr;
    case 3:
    case 4: return d.minPayment;
    case 5:
    case 6: return d.consolidationPayment;
    case 7:
    case 8: return d.minimumOnlyMonths;
    case 10: return d.paymentRatio;
    case 11: return d.order;
    default: return 0;
    }
}

// The key the target is chosen by: like SortKey, but the working balance of
// the month for methods 0 and 1.
inline double TargetKey(const Debt &d, double curBalance, PayoffMethod m)
{
    return m == 0 || m == 1 ? curBalance : SortKey(d, m);
}

// True when `a` comes before `b` in the list order of method m (0 to 11, not 9).
bool RanksBefore(const Debt &a, const Debt &b, PayoffMethod m);

// BestDebt (below) over `count` list positions, position(0) .. position(count - 1),
// in increasing order: a caller that knows every other debt to be finished
// passes only the rest, and gets the debt BestDebt over all of them gives.
template <typename Position, typename Unfinished, typename Key>
int BestDebtAmong(std::size_t count, Position position, int target, bool greatest, Unfinished unfinished, Key key)
{
    double best = greatest ? 0 : 1.7e38;
    int chosen = target;
    for (std::size_t o = 0; o < count; ++o) {
        const std::size_t i = position(o);
        if (static_cast<int>(i) == target || !unfinished(i))
            continue;
        const double k = key(i);
        if (greatest ? k >= best : k < best) {
            best = k;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}

// Among the debts 0 .. n-1 that are unfinished and not the current target,
// the first with the least key (strictly less than the best so far, from
// 1.7e38) or the last with the greatest key (greater than or equal to the
// best so far, from 0). Returns `target` when no debt qualifies.
template <typename Unfinished, typename Key>
int BestDebt(std::size_t n, int target, bool greatest, Unfinished unfinished, Key key)
{
    return BestDebtAmong(
        n, [](std::size_t o) { return o; }, target, greatest, unfinished, key);
}
