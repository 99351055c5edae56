// "Minimum payments only" (method 12) for all debts at once.
//
// Each debt's schedule is exactly the one TOneRow::BuildMinimumSchedule
// builds; the debts are only stepped side by side, one calendar month at a
// time, together with the other methods' runs, so that their interest
// computations overlap (see TMonthBatch). This is the longest schedule of
// every plan, and in daily mode one debt alone is a long chain of divisions.
#include "AllDebt.h"
#include "MonthRules.h"
#include "Run.h"

void TMinimumRun::Begin()
{
    std::size_t kept = 0;
    Share.clear();
    Floor.clear();
    Balance.clear();
    for (TOneRow *d : Rows) {
        ClearMonthList(d->Schedule(kMinimumOnly));
        d->MinOnlyMonths = 0;
        if (!(d->Balance > 0))
            continue;  // no month at all, the floor stays as it was
        if (d->MinPaymentFloor < kMinimumFloor)
            d->MinPaymentFloor = kMinimumFloor;
        Rows[kept++] = d;
        Share.push_back(d->MinPayment / d->Balance);
        Floor.push_back(d->MinPaymentFloor);
        Balance.push_back(d->Balance);
    }
    Rows.resize(kept);
}

void TMinimumRun::Settle(TMonthBatch &batch, bool daily)
{
    First = batch.Count;
    std::size_t slot = First;
    for (std::size_t j = 0; j < Rows.size(); ++j, ++slot) {
        const double b = Balance[j];
        double due = b * Share[j];
        if (due < Floor[j])
            due = Floor[j];
        const double payment = PaymentOf(due, b);
        const double rate = Rows[j]->Apr;
        batch.Balance[slot] = b;
        batch.Payment[slot] = payment;
        batch.Rate[slot] = rate;
        if (!daily) {
            const double interest = MonthlyInterest(b, payment, rate);
            batch.Interest[slot] = interest;
            batch.NewBalance[slot] = b - payment + interest;
        }
    }
    batch.Count = slot;
    End = slot;
}

void TMinimumRun::Record(const TMonthBatch &batch)
{
    std::size_t kept = 0;
    for (std::size_t j = 0, slot = First; slot < End; ++j, ++slot) {
        TOneRow &d = *Rows[j];
        if (!batch.Finite(slot))
            continue;  // stops here, as BuildMinimumSchedule does
        const double b = batch.NewBalance[slot];
        d.Schedule(kMinimumOnly).push_back({batch.Payment[slot], batch.Interest[slot], b});
        ++d.MinOnlyMonths;
        if (b > 0 && d.MinOnlyMonths < kMonthLimit) {
            Rows[kept] = Rows[j];
            Share[kept] = Share[j];
            Floor[kept] = Floor[j];
            Balance[kept] = b;
            ++kept;
        }
    }
    Rows.resize(kept);
    Share.resize(kept);
    Floor.resize(kept);
    Balance.resize(kept);
}

// Never paid off: the schedule stopped at the month limit or at a month that
// is not a finite number. `!(x <= 0)` also catches a balance that is not a
// number.
void TAllDebt::CollectMinimumStalled()
{
    std::vector<std::string> &names = stalled_[kMinimumOnly];
    names.clear();
    for (const Entry &e : Debts) {
        const TOneRow &d = *e.Row;
        const TMonthList &s = d.Schedule(kMinimumOnly);
        if (!(d.Balance <= 0) && (s.empty() || !(s.back().Balance <= 0)))
            names.push_back(d.Name);
    }
}
