// The what-if solver (WhatIfSolver): the whole-dollar extra payment that pays
// every debt off within a chosen number of months under one method.
//
// It works on its own copy of the plan, taken when it is made: its trial runs
// never touch the results of the plan it was given.
#pragma once

#include "core/engine/PayoffMethod.h"
#include "core/engine/Plan.h"
#include "core/engine/Simulation.h"

class WhatIfSolver {
public:
    // Copies the plan's debts and inputs (start month and year, interest
    // mode, the lender's terms and the plan's changes); every trial keeps
    // them and changes only the extra payment. The solver thus solves on top
    // of the plan's changes: a trial's amount takes the place of the plan's
    // extra payment, every change of the extra keeps its difference to it
    // and one-time payments stay (see PlanRules::extraInForce). Without
    // changes the answer is the extra payment itself.
    explicit WhatIfSolver(const Plan &plan);

    enum class ProbeResult { Exact, Slower, Faster };
    // One trial: method m with `extra`, its months against `target`.
    ProbeResult termProbe(PayoffMethod m, int target, double extra);
    // The whole-dollar extra payment that pays everything off within
    // years * 12 + months, while one dollar less does not. Throws
    // std::runtime_error when no amount up to 2^kMaxDoublings dollars a month
    // does (the answer is an int).
    int extraForTerm(PayoffMethod m, int years, int months);
    static constexpr int kMaxDoublings = 30;

    // The what-if dialog refuses a period of no months, one with a negative
    // part, and a single month (a plan cannot be simulated to end before its
    // first payment); extraForTerm is asked only for accepted periods.
    static bool termAccepted(int years, int months);

private:
    Plan m_plan;
    Simulation m_trials{m_plan};
};
