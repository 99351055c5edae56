// "Minimum payments only" for all debts at once (MinimumRun).
//
// Each debt's month is its own: the payment is the minimum payment's share of
// the balance, at least the floor and at most the balance, charged as
// chargeMonth (MonthRules.h) charges it. The debts are only stepped side by
// side, one calendar month at a time: monthly on their own, daily together with the other methods' runs, so
// that their interest computations overlap (see MonthBatch). This is the
// longest schedule of every plan, and in daily mode one debt alone is a long
// chain of divisions.
#include "MinimumRun.h"

#include "MonthRules.h"
#include "PayoffEngine.h"

namespace {

// The month's payment: the minimum payment's share of the balance, at least
// the floor, at most the balance.
inline double minimumPaymentOf(double balance, double share, double floor)
{
    double due = balance * share;
    if (due < floor)
        due = floor;
    return paymentOf(due, balance);
}

}  // namespace

void MinimumRun::begin()
{
    std::size_t kept = 0;
    schedules.clear();
    share.clear();
    floor.clear();
    rate.clear();
    balance.clear();
    for (Debt *d : debts) {
        clearSchedule(d->schedule(PayoffMethod::MinimumOnly));
        d->minimumOnlyMonths = 0;
        if (!(d->balance > 0))
            continue;  // no month at all, the floor stays as it was
        if (d->minPaymentFloor < kMinimumFloor)
            d->minPaymentFloor = kMinimumFloor;
        debts[kept++] = d;
        schedules.push_back(&d->schedule(PayoffMethod::MinimumOnly));
        share.push_back(d->minPayment / d->balance);
        floor.push_back(d->minPaymentFloor);
        rate.push_back(d->apr);
        balance.push_back(d->balance);
    }
    debts.resize(kept);
}

inline bool MinimumRun::append(std::size_t j, double payment, double interest, double newBalance)
{
    if (!allFinite(payment, interest, newBalance))
        return false;  // the schedule ends before a month that is not a finite number
    schedules[j]->push_back({payment, interest, newBalance});
    Debt &d = *debts[j];
    ++d.minimumOnlyMonths;
    return newBalance > 0 && d.minimumOnlyMonths < kMonthLimit;
}

inline void MinimumRun::keep(std::size_t j, std::size_t kept, double next)
{
    balance[kept] = next;
    if (kept == j)
        return;  // nothing dropped before it: the other values are in place
    debts[kept] = debts[j];
    schedules[kept] = schedules[j];
    share[kept] = share[j];
    floor[kept] = floor[j];
    rate[kept] = rate[j];
}

inline void MinimumRun::shrink(std::size_t kept)
{
    debts.resize(kept);
    schedules.resize(kept);
    share.resize(kept);
    floor.resize(kept);
    rate.resize(kept);
    balance.resize(kept);
}

// A month of monthly interest depends only on the debt's own balance, so the
// schedules need nothing from the other runs and are built here, before them.
// All debts still owing step one month at a time: each debt's month is one
// chain through a division, and the debts' chains overlap.
void MinimumRun::buildMonthly()
{
    while (debts.size() > 1) {
        std::size_t kept = 0;
        for (std::size_t j = 0; j < debts.size(); ++j) {
            const double b = balance[j];
            const double payment = minimumPaymentOf(b, share[j], floor[j]);
            const double interest = monthlyInterest(b, payment, rate[j]);
            const double next = b - payment + interest;
            if (append(j, payment, interest, next))
                keep(j, kept++, next);
        }
        if (kept < debts.size())
            shrink(kept);
    }
    if (!debts.empty())
        finishAlone();
}

// The last debt has no other chain to overlap with: its balance stays in a
// register from month to month instead of going through memory.
void MinimumRun::finishAlone()
{
    double b = balance[0];
    for (;;) {
        const double payment = minimumPaymentOf(b, share[0], floor[0]);
        const double interest = monthlyInterest(b, payment, rate[0]);
        const double next = b - payment + interest;
        if (!append(0, payment, interest, next))
            break;
        b = next;
    }
    shrink(0);
}

void MinimumRun::settle(MonthBatch &batch)
{
    first = batch.count;
    std::size_t slot = first;
    for (std::size_t j = 0; j < debts.size(); ++j, ++slot) {
        const double b = balance[j];
        batch.balance[slot] = b;
        batch.payment[slot] = minimumPaymentOf(b, share[j], floor[j]);
        batch.rate[slot] = rate[j];
    }
    batch.count = slot;
    end = slot;
}

void MinimumRun::record(const MonthBatch &batch)
{
    std::size_t kept = 0;
    for (std::size_t j = 0, slot = first; slot < end; ++j, ++slot) {
        const double b = batch.newBalance[slot];
        if (append(j, batch.payment[slot], batch.interest[slot], b))
            keep(j, kept++, b);
    }
    shrink(kept);
}
