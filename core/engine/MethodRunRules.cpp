// One simulated month of payoff runs on the ruled path: a plan with lender
// terms (fees, introductory rates), "Interest as lenders charge it" or
// changes (one-time payments, changes of the extra payment), see PlanRules.
//
// The month is the plain month (MethodRun.cpp) with the plan's events read
// once, at its start:
//   1. the month's extra money (the extra payment in force and the month's
//      one-time payments, monthExtraOf) becomes the run's extra payment for
//      the month, and each introductory rate that has ended gives way to the
//      debt's APR;
//   2. each open debt's month is opened: what it owes at its payment under
//      the interest rule (owedAtPayment), and from that what it is due, the
//      planned payments and the pool;
//   3. the target step (with its redo) or the even split, as on the plain
//      path; then the deferred interest of each debt whose introductory rate
//      ended with the month before (see chargeDeferred);
//   4. the payment walk, where each debt pays at most what it owes at its
//      payment, and the handing on of the unspent budget;
//   5. each month settled by settleMonth (MonthRules.h): monthly debt by
//      debt here; daily in the month's batch, side by side, like the plain
//      path (under lenders' daily interest in two halves around the walk,
//      MonthBatch::accrueToPayDay and accrueAfterPayDay).
// A plan whose terms and changes change nothing (an introductory rate equal
// to the APR, a one-time payment of 0) gives the plain path's results to the
// last bit: every step is the plain step where the rules leave it alone.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/engine/MethodRunSteps.h"
#include "core/engine/MonthRules.h"
#include "core/engine/Plan.h"
#include "core/engine/PlanRules.h"
#include "core/engine/RunSummary.h"

void MethodRun::startRuled(const Plan &plan, const PlanRules &rules)
{
    RuledRunState &r = ruled;
    r.rules = &rules;
    r.rule = rules.interestRule();
    r.ownExtra = extra;
    r.month = 0;
    r.extraInForce = 0;
    r.oneTime = 0;
    r.redone = -1;
    r.extraByMonth.clear();
    const std::size_t n = planIndex.size();
    r.regularRate = rate;
    r.introRate.assign(n, 0);
    r.introLast.assign(n, 0);
    r.payDay.resize(n);
    r.opening = currentBalance;
    r.owed.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        r.owed[i] = OwedAtPayment{currentBalance[i], 0};
    r.oneTimeShare.assign(n, 0);
    r.spread.clear();
    r.charge.assign(n, 0);
    r.chargeMonth.assign(n, 0);
    r.deferred.clear();
    r.deferredUntil = 0;
    r.rateEnds.clear();
    r.nextRateEnd = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Debt &d = *plan.debtAt(static_cast<int>(planIndex[i]));
        r.payDay[i] = d.payDay;
        const int last = introLastMonthOf(d, method, rules.start());
        if (last == 0)
            continue;
        r.introLast[i] = last;
        r.introRate[i] = d.terms.intro.apr;
        rate[i] = d.terms.intro.apr;
        if (last < kMonthLimit)
            r.rateEnds.emplace_back(last + 1, i);
        if (d.terms.intro.deferredInterest) {
            r.deferred.push_back({i, last, d.terms.intro.apr, r.regularRate[i], d.payDay});
            r.deferredUntil = std::max(r.deferredUntil, last + 1);
        }
    }
    std::stable_sort(r.rateEnds.begin(), r.rateEnds.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
}

namespace {

bool isEvenSplit(const MethodRun &run) { return run.method == PayoffMethod::EvenSplit; }

// Opens debt i's month: what it opens with and what it owes at its payment.
template<InterestRule Rule> [[gnu::always_inline]] inline void openMonthAs(MethodRun &run, std::size_t i, int days)
{
    RuledRunState &r = run.ruled;
    const double opening = run.currentBalance[i];
    r.opening[i] = opening;
    r.owed[i] = owedAtPayment(Rule, opening, run.rate[i], payDayIn(r.payDay[i], days));
}

void openMonth(MethodRun &run, std::size_t i, int days)
{
    switch (run.ruled.rule) {
    case InterestRule::Monthly: openMonthAs<InterestRule::Monthly>(run, i, days); return;
    case InterestRule::Daily: openMonthAs<InterestRule::Daily>(run, i, days); return;
    case InterestRule::LendersMonthly: openMonthAs<InterestRule::LendersMonthly>(run, i, days); return;
    case InterestRule::LendersDaily: openMonthAs<InterestRule::LendersDaily>(run, i, days); return;
    }
}

// Every open debt's month, with the rule known once for all of them.
template<InterestRule Rule> void openMonthsAs(MethodRun &run, int days)
{
    for (const std::size_t i : run.open)
        openMonthAs<Rule>(run, i, days);
}

void openMonths(MethodRun &run, int days)
{
    switch (run.ruled.rule) {
    case InterestRule::Monthly: openMonthsAs<InterestRule::Monthly>(run, days); return;
    case InterestRule::Daily: openMonthsAs<InterestRule::Daily>(run, days); return;
    case InterestRule::LendersMonthly: openMonthsAs<InterestRule::LendersMonthly>(run, days); return;
    case InterestRule::LendersDaily: openMonthsAs<InterestRule::LendersDaily>(run, days); return;
    }
}

// Spreads `amount` over the debts in `most` (each with the most it can take)
// as evenly as they allow: each takes an equal part, at most its most, and
// what one cannot take is split among the others. parts[i] is debt i's part.
void spreadEvenly(double amount, std::vector<std::pair<double, std::size_t>> &most, double *parts)
{
    std::stable_sort(most.begin(), most.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    double left = amount;
    std::size_t count = most.size();
    for (const auto &[cap, i] : most) {
        const double even = left / static_cast<double>(count--);
        const double part = cap < even ? cap : even;
        parts[i] = part;
        left = left - part;
    }
}

// The even split under a lower extra payment: the shares, which hold the
// extra payment in force and the money freed since, give up the drop between
// them, evenly, none below 0.
void lowerShares(MethodRun &run, double drop)
{
    RuledRunState &r = run.ruled;
    std::vector<std::pair<double, std::size_t>> &most = r.spread;
    for (const auto &[cap, i] : most)
        r.oneTimeShare[i] = 0;
    most.clear();
    for (const std::size_t i : run.open)
        if (run.currentBalance[i] > 0 && run.extraShare[i] > 0)
            most.emplace_back(run.extraShare[i], i);
    spreadEvenly(drop, most, r.oneTimeShare.data());
    for (const auto &[cap, i] : most) {
        run.extraShare[i] = run.extraShare[i] - r.oneTimeShare[i];
        r.oneTimeShare[i] = 0;
    }
    most.clear();
}

// The even split's one-time payments: spread over the month's unfinished
// debts alone, as evenly as what each still owes after its planned payment
// allows (a negative amount: taken from their shares, none below 0), and
// not kept in the shares.
void spreadOneTime(MethodRun &run)
{
    RuledRunState &r = run.ruled;
    std::vector<std::pair<double, std::size_t>> &most = r.spread;
    for (const auto &[cap, i] : most)
        r.oneTimeShare[i] = 0;
    most.clear();
    if (r.oneTime == 0)
        return;
    const bool lower = r.oneTime < 0;
    for (const std::size_t i : run.open) {
        if (!(run.currentBalance[i] > 0))
            continue;
        if (lower) {
            if (run.extraShare[i] > 0)
                most.emplace_back(run.extraShare[i], i);
        } else if (run.owesAfterPlanned(i)) {
            most.emplace_back(r.owed[i].owed - run.plannedAt(i), i);
        }
    }
    spreadEvenly(lower ? -r.oneTime : r.oneTime, most, r.oneTimeShare.data());
    if (lower)
        for (const auto &[cap, i] : most)
            r.oneTimeShare[i] = -r.oneTimeShare[i];
}

// The month before the one simulated, and its days.
int daysOfMonthBefore(const SimulatedMonth &when)
{
    return when.month == 1 ? daysInMonth(12, when.year - 1) : daysInMonth(when.month - 1, when.year);
}

// Deferred interest: each introductory month is summed once it is final (the
// month after it, once the target step has redone what it redoes), and in
// the month after the last one a debt that still owes is charged the sum,
// which its month's payment can pay and its interest includes. Returns
// whether any debt was charged; its month is opened again.
bool chargeDeferred(MethodRun &run, const SimulatedMonth &when)
{
    RuledRunState &r = run.ruled;
    if (r.month > r.deferredUntil)
        return false;
    const int month = r.month;
    const int days = daysInMonth(when.month, when.year);
    const int daysBefore = daysOfMonthBefore(when);
    bool any = false;
    for (DeferredInterest &d : r.deferred) {
        const std::size_t i = d.debt;
        if (run.faulted[i])
            continue;
        if (month >= 2 && run.logged[i].months == month - 1) {
            // A month the target step just redid under the plain daily rule
            // was charged the days of the month now simulated (see
            // redoMonthWithRules).
            const int charged = static_cast<int>(i) == r.redone ? days : daysBefore;
            d.addMonth(month - 1, run.balanceBeforeLast(i), run.lastMonth(i).payment, r.rule, charged);
        }
        if (!d.dueIn(month) || !(run.currentBalance[i] > 0))
            continue;
        run.currentBalance[i] = run.currentBalance[i] + d.back;
        r.charge[i] = d.back;
        r.chargeMonth[i] = month;
        openMonth(run, i, days);
        any = true;
    }
    return any;
}

// The planned payments of the open debts, summed in list order.
double plannedOfOpen(const MethodRun &run)
{
    double planned = 0;
    for (const std::size_t i : run.open)
        planned += run.plannedAt(i);
    return planned;
}

// Step 1 of the month (see the top of the file).
void readMonthEvents(MethodRun &run, const SimulatedMonth &when)
{
    RuledRunState &r = run.ruled;
    const PlanRules &rules = *r.rules;
    r.month = run.months + 1;
    r.redone = -1;
    const double inForce = rules.extraInForce(r.month, r.ownExtra);
    if (isEvenSplit(run)) {
        // The shares hold the extra payment in force: a rise reaches them as
        // new money in the pool, shared out even when it equals the last pool
        // shared out; a drop is taken from them.
        const double extra = monthExtraOf(inForce, 0);
        if (r.month > 1 && extra != r.extraInForce) {
            if (extra < r.extraInForce)
                lowerShares(run, r.extraInForce - extra);
            run.lastPool = std::numeric_limits<double>::quiet_NaN();
        }
        r.extraInForce = extra;
        run.extra = extra;
        r.oneTime = rules.oneTimeIn(r.month);
    } else {
        run.extra = monthExtraOf(inForce, rules.oneTimeIn(r.month));
    }
    r.extraByMonth.push_back(run.extra);
    for (; r.nextRateEnd < r.rateEnds.size() && r.rateEnds[r.nextRateEnd].first == r.month; ++r.nextRateEnd) {
        const std::size_t i = r.rateEnds[r.nextRateEnd].second;
        run.rate[i] = r.regularRate[i];
    }
    if (isEvenSplit(run))
        chargeDeferred(run, when);  // no redo: the month before is final already
}

// Step 2 for runs side by side. Under lenders' daily interest what each debt
// owes on its due day is accrued in the batch, all runs' debts at once.
void openRunMonths(MethodRun *const *runs, std::size_t count, int days, MonthBatch &batch)
{
    if (runs[0]->ruled.rule != InterestRule::LendersDaily) {
        for (std::size_t k = 0; k < count; ++k) {
            openMonths(*runs[k], days);
            runs[k]->planned = plannedOfOpen(*runs[k]);
        }
        return;
    }
    std::size_t slot = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const MethodRun &run = *runs[k];
        for (const std::size_t i : run.open) {
            batch.balance[slot] = run.currentBalance[i];
            batch.rate[slot] = run.rate[i];
            batch.payDay[slot] = payDayIn(run.ruled.payDay[i], days);
            ++slot;
        }
    }
    batch.count = slot;
    batch.accrueToPayDay();
    slot = 0;
    for (std::size_t k = 0; k < count; ++k) {
        MethodRun &run = *runs[k];
        for (const std::size_t i : run.open) {
            run.ruled.opening[i] = batch.balance[slot];
            run.ruled.owed[i] = OwedAtPayment{batch.newBalance[slot], batch.interestBefore[slot]};
            ++slot;
        }
        run.planned = plannedOfOpen(run);
    }
    batch.clear();
}

// The money on top of debt i's base payment, at most what it owes at its
// payment: the walk's amount, or the even split's share with its part of the
// month's one-time payments.
[[gnu::always_inline]] inline double ruledAmountFor(const MethodRun &run, const ExtraAmounts &amounts, std::size_t i)
{
    const RuledRunState &r = run.ruled;
    const double x = amounts.amountFor(i, r.owed[i].owed);
    return isEvenSplit(run) && r.oneTime != 0 ? x + r.oneTimeShare[i] : x;
}

// recordRuledMonth with the rule known; the log has room for the month.
template<InterestRule Rule>
[[gnu::always_inline]] inline bool recordAs(MethodRun &run, std::size_t i, int month, double opening,
                                            const OwedAtPayment &at, double payment, double rate, int days,
                                            const SimulatedMonth &when)
{
    RuledRunState &r = run.ruled;
    double interest;
    const double balance = settleMonth(Rule, opening, at, payment, rate, days, payDayIn(r.payDay[i], days), interest);
    if (r.chargeMonth[i] == month)
        interest = interest + r.charge[i];
    if (!allFinite(payment, interest, balance)) {
        markFaulted(run, i, when);
        return false;
    }
    run.lastPayment[i] = payment;
    run.currentBalance[i] = balance;
    run.recordMonth(i, {payment, interest, balance});
    if (balance <= 0)
        run.extraShare[i] = 0;
    return true;
}

double topOfOpen(const MethodRun &run)
{
    double top = 0;
    for (const std::size_t i : run.open)
        if (run.currentBalance[i] > top)
            top = run.currentBalance[i];
    return top;
}

// Monthly and lenders' interest: the walk, each debt's month settled and
// recorded at once, then the handing on of what is unspent.
template<InterestRule Rule> void settleRecordedAs(MethodRun &run, double pool, const SimulatedMonth &when)
{
    RuledRunState &r = run.ruled;
    const RunArrays a(run);
    ExtraAmounts amounts{a, pool};
    const int days = daysInMonth(when.month, when.year);
    double paid = 0;
    std::size_t kept = 0;
    const std::size_t open = run.open.size();
    run.log.reserve(static_cast<std::uint32_t>(open));
    for (std::size_t o = 0; o < open; ++o) {
        const std::size_t i = run.open[o];
        const double x = ruledAmountFor(run, amounts, i);
        run.lastPayment[i] = 0;
        if (run.currentBalance[i] <= 0)
            continue;  // paid off: leaves open
        const double payment = paymentOf(run.basePayment[i] + x, r.owed[i].owed);
        if (!recordAs<Rule>(run, i, r.month, r.opening[i], r.owed[i], payment, run.rate[i], days, when))
            continue;  // a failed month takes nothing from p
        paid += payment;
        amounts.deduct(payment);
        run.open[kept++] = i;
    }
    run.open.resize(kept);
    if (leavesUnspent(run, paid))
        spendUnspentRecordedWithRules(run, paid, when);
    run.paidByMonth.push_back(paid);
    run.top = topOfOpen(run);
}

void settleRecorded(MethodRun &run, double pool, const SimulatedMonth &when)
{
    switch (run.ruled.rule) {
    case InterestRule::Monthly: settleRecordedAs<InterestRule::Monthly>(run, pool, when); return;
    case InterestRule::LendersMonthly: settleRecordedAs<InterestRule::LendersMonthly>(run, pool, when); return;
    case InterestRule::LendersDaily: settleRecordedAs<InterestRule::LendersDaily>(run, pool, when); return;
    case InterestRule::Daily: break;  // settled in the batch (settleRuledPayments)
    }
}

// Daily, second half: the charged months recorded with their deferred
// interest, or when one of them is not a finite number the whole
// month again debt by debt, which reports the fault.
void recordSettled(MethodRun &run, double pool, const MonthBatch &batch, const SimulatedMonth &when)
{
    RuledRunState &r = run.ruled;
    const bool finite = chargedFinite(run, batch);
    if (finite) {
        run.log.reserve(static_cast<std::uint32_t>(run.end - run.first));
        for (std::size_t j = run.first; j < run.end; ++j) {
            const std::size_t i = batch.index[j];
            const double interest = r.chargeMonth[i] == r.month ? batch.interest[j] + r.charge[i] : batch.interest[j];
            const double balance = batch.newBalance[j];
            run.currentBalance[i] = balance;
            run.recordMonth(i, {batch.payment[j], interest, balance});
            if (balance <= 0)
                run.extraShare[i] = 0;
        }
        run.top = topOfOpen(run);
        return;
    }
    const RunArrays a(run);
    ExtraAmounts amounts{a, pool};
    const int days = daysInMonth(when.month, when.year);
    double paid = 0;
    for (std::size_t i = 0; i < run.planIndex.size(); ++i) {
        const double x = ruledAmountFor(run, amounts, i);
        if (run.faulted[i])
            continue;
        run.lastPayment[i] = 0;
        if (run.currentBalance[i] <= 0)
            continue;
        const double payment = paymentOf(run.basePayment[i] + x, r.owed[i].owed);
        if (recordRuledMonth(run, i, r.month, r.opening[i], r.owed[i], payment, run.rate[i], days, when)) {
            amounts.deduct(payment);
            paid += payment;
        }
    }
    if (leavesUnspent(run, paid))
        spendUnspentRecordedWithRules(run, paid, when);
    run.paidByMonth.back() = paid;
    run.reopenAll();
    run.top = topOfOpen(run);
}

}  // namespace

bool recordRuledMonth(MethodRun &run, std::size_t i, int month, double opening, const OwedAtPayment &at, double payment,
                      double rate, int days, const SimulatedMonth &when)
{
    run.log.reserve(1);
    switch (run.ruled.rule) {
    case InterestRule::Monthly:
        return recordAs<InterestRule::Monthly>(run, i, month, opening, at, payment, rate, days, when);
    case InterestRule::Daily:
        return recordAs<InterestRule::Daily>(run, i, month, opening, at, payment, rate, days, when);
    case InterestRule::LendersMonthly:
        return recordAs<InterestRule::LendersMonthly>(run, i, month, opening, at, payment, rate, days, when);
    case InterestRule::LendersDaily:
        return recordAs<InterestRule::LendersDaily>(run, i, month, opening, at, payment, rate, days, when);
    }
    return false;
}

// The target's last month is plan month `logged months` (every debt's months
// run from the plan's first): it is charged again at its own rate, from what
// it opened with, its deferred interest included. Under the plain daily rule
// it is charged over the days of the month now simulated, as on the plain
// path; under lenders' daily interest, whose payoff amount rests on the
// month's own days and due day, over its own days. Then the current month is
// opened again from the new balance.
void redoMonthWithRules(MethodRun &run, std::size_t t, double x, const SimulatedMonth &when)
{
    RuledRunState &r = run.ruled;
    const int month = run.logged[t].months;
    const double before = run.balanceBeforeLast(t);
    const double opening = r.chargeMonth[t] == month ? before + r.charge[t] : before;
    run.dropLastMonth(t);
    run.currentBalance[t] = opening;
    run.lastPayment[t] = 0;
    const int daysNow = daysInMonth(when.month, when.year);
    const PlanMonth redone = planMonthAt(r.rules->start(), month);
    const int days = r.rule == InterestRule::LendersDaily ? daysInMonth(redone.month, redone.year) : daysNow;
    if (opening > 0) {
        const double rate = rateInMonth(month, r.introLast[t], r.introRate[t], r.regularRate[t]);
        const OwedAtPayment at = owedAtPayment(r.rule, opening, rate, payDayIn(r.payDay[t], days));
        recordRuledMonth(run, t, month, opening, at, paymentOf(run.basePayment[t] + x, at.owed), rate, days, when);
    }
    if (r.rule == InterestRule::Daily)
        r.redone = static_cast<int>(t);
    openMonth(run, t, daysNow);
}

void settleRunsWithRules(MethodRun *const *runs, std::size_t count, const SimulatedMonth &when, MonthBatch &batch)
{
    if (count == 0)
        return;
    const InterestRule rule = runs[0]->ruled.rule;  // the plan's, the same for every run
    const int days = daysInMonth(when.month, when.year);
    for (std::size_t k = 0; k < count; ++k)
        readMonthEvents(*runs[k], when);
    openRunMonths(runs, count, days, batch);
    for (std::size_t k = 0; k < count; ++k) {
        MethodRun &run = *runs[k];
        run.pool = run.baseSum - run.planned + run.extra;
        if (isEvenSplit(run)) {
            splitPool(run, run.pool);
            spreadOneTime(run);
        } else {
            targetStep(run, run.pool, when);
            if (chargeDeferred(run, when)) {
                run.planned = plannedOfOpen(run);
                run.pool = run.baseSum - run.planned + run.extra;
            }
        }
        if (rule == InterestRule::Daily || rule == InterestRule::LendersDaily)
            settleRuledPayments(run, run.pool, when, batch);
        else
            settleRecorded(run, run.pool, when);
    }
    if (rule == InterestRule::Daily)
        batch.chargeDaily(days);
    else if (rule == InterestRule::LendersDaily)
        batch.accrueAfterPayDay(days);
}

void recordRunsWithRules(MethodRun *const *runs, std::size_t count, const SimulatedMonth &when, const MonthBatch &batch)
{
    for (std::size_t k = 0; k < count; ++k)
        if (runs[k]->ruled.rule == InterestRule::Daily || runs[k]->ruled.rule == InterestRule::LendersDaily)
            recordSettled(*runs[k], runs[k]->pool, batch, when);
}
