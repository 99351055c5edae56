// The per-debt month rules of the engine's runs (MethodRun, MinimumRun,
// MonthBatch), one rule each, evaluated in one order: every formula keeps the
// order of the written rule (for example (r * (balance - payment)) / 1200,
// never a precomputed reciprocal), because a reordered sum can move the last
// cent.
//
// The first part holds the rules of every plan; the second the lender's terms
// (fee, introductory rate, installments), "Interest as lenders charge it" and
// the month's extra money under a plan's changes, which only plans that hold
// them run through (PlanRules).
#pragma once

#include <cmath>

#include "core/engine/Debt.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/PlanMonth.h"
#include "core/text/Formats.h"

// The two consolidation methods pay the consolidation payment at the
// consolidation rate (see isConsolidation).
inline double basePaymentOf(const Debt &d, PayoffMethod m)
{
    return isConsolidation(m) ? d.consolidationPayment : d.minPayment;
}

inline double methodAprOf(const Debt &d, PayoffMethod m) { return isConsolidation(m) ? d.consolidationApr : d.apr; }

// What a debt is due in a month before any money from the pool. `due` is the
// base payment (plus the debt's extra share under the even split).
inline double plannedFrom(double currentBalance, double due)
{
    if (currentBalance <= 0)
        return 0;
    return due > currentBalance ? currentBalance : due;
}

// The payment of a month: `due` capped at what is owed.
inline double paymentOf(double due, double currentBalance) { return due > currentBalance ? currentBalance : due; }

// Monthly interest is charged on what is left after the payment.
inline double monthlyInterest(double balance, double payment, double rate) { return rate * (balance - payment) / 1200; }

// One day's interest on `balance`, daily interest: the one formula every
// daily month uses (dailyMonth here, MonthBatch across many debts).
inline double dayInterest(double balance, double rate) { return rate * balance / 36500; }

// Daily interest: what is left below this after a month is dropped.
inline constexpr double kDailyDropBelow = 1.00;

// The balance at the end of a daily month, what is below kDailyDropBelow
// dropped.
inline double afterDailyDrop(double balance) { return balance < kDailyDropBelow ? 0 : balance; }

// One month of daily compounding on `balance` with `payment` made on day 1:
// the first day's interest is charged on the balance before the payment.
// Returns the new balance (before the drop of what is below 1.00) and sets
// `interest` to the month's interest.
inline double dailyMonth(double balance, double payment, double rate, int days, double &interest)
{
    double i = dayInterest(balance, rate);
    double b = balance + i - payment;
    interest = i;
    for (int day = 2; day <= days; ++day) {
        i = dayInterest(b, rate);
        b = b + i;
        interest = interest + i;
    }
    return b;
}

// The least payment "Minimum payments only" asks.
inline constexpr double kMinimumFloor = 15.00;

// "Minimum payments only": what a card is asked to pay, the minimum payment's
// share of the balance, at least the floor.
inline double cardMinimumDue(double balance, double share)
{
    double due = balance * share;
    if (due < kMinimumFloor)
        due = kMinimumFloor;
    return due;
}

// The month's payment of a card under "Minimum payments only": its due, at
// most the balance.
inline double minimumPaymentOf(double balance, double share)
{
    return paymentOf(cardMinimumDue(balance, share), balance);
}

// The balance at the end of a month in which `payment` is made, and that
// month's interest: monthly, or daily over the days of (month, year) with
// what is left below 1.00 dropped.
inline double chargeMonth(double balance, double payment, double rate, bool daily, int month, int year,
                          double &interest)
{
    if (!daily) {
        interest = monthlyInterest(balance, payment, rate);
        return balance - payment + interest;
    }
    return afterDailyDrop(dailyMonth(balance, payment, rate, daysInMonth(month, year), interest));
}

// A month whose figures are not all finite numbers is an arithmetic fault.
inline bool allFinite(double payment, double interest, double balance)
{
    return std::isfinite(payment) && std::isfinite(interest) && std::isfinite(balance);
}

// ---------------------------------------------------------------------------
// Lender's terms, lenders' interest and the plan's changes.

// The balance a debt starts the plan with: its balance and its one-time fee,
// a percentage of the balance added in the first month (3 % on 5,000 starts
// it at 5,150). The fee is owed, not interest: it is in what the debt's
// payments pay, not in its interest. Every method charges it.
inline double startBalanceOf(const Debt &d)
{
    if (d.terms.feePercent == 0)
        return d.balance;
    return d.balance + d.balance * d.terms.feePercent / 100;
}

// The plan month (1 = the plan's first) of calendar month `m`, counted in 64
// bits and held to 0 .. kFarPlanMonth: every month before the plan is 0 and
// every month beyond any run's end kFarPlanMonth, so that a year no calendar
// has (a hand-made file) cannot overflow the count.
inline constexpr int kFarPlanMonth = 1000000;
inline int planMonthWithin(PlanMonth start, PlanMonth m)
{
    const long long months = (static_cast<long long>(m.year) - start.year) * 12 + (m.month - start.month) + 1;
    return months < 0 ? 0 : months > kFarPlanMonth ? kFarPlanMonth : static_cast<int>(months);
}

// The last plan month (1 = the plan's first) of a debt's introductory rate
// under method m, or 0 when none applies: no introductory rate, one that ended
// before the plan starts, or a consolidation method. The introductory rate
// replaces the debt's own APR; the two consolidation methods charge the
// consolidation APR, which it does not touch, so they ignore it and its
// deferred interest.
inline int introLastMonthOf(const Debt &d, PayoffMethod m, PlanMonth start)
{
    if (!d.terms.hasIntro || isConsolidation(m))
        return 0;
    return planMonthWithin(start, d.terms.intro.lastMonth);
}

// The APR of plan month `month` of a debt whose introductory rate `introApr`
// lasts through `introLast` (0: none) and is followed by `apr`.
inline double rateInMonth(int month, int introLast, double introApr, double apr)
{
    return month <= introLast ? introApr : apr;
}

// Whether the debt's introductory rate under method m charges deferred
// interest (see regularInterestOfMonth).
inline bool defersInterest(const Debt &d, PayoffMethod m, PlanMonth start)
{
    return d.terms.intro.deferredInterest && introLastMonthOf(d, m, start) > 0;
}

// How a month's interest meets its payment (InterestRule).
enum class InterestRule {
    // The plain rules: monthly, the interest charged on what the payment
    // leaves; daily, the payment on the first day (see chargeMonth).
    Monthly,
    Daily,
    // "Interest as lenders charge it": monthly, the month's interest on the
    // balance the month opens with and the payment at its end (a loan
    // statement's amortization); daily, interest accrued day by day, the
    // payment on the debt's due day. Both pay off exactly what is owed: no
    // remainder is dropped.
    LendersMonthly,
    LendersDaily,
};

inline InterestRule interestRuleOf(bool daily, bool lenders)
{
    if (lenders)
        return daily ? InterestRule::LendersDaily : InterestRule::LendersMonthly;
    return daily ? InterestRule::Daily : InterestRule::Monthly;
}

// The day of the month the payment is made under lenders' daily interest:
// the debt's due day, on the last day in a shorter month (a due day of 31 in
// April is April 30), and never before the first.
inline int payDayIn(int payDay, int days)
{
    if (payDay < 1)
        return 1;
    return payDay > days ? days : payDay;
}

// What a debt owes at the moment its payment is made (OwedAtPayment) and the
// interest charged before it: the most a month's payment can be.
struct OwedAtPayment {
    double owed = 0;
    double interestBefore = 0;
};

// The month opening with `opening`, at `rate`; `payDay` as payDayIn gives it.
// Under the plain rules the payment comes first, so the debt owes what the
// month opens with (daily, the first day's interest on it stays and is
// dropped below 1.00).
inline OwedAtPayment owedAtPayment(InterestRule rule, double opening, double rate, int payDay)
{
    switch (rule) {
    case InterestRule::Monthly:
    case InterestRule::Daily: return {opening, 0};
    case InterestRule::LendersMonthly: {
        const double interest = rate * opening / 1200;
        return {opening + interest, interest};
    }
    case InterestRule::LendersDaily: {
        double b = opening;
        double interest = 0;
        for (int day = 1; day <= payDay; ++day) {
            const double i = dayInterest(b, rate);
            b = b + i;
            interest = interest + i;
        }
        return {b, interest};
    }
    }
    return {opening, 0};
}

// The balance at the end of a month that opened with `opening`, owed `at` at
// its payment and was paid `payment` (at most at.owed), and the month's
// interest. The plain rules are chargeMonth's, step for step.
inline double settleMonth(InterestRule rule, double opening, const OwedAtPayment &at, double payment, double rate,
                          int days, int payDay, double &interest)
{
    switch (rule) {
    case InterestRule::Monthly: interest = monthlyInterest(opening, payment, rate); return opening - payment + interest;
    case InterestRule::Daily: return afterDailyDrop(dailyMonth(opening, payment, rate, days, interest));
    case InterestRule::LendersMonthly: interest = at.interestBefore; return at.owed - payment;
    case InterestRule::LendersDaily: {
        double b = at.owed - payment;
        double sum = at.interestBefore;
        for (int day = payDay + 1; day <= days; ++day) {
            const double i = dayInterest(b, rate);
            b = b + i;
            sum = sum + i;
        }
        interest = sum;
        return b;
    }
    }
    interest = 0;
    return opening;
}

// Deferred interest: the interest the debt's regular APR `apr` would have
// charged in one month of its introductory rate `introApr`, on the balances
// that month actually had: the balance each day's (or the month's) interest
// was charged on, under the plan's rule. Summed over the introductory months,
// it is added to the balance in the month after them when the debt is not
// paid off by then (the store cards' "no interest if paid in full").
inline double regularInterestOfMonth(InterestRule rule, double opening, double payment, double introApr, double apr,
                                     int days, int payDay)
{
    switch (rule) {
    case InterestRule::Monthly: return monthlyInterest(opening, payment, apr);
    case InterestRule::LendersMonthly: return apr * opening / 1200;
    case InterestRule::Daily: {
        double regular = dayInterest(opening, apr);
        double b = opening + dayInterest(opening, introApr) - payment;
        for (int day = 2; day <= days; ++day) {
            regular = regular + dayInterest(b, apr);
            b = b + dayInterest(b, introApr);
        }
        return regular;
    }
    case InterestRule::LendersDaily: {
        double regular = 0;
        double b = opening;
        for (int day = 1; day <= days; ++day) {
            regular = regular + dayInterest(b, apr);
            b = b + dayInterest(b, introApr);
            if (day == payDay)
                b = b - payment;
        }
        return regular;
    }
    }
    return 0;
}

// "Minimum payments only": what a debt is asked to pay before the cap at what
// it owes. A card pays its minimum payment's share of the balance, at least
// the floor (minimumPaymentOf); an installment its minimum payment, the fixed
// installment, every month until it is paid off (no floor: the lender sets the
// installment).
inline double minimumDueOf(bool installment, double balance, double share, double minPayment)
{
    return installment ? minPayment : cardMinimumDue(balance, share);
}

// A month's extra money: the extra payment in force and the month's one-time
// payments. A negative sum (a one-time payment below the extra) pays nothing
// beyond the base payments.
inline double monthExtraOf(double extraInForce, double oneTime)
{
    const double extra = extraInForce + oneTime;
    return extra > 0 ? extra : 0;
}

// What a debt is due in a month before any money from the pool, when it owes
// `owed` at its payment: `due`, at most what it owes (plannedFrom, with the
// lenders' interest of the month).
inline double plannedFrom(double currentBalance, double owed, double due)
{
    if (currentBalance <= 0)
        return 0;
    return due > owed ? owed : due;
}
