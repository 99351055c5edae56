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

namespace {
constexpr double kMinimumFloor = 15.00;
}

void TAllDebt::BuildMinimumSchedules()
{
    rows_.clear();
    ratios_.clear();
    for (Entry &e : Debts) {
        TOneRow &d = *e.Row;
        d.MinOnlyMonths = 0;
        if (!(d.Balance > 0))
            continue;  // no month at all, the floor stays as it was
        if (d.MinPaymentFloor < kMinimumFloor)
            d.MinPaymentFloor = kMinimumFloor;
        rows_.push_back(&d);
        ratios_.push_back(d.MinPayment / d.Balance);
    }

    TMonthBatch &batch = *batch_;
    int month = StartMonth;
    int year = StartYear;
    while (!rows_.empty()) {
        batch.Clear();
        for (std::size_t j = 0; j < rows_.size(); ++j) {
            const TOneRow &d = *rows_[j];
            const TMonthList &s = d.Schedule(kMinimumOnly);
            const double b = s.empty() ? d.Balance : s.back().Balance;
            double due = b * ratios_[j];
            if (due < d.MinPaymentFloor)
                due = d.MinPaymentFloor;
            batch.Add(j, b, due > b ? b : due, d.Apr);
        }
        batch.Charge(AprDaily, DaysInMonth(month, year));

        // Record the month; keep the debts that still owe money and have not
        // reached the month limit, in their order.
        std::size_t kept = 0;
        for (std::size_t j = 0; j < rows_.size(); ++j) {
            TOneRow &d = *rows_[j];
            if (!batch.Finite(j))
                continue;  // stops here, as BuildMinimumSchedule does
            d.Schedule(kMinimumOnly).push_back({batch.Payment[j], batch.Interest[j], batch.NewBalance[j]});
            ++d.MinOnlyMonths;
            if (batch.NewBalance[j] > 0 && d.MinOnlyMonths < kMonthLimit) {
                rows_[kept] = rows_[j];
                ratios_[kept] = ratios_[j];
                ++kept;
            }
        }
        rows_.resize(kept);
        ratios_.resize(kept);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}
