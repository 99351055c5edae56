// "Minimum payments only" (method 12) for all debts at once.
//
// Each debt's schedule is exactly the one TOneRow::BuildMinimumSchedule
// builds; the debts are only stepped side by side, one calendar month at a
// time, so that their interest computations overlap (see TMonthBatch). This
// is the longest schedule of every plan, and in daily mode one debt alone is
// a long chain of divisions.
#include "AllDebt.h"
#include "Global.h"
#include "MonthBatch.h"
#include "MonthRules.h"

namespace {
constexpr double kMinimumFloor = 15.00;
}

void TAllDebt::BuildMinimumSchedules()
{
    // The batch keeps each debt's balance and rate from month to month; rows_,
    // bases_ (here the share of the balance due) and rates_ (here the floor)
    // sit beside its slots.
    TMonthBatch &batch = *batch_;
    batch.Clear();
    rows_.clear();
    bases_.clear();
    rates_.clear();
    for (Entry &e : Debts) {
        TOneRow &d = *e.Row;
        d.MinOnlyMonths = 0;
        if (!(d.Balance > 0))
            continue;  // no month at all, the floor stays as it was
        if (d.MinPaymentFloor < kMinimumFloor)
            d.MinPaymentFloor = kMinimumFloor;
        batch.Add(rows_.size(), d.Balance, 0, d.Apr);
        rows_.push_back(&d);
        bases_.push_back(d.MinPayment / d.Balance);
        rates_.push_back(d.MinPaymentFloor);
    }

    const bool daily = AprDaily;
    int month = StartMonth;
    int year = StartYear;
    while (batch.Count > 0) {
        const std::size_t count = batch.Count;
        double *const start = batch.Balance.data();
        double *const payment = batch.Payment.data();
        double *const interest = batch.Interest.data();
        double *const balance = batch.NewBalance.data();
        for (std::size_t j = 0; j < count; ++j) {
            const double b = start[j];
            double due = b * bases_[j];
            if (due < rates_[j])
                due = rates_[j];
            payment[j] = PaymentOf(due, b);
            if (!daily) {
                interest[j] = MonthlyInterest(b, payment[j], batch.Rate[j]);
                balance[j] = b - payment[j] + interest[j];
            }
        }
        if (daily)
            batch.Charge(true, DaysInMonth(month, year));

        // Record the month; keep the debts that still owe money and have not
        // reached the month limit, in their order.
        std::size_t kept = 0;
        for (std::size_t j = 0; j < count; ++j) {
            TOneRow &d = *rows_[j];
            if (!batch.Finite(j))
                continue;  // stops here, as BuildMinimumSchedule does
            const double b = balance[j];
            d.Schedule(kMinimumOnly).push_back({payment[j], interest[j], b});
            ++d.MinOnlyMonths;
            if (b > 0 && d.MinOnlyMonths < kMonthLimit) {
                rows_[kept] = rows_[j];
                bases_[kept] = bases_[j];
                rates_[kept] = rates_[j];
                start[kept] = b;
                batch.Rate[kept] = batch.Rate[j];
                ++kept;
            }
        }
        batch.Count = kept;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}
