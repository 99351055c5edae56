// One month's payments, interest and schedule entries for every debt: the
// payment walk of the ranking methods and the payments of the even split.
//
// Both pay each debt its base payment plus an amount x from a rule of the
// method (TAmountRule below) and then apply TOneRow::ApplyMonth's steps. The
// steps are done here inline, without a call per debt: monthly in one pass;
// daily first settling every payment (the walk needs nothing else) and then
// charging the interest of all debts side by side (TMonthBatch), because one
// debt's daily interest is a long chain of divisions that would otherwise be
// waited for debt after debt. Either way the figures are those of ApplyMonth
// to the bit. A month with a figure that is not a finite number is done again
// with ApplyMonth debt by debt, which reports the fault (ApplyOrReport).
#include "AllDebt.h"
#include "Global.h"
#include "MonthBatch.h"
#include "MonthRules.h"

namespace {

// The payment walk: debts before the target get nothing on top of their base
// payments but each lowers the running amount p; the target gets p; what p
// still holds after it (only in the month the target is paid off) flows on in
// list order, each debt taking at most its balance.
struct TWalk {
    int target;
    double p;
    bool reached = false;

    // Called for every debt in list order, paid off or not.
    double For(std::size_t i, double curBalance)
    {
        if (static_cast<int>(i) == target)
            reached = true;
        double amount = reached ? p : 0;
        if (curBalance < amount)
            amount = curBalance;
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

// The even split: every debt pays its accumulated share on top.
struct TShares {
    const std::vector<TOneRow *> &rows;
    double For(std::size_t i, double) const { return rows[i]->ExtraShare; }
    void Paid(double) const {}
};

}  // namespace

void TAllDebt::PaymentWalk(PayoffMethod m, int target, double pool, double &top, double &planned)
{
    SettleMonth(m, TWalk{target, pool}, top, planned);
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
    SettleMonth(kEvenSplit, TShares{rows_}, top, planned);
}

template <typename Amounts>
void TAllDebt::SettleMonth(PayoffMethod m, Amounts amounts, double &top, double &planned)
{
    const std::size_t n = rows_.size();
    const bool evenSplit = m == kEvenSplit;
    // Sums in locals: the schedule stores could alias the references.
    double highest = 0;
    double due = 0;
    if (!AprDaily) {
        for (std::size_t i = 0; i < n; ++i) {
            TOneRow &debt = *rows_[i];
            const double cb = debt.CurBalance;
            const double x = amounts.For(i, cb);
            if (faulted_[i])
                continue;
            debt.LastPayment = 0;
            if (cb <= 0)
                continue;
            const double payment = PaymentOf(bases_[i] + x, cb);
            const double interest = MonthlyInterest(cb, payment, rates_[i]);
            const double balance = cb - payment + interest;
            if (!AllFinite(payment, interest, balance)) {
                ApplyOrReport(i, m, x);  // reports it; a failed month takes nothing from p
                continue;
            }
            debt.LastPayment = payment;
            debt.CurBalance = balance;
            debt.Schedule(m).push_back({payment, interest, balance});
            if (balance <= 0)
                debt.ExtraShare = 0;
            if (balance > highest)
                highest = balance;
            due += PlannedFrom(balance, bases_[i] + (evenSplit ? debt.ExtraShare : 0));
            amounts.Paid(payment);
        }
        top = highest;
        planned = due;
        return;
    }

    const Amounts fresh = amounts;
    TMonthBatch &batch = *batch_;
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        TOneRow &debt = *rows_[i];
        const double cb = debt.CurBalance;
        const double x = amounts.For(i, cb);
        if (faulted_[i])
            continue;
        debt.LastPayment = 0;
        if (cb <= 0)
            continue;
        const double payment = PaymentOf(bases_[i] + x, cb);
        debt.LastPayment = payment;
        batch.Index[count] = i;
        batch.Balance[count] = cb;
        batch.Payment[count] = payment;
        batch.Rate[count] = rates_[i];
        ++count;
        amounts.Paid(payment);
    }
    batch.Count = count;
    if (batch.Charge(true, DaysInMonth(CurMonth, CurYear))) {
        for (std::size_t j = 0; j < batch.Count; ++j) {
            const std::size_t i = batch.Index[j];
            TOneRow &debt = *rows_[i];
            const double balance = batch.NewBalance[j];
            debt.CurBalance = balance;
            debt.Schedule(m).push_back({batch.Payment[j], batch.Interest[j], balance});
            if (balance <= 0)
                debt.ExtraShare = 0;
            if (balance > highest)
                highest = balance;
            due += PlannedFrom(balance, bases_[i] + (evenSplit ? debt.ExtraShare : 0));
        }
        top = highest;
        planned = due;
        return;
    }

    // Nothing has been recorded yet: do the month again debt by debt.
    Amounts again = fresh;
    for (std::size_t i = 0; i < n; ++i) {
        TOneRow &debt = *rows_[i];
        const double x = again.For(i, debt.CurBalance);
        if (faulted_[i])
            continue;
        ApplyOrReport(i, m, x);
        if (!faulted_[i])
            again.Paid(debt.LastPayment);
    }
    top = MaxBalance();
    planned = SumPlanned(m);
}
