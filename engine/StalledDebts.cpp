#include "StalledDebts.h"

#include "PayoffEngine.h"

namespace {

// A stalled debt's schedule runs to the month limit unless a month could not
// be computed; a debt that never went down has a last balance at or above the
// one before it.
StallReason reasonOf(const PaymentSchedule &schedule)
{
    if (schedule.size() < static_cast<std::size_t>(kMonthLimit))
        return StallReason::NotComputable;
    const double last = schedule[schedule.size() - 1].balance;
    const double before = schedule[schedule.size() - 2].balance;
    return last >= before ? StallReason::PaymentBelowInterest : StallReason::TooSlow;
}

}  // namespace

std::vector<StalledDebt> stalledDebts(const PayoffEngine &engine, PayoffMethod m)
{
    std::vector<StalledDebt> stalled;
    if (engine.neverPaidOff(m).empty())
        return stalled;
    // The same test the runs name their stalled debts by: money owed at the
    // start and no schedule month that ends with nothing owed. `!(x <= 0)`
    // also holds for a balance that is not a number.
    for (int i = 0; i < engine.debtCount(); ++i) {
        const Debt &d = *engine.debtAt(i);
        const PaymentSchedule &s = d.schedule(m);
        if (!(d.balance <= 0) && (s.empty() || !(s.back().balance <= 0)))
            stalled.push_back({d.name, reasonOf(s)});
    }
    return stalled;
}
