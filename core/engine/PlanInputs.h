// What a recalculation takes besides the debts (PlanInputs).
#pragma once

struct PlanInputs {
    int startMonth = 1;          // the plan's first month, 1 to 12
    int startYear = 2000;        // the year of that month, 0 to 65535
    double extraPayment = 0;     // paid every month on top of the debts' own payments
    bool dailyInterest = false;  // daily instead of monthly interest
    double fundRate = 0;         // the savings plan's investment fund, percent a month
};
