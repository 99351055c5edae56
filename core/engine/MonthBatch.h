// The daily interest of one simulated month for many debts at once.
//
// Within a month the debts' interest computations do not depend on each
// other. Charged side by side (day by day across all debts, or a few debts at
// a time with their balances in registers) they overlap in the processor
// instead of waiting on one long chain of divisions per debt. Each debt's own
// arithmetic is exactly that of chargeMonth's daily month (MonthRules.h),
// step for step, so the results are identical to the bit.
#pragma once

#include <cstddef>
#include <vector>

#include "core/engine/MonthRules.h"

struct MonthBatch {
    // Inputs, one slot per debt taking part.
    std::vector<std::size_t> index;  // the debt's list position
    std::vector<double> balance;     // when the month begins
    std::vector<double> payment;     // made on the first day of the month
    std::vector<double> rate;        // APR in percent
    // Results.
    std::vector<double> interest;
    std::vector<double> newBalance;
    std::size_t count = 0;

    // Makes room for `n` debts; allocates only when the plan has grown.
    void reserve(std::size_t n);
    void clear() { count = 0; }

    // Daily compounding over `days` days with what stays below 1.00 dropped,
    // as chargeMonth charges it, for every debt in the batch.
    void chargeDaily(int days);
    // False for an arithmetic fault in the slot's month.
    bool isFiniteAt(std::size_t slot) const { return allFinite(payment[slot], interest[slot], newBalance[slot]); }
};
