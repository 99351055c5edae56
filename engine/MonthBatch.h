// The interest step of one simulated month for many debts at once.
//
// Within a month the debts' interest computations do not depend on each
// other, so running them side by side (day by day across all debts, in daily
// mode) lets the processor overlap them instead of waiting on one long chain
// of divisions per debt. Each debt's own arithmetic is exactly that of
// TOneRow::ApplyMonth, step for step, so the results are identical.
#pragma once

#include <cstddef>
#include <vector>

#include "MonthRules.h"

struct TMonthBatch {
    // Inputs, one slot per debt taking part.
    std::vector<std::size_t> Index;  // the debt's list position
    std::vector<double> Balance;     // when the month begins
    std::vector<double> Payment;     // made on the first day of the month
    std::vector<double> Rate;        // APR in percent
    // Results.
    std::vector<double> Interest;
    std::vector<double> NewBalance;
    std::size_t Count = 0;

    // Makes room for `n` debts; allocates only when the plan has grown.
    void Reserve(std::size_t n);
    void Clear() { Count = 0; }
    void Add(std::size_t index, double balance, double payment, double rate)
    {
        Index[Count] = index;
        Balance[Count] = balance;
        Payment[Count] = payment;
        Rate[Count] = rate;
        ++Count;
    }

    // Daily compounding over `days` days with what stays below 1.00 dropped,
    // as TOneRow::ApplyMonth charges it, for every debt in the batch.
    void ChargeDaily(int days);
    bool Finite(std::size_t slot) const { return AllFinite(Payment[slot], Interest[slot], NewBalance[slot]); }
};
