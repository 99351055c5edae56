// The per-debt month rules of the engine's runs (MethodRun, MinimumRun,
// MonthBatch), one rule each, evaluated in one order: every formula keeps the
// order of the written rule (for example (r * (balance - payment)) / 1200,
// never a precomputed reciprocal), because a reordered sum can move the last
// cent.
#pragma once

#include <cmath>

#include "core/engine/Debt.h"
#include "core/engine/MethodCatalogue.h"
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
