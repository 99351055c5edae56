// The deferred interest of one debt in one run (DeferredInterest): what its
// regular APR would have charged in the months of its introductory rate, on
// the balances those months actually had (regularInterestOfMonth), summed
// month by month as each month becomes final. When the debt still owes after
// the last introductory month, the sum is added to its balance in the month
// after it, and is part of that month's interest.
#pragma once

#include <cstddef>

#include "core/engine/MonthRules.h"

struct DeferredInterest {
    std::size_t debt = 0;  // the debt's position in its run
    int lastMonth = 0;     // the last plan month of the introductory rate
    double introApr = 0;
    double apr = 0;   // the rate that follows it
    int payDay = 1;   // the debt's due day (lenders' daily interest)
    int summed = 0;   // the months summed so far: 1 to `summed`
    double back = 0;  // their regular interest

    // Adds plan month `month`, when it is the next to be summed and one of
    // the introductory months: it opened with `opening`, was paid `payment`
    // and was charged over `days` days.
    void addMonth(int month, double opening, double payment, InterestRule rule, int days)
    {
        if (month != summed + 1 || month > lastMonth)
            return;
        back += regularInterestOfMonth(rule, opening, payment, introApr, apr, days, payDayIn(payDay, days));
        summed = month;
    }
    // Whether plan month `month` is the one the interest is added in: the
    // month after the introductory rate, every introductory month summed (a
    // debt paid off earlier has fewer months, and owes nothing).
    bool dueIn(int month) const { return month == lastMonth + 1 && summed == lastMonth; }
};
