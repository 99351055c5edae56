// One simulated month of one or more payoff runs (every method but "Minimum
// payments only").
//
// Each month the budget is the run's total base payment B plus the extra
// payment. Whatever the debts' own planned payments leave of it (the pool)
// goes to one target debt, or under the even split is shared out evenly.
// Each debt's month is its payment (base payment plus what it gets from the
// pool, at most its balance) charged as chargeMonth (MonthRules.h) charges it,
// on the run's own working values: the order of every sum and step decides
// the last cent.
//
// Monthly, each run's debts are settled in one pass. Daily, every payment of
// every run is settled first (the payment walk needs nothing else), then the
// interest of all of them is charged side by side (MonthBatch), because one
// debt's daily interest is a long chain of divisions. A run whose month has a
// figure that is not a finite number does that month again debt by debt,
// which reports the fault.
#include "core/engine/MethodRun.h"

#include <algorithm>

#include "core/engine/MethodRunSteps.h"
#include "core/engine/MonthRules.h"
#include "core/engine/Plan.h"
#include "core/engine/Ranking.h"

void MethodRun::start(PayoffMethod m, double extraPayment, const Plan &plan, const std::vector<std::size_t> &order,
                      const std::vector<double> &keys, const PlanRules *rules)
{
    method = m;
    extra = extraPayment;
    planIndex = order;
    ruled.rules = nullptr;
    const std::size_t n = order.size();
    startBalance.resize(n);
    minPayment.resize(n);
    basePayment.resize(n);
    rate.resize(n);
    key.resize(n);
    currentBalance.resize(n);
    lastPayment.assign(n, 0);
    extraShare.assign(n, 0);
    faulted.assign(n, 0);
    logged.assign(n, LoggedDebt{});
    log.start(n);
    // B is summed in the run's list order, the order of every other sum of the
    // run, so that the plan does not depend on the order the list was in.
    baseSum = 0;
    planned = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Debt &d = *plan.debtAt(static_cast<int>(order[i]));
        startBalance[i] = startBalanceOf(d);
        minPayment[i] = d.minPayment;
        basePayment[i] = basePaymentOf(d, m);
        rate[i] = methodAprOf(d, m);
        key[i] = keys[order[i]];
        currentBalance[i] = startBalance[i];
        baseSum += basePayment[i];
    }
    for (std::size_t i = 0; i < n; ++i)
        planned += plainPlannedAt(i);  // the ruled path sums its own each month
    reopenAll();
    paidByMonth.clear();
    lastPool = 0;
    top = 0;
    target = -1;
    months = 0;
    if (rules)
        startRuled(plan, *rules);
}

void MethodRun::reopenAll()
{
    open.clear();
    for (std::size_t i = 0; i < planIndex.size(); ++i)
        if (!faulted[i])
            open.push_back(i);
}

// targetKey, with the keys that do not change during the run taken from key.
// Only the debts in open can be unfinished: every other one has no balance
// left (paid off or faulted), and open is in list order.
int MethodRun::chooseTarget(int current) const
{
    const bool byBalance = ranksByBalance(method);
    const auto position = [this](std::size_t o) { return open[o]; };
    const auto key = [this, byBalance](std::size_t i) { return byBalance ? currentBalance[i] : this->key[i]; };
    if (ruled.rules)
        return bestDebtAmong(
            open.size(), position, current, isDescending(method),
            [this](std::size_t i) { return ruled.owed[i].owed - ruledPlannedAt(i) > 0; }, key);
    return bestDebtAmong(
        open.size(), position, current, isDescending(method),
        [this](std::size_t i) { return currentBalance[i] - plainPlannedAt(i) > 0; }, key);
}

// A failed month: the debt leaves the run. Its balance counts as 0 from now
// on, so its base payment joins the pool and the run can end; the run's
// stalled list names it as never paid off. Marked cold: GCC then keeps the
// month loops' running sums in registers instead of saving them to memory
// around this call for every debt.
[[gnu::cold]] void markFaulted(MethodRun &run, std::size_t i, const SimulatedMonth &when)
{
    run.faulted[i] = 1;
    run.currentBalance[i] = 0;
    run.extraShare[i] = 0;
    run.lastPayment[i] = 0;
    if (when.onFault)
        when.onFault(PaymentFault{static_cast<int>(i), when.month, when.year});
}

// One month of debt i with this payment (at most its balance), recorded. A
// month whose figures are not finite numbers is a fault.
void applyPayment(MethodRun &run, std::size_t i, double payment, const SimulatedMonth &when)
{
    const double cb = run.currentBalance[i];
    double interest;
    const double balance = chargeMonth(cb, payment, run.rate[i], when.daily, when.month, when.year, interest);
    if (!allFinite(payment, interest, balance)) {
        markFaulted(run, i, when);
        return;
    }
    run.lastPayment[i] = payment;
    run.currentBalance[i] = balance;
    run.log.reserve(1);
    run.recordMonth(i, {payment, interest, balance});
    if (balance <= 0)
        run.extraShare[i] = 0;
}

// One month of debt i with x on top of its base payment, at most its balance;
// nothing for a debt already paid off (its lastPayment becomes 0).
void applyOne(MethodRun &run, std::size_t i, double x, const SimulatedMonth &when)
{
    run.lastPayment[i] = 0;
    const double cb = run.currentBalance[i];
    if (cb <= 0)
        return;
    applyPayment(run, i, paymentOf(run.basePayment[i] + x, cb), when);
}

namespace {

// What the debts paid in their k-th recorded month, summed in list order:
// when the target's last month is not the month before (a month with nothing
// in the pool left the old target in place), the run's own month totals no
// longer hold it.
double paidInMonth(const MethodRun &run, std::size_t k)
{
    double paid = 0;
    for (std::size_t i = 0; i < run.planIndex.size(); ++i) {
        const LoggedDebt &d = run.logged[i];
        if (static_cast<std::size_t>(d.months) <= k)
            continue;
        std::uint32_t at = d.last;
        for (std::size_t back = static_cast<std::size_t>(d.months) - 1; back > k; --back)
            at = run.log.previous(at);
        paid += run.log.entry(at).payment;
    }
    return paid;
}

// Recomputes the last recorded month of the target with x on top of its base
// payment, x = (P - b) + ((B + extra) - S): P its payment in that month, b its
// base payment, S what all debts paid in that month. So the redone month uses
// up exactly the budget that month left unspent. (Taking the pool less the old
// target's final payment instead counts money twice that the payment walk had
// already passed on to debts after the old target, and then months pay more
// than the whole budget.) The balance the month began with is restored; in
// daily mode the month is charged the days of the month now simulated.
void redoLastMonth(MethodRun &run, const SimulatedMonth &when)
{
    const std::size_t t = static_cast<std::size_t>(run.target);
    if (run.faulted[t] || run.logged[t].months == 0)
        return;
    const std::size_t k = static_cast<std::size_t>(run.logged[t].months) - 1;
    double paid = 0;
    if (k + 1 == run.paidByMonth.size())
        paid = run.paidByMonth[k];  // the month before, as it is normally
    else
        paid = paidInMonth(run, k);
    // That month's budget: under the plan's changes its own extra money.
    const double extra = run.ruled.rules ? run.ruled.extraByMonth[k] : run.extra;
    double x = (run.lastMonth(t).payment - run.basePayment[t]) + ((run.baseSum + extra) - paid);
    if (x < 0)
        x = 0;
    if (run.ruled.rules) {
        redoMonthWithRules(run, t, x, when);
    } else {
        run.currentBalance[t] = run.balanceBeforeLast(t);
        run.dropLastMonth(t);
        applyOne(run, t, x, when);
    }
    // The target may owe money again: it goes back into open, in list order.
    const auto at = std::lower_bound(run.open.begin(), run.open.end(), t);
    if (!run.faulted[t] && (at == run.open.end() || *at != t))
        run.open.insert(at, t);
}

}  // namespace

// A first target, or after the target was paid off its successor (or the old
// target, when no other debt is unfinished), which then gets that month again
// with the money the finished debt did not need.
void moveTarget(MethodRun &run, const SimulatedMonth &when)
{
    if (run.target < 0) {
        run.target = run.chooseTarget(-1);
        return;
    }
    run.target = run.chooseTarget(run.target);
    redoLastMonth(run, when);
}

void shareOutPool(MethodRun &run, double pool)
{
    run.lastPool = pool;
    const std::size_t n = run.planIndex.size();
    int unfinished = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (run.owesAfterPlanned(i))
            ++unfinished;
    if (unfinished == 0)
        return;  // the debts served below are exactly the unfinished ones
    for (std::size_t i = 0; i < n; ++i)
        if (run.currentBalance[i] > 0 && run.minPayment[i] + run.extraShare[i] < run.owedAtPayment(i))
            run.extraShare[i] += pool / unfinished;
}

namespace {

// Records a month computed for debt i and adds it to the run's sums.
inline void record(const RunArrays &a, std::size_t i, double payment, double interest, double balance, double &top,
                   double &planned)
{
    a.currentBalance[i] = balance;
    a.run.recordMonth(i, {payment, interest, balance});
    if (balance <= 0)
        a.extraShare[i] = 0;
    if (balance > top)
        top = balance;
    // plannedAt (i), with the balance just computed rather than read back
    // from the store above, which would wait on that store.
    planned += plannedFrom(balance, a.basePayment[i] + (a.evenSplit ? a.extraShare[i] : 0));
}

// A debt left out of the pass (paid off before the last month, or faulted)
// would pay nothing, add 0 to the planned sum and stay below the top: so
// passing over open only gives what a pass over every debt gives.
void settleMonthly(MethodRun &run, double pool, const SimulatedMonth &when)
{
    const RunArrays a(run);
    ExtraAmounts amounts{a, pool};
    double top = 0;
    double planned = 0;
    double paid = 0;
    std::size_t kept = 0;
    const std::size_t open = run.open.size();
    run.log.reserve(static_cast<std::uint32_t>(open));
    for (std::size_t o = 0; o < open; ++o) {
        const std::size_t i = a.open[o];
        const double cb = a.currentBalance[i];
        const double x = amounts.amountFor(i, cb);
        a.lastPayment[i] = 0;
        if (cb <= 0)
            continue;  // paid off: leaves open
        const double payment = paymentOf(a.basePayment[i] + x, cb);
        const double interest = monthlyInterest(cb, payment, a.rate[i]);
        const double balance = cb - payment + interest;
        if (!allFinite(payment, interest, balance)) {
            markFaulted(run, i, when);  // a failed month takes nothing from p
            continue;
        }
        paid += payment;
        a.lastPayment[i] = payment;
        record(a, i, payment, interest, balance, top, planned);
        amounts.deduct(payment);
        a.open[kept++] = i;
    }
    run.open.resize(kept);
    if (leavesUnspent(run, paid) && spendUnspentRecorded(run, paid, when)) {
        top = 0;
        planned = 0;
        for (const std::size_t i : run.open) {
            if (run.currentBalance[i] > top)
                top = run.currentBalance[i];
            planned += run.plainPlannedAt(i);
        }
    }
    run.paidByMonth.push_back(paid);
    run.top = top;
    run.planned = planned;
}

// Daily, first half: settles the payments into the run's slots of the batch.
// On the ruled path (settleRuledPayments) each debt pays at most what it owes
// at its payment, the even split adds its part of the month's one-time
// payments, and under lenders' daily interest the slot holds what the debt
// owes on its due day (see MonthBatch::accrueAfterPayDay).
template<bool Ruled> void settlePaymentsOf(MethodRun &run, double pool, const SimulatedMonth &when, MonthBatch &batch)
{
    const RunArrays a(run);
    ExtraAmounts amounts{a, pool};
    std::size_t slot = batch.count;
    run.first = slot;
    double paid = 0;
    std::size_t kept = 0;
    const std::size_t open = run.open.size();
    for (std::size_t o = 0; o < open; ++o) {
        const std::size_t i = a.open[o];
        const double cb = a.currentBalance[i];
        const double owed = Ruled ? run.ruled.owed[i].owed : cb;
        double x = amounts.amountFor(i, owed);
        if constexpr (Ruled)
            if (a.evenSplit && run.ruled.oneTime != 0)
                x = x + run.ruled.oneTimeShare[i];
        a.lastPayment[i] = 0;
        if (cb <= 0)
            continue;  // paid off: leaves open
        const double payment = paymentOf(a.basePayment[i] + x, owed);
        paid += payment;
        a.lastPayment[i] = payment;
        batch.index[slot] = i;
        batch.payment[slot] = payment;
        batch.rate[slot] = a.rate[i];
        batch.balance[slot] = cb;
        if constexpr (Ruled) {
            const RuledRunState &r = run.ruled;
            if (r.rule == InterestRule::LendersDaily) {
                batch.balance[slot] = r.owed[i].owed;
                batch.interestBefore[slot] = r.owed[i].interestBefore;
                batch.payDay[slot] = payDayIn(r.payDay[i], daysInMonth(when.month, when.year));
            }
        }
        ++slot;
        amounts.deduct(payment);
        a.open[kept++] = i;
    }
    endSettledMonth(run, kept, slot, paid, batch);
}

// Daily, second half: records the charged months, or when one of them is not
// a finite number does the whole month again debt by debt.
void recordCharged(MethodRun &run, double pool, const MonthBatch &batch, const SimulatedMonth &when)
{
    const bool finite = chargedFinite(run, batch);
    double top = 0;
    double planned = 0;
    if (finite) {
        run.log.reserve(static_cast<std::uint32_t>(run.end - run.first));
        const RunArrays a(run);
        for (std::size_t j = run.first; j < run.end; ++j)
            record(a, batch.index[j], batch.payment[j], batch.interest[j], batch.newBalance[j], top, planned);
    } else {
        const RunArrays a(run);
        ExtraAmounts amounts{a, pool};
        double paid = 0;
        for (std::size_t i = 0; i < run.planIndex.size(); ++i) {
            const double x = amounts.amountFor(i, run.currentBalance[i]);
            if (run.faulted[i])
                continue;
            applyOne(run, i, x, when);
            if (!run.faulted[i]) {
                amounts.deduct(run.lastPayment[i]);
                paid += run.lastPayment[i];
            }
        }
        if (leavesUnspent(run, paid))
            spendUnspentRecorded(run, paid, when);
        run.paidByMonth.back() = paid;
        for (std::size_t i = 0; i < run.planIndex.size(); ++i) {
            if (run.currentBalance[i] > top)
                top = run.currentBalance[i];
            planned += run.plainPlannedAt(i);
        }
        run.reopenAll();
    }
    run.top = top;
    run.planned = planned;
}

}  // namespace

void settleRuns(MethodRun *const *runs, std::size_t count, const SimulatedMonth &when, MonthBatch &batch)
{
    // Each run's pool is taken before its target step.
    for (std::size_t r = 0; r < count; ++r) {
        MethodRun &run = *runs[r];
        run.pool = run.baseSum - run.planned + run.extra;
        if (run.method == PayoffMethod::EvenSplit)
            splitPool(run, run.pool);
        else
            targetStep(run, run.pool, when);
        if (when.daily)
            settlePaymentsOf<false>(run, run.pool, when, batch);
        else
            settleMonthly(run, run.pool, when);
    }
}

void settleRuledPayments(MethodRun &run, double pool, const SimulatedMonth &when, MonthBatch &batch)
{
    settlePaymentsOf<true>(run, pool, when, batch);
}

void recordRuns(MethodRun *const *runs, std::size_t count, const SimulatedMonth &when, const MonthBatch &batch)
{
    if (when.daily)
        for (std::size_t r = 0; r < count; ++r)
            recordCharged(*runs[r], runs[r]->pool, batch, when);
}
