// The what-if solver: the whole-dollar extra payment that pays every debt off
// within a chosen number of months under one method.
//
// Every trial is a full run of the method with the stored start month and year
// and the current AprDaily state, so the solver leaves the method's schedules
// as computed for its last trial; the caller recalculates afterwards.
#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "PayoffEngine.h"

PayoffEngine::ProbeResult PayoffEngine::termProbe(PayoffMethod m, int target, double extra)
{
    runMethod(m, extra);
    // A run cut off at kMonthLimit never ends: it is too slow for any target,
    // whatever month count it reached.
    if (!Stalled(m).empty())
        return ProbeResult::Slower;
    const int n = monthsToPayOff(m);
    if (n > target)
        return ProbeResult::Slower;
    if (n < target)
        return ProbeResult::Faster;
    return ProbeResult::Exact;
}

namespace {

// Counts trials and stops the search instead of letting it run for ever.
class TrialBudget {
public:
    TrialBudget(PayoffEngine &engine, PayoffMethod m, int target)
        : engine_(engine), m_(m), target_(target) {}

    PayoffEngine::ProbeResult Probe(int extra)
    {
        if (used_ >= PayoffEngine::kMaxTrials)
            throw std::runtime_error("No extra payment found that pays off all debts in " +
                                     std::to_string(target_) + " months after " +
                                     std::to_string(PayoffEngine::kMaxTrials) + " trials");
        ++used_;
        return engine_.termProbe(m_, target_, extra);
    }

private:
    PayoffEngine &engine_;
    PayoffMethod m_;
    int target_;
    int used_ = 0;
};

} // namespace

int PayoffEngine::extraForTerm(PayoffMethod m, int years, int months)
{
    if (m < 0 || m >= kMethodCount)
        throw std::runtime_error("Unknown payoff method " + std::to_string(m));

    // Years have no upper limit in the dialog; a period beyond INT_MAX months is
    // met by any plan that ends at all.
    const long long wanted = static_cast<long long>(years) * 12 + months;
    const int target = static_cast<int>(std::clamp<long long>(wanted, INT_MIN, INT_MAX));

    runMethod(m, 0);
    if (Stalled(m).empty() && monthsToPayOff(m) <= target)
        return 0;
    // No extra payment can end a plan in less than one month, and "Minimum
    // payments only" takes no extra payment at all: searching would only burn
    // the whole trial budget.
    if (target < 1)
        throw std::runtime_error("The period must be at least one month");
    if (m == PayoffMethod::MinimumOnly)
        throw std::runtime_error("\"" + methodName(m) + "\" takes no extra payment");

    TrialBudget trials(*this, m, target);

    // Coarse-to-fine walk: climb by 10 while too slow; the first faster trial
    // turns the walk down in steps of 1 for good.
    int extra = 0;
    int step = 10;
    int direction = 1;
    bool haveLast = false;
    ProbeResult last = ProbeResult::Exact;
    int hit = 0;
    for (;;) {
        const ProbeResult a = trials.Probe(extra);
        // Once the step is 1 the walk only comes down from a faster amount, so
        // a slower trial here means the month count jumped over the target
        // between this amount and one dollar more: that amount (tried, faster)
        // is the answer.
        if (a == ProbeResult::Slower && step == 1)
            return extra + 1;
        if (!haveLast || a != last) {
            haveLast = true;
            last = a;
            direction = a == ProbeResult::Faster ? -1 : 1;
            if (a == ProbeResult::Faster)
                step = 1;
        }
        if (a == ProbeResult::Exact) {
            hit = extra;
            extra += direction * step;
            break;
        }
        extra += direction * step;
        // Only reachable if a run with no extra payment finished in time after
        // all; 0 is then the answer.
        if (extra < 0)
            return 0;
    }

    // Descent from one step past the hit. The month count is not monotone in
    // the extra payment, so when the very first trial is already too slow the
    // amounts between it and the hit were never tried: start again from the
    // hit itself. Either way the answer is one more than the first slower
    // amount, which is an amount that was tried and finished within the target.
    bool first = true;
    for (;;) {
        --extra;
        if (extra < 0)
            return 0;
        const ProbeResult a = trials.Probe(extra);
        if (a == ProbeResult::Slower) {
            if (first) {
                first = false;
                extra = hit;
                continue;
            }
            return extra + 1;
        }
        first = false;
    }
}
