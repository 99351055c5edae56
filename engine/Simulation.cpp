// The month-by-month simulation of one payoff method (TAllDebt::RunMethod).
//
// Each month the budget is the run's total base payment B plus the extra
// payment. Whatever the debts' own planned payments leave of it (the pool)
// goes to one target debt, or under method 9 is split evenly. The order of
// every sum and step below decides the last cent and is kept as written.
#include <stdexcept>
#include <string>

#include "AllDebt.h"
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
    bases_.clear();
    rates_.clear();
    for (Entry &e : Debts) {
        base += e.Row->BasePayment(m);
        rows_.push_back(e.Row.get());
        bases_.push_back(e.Row->BasePayment(m));
        rates_.push_back(e.Row->MethodApr(m));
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
