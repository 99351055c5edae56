/*
 * Walks the plan's debts once by index, summing balance, minimum and consolidation payment;
 * without debts, count and sums stay zero.
 */
#include "app/pages/DebtTotals.h"

#include "core/engine/Plan.h"

DebtTotals debtTotals(const Plan &debts)
{
    DebtTotals totals;
    totals.count = debts.debtCount();
    for (int i = 0; i < totals.count; ++i) {
        const Debt &d = *debts.debtAt(i);
        totals.balance += d.balance;
        totals.minPayment += d.minPayment;
        totals.consolidationPayment += d.consolidationPayment;
    }
    return totals;
}
