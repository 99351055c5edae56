// How one debt fares under one method (DebtOutcome): the plan month it is
// paid off in and the interest it is charged, for the creditors list's
// columns. PlanResults::debtOutcomes gives them for every debt.
#pragma once

struct DebtOutcome {
    // The run left the debt owing (it stopped at kMonthLimit, or a month of
    // the debt could not be computed).
    static constexpr int kNotPaidOff = -1;

    // The plan month (1 = the plan's first) of the debt's last payment: its
    // month count from the plan's start (planMonthAt gives its calendar
    // month); 0 for a debt that owes nothing when the plan starts; or
    // kNotPaidOff.
    int paidOffMonth = 0;
    double interest = 0;  // all its months' interest, summed month by month

    bool paidOff() const { return paidOffMonth != kNotPaidOff; }
    friend bool operator==(const DebtOutcome &, const DebtOutcome &) = default;
};
