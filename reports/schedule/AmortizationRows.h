// The rows of the amortization schedule: the minimum payments ("Your Plan")
// on the left beside one chosen payoff method on the right, month by month
// from the plan's start, until both sides are paid off. Plain data and one
// function, so the figures can be checked without painting.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class NumberText;

// One month of one debt's schedule.
struct MonthFigures {
    double payment = 0;
    double interest = 0;
    double balance = 0;  // left at the end of the month
};

// One debt's months under the two plans compared; entry k is the k-th month
// from the start month.
struct DebtMonths {
    std::vector<MonthFigures> yourPlan;
    std::vector<MonthFigures> chosenPlan;
};

struct AmortizationInput {
    int startMonth = 1;  // 1 to 12
    int startYear = 2000;
    QString creditorName;           // the one debt reported; empty for all debts
    QString methodName;             // the chosen plan's method
    std::vector<DebtMonths> debts;  // the debts summed, in list order
    // False when that side's run stopped at the month limit with money owed:
    // its rows end without the end marker and its totals are words.
    bool yourPlanPaidOff = true;
    bool chosenPlanPaidOff = true;
    int monthLimit = 6000;
};

// The four cells of one side of a row: empty texts where the side has ended.
// `shown` and `figures` are the numbers behind the texts, for exports that
// write what the report shows.
struct AmortizationCells {
    QString balance;  // at the start of the month
    QString payment;
    QString interest;   // the month's interest in dollars (the "Interest" column)
    QString remaining;  // after the month

    bool shown = false;    // false where the side has ended ("***" or empty)
    MonthFigures figures;  // the month's sums; balance is the remaining balance
    double startBalance = 0;
};

struct AmortizationRow {
    QString month;  // "January" .. "December", in the language of the texts
    QString year;
    int monthNumber = 1;  // 1 to 12
    int yearNumber = 2000;
    AmortizationCells yourPlan;
    AmortizationCells chosenPlan;
};

struct AmortizationTotals {
    double payment = 0;
    double interest = 0;
    QString paymentText;  // "#.##": no dollar sign, no thousands separators, empty for 0
    QString interestText;
    // A side that was not paid off has no totals; the report prints
    // `unfinishedText` in their place ("Not paid off within 500 years:" and
    // "no totals.").
    bool paidOff = true;
    QStringList unfinishedText;
};

struct AmortizationSchedule {
    QString title;          // "Amortization schedule"
    QString creditorLabel;  // "Credit Payoff Schedule for", or empty for all debts
    QString creditorName;
    QString chosenHeading;  // the method's name and " Plan", in the language of the texts
    QString csvChosenSide;  // the same in English, as the CSV's column names have it
    std::vector<AmortizationRow> rows;
    AmortizationTotals yourPlan;
    AmortizationTotals chosenPlan;
};

// Rows until the first month in which both sides' remaining balances are
// zero. A side whose balance at the start of a month is zero shows "***"
// once and then empty cells, and adds nothing to its totals.
AmortizationSchedule buildAmortizationSchedule(const AmortizationInput &input, const NumberText &numbers);
