// What each extra dollar buys: for one payoff method, the months to pay off
// and the interest paid as the extra monthly payment grows from 0 to about
// the amount that pays everything off within a year. Each point is the
// engine's own result for its amount; the month count mostly falls as the
// amount grows but can rise by a month here and there, where a larger amount
// leaves a few dollars over for one more month.
#pragma once

#include <vector>

#include "core/engine/PayoffMethod.h"

class Plan;

struct ExtraPaymentPoint {
    double extra = 0;  // the extra monthly payment, to the cent
    int months = 0;    // months until every debt is paid off
    // Summed as the result rows sum them (RunSummary::totals).
    double totalPaid = 0;
    double interestPaid = 0;
    bool paidOff = true;  // false when the run stopped at kMonthLimit with money owed
};

struct ExtraPaymentCurve {
    static constexpr int kDefaultSteps = 50;
    // The curve ends at about the extra payment that pays everything off
    // within this many months.
    static constexpr int kTargetMonths = 12;

    PayoffMethod method = PayoffMethod::LowestBalanceFirst;
    // steps + 1 points with evenly spaced extra payments from 0 (rounded to
    // the cent; the last one is a whole-dollar amount), or the single
    // point at 0 when no extra payment can shorten the plan: "Minimum payments
    // only" takes none, an empty list or a plan that ends in its first month
    // has nothing to shorten. A plan that already ends within kTargetMonths
    // without extra payment gets a curve up to the amount that pays it all
    // off in one month instead.
    std::vector<ExtraPaymentPoint> points;
};

// Computes the curve with `steps` steps (at least 1, else
// std::invalid_argument; an unknown method too), each a full run of the
// method with the plan's inputs but for the extra payment, as the what-if
// solver runs: each point's amount takes the place of the plan's extra
// payment, with the plan's changes on top of it. A payment fault shows as a point that is not paid off; it is
// not reported again (the plan's recalculation reported it). The plan is
// only read.
ExtraPaymentCurve computeExtraPaymentCurve(const Plan &plan, PayoffMethod method,
                                           int steps = ExtraPaymentCurve::kDefaultSteps);
