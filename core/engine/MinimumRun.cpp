// "Minimum payments only" for all debts at once (MinimumRun).
//
// Each debt's month is its own: the payment is the minimum payment's share of
// the balance, at least the floor and at most the balance, charged as
// chargeMonth (MonthRules.h) charges it. The debts of a block are only
// stepped side by side, one calendar month at a time, so that their interest
// computations overlap (see MonthBatch). This is the longest schedule of
// every plan, and in daily mode one debt alone is a long chain of divisions.
#include "core/engine/MinimumRun.h"

#include "core/engine/MonthRules.h"
#include "core/engine/Plan.h"
#include "core/engine/RunSummary.h"

namespace {

// The month's payment: the minimum payment's share of the balance, at least
// the floor, at most the balance.
inline double minimumPaymentOf(double balance, double share)
{
    double due = balance * share;
    if (due < kMinimumFloor)
        due = kMinimumFloor;
    return paymentOf(due, balance);
}

}  // namespace

void MinimumRun::start(const Plan &plan, const std::size_t *indices, std::size_t count)
{
    planIndex.assign(indices, indices + count);
    logged.assign(count, LoggedDebt{});
    log.start(count);
    active.clear();
    share.clear();
    rate.clear();
    balance.clear();
    for (std::size_t p = 0; p < count; ++p) {
        const Debt &d = *plan.debtAt(static_cast<int>(indices[p]));
        if (!(d.balance > 0))
            continue;  // no month at all
        active.push_back(p);
        share.push_back(d.minPayment / d.balance);
        rate.push_back(d.apr);
        balance.push_back(d.balance);
    }
}

inline bool MinimumRun::append(std::size_t j, double payment, double interest, double newBalance)
{
    if (!allFinite(payment, interest, newBalance))
        return false;  // the schedule ends before a month that is not a finite number
    LoggedDebt &d = logged[active[j]];
    d.last = log.append(static_cast<std::uint32_t>(active[j]), d.last, {payment, interest, newBalance});
    ++d.months;
    return newBalance > 0 && d.months < kMonthLimit;
}

inline void MinimumRun::keep(std::size_t j, std::size_t kept, double next)
{
    balance[kept] = next;
    if (kept == j)
        return;  // nothing dropped before it: the other values are in place
    active[kept] = active[j];
    share[kept] = share[j];
    rate[kept] = rate[j];
}

inline void MinimumRun::shrink(std::size_t kept)
{
    active.resize(kept);
    share.resize(kept);
    rate.resize(kept);
    balance.resize(kept);
}

// A month of monthly interest depends only on the debt's own balance, so the
// schedules need nothing from the other runs and are built here, before them.
// All debts still owing step one month at a time: each debt's month is one
// chain through a division, and the debts' chains overlap.
void MinimumRun::buildMonthly()
{
    while (active.size() > 1) {
        log.reserve(static_cast<std::uint32_t>(active.size()));
        std::size_t kept = 0;
        for (std::size_t j = 0; j < active.size(); ++j) {
            const double b = balance[j];
            const double payment = minimumPaymentOf(b, share[j]);
            const double interest = monthlyInterest(b, payment, rate[j]);
            const double next = b - payment + interest;
            if (append(j, payment, interest, next))
                keep(j, kept++, next);
        }
        if (kept < active.size())
            shrink(kept);
    }
    if (!active.empty())
        finishAlone();
}

// The last debt has no other chain to overlap with: its balance stays in a
// register from month to month instead of going through memory.
void MinimumRun::finishAlone()
{
    double b = balance[0];
    for (;;) {
        log.reserve(1);
        const double payment = minimumPaymentOf(b, share[0]);
        const double interest = monthlyInterest(b, payment, rate[0]);
        const double next = b - payment + interest;
        if (!append(0, payment, interest, next))
            break;
        b = next;
    }
    shrink(0);
}

void MinimumRun::buildDaily(int month, int year, MonthBatch &batch)
{
    batch.reserve(active.size());
    while (!done()) {
        batch.clear();
        settle(batch);
        batch.chargeDaily(daysInMonth(month, year));
        record(batch);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

void MinimumRun::settle(MonthBatch &batch)
{
    std::size_t slot = 0;
    for (std::size_t j = 0; j < active.size(); ++j, ++slot) {
        const double b = balance[j];
        batch.balance[slot] = b;
        batch.payment[slot] = minimumPaymentOf(b, share[j]);
        batch.rate[slot] = rate[j];
    }
    batch.count = slot;
}

void MinimumRun::record(const MonthBatch &batch)
{
    std::size_t kept = 0;
    log.reserve(static_cast<std::uint32_t>(batch.count));
    for (std::size_t j = 0; j < batch.count; ++j) {
        const double b = batch.newBalance[j];
        if (append(j, batch.payment[j], batch.interest[j], b))
            keep(j, kept++, b);
    }
    shrink(kept);
}
