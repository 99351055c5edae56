// The daily interest of one simulated month for many debts at once.
//
// Within a month the debts' interest computations do not depend on each
// other. Charged side by side (day by day across all debts, or a few debts at
// a time with their balances in registers) they overlap in the processor
// instead of waiting on one long chain of divisions per debt. Each debt's own
// arithmetic is exactly that of Debt::applyMonth, step for step, so the
// results are identical to the bit.
#pragma once

#include <cstddef>
#include <vector>

#include "MonthRules.h"

struct MonthBatch {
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

    // Daily compounding over `days` days with what stays below 1.00 dropped,
    // as Debt::applyMonth charges it, for every debt in the batch.
    void ChargeDaily(int days);
    // False for an arithmetic fault in the slot's month.
    bool Finite(std::size_t slot) const { return AllFinite(Payment[slot], Interest[slot], NewBalance[slot]); }
};
