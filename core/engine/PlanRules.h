// What the runs read of a plan's lender terms and changes (PlanRules): which
// runs they shape at all, the interest rule, and each month's extra payment
// and one-time payments, by plan month number (1 = the plan's first month).
//
// A plan without any of them runs the plain path (MethodRun.cpp,
// MinimumRun's plain builds), whose results stay what they have always been;
// one that holds them runs the ruled path (MethodRunRules.cpp,
// MinimumRun::buildWithRules), which reads them once a month.
#pragma once

#include <utility>
#include <vector>

#include "core/engine/MonthRules.h"
#include "core/engine/PlanMonth.h"

class Plan;

class PlanRules {
public:
    explicit PlanRules(const Plan &plan);

    // Whether the terms and changes can change the runs of the twelve methods
    // with an extra payment, and the run of "Minimum payments only". A
    // method's run that they cannot change runs the plain path.
    bool shapeMethodRuns() const { return m_methodRuns; }
    bool shapeMinimumRun() const { return m_minimumRun; }

    InterestRule interestRule() const { return m_rule; }
    PlanMonth start() const { return m_start; }

    // The extra payment in force in plan month `month` for a run whose own
    // extra payment is `extra`: `extra` until the first change of the extra
    // payment, then each change's amount. A change dated before the plan's
    // start holds from its first month on; of two changes in one month the
    // later in the plan's list holds.
    //
    // A run with another extra payment than the plan's (the what-if solver's
    // trials, the extra-payment curve) moves every change by the same amount:
    // each keeps its difference to the plan's extra payment. So the solver's
    // answer takes the place of the plan's extra payment, with the plan's ups
    // and downs kept on top of it (100 now and 300 from September, solved at
    // 250, pays 250 now and 450 from September); one-time payments stay as
    // they are.
    double extraInForce(int month, double extra) const;
    // The sum of the one-time payments of plan month `month`; those dated
    // before the plan's start are in the past and count nowhere.
    double oneTimeIn(int month) const;

private:
    PlanMonth m_start;
    InterestRule m_rule = InterestRule::Monthly;
    double m_planExtra = 0;
    bool m_methodRuns = false;
    bool m_minimumRun = false;
    std::vector<std::pair<int, double>> m_extraChanges;  // (first month, extra), by month
    std::vector<std::pair<int, double>> m_oneTime;       // (month, sum), by month
};
