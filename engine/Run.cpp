// One simulated month of one or more payoff runs (methods 0 to 11).
//
// Each month the budget is the run's total base payment B plus the extra
// payment. Whatever the debts' own planned payments leave of it (the pool)
// goes to one target debt, or under method 9 is split evenly. Each debt's
// month is Debt::applyMonth's, step for step, on the run's own working
// values: the order of every sum and step decides the last cent.
//
// Monthly, each run's debts are settled in one pass. Daily, every payment of
// every run is settled first (the payment walk needs nothing else), then the
// interest of all of them is charged side by side (MonthBatch), because one
// debt's daily interest is a long chain of divisions. A run whose month has a
// figure that is not a finite number does that month again debt by debt,
// which reports the fault.
#include "Run.h"

#include <algorithm>
#include <string>

#include "MonthRules.h"
#include "Ranking.h"

void MethodRun::Start(PayoffMethod m, double extra, const std::vector<Debt *> &rows)
{
    Method = m;
    Extra = extra;
    Rows = rows;
    const std::size_t n = Rows.size();
    Lists.resize(n);
    Base.resize(n);
    Rate.resize(n);
    Key.resize(n);
    CurBalance.resize(n);
    LastPayment.assign(n, 0);
    ExtraShare.assign(n, 0);
    Faulted.assign(n, 0);
    // B is summed in the run's list order, the order of every other sum of the
    // run, so that the plan does not depend on the order the list was in.
    BaseSum = 0;
    Planned = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Debt &d = *Rows[i];
        clearSchedule(d.schedule(m));
        Lists[i] = &d.schedule(m);
        Base[i] = BasePaymentOf(d, m);
        Rate[i] = MethodAprOf(d, m);
        Key[i] = SortKey(d, m);
        CurBalance[i] = d.balance;
        BaseSum += Base[i];
    }
    for (std::size_t i = 0; i < n; ++i)
        Planned += PlannedAt(i);
    ReopenAll();
    LastPool = 0;
    Top = 0;
    Target = -1;
    Months = 0;
}

double MethodRun::PlannedAt(std::size_t i) const
{
    return PlannedFrom(CurBalance[i], Base[i] + (Method == PayoffMethod::EvenSplit ? ExtraShare[i] : 0));
}

void MethodRun::ReopenAll()
{
    Open.clear();
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (!Faulted[i])
            Open.push_back(i);
}

// TargetKey, with the keys that do not change during the run taken from Key.
// Only the debts in Open can be unfinished: every other one has no balance
// left (paid off or faulted), and Open is in list order.
int MethodRun::ChooseTarget(int target) const
{
    const bool byBalance = Method == 0 || Method == 1;
    return BestDebtAmong(
        Open.size(), [this](std::size_t o) { return Open[o]; }, target, IsDescending(Method),
        [this](std::size_t i) { return CurBalance[i] - PlannedAt(i) > 0; },
        [this, byBalance](std::size_t i) { return byBalance ? CurBalance[i] : Key[i]; });
}

namespace {

// A failed month: the debt leaves the run. Its balance counts as 0 from now
// on, so its base payment joins the pool and the run can end; the run's
// stalled list names it as never paid off. Marked cold: GCC then keeps the
// month loops' running sums in registers instead of saving them to memory
// around this call for every debt.
[[gnu::cold]] void Fault(MethodRun &run, std::size_t i, const SimulatedMonth &when)
{
    run.Faulted[i] = 1;
    run.currentBalance[i] = 0;
    run.extraShare[i] = 0;
    run.lastPayment[i] = 0;
    if (when.onError)
        when.onError(std::to_string(i) + "\r" + std::to_string(when.month) + "\r" + std::to_string(when.year));
}

// Debt::applyMonth on the run's working values, x on top of the base
// payment. A month whose figures are not finite numbers is a fault.
void ApplyOne(MethodRun &run, std::size_t i, double x, const SimulatedMonth &when)
{
    run.lastPayment[i] = 0;
    const double cb = run.currentBalance[i];
    if (cb <= 0)
        return;
    const double payment = PaymentOf(run.Base[i] + x, cb);
    double interest;
    const double balance = ChargeMonth(cb, payment, run.Rate[i], when.daily, when.month, when.year, interest);
    if (!AllFinite(payment, interest, balance)) {
        Fault(run, i, when);
        return;
    }
    run.lastPayment[i] = payment;
    run.currentBalance[i] = balance;
    run.Lists[i]->push_back({payment, interest, balance});
    if (balance <= 0)
        run.extraShare[i] = 0;
}

// Recomputes the last recorded month of the target with x on top of its base
// payment, x = (P - b) + ((B + Extra) - S): P its payment in that month, b its
// base payment, S what all debts paid in that month. So the redone month uses
// up exactly the budget that month left unspent. (Taking the pool less the old
// target's final payment instead counts money twice that the payment walk had
// already passed on to debts after the old target, and then months pay more
// than the whole budget.) The balance the month began with is restored; in
// daily mode the month is charged the days of the month now simulated.
void RedoLastMonth(MethodRun &run, const SimulatedMonth &when)
{
    const std::size_t t = static_cast<std::size_t>(run.Target);
    PaymentSchedule &schedule = *run.Lists[t];
    if (run.Faulted[t] || schedule.empty())
        return;
    const std::size_t k = schedule.size() - 1;
    double paid = 0;
    for (const PaymentSchedule *s : run.Lists)
        if (s->size() > k)
            paid += (*s)[k].payment;
    double x = (schedule[k].payment - run.Base[t]) + ((run.BaseSum + run.Extra) - paid);
    if (x < 0)
        x = 0;
    run.currentBalance[t] = k > 0 ? schedule[k - 1].balance : run.Rows[t]->balance;
    schedule.pop_back();
    ApplyOne(run, t, x, when);
    // The target may owe money again: it goes back into Open, in list order.
    const auto at = std::lower_bound(run.Open.begin(), run.Open.end(), t);
    if (!run.Faulted[t] && (at == run.Open.end() || *at != t))
        run.Open.insert(at, t);
}

// Before the month's payments: a first target, or after the target was paid
// off its successor (or the old target, when no other debt is unfinished),
// which then gets that month again with the money the finished debt did not
// need. Otherwise the target stays until it is paid off.
void TargetStep(MethodRun &run, double pool, const SimulatedMonth &when)
{
    if (!(pool > 0))
        return;
    if (run.Target < 0) {
        run.Target = run.chooseTarget(-1);
        return;
    }
    if (run.PlannedAt(static_cast<std::size_t>(run.Target)) != 0)
        return;
    run.Target = run.chooseTarget(run.Target);
    RedoLastMonth(run, when);
}

// Method 9: newly freed money is split evenly among the unfinished debts and
// added to their shares, which they keep until they are paid off.
void SplitPool(MethodRun &run, double pool)
{
    if (!(pool > 0))
        return;
    if (pool == run.LastPool)
        return;
    run.LastPool = pool;
    const std::size_t n = run.Rows.size();
    int unfinished = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (run.currentBalance[i] - run.PlannedAt(i) > 0)
            ++unfinished;
    if (unfinished == 0)
        return;  // the debts served below are exactly the unfinished ones
    for (std::size_t i = 0; i < n; ++i)
        if (run.currentBalance[i] > 0 && run.Rows[i]->minPayment + run.extraShare[i] < run.currentBalance[i])
            run.extraShare[i] += pool / unfinished;
}

// The run's per-debt arrays as plain pointers, taken once per month. GCC
// cannot tell that appending to a schedule leaves the run's vectors where they
// are, and would otherwise load every one of them again for every debt.
struct RunArrays {
    explicit RunArrays(MethodRun &run)
        : lists(run.Lists.data()),
          base(run.Base.data()),
          rate(run.Rate.data()),
          curBalance(run.currentBalance.data()),
          lastPayment(run.lastPayment.data()),
          extraShare(run.extraShare.data()),
          open(run.Open.data()),
          evenSplit(run.Method == PayoffMethod::EvenSplit),
          target(run.Target)
    {
    }
    PaymentSchedule *const *lists;
    const double *base;
    const double *rate;
    double *curBalance;
    double *lastPayment;
    double *extraShare;
    std::size_t *open;
    bool evenSplit;
    int target;

    double PlannedAt(std::size_t i) const
    {
        return PlannedFrom(curBalance[i], base[i] + (evenSplit ? extraShare[i] : 0));
    }
};

// The money on top of each debt's base payment. The payment walk: debts before
// the target get nothing but each lowers the running amount p by its payment;
// the target gets p; what p still holds after it (only in the month the
// target is paid off) flows on in list order, each debt taking at most its
// balance. The even split: each debt's share.
struct ExtraAmounts {
    const RunArrays &a;
    double p;

    // Called for debts in list order; those skipped pay nothing.
    double For(std::size_t i) const
    {
        if (a.evenSplit)
            return a.extraShare[i];
        const bool reached = a.target >= 0 && static_cast<int>(i) >= a.target;
        double amount = reached ? p : 0;
        if (a.curBalance[i] < amount)
            amount = a.curBalance[i];
        return amount;
    }
    // The debt's whole payment of the month, base payment included.
    void Paid(double payment)
    {
        p = p - payment;
        if (p < 0)
            p = 0;
    }
};

// Records a month computed for debt i and adds it to the run's sums.
inline void Record(const RunArrays &a, std::size_t i, double payment, double interest, double balance,
                   double &top, double &planned)
{
    a.curBalance[i] = balance;
    a.lists[i]->push_back({payment, interest, balance});
    if (balance <= 0)
        a.extraShare[i] = 0;
    if (balance > top)
        top = balance;
    // PlannedAt (i), with the balance just computed rather than read back
    // from the store above, which would wait on that store.
    planned += PlannedFrom(balance, a.base[i] + (a.evenSplit ? a.extraShare[i] : 0));
}

// A debt left out of the pass (paid off before the last month, or faulted)
// would pay nothing, add 0 to the planned sum and stay below the top: so
// passing over Open only gives what a pass over every debt gives.
void SettleMonthly(MethodRun &run, double pool, const SimulatedMonth &when)
{
    const RunArrays a(run);
    ExtraAmounts amounts{a, pool};
    double top = 0;
    double planned = 0;
    std::size_t kept = 0;
    const std::size_t open = run.Open.size();
    for (std::size_t o = 0; o < open; ++o) {
        const std::size_t i = a.open[o];
        const double x = amounts.For(i);
        a.lastPayment[i] = 0;
        const double cb = a.curBalance[i];
        if (cb <= 0)
            continue;  // paid off: leaves Open
        const double payment = PaymentOf(a.base[i] + x, cb);
        const double interest = MonthlyInterest(cb, payment, a.rate[i]);
        const double balance = cb - payment + interest;
        if (!AllFinite(payment, interest, balance)) {
            Fault(run, i, when);  // a failed month takes nothing from p
            continue;
        }
        a.lastPayment[i] = payment;
        Record(a, i, payment, interest, balance, top, planned);
        amounts.Paid(payment);
        a.open[kept++] = i;
    }
    run.Open.resize(kept);
    run.Top = top;
    run.Planned = planned;
}

// Daily, first half: settles the payments into the run's slots of the batch.
void SettlePayments(MethodRun &run, double pool, MonthBatch &batch)
{
    const RunArrays a(run);
    ExtraAmounts amounts{a, pool};
    std::size_t slot = batch.Count;
    run.First = slot;
    std::size_t kept = 0;
    const std::size_t open = run.Open.size();
    for (std::size_t o = 0; o < open; ++o) {
        const std::size_t i = a.open[o];
        const double x = amounts.For(i);
        a.lastPayment[i] = 0;
        const double cb = a.curBalance[i];
        if (cb <= 0)
            continue;  // paid off: leaves Open
        const double payment = PaymentOf(a.base[i] + x, cb);
        a.lastPayment[i] = payment;
        batch.Index[slot] = i;
        batch.balance[slot] = cb;
        batch.payment[slot] = payment;
        batch.Rate[slot] = a.rate[i];
        ++slot;
        amounts.Paid(payment);
        a.open[kept++] = i;
    }
    run.Open.resize(kept);
    batch.Count = slot;
    run.End = slot;
}

// Daily, second half: records the charged months, or when one of them is not
// a finite number does the whole month again debt by debt.
void RecordCharged(MethodRun &run, double pool, const MonthBatch &batch, const SimulatedMonth &when)
{
    bool finite = true;
    for (std::size_t j = run.First; j < run.End; ++j)
        finite = finite && batch.Finite(j);
    double top = 0;
    double planned = 0;
    if (finite) {
        const RunArrays a(run);
        for (std::size_t j = run.First; j < run.End; ++j)
            Record(a, batch.Index[j], batch.payment[j], batch.interest[j], batch.NewBalance[j], top, planned);
    } else {
        const RunArrays a(run);
        ExtraAmounts amounts{a, pool};
        for (std::size_t i = 0; i < run.Rows.size(); ++i) {
            const double x = amounts.For(i);
            if (run.Faulted[i])
                continue;
            ApplyOne(run, i, x, when);
            if (!run.Faulted[i])
                amounts.Paid(run.lastPayment[i]);
        }
        for (std::size_t i = 0; i < run.Rows.size(); ++i) {
            if (run.currentBalance[i] > top)
                top = run.currentBalance[i];
            planned += run.PlannedAt(i);
        }
        run.ReopenAll();
    }
    run.Top = top;
    run.Planned = planned;
}

}  // namespace

void SettleRuns(MethodRun *const *runs, std::size_t count, const SimulatedMonth &when, MonthBatch &batch)
{
    // Each run's pool is taken before its target step.
    for (std::size_t r = 0; r < count; ++r) {
        MethodRun &run = *runs[r];
        run.Pool = run.BaseSum - run.Planned + run.Extra;
        if (run.Method == PayoffMethod::EvenSplit)
            SplitPool(run, run.Pool);
        else
            TargetStep(run, run.Pool, when);
        if (when.daily)
            SettlePayments(run, run.Pool, batch);
        else
            SettleMonthly(run, run.Pool, when);
    }
}

void RecordRuns(MethodRun *const *runs, std::size_t count, const SimulatedMonth &when, const MonthBatch &batch)
{
    if (when.daily)
        for (std::size_t r = 0; r < count; ++r)
            RecordCharged(*runs[r], runs[r]->Pool, batch, when);
}
