// "Minimum payments only" (method 12) for all debts at once.
//
// Each debt's schedule is exactly the one Debt::buildMinimumSchedule
// builds; the debts are only stepped side by side, one calendar month at a
// time: monthly on their own, daily together with the other methods' runs, so
// that their interest computations overlap (see MonthBatch). This is the
// longest schedule of every plan, and in daily mode one debt alone is a long
// chain of divisions.
#include "PayoffEngine.h"
#include "MonthRules.h"
#include "Run.h"

namespace {

// The month's payment: the minimum payment's share of the balance, at least
// the floor, at most the balance.
inline double MinimumPaymentOf(double balance, double share, double floor)
{
    double due = balance * share;
    if (due < floor)
        due = floor;
    return PaymentOf(due, balance);
}

}  // namespace

void MinimumRun::Begin()
{
    std::size_t kept = 0;
    Lists.clear();
    Share.clear();
    Floor.clear();
    Rate.clear();
    Balance.clear();
    for (Debt *d : Rows) {
        clearSchedule(d->schedule(PayoffMethod::MinimumOnly));
        d->minimumOnlyMonths = 0;
        if (!(d->balance > 0))
            continue;  // no month at all, the floor stays as it was
        if (d->minPaymentFloor < kMinimumFloor)
            d->minPaymentFloor = kMinimumFloor;
        Rows[kept++] = d;
        Lists.push_back(&d->schedule(PayoffMethod::MinimumOnly));
        Share.push_back(d->minPayment / d->balance);
        Floor.push_back(d->minPaymentFloor);
        Rate.push_back(d->apr);
        Balance.push_back(d->balance);
    }
    Rows.resize(kept);
}

inline bool MinimumRun::Append(std::size_t j, double payment, double interest, double balance)
{
    if (!AllFinite(payment, interest, balance))
        return false;  // stops here, as buildMinimumSchedule does
    Lists[j]->push_back({payment, interest, balance});
    Debt &d = *Rows[j];
    ++d.minimumOnlyMonths;
    return balance > 0 && d.minimumOnlyMonths < kMonthLimit;
}

inline void MinimumRun::Keep(std::size_t j, std::size_t kept, double balance)
{
    Balance[kept] = balance;
    if (kept == j)
        return;  // nothing dropped before it: the other values are in place
    Rows[kept] = Rows[j];
    Lists[kept] = Lists[j];
    Share[kept] = Share[j];
    Floor[kept] = Floor[j];
    Rate[kept] = Rate[j];
}

inline void MinimumRun::Shrink(std::size_t kept)
{
    Rows.resize(kept);
    Lists.resize(kept);
    Share.resize(kept);
    Floor.resize(kept);
    Rate.resize(kept);
    Balance.resize(kept);
}

// A month of monthly interest depends only on the debt's own balance, so the
// schedules need nothing from the other runs and are built here, before them.
// All debts still owing step one month at a time: each debt's month is one
// chain through a division, and the debts' chains overlap.
void MinimumRun::BuildMonthly()
{
    while (Rows.size() > 1) {
        std::size_t kept = 0;
        for (std::size_t j = 0; j < Rows.size(); ++j) {
            const double b = Balance[j];
            const double payment = MinimumPaymentOf(b, Share[j], Floor[j]);
            const double interest = MonthlyInterest(b, payment, Rate[j]);
            const double balance = b - payment + interest;
            if (Append(j, payment, interest, balance))
                Keep(j, kept++, balance);
        }
        if (kept < Rows.size())
            Shrink(kept);
    }
    if (!Rows.empty())
        FinishAlone();
}

// The last debt has no other chain to overlap with: its balance stays in a
// register from month to month instead of going through memory.
void MinimumRun::FinishAlone()
{
    double b = Balance[0];
    for (;;) {
        const double payment = MinimumPaymentOf(b, Share[0], Floor[0]);
        const double interest = MonthlyInterest(b, payment, Rate[0]);
        const double balance = b - payment + interest;
        if (!Append(0, payment, interest, balance))
            break;
        b = balance;
    }
    Shrink(0);
}

void MinimumRun::Settle(MonthBatch &batch)
{
    First = batch.Count;
    std::size_t slot = First;
    for (std::size_t j = 0; j < Rows.size(); ++j, ++slot) {
        const double b = Balance[j];
        batch.balance[slot] = b;
        batch.payment[slot] = MinimumPaymentOf(b, Share[j], Floor[j]);
        batch.Rate[slot] = Rate[j];
    }
    batch.Count = slot;
    End = slot;
}

void MinimumRun::Record(const MonthBatch &batch)
{
    std::size_t kept = 0;
    for (std::size_t j = 0, slot = First; slot < End; ++j, ++slot) {
        const double b = batch.NewBalance[slot];
        if (Append(j, batch.payment[slot], batch.interest[slot], b))
            Keep(j, kept++, b);
    }
    Shrink(kept);
}

// Never paid off: the schedule stopped at the month limit or at a month that
// is not a finite number. `!(x <= 0)` also catches a balance that is not a
// number.
void PayoffEngine::CollectMinimumStalled()
{
    std::vector<std::string> &names = stalled_[PayoffMethod::MinimumOnly];
    names.clear();
    for (const Entry &e : Debts) {
        const Debt &d = *e.Row;
        const PaymentSchedule &s = d.schedule(PayoffMethod::MinimumOnly);
        if (!(d.balance <= 0) && (s.empty() || !(s.back().balance <= 0)))
            names.push_back(d.name);
    }
}
