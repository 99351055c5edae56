// What a recalculation takes besides the debts (PlanInputs).
#pragma once

#include "core/engine/PlanChanges.h"

struct PlanInputs {
    int startMonth = 1;          // the plan's first month, 1 to 12
    int startYear = 2000;        // the year of that month, 0 to 65535
    double extraPayment = 0;     // paid every month on top of the debts' own payments
    bool dailyInterest = false;  // daily instead of monthly interest
    double fundRate = 0;         // the savings plan's investment fund, percent a month
    // "Interest as lenders charge it": monthly, the month's interest on the
    // opening balance with the payment at the month's end; daily, interest
    // accrued day by day with the payment on the debt's due day. Off: every
    // month's interest is charged after the payment, on what is left.
    bool lendersInterest = false;
    PlanChanges changes;  // one-time payments and changes of the extra payment
};
