// The working state of one payoff method's simulation run (MethodRun), kept
// apart from the plan so that several methods can be simulated side by side,
// month by month: their interest computations then overlap instead of waiting
// on each other (see MonthBatch).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/engine/DeferredInterest.h"
#include "core/engine/MonthBatch.h"
#include "core/engine/MonthRules.h"
#include "core/engine/PaymentFault.h"
#include "core/engine/PayoffMethod.h"
#include "core/engine/RunLog.h"

class Plan;
class PlanRules;

// One debt's month as the payment walk left it: the most it can pay (the
// balance it began with; on the ruled path what it owes at its payment) and
// its payment (see spendUnspent in UnspentBudget.cpp).
struct PaidMonth {
    std::size_t debt;  // list position
    double start;
    double payment;
    bool raised = false;
};

// What a run under a plan's terms and changes keeps besides the plain run's
// state (RuledRunState, see PlanRules and MethodRunRules.cpp); a plain run
// leaves it empty. Arrays are by list position.
struct RuledRunState {
    const PlanRules *rules = nullptr;  // none: the plain path
    InterestRule rule = InterestRule::Monthly;
    double ownExtra = 0;  // the run's own extra payment: the plan's, or a trial's
    int month = 0;        // the plan month being simulated, 1 for the first
    // The even split: the extra payment in force (its shares follow it) and
    // the month's one-time payments, which it spreads over that month alone.
    double extraInForce = 0;
    double oneTime = 0;
    std::vector<double> extraByMonth;  // each month's extra money (MethodRun::extra): the redo's budget
    std::vector<double> regularRate;   // the method's APR, once any introductory rate has ended
    std::vector<double> introRate;
    std::vector<int> introLast;  // the last introductory month, 0 for none
    std::vector<int> payDay;
    // The month being simulated: what it opened with (a deferred charge
    // included) and what the debt owes at its payment.
    std::vector<double> opening;
    std::vector<OwedAtPayment> owed;
    std::vector<double> oneTimeShare;                    // the even split's part of the month's one-time payments
    std::vector<std::pair<double, std::size_t>> spread;  // (most, position) of the debts the last spread served
    // Deferred interest added to the debt in plan month chargeMonth (0: none).
    std::vector<double> charge;
    std::vector<int> chargeMonth;
    std::vector<DeferredInterest> deferred;
    int deferredUntil = 0;  // the last month a deferred charge can fall in
    // (the month after the introductory rate, position), by month, and the
    // next one to apply.
    std::vector<std::pair<int, std::size_t>> rateEnds;
    std::size_t nextRateEnd = 0;
    // The debt whose last month this month's target step redid over this
    // month's days (the plain daily rule), -1 for none.
    int redone = -1;
};

// One run of a method with a target or of the even split (every method but
// "Minimum payments only"). Arrays are by list position under the method.
struct MethodRun {
    PayoffMethod method = PayoffMethod::LowestBalanceFirst;
    double extra = 0;
    std::vector<std::size_t> planIndex;  // the plan's index of each list position
    std::vector<double> startBalance;    // the balance the plan gives
    std::vector<double> minPayment;      // the even split's test of a debt that can take a share
    std::vector<double> basePayment;     // base payment under the method
    std::vector<double> rate;            // APR under the method
    std::vector<double> key;             // the method's sort key (see sortKey)
    std::vector<double> currentBalance;
    std::vector<double> lastPayment;
    std::vector<double> extraShare;
    std::vector<LoggedDebt> logged;  // each debt's months in `log`
    RunLog log;
    // A month of this debt failed: it takes no further part in the run.
    std::vector<unsigned char> faulted;
    // The positions, in list order, of the debts a month may still change:
    // every debt but the faulted ones and those that were already paid off
    // when the last month began. A debt paid off in a month stays one more
    // month, whose pass sets its lastPayment to 0 and drops it.
    std::vector<std::size_t> open;
    // The months the walk left with money unspent, reused from month to month.
    std::vector<PaidMonth> unspentMonths;
    std::vector<std::pair<double, std::size_t>> unspentOrder;  // spendUnspent's heap of them
    // What all debts paid in each month so far, summed in list order.
    std::vector<double> paidByMonth;
    double baseSum = 0;     // B, fixed for the run
    double lastPool = 0;    // the last pool the even split shared out
    double pool = 0;        // this month's pool
    double planned = 0;     // what the debts are due in the coming month
    double top = 0;         // the largest balance after the last month
    int target = -1;        // list position, -1 for none
    int months = 0;         // months simulated
    std::size_t first = 0;  // the run's slots in the shared batch
    std::size_t end = 0;
    RuledRunState ruled;

    // Sets every debt of the plan, in the list order `order` (plan indices),
    // to its starting balance, with an empty log. `keys` holds each plan
    // debt's sort key under m. With `rules`, the run follows the plan's terms
    // and changes (the ruled path); without, it is a plain run.
    void start(PayoffMethod m, double extraPayment, const Plan &plan, const std::vector<std::size_t> &order,
               const std::vector<double> &keys, const PlanRules *rules = nullptr);
    // What debt i is due in the coming month before any money from the pool:
    // its base payment (and its share under the even split), at most what it
    // owes at its payment.
    double plannedAt(std::size_t i) const { return ruled.rules ? ruledPlannedAt(i) : plainPlannedAt(i); }
    double plainPlannedAt(std::size_t i) const { return plannedFrom(currentBalance[i], dueAt(i)); }
    double ruledPlannedAt(std::size_t i) const { return plannedFrom(currentBalance[i], ruled.owed[i].owed, dueAt(i)); }
    double dueAt(std::size_t i) const
    {
        return basePayment[i] + (method == PayoffMethod::EvenSplit ? extraShare[i] : 0);
    }
    // What debt i owes at its payment this month: its balance, or under the
    // ruled path what its month's interest rule makes of it.
    double owedAtPayment(std::size_t i) const { return ruled.rules ? ruled.owed[i].owed : currentBalance[i]; }
    // Whether debt i still owes after its planned payment: an unfinished debt.
    bool owesAfterPlanned(std::size_t i) const { return owedAtPayment(i) - plannedAt(i) > 0; }
    // The ruled path's state from the plan's terms and changes
    // (MethodRunRules.cpp).
    void startRuled(const Plan &plan, const PlanRules &rules);
    // open again holds every debt that is not faulted, after a month has been
    // applied outside the month's pass.
    void reopenAll();
    int chooseTarget(int current) const;

    // Recording months: a new month of debt i, and taking its last one back.
    void recordMonth(std::size_t i, const ScheduleEntry &entry)
    {
        LoggedDebt &d = logged[i];
        d.last = log.append(static_cast<std::uint32_t>(i), d.last, entry);
        ++d.months;
    }
    void dropLastMonth(std::size_t i)
    {
        LoggedDebt &d = logged[i];
        d.last = log.takeBack(d.last);
        --d.months;
    }
    const ScheduleEntry &lastMonth(std::size_t i) const { return log.entry(logged[i].last); }
    // The balance debt i's month before its last one ended with (the plan's
    // balance for its first month).
    double balanceBeforeLast(std::size_t i) const
    {
        const std::uint32_t before = log.previous(logged[i].last);
        return before == RunLog::kNone ? startBalance[i] : log.entry(before).balance;
    }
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
// The same month of runs on the ruled path (MethodRunRules.cpp), which
// charges the batch itself between the two halves; monthly, each debt's month
// is settled and recorded in the first half.
void settleRunsWithRules(MethodRun *const *runs, std::size_t count, const SimulatedMonth &when, MonthBatch &batch);
void recordRunsWithRules(MethodRun *const *runs, std::size_t count, const SimulatedMonth &when,
                         const MonthBatch &batch);
