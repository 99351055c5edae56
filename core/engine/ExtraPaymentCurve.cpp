// The extra-payment curve: runs of one method on the plan with other extra
// payments.
//
// The curve's right end is found by its own search rather than by the what-if
// solver (extraForTerm), with the same doubling and halving (DollarSearch.h)
// but a walk between them: it doubles a first guess until a run ends in time,
// walks up to that amount in kScanSteps even steps and halves the interval
// where the walk first ends in time: about sixty runs in all. The month
// count does not always fall as the extra payment grows (an amount a little
// larger can leave a few dollars for one more month), so a plain halving
// could stop at the far side of such a bump; the walk from below finds the
// first amount that ends in time to within a step and the halving pins it to
// the dollar. The curve can afford the walk's fixed fifty runs; the solver,
// whose cost must grow only with the logarithm of its answer, does without.
#include "core/engine/ExtraPaymentCurve.h"

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/engine/DollarSearch.h"
#include "core/engine/Simulation.h"

namespace {

// A run that doubled the start guess this often without ending in time has
// data no extra payment can fix (a rate that is not a number, say).
constexpr int kMaxDoublings = 24;
// Steps of the walk up to the first amount found that ends in time.
constexpr int kScanSteps = 50;

ExtraPaymentPoint runWithExtra(Simulation &runs, PayoffMethod method, double extra)
{
    const RunSummary run = runs.run(method, extra);
    ExtraPaymentPoint point;
    point.extra = extra;
    point.months = run.months;
    point.totalPaid = run.totals.paid;
    point.interestPaid = run.totals.interest;
    point.paidOff = run.paidOff();
    return point;
}

bool endsWithin(const ExtraPaymentPoint &point, int months) { return point.paidOff && point.months <= months; }

// About the least whole-dollar extra payment whose run ends within `months`,
// given that no extra payment at all does not.
double extraEndingWithin(Simulation &runs, double balance, PayoffMethod method, int months)
{
    // Paying a month's share of the whole balance on top of the minimums is
    // near the answer; double it until a run ends in time.
    const auto endsInTime = [&](double extra) { return endsWithin(runWithExtra(runs, method, extra), months); };
    const double guess = std::isfinite(balance) && balance > months ? std::ceil(balance / months) : 1;
    const std::optional<DollarBracket> found = doubleUntil(endsInTime, guess, kMaxDoublings);
    if (!found)
        return guess * std::pow(2.0, kMaxDoublings);
    double high = found->high;
    double low = 0;
    for (int k = 1; k < kScanSteps; ++k) {
        const double extra = std::ceil(high * k / kScanSteps);
        if (extra <= low)
            continue;
        if (endsInTime(extra)) {
            high = extra;
            break;
        }
        low = extra;
    }
    return bisectToDollar(endsInTime, DollarBracket{low, high});
}

}  // namespace

ExtraPaymentCurve computeExtraPaymentCurve(const Plan &plan, PayoffMethod method, int steps)
{
    if (!isKnownMethod(method))
        throw std::invalid_argument("Unknown payoff method " + std::to_string(methodIndex(method)));
    if (steps < 1)
        throw std::invalid_argument("The curve needs at least one step");

    // No payment-fault handler: the runs repeat the plan with other amounts,
    // and their faults are the plan's own, already reported by its
    // recalculation.
    Simulation runs(plan);
    ExtraPaymentCurve curve;
    curve.method = method;
    const ExtraPaymentPoint start = runWithExtra(runs, method, 0);
    curve.points.push_back(start);
    if (method == PayoffMethod::MinimumOnly || start.months <= 1)
        return curve;

    // A plan that already ends within the year still shows what paying it
    // off sooner costs, down to a single month.
    const int target = endsWithin(start, ExtraPaymentCurve::kTargetMonths) ? 1 : ExtraPaymentCurve::kTargetMonths;
    const double largest = extraEndingWithin(runs, plan.totalBalance(), method, target);
    for (int i = 1; i <= steps; ++i) {
        const double extra = i == steps ? largest : std::round(largest * i / steps * 100) / 100;
        curve.points.push_back(runWithExtra(runs, method, extra));
    }
    return curve;
}
