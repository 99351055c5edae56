// Sums over the debt list, shared by the totals line under the creditors list
// and the total monthly payment of the "Debt" page.
#pragma once

class Plan;

struct DebtTotals {
    int count = 0;
    double balance = 0;
    double minPayment = 0;
    double consolidationPayment = 0;
};

// Each sum starts at 0 and adds the debts in list order.
DebtTotals debtTotals(const Plan &debts);
