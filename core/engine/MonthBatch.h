// The daily interest of one simulated month for many debts at once.
//
// Within a month the debts' interest computations do not depend on each
// other. Charged side by side (day by day across all debts, or a few debts at
// a time with their balances in registers) they overlap in the processor
// instead of waiting on one long chain of divisions per debt. Each debt's own
// arithmetic is exactly that of chargeMonth's daily month (MonthRules.h), or
// under lenders' daily interest that of owedAtPayment and settleMonth, step
// for step, so the results are identical to the bit.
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
    // Lenders' daily interest: the day the payment is made (payDayIn), and
    // the interest charged before it.
    std::vector<int> payDay;
    std::vector<double> interestBefore;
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
    // Lenders' daily interest (owedAtPayment and settleMonth in MonthRules.h,
    // step for step), in two halves around the month's payments. First, days
    // 1 to payDay on `balance`: newBalance holds what each debt owes at its
    // payment, interestBefore the interest so far.
    void accrueToPayDay();
    // Then the payment, made on payDay from what was owed (which `balance`
    // holds now), and days payDay + 1 to `days`: newBalance, and in
    // `interest` the month's interest, interestBefore included.
    void accrueAfterPayDay(int days);
    // Both halves at once, for debts whose payment rests on nothing but what
    // they owe ("Minimum payments only"): `payment` holds what each is asked
    // to pay, and becomes that, at most what it owes on its due day.
    void chargeOnPayDays(int days);
    // False for an arithmetic fault in the slot's month.
    bool isFiniteAt(std::size_t slot) const { return allFinite(payment[slot], interest[slot], newBalance[slot]); }
};
