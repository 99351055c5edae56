// The steps of a method run's month that the plain month (MethodRun.cpp), the
// ruled month (MethodRunRules.cpp) and the handing on of the unspent budget
// (UnspentBudget.cpp) share.
#pragma once

#include <cstddef>

#include "core/engine/MethodRun.h"

// A failed month: the debt leaves the run (see the .cpp).
[[gnu::cold]] void markFaulted(MethodRun &run, std::size_t i, const SimulatedMonth &when);
// One month of debt i with this payment (at most its balance), recorded. A
// month whose figures are not finite numbers is a fault.
void applyPayment(MethodRun &run, std::size_t i, double payment, const SimulatedMonth &when);
// One month of debt i with x on top of its base payment, at most its balance;
// nothing for a debt already paid off (its lastPayment becomes 0).
void applyOne(MethodRun &run, std::size_t i, double x, const SimulatedMonth &when);

// The target step's and the even split's work in the months that have any
// (see the .cpp).
void moveTarget(MethodRun &run, const SimulatedMonth &when);
void shareOutPool(MethodRun &run, double pool);

// Before the month's payments, when there is money in the pool: a first
// target, or after the target was paid off its successor, which then gets
// that month again (moveTarget). Otherwise the target stays until it is paid
// off.
inline void targetStep(MethodRun &run, double pool, const SimulatedMonth &when)
{
    if (!(pool > 0) || (run.target >= 0 && run.plannedAt(static_cast<std::size_t>(run.target)) != 0))
        return;
    moveTarget(run, when);
}

// The even split: newly freed money, a pool other than the last one shared
// out, is split evenly among the unfinished debts and added to their shares,
// which they keep until they are paid off.
inline void splitPool(MethodRun &run, double pool)
{
    if (!(pool > 0) || pool == run.lastPool)
        return;
    shareOutPool(run, pool);
}

// Whether the debts, having paid `paid` in a month whose walk is done, left
// more than a crumb of the budget unspent (never under the even split).
bool leavesUnspent(const MethodRun &run, double paid);
// Monthly (and the debt-by-debt month): hands the unspent budget on to the
// months just recorded, recording the raised ones again, and sums `paid`
// again. Returns whether any changed; the caller then sums top and planned
// again.
bool spendUnspentRecorded(MethodRun &run, double &paid, const SimulatedMonth &when);
// The same for a run on the ruled path: each month's most is what the debt
// owes at its payment, and a raised month is charged again from what it
// opened with, by the plan's interest rule.
bool spendUnspentRecordedWithRules(MethodRun &run, double &paid, const SimulatedMonth &when);
// Daily: hands the unspent budget on to the payments just settled into the
// batch, before the batch charges their interest, and sums `paid` again.
void spendUnspentSettled(MethodRun &run, double &paid, MonthBatch &batch);

// The end of a daily month's first half: the run's open debts and its slots
// in the batch as the walk left them, the unspent budget handed on to the
// settled payments, and what the month paid kept for the redo.
inline void endSettledMonth(MethodRun &run, std::size_t kept, std::size_t slot, double paid, MonthBatch &batch)
{
    run.open.resize(kept);
    batch.count = slot;
    run.end = slot;
    if (leavesUnspent(run, paid))
        spendUnspentSettled(run, paid, batch);
    run.paidByMonth.push_back(paid);
}

// Whether every month the batch charged for the run has finite figures.
inline bool chargedFinite(const MethodRun &run, const MonthBatch &batch)
{
    bool finite = true;
    for (std::size_t j = run.first; j < run.end; ++j)
        finite = finite && batch.isFiniteAt(j);
    return finite;
}

// Daily on the ruled path: the month's payments settled into the batch (the
// plain path's walk, see settlePaymentsOf in MethodRun.cpp).
void settleRuledPayments(MethodRun &run, double pool, const SimulatedMonth &when, MonthBatch &batch);

// Debt i's month `month` on the ruled path: it opened with `opening`, owes
// `at` at its payment and is paid `payment` (at most at.owed), at `rate` over
// `days` days; recorded with the month's deferred interest. False, and the
// debt faulted, when a figure is not a finite number.
bool recordRuledMonth(MethodRun &run, std::size_t i, int month, double opening, const OwedAtPayment &at, double payment,
                      double rate, int days, const SimulatedMonth &when);
// The redo of the target's last month (see redoLastMonth in MethodRun.cpp) on
// the ruled path, with x on top of its base payment: that month's opening,
// rate and deferred interest, and then the current month's opening again.
void redoMonthWithRules(MethodRun &run, std::size_t t, double x, const SimulatedMonth &when);

// The run's per-debt arrays as plain pointers, taken once per month. GCC
// cannot tell that appending to a schedule leaves the run's vectors where they
// are, and would otherwise load every one of them again for every debt.
struct RunArrays {
    explicit RunArrays(MethodRun &run)
        : run(run), basePayment(run.basePayment.data()), rate(run.rate.data()),
          currentBalance(run.currentBalance.data()), lastPayment(run.lastPayment.data()),
          extraShare(run.extraShare.data()), open(run.open.data()), evenSplit(run.method == PayoffMethod::EvenSplit),
          target(run.target)
    {}
    MethodRun &run;
    const double *basePayment;
    const double *rate;
    double *currentBalance;
    double *lastPayment;
    double *extraShare;
    std::size_t *open;
    bool evenSplit;
    int target;

    double plannedAt(std::size_t i) const
    {
        return plannedFrom(currentBalance[i], basePayment[i] + (evenSplit ? extraShare[i] : 0));
    }
};

// The money on top of each debt's base payment. The payment walk: debts before
// the target get nothing but each lowers the running amount p by its payment;
// the target gets p; what p still holds after it (only in the month the
// target is paid off) flows on in list order, each debt taking at most what it
// owes. The even split: each debt's share.
struct ExtraAmounts {
    const RunArrays &a;
    double p;

    // Called for debts in list order; those skipped pay nothing. `owed` is
    // what debt i owes at its payment (its balance on the plain path).
    double amountFor(std::size_t i, double owed) const
    {
        if (a.evenSplit)
            return a.extraShare[i];
        const bool reached = a.target >= 0 && static_cast<int>(i) >= a.target;
        double amount = reached ? p : 0;
        if (owed < amount)
            amount = owed;
        return amount;
    }
    // The debt's whole payment of the month, base payment included.
    void deduct(double payment)
    {
        p = p - payment;
        if (p < 0)
            p = 0;
    }
};
