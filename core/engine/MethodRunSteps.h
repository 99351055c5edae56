// The steps of a method run's month that the payment walk (MethodRun.cpp)
// and the handing on of its unspent budget (UnspentBudget.cpp) share.
#pragma once

#include <cstddef>

#include "core/engine/MethodRun.h"

// A failed month: the debt leaves the run (see the .cpp).
[[gnu::cold]] void markFaulted(MethodRun &run, std::size_t i, const SimulatedMonth &when);
// One month of debt i with this payment (at most its balance), recorded. A
// month whose figures are not finite numbers is a fault.
void applyPayment(MethodRun &run, std::size_t i, double payment, const SimulatedMonth &when);
// One month of debt i with x on top of its base payment, at most its balance;
// nothing for a debt already paid off (its lastPayment becomes 0).
void applyOne(MethodRun &run, std::size_t i, double x, const SimulatedMonth &when);

// Whether the debts, having paid `paid` in a month whose walk is done, left
// more than a crumb of the budget unspent (never under the even split).
bool leavesUnspent(const MethodRun &run, double paid);
// Monthly (and the debt-by-debt month): hands the unspent budget on to the
// months just recorded, recording the raised ones again, and sums `paid`
// again. Returns whether any changed; the caller then sums top and planned
// again.
bool spendUnspentRecorded(MethodRun &run, double &paid, const SimulatedMonth &when);
// Daily: hands the unspent budget on to the payments just settled into the
// batch, before the batch charges their interest, and sums `paid` again.
void spendUnspentSettled(MethodRun &run, double &paid, MonthBatch &batch);
