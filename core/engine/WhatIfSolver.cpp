// The what-if solver. Every trial is a full run of the method on the solver's
// copy of the plan, with the plan's inputs and the trial's extra payment.
#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "core/engine/WhatIfSolver.h"

#include "core/engine/DollarSearch.h"
#include "core/engine/MethodCatalogue.h"

WhatIfSolver::WhatIfSolver(const Plan &plan) : m_plan(plan) {}

bool WhatIfSolver::termAccepted(int years, int months)
{
    return !((months <= 0 && years <= 0) || months < 0 || years < 0 || (months == 1 && years == 0));
}

WhatIfSolver::ProbeResult WhatIfSolver::termProbe(PayoffMethod m, int target, double extra)
{
    const RunSummary run = m_trials.run(m, extra);
    // A run cut off at kMonthLimit never ends: it is too slow for any target,
    // whatever month count it reached.
    if (!run.paidOff())
        return ProbeResult::Slower;
    const int n = run.months;
    if (n > target)
        return ProbeResult::Slower;
    if (n < target)
        return ProbeResult::Faster;
    return ProbeResult::Exact;
}

int WhatIfSolver::extraForTerm(PayoffMethod m, int years, int months)
{
    if (!isKnownMethod(m))
        throw std::runtime_error("Unknown payoff method " + std::to_string(methodIndex(m)));

    // Years have no upper limit in the dialog; a period beyond INT_MAX months is
    // met by any plan that ends at all.
    const long long wanted = static_cast<long long>(years) * 12 + months;
    const int target = static_cast<int>(std::clamp<long long>(wanted, INT_MIN, INT_MAX));

    const auto endsInTime = [&](double extra) { return termProbe(m, target, extra) != ProbeResult::Slower; };
    if (endsInTime(0))
        return 0;
    // No extra payment can end a plan in less than one month, and "Minimum
    // payments only" takes no extra payment at all: searching would be pointless.
    if (target < 1)
        throw UserTextError({PQ_TEXT("WhatIfSolver", "The period must be at least one month")});
    if (m == PayoffMethod::MinimumOnly)
        throw UserTextError({PQ_TEXT("WhatIfSolver", "\"%1\" takes no extra payment"),
                             {UserText("PayoffMethod", methodInfo(m).name.data())}});

    // Bracket the answer by doubling from one dollar, then halve the bracket
    // to the dollar: about twice log2(answer) runs, however large the plan.
    //
    // Where the months fall steadily as the extra payment grows, this is the
    // least whole-dollar extra payment that ends in time. Where they do not (a
    // slightly larger payment can leave a few dollars for one more month), the
    // answer is still an amount that ends in time while one dollar less does
    // not: the first such boundary above the last doubled amount that did not
    // end in time. The amount a user is told then works as promised, and a
    // smaller one that also would is below a bump no cheap search can see.
    const std::optional<DollarBracket> bracket = doubleUntil(endsInTime, 1, kMaxDoublings);
    if (!bracket)
        throw UserTextError(
            {PQ_TEXT("WhatIfSolver", "No extra payment up to $%1 a month pays off all debts in %2 months"),
             {std::to_string(1LL << kMaxDoublings), std::to_string(target)}});
    return static_cast<int>(bisectToDollar(endsInTime, *bracket));
}
