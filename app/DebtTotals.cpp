/*
 * Adds up balances, minimum payments and consolidation payments over every debt; without debts the
 * sums keep their starting values.
 */
#include "DebtTotals.h"

#include "PayoffEngine.h"

DebtTotals debtTotals(const PayoffEngine &debts)
{
    DebtTotals totals;
    totals.count = debts.DebtCount();
    for (int i = 0; i < totals.count; ++i) {
        const Debt &d = *debts.GetDebt(i);
        totals.balance += d.Balance;
        totals.minPayment += d.MinPayment;
        totals.consolidationPayment += d.ConsolidationPayment;
    }
    return totals;
}
