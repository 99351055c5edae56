// The working state of one payoff method's simulation run (MethodRun), kept
// apart from the debts so that several methods can be simulated side by side,
// month by month: their interest computations then overlap instead of waiting
// on each other (see MonthBatch).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Debt.h"
#include "MonthBatch.h"
#include "PaymentFault.h"

// One debt's month as the payment walk left it: the balance it began with and
// its payment (see spendUnspent in MethodRun.cpp).
struct PaidMonth {
    std::size_t debt;  // list position
    double start;
    double payment;
    bool raised = false;
};

// One run of a method with a target or of the even split (every method but
// "Minimum payments only"). Arrays are by list position under the method.
struct MethodRun {
    PayoffMethod method = PayoffMethod::LowestBalanceFirst;
    double extra = 0;
    std::vector<Debt *> debts;               // the debt list in the method's order
    std::vector<PaymentSchedule *> schedules;  // each debt's schedule under the method
    std::vector<double> basePayment;         // base payment under the method
    std::vector<double> rate;                // APR under the method
    std::vector<double> key;                 // the method's sort key (see targetKey)
    std::vector<double> currentBalance;
    std::vector<double> lastPayment;
    std::vector<double> extraShare;
    // A month of this debt failed: it takes no further part in the run.
    std::vector<unsigned char> faulted;
    // The positions, in list order, of the debts a month may still change:
    // every debt but the faulted ones and those that were already paid off
    // when the last month began. A debt paid off in a month stays one more
    // month, whose pass sets its lastPayment to 0 and drops it.
    std::vector<std::size_t> open;
    // The months the walk left with money unspent, reused from month to month.
    std::vector<PaidMonth> unspentMonths;
    std::vector<std::size_t> unspentOrder;  // spendUnspent's heap of them
    // What all debts paid in each month so far, summed in list order.
    std::vector<double> paidByMonth;
    double baseSum = 0;   // B, fixed for the run
    double lastPool = 0;  // the last pool the even split shared out
    double pool = 0;      // this month's pool
    double planned = 0;   // what the debts are due in the coming month
    double top = 0;       // the largest balance after the last month
    int target = -1;      // list position, -1 for none
    int months = 0;       // months simulated
    std::uint16_t endMonth = 0;
    std::uint16_t endYear = 0;
    std::size_t first = 0;  // the run's slots in the shared batch
    std::size_t end = 0;

    // Empties the method's schedules and sets every debt to its balance, with
    // the list in the order of `list`.
    void start(PayoffMethod m, double extraPayment, const std::vector<Debt *> &list);
    double plannedAt(std::size_t i) const;
    // open again holds every debt that is not faulted, after a month has been
    // applied outside the month's pass.
    void reopenAll();
    int chooseTarget(int current) const;
};

// The month being simulated, for the steps that need its days or report it.
struct SimulatedMonth {
    int month;
    int year;
    bool daily;
    const PaymentFaultHandler &onFault;
};

// One calendar month of every run in `runs`, in two halves around the one
// charge of the batch's daily interest: pools, target steps or even split and
// payments (monthly: everything); then, daily, the charged months recorded.
void settleRuns(MethodRun *const *runs, std::size_t count, const SimulatedMonth &when, MonthBatch &batch);
void recordRuns(MethodRun *const *runs, std::size_t count, const SimulatedMonth &when, const MonthBatch &batch);
