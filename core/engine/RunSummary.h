// What one payoff method's run gives (RunSummary): its totals, its length and
// the debts it left owing. Its months are not kept: a method's schedules are
// computed when they are asked for (Simulation::schedules).
#pragma once

#include <vector>

#include "core/engine/PayoffMethod.h"
#include "core/engine/StalledDebts.h"

// A run that has simulated this many months with money still owed stops
// there: such a plan never ends (a payment below the month's interest).
inline constexpr int kMonthLimit = 6000;

struct MethodTotals {
    double paid = 0;
    double interest = 0;
};

struct RunSummary {
    PayoffMethod method = PayoffMethod::LowestBalanceFirst;
    // What the run paid in all and in interest, summed debt by debt in the
    // order of "User specified" (Plan::sortInUserOrder), month by month.
    MethodTotals totals;
    int months = 0;  // the longest schedule of the run
    // The debts still owing when the run hit kMonthLimit (or left it after a
    // payment fault), in the plan's list order, each with its reason; empty
    // when the run paid everything off.
    std::vector<StalledDebt> stalled;

    bool paidOff() const { return stalled.empty(); }
};
