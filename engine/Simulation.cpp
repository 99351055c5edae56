// The month-by-month simulation of one payoff method (TAllDebt::RunMethod).
//
// Each month the budget is the run's total base payment B plus the extra
// payment. Whatever the debts' own planned payments leave of it (the pool)
// goes to one target debt, or under method 9 is split evenly. The order of
// every sum and step below decides the last cent and is kept as written.
#include <stdexcept>
#include <string>

#include "AllDebt.h"
#include "Global.h"
#include "MonthBatch.h"

void TAllDebt::RunMethod(PayoffMethod m, double extra)
{
    if (m < 0 || m >= kMethodCount)
        return;
    CurMonth = StartMonth;
    CurYear = StartYear;
    faulted_.assign(Debts.size(), 0);
    batch_->Reserve(Debts.size());

    if (m == kMinimumOnly) {
        for (Entry &e : Debts)
            ClearMonthList(e.Row->Schedule(m));
        BuildMinimumSchedules();
        CollectStalled(m);
        return;
    }

    double lastPool = 0;
    for (Entry &e : Debts) {
        TOneRow &d = *e.Row;
        ClearMonthList(d.Schedule(m));
        d.CurBalance = d.Balance;
        // A run cut off at kMonthLimit leaves shares and payments behind;
        // the next run must not inherit them.
        d.ExtraShare = 0;
        d.LastPayment = 0;
    }
    int target = -1;
    SortForMethod(m);
    // The total base is summed in the sorted order, not in the order the
    // list happened to be in before: a floating-point sum depends on its order,
    // and recalculating the same plan twice must give the same plan.
    double base = 0;
    rows_.clear();
    for (Entry &e : Debts) {
        base += e.Row->BasePayment(m);
        rows_.push_back(e.Row.get());
    }

    const double budget = base + extra;
    double planned = SumPlanned(m);
    double top = 0;
    int months = 0;
    do {
        const double pool = base - planned + extra;
        if (m == kEvenSplit) {
            EvenSplit(pool, lastPool, top, planned);
        } else {
            target = TargetStep(m, target, pool, budget);
            PaymentWalk(m, target, pool, top, planned);
        }
        if (++CurMonth > 12) {
            CurMonth = 1;
            ++CurYear;
        }
        ++months;
    } while (top > 0 && months < kMonthLimit);
    CollectStalled(m);
}

// Returns the target for the month now being simulated.
int TAllDebt::TargetStep(PayoffMethod m, int target, double pool, double budget)
{
    if (!(pool > 0))
        return target;
    if (target < 0)
        return ChooseTarget(m, -1);
    if (Debts[static_cast<std::size_t>(target)].Row->PlannedPayment(m) != 0)
        return target;
    // The target was paid off last month. Its successor (or the old target,
    // when no other debt is unfinished) gets that month again with the money
    // the finished debt did not need.
    target = ChooseTarget(m, target);
    RedoLastMonth(m, target, budget);
    return target;
}

// Recomputes the last recorded month of `target` with x on top of its base
// payment, x = (P - b) + (budget - S): P its payment in that month, b its base
// payment, S what all debts paid in that month. So the redone month uses up
// exactly the budget that month left unspent. (Taking the pool less the old
// target's final payment instead counts money twice that the payment walk had
// already passed on to debts after the old target, and then months pay more
// than the whole budget.) The balance the month began with is restored; in
// daily mode the month is charged the days of the month now simulated.
void TAllDebt::RedoLastMonth(PayoffMethod m, int target, double budget)
{
    const std::size_t t = static_cast<std::size_t>(target);
    TOneRow &debt = *Debts[t].Row;
    TMonthList &schedule = debt.Schedule(m);
    if (faulted_[t] || schedule.empty())
        return;
    const std::size_t k = schedule.size() - 1;

    double paid = 0;
    for (const Entry &e : Debts) {
        const TMonthList &s = e.Row->Schedule(m);
        if (s.size() > k)
            paid += s[k].Payment;
    }
    double x = (schedule[k].Payment - debt.BasePayment(m)) + (budget - paid);
    if (x < 0)
        x = 0;

    debt.CurBalance = k > 0 ? schedule[k - 1].Balance : debt.Balance;
    schedule.pop_back();
    ApplyOrReport(t, m, x);
}

// Debts before the target pay their base payments, each lowering the running
// amount p; the target gets p on top of its base payment; what p still holds
// after it (only in the month the target is paid off) flows on in list order.
//
// The walk only needs each debt's payment, which is known before its
// interest, so the payments are settled first and the interest of all debts is
// then charged side by side (TMonthBatch). When some result is not a finite
// number the month is done again debt by debt, which reports the fault.
void TAllDebt::PaymentWalk(PayoffMethod m, int target, double pool, double &top, double &planned)
{
    TMonthBatch &batch = *batch_;
    batch.Clear();
    double p = pool;
    bool reached = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        TOneRow &debt = *rows_[i];
        double amount = 0;
        if (static_cast<int>(i) == target)
            reached = true;
        if (reached)
            amount = p;
        if (debt.CurBalance < amount)
            amount = debt.CurBalance;
        if (faulted_[i])
            continue;
        debt.LastPayment = 0;
        if (debt.CurBalance <= 0)
            continue;
        double payment = debt.BasePayment(m) + amount;
        if (payment > debt.CurBalance)
            payment = debt.CurBalance;
        debt.LastPayment = payment;
        batch.Add(i, debt.CurBalance, payment, debt.MethodApr(m));
        p = p - payment;
        if (p < 0)
            p = 0;
    }
    if (!ChargeAndRecord(m, top, planned)) {
        PaymentWalkOneByOne(m, target, pool);
        top = MaxBalance();
        planned = SumPlanned(m);
    }
}

// The payment walk with TOneRow::ApplyMonth for one debt after the other.
void TAllDebt::PaymentWalkOneByOne(PayoffMethod m, int target, double pool)
{
    double p = pool;
    bool reached = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        TOneRow &debt = *rows_[i];
        double amount = 0;
        if (static_cast<int>(i) == target)
            reached = true;
        if (reached)
            amount = p;
        if (debt.CurBalance < amount)
            amount = debt.CurBalance;
        if (faulted_[i])
            continue;
        ApplyOrReport(i, m, amount);
        if (faulted_[i])
            continue;  // a failed month takes nothing from p
        p = p - debt.LastPayment;
        if (p < 0)
            p = 0;
    }
}

// Method 9: newly freed money is split evenly among the unfinished debts and
// added to their shares, which they keep until they are paid off.
void TAllDebt::EvenSplit(double pool, double &lastPool, double &top, double &planned)
{
    if (pool > 0) {
        const int n = CountUnfinished(kEvenSplit);
        if (pool != lastPool) {
            lastPool = pool;
            if (n > 0)  // the debts served below are exactly the n unfinished ones
                for (TOneRow *d : rows_)
                    if (d->CurBalance > 0 && d->MinPayment + d->ExtraShare < d->CurBalance)
                        d->ExtraShare += pool / n;
        }
    }

    TMonthBatch &batch = *batch_;
    batch.Clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        TOneRow &debt = *rows_[i];
        if (faulted_[i])
            continue;
        debt.LastPayment = 0;
        if (debt.CurBalance <= 0)
            continue;
        double payment = debt.BasePayment(kEvenSplit) + debt.ExtraShare;
        if (payment > debt.CurBalance)
            payment = debt.CurBalance;
        debt.LastPayment = payment;
        batch.Add(i, debt.CurBalance, payment, debt.MethodApr(kEvenSplit));
    }
    if (!ChargeAndRecord(kEvenSplit, top, planned)) {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (!faulted_[i])
                ApplyOrReport(i, kEvenSplit, rows_[i]->ExtraShare);
        top = MaxBalance();
        planned = SumPlanned(kEvenSplit);
    }
}

// Charges the batch's interest and records the month for every debt in it,
// as TOneRow::ApplyMonth steps 3 to 5 do. Debts outside the batch owe nothing
// and add nothing to `top` or `planned`. Returns false, having changed
// nothing, when some result is not a finite number.
bool TAllDebt::ChargeAndRecord(PayoffMethod m, double &top, double &planned)
{
    TMonthBatch &batch = *batch_;
    if (!batch.Charge(AprDaily, AprDaily ? DaysInMonth(CurMonth, CurYear) : 0))
        return false;
    top = 0;
    planned = 0;
    for (std::size_t j = 0; j < batch.Count; ++j) {
        TOneRow &debt = *rows_[batch.Index[j]];
        debt.CurBalance = batch.NewBalance[j];
        debt.Schedule(m).push_back({batch.Payment[j], batch.Interest[j], batch.NewBalance[j]});
        if (debt.CurBalance <= 0)
            debt.ExtraShare = 0;
        if (debt.CurBalance > top)
            top = debt.CurBalance;
        planned += debt.PlannedPayment(m);
    }
    return true;
}

// Applies one month. When it fails (see TOneRow::ApplyMonth) the debt's list
// position, the month and the year go to OnPaymentError, and the debt leaves
// the run: its balance counts as 0 for the rest of the run, so its base
// payment joins the pool and the run can end, and CollectStalled names it as
// never paid off.
void TAllDebt::ApplyOrReport(std::size_t index, PayoffMethod m, double x)
{
    TOneRow &debt = *Debts[index].Row;
    try {
        debt.ApplyMonth(m, CurMonth, CurYear, x, AprDaily);
    } catch (const std::overflow_error &) {
        faulted_[index] = 1;
        debt.CurBalance = 0;
        debt.ExtraShare = 0;
        debt.LastPayment = 0;
        if (OnPaymentError)
            OnPaymentError(std::to_string(index) + "\r" + std::to_string(CurMonth) + "\r" +
                           std::to_string(CurYear));
    }
}

void TAllDebt::CollectStalled(PayoffMethod m)
{
    std::vector<std::string> &names = stalled_[static_cast<std::size_t>(m)];
    names.clear();
    for (std::size_t i = 0; i < Debts.size(); ++i) {
        const TOneRow &d = *Debts[i].Row;
        bool owing;
        if (m == kMinimumOnly) {
            // `!(x <= 0)` also catches a balance that is not a number.
            const TMonthList &s = d.Schedule(m);
            owing = !(d.Balance <= 0) && (s.empty() || !(s.back().Balance <= 0));
        } else {
            owing = faulted_[i] || d.CurBalance > 0;
        }
        if (owing)
            names.push_back(d.Name);
    }
}

const std::vector<std::string> &TAllDebt::Stalled(PayoffMethod m) const
{
    static const std::vector<std::string> kNone;
    return m >= 0 && m < kMethodCount ? stalled_[static_cast<std::size_t>(m)] : kNone;
}

bool TAllDebt::AllPaidOff() const
{
    for (const auto &names : stalled_)
        if (!names.empty())
            return false;
    return true;
}

double TAllDebt::SumPlanned(PayoffMethod m) const
{
    double sum = 0;
    for (const Entry &e : Debts)
        sum += e.Row->PlannedPayment(m);
    return sum;
}

int TAllDebt::CountUnfinished(PayoffMethod m) const
{
    int n = 0;
    for (const Entry &e : Debts)
        if (e.Row->CurBalance - e.Row->PlannedPayment(m) > 0)
            ++n;
    return n;
}

double TAllDebt::MaxBalance() const
{
    double top = 0;
    for (const Entry &e : Debts)
        if (e.Row->CurBalance > top)
            top = e.Row->CurBalance;
    return top;
}
