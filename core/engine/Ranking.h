// How the payoff methods rank debts: the list order and the target search,
// shared by the plan (Plan::sortInUserOrder) and the simulation's runs.
#pragma once

#include <cstddef>

#include "core/engine/Debt.h"
#include "core/engine/MethodCatalogue.h"

// The key a method sorts the list by (its row's RankKey). The two term
// methods rank by the months "Minimum payments only" takes for the debt,
// which only a run can tell: the caller passes them.
inline double sortKey(const Debt &d, PayoffMethod m, int minimumOnlyMonths)
{
    if (!isKnownMethod(m))
        return 0;
    switch (methodInfo(m).key) {
    case RankKey::Balance: return d.balance;
    case RankKey::Apr: return d.apr;
    case RankKey::MinPayment: return d.minPayment;
    case RankKey::ConsolidationPayment: return d.consolidationPayment;
    case RankKey::MinimumOnlyMonths: return minimumOnlyMonths;
    case RankKey::PaymentRatio: return d.paymentRatio();
    case RankKey::Order: return d.order;
    case RankKey::None: return 0;
    }
    return 0;
}

// True when `a` (with sort key keyA) comes before `b` (keyB) in the list
// order of method m (one with a target, see hasTarget).
bool ranksBefore(const Debt &a, double keyA, const Debt &b, double keyB, PayoffMethod m);

// bestDebt (below) over `count` list positions, position(0) .. position(count - 1),
// in increasing order: a caller that knows every other debt to be finished
// passes only the rest, and gets the debt bestDebt over all of them gives.
template<typename Position, typename Unfinished, typename Key>
int bestDebtAmong(std::size_t count, Position position, int target, bool greatest, Unfinished unfinished, Key key)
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
template<typename Unfinished, typename Key>
int bestDebt(std::size_t n, int target, bool greatest, Unfinished unfinished, Key key)
{
    return bestDebtAmong(
        n, [](std::size_t o) { return o; }, target, greatest, unfinished, key);
}
