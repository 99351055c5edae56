// A debt's lender terms and a plan's changes, worked out by hand: lenders'
// interest (the car loans' amortization, the payment on the due day),
// introductory rates with and without deferred interest, installments under
// "Minimum payments only", the one-time fee, one-time payments and changes of
// the extra payment, what the what-if solver solves on top of them, and each
// debt's outcome.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/engine/WhatIfSolver.h"
#include "tests/engine/EngineTestUtil.h"

namespace {

using enum PayoffMethod;

constexpr PlanMonth kJanuary2027{2027, 1};

class TermsAndChangesTest : public PlanTest {
protected:
    // Adds a debt whose consolidation payment and rate equal the current ones.
    void addWith(const std::string &name, double balance, double minPayment, double apr, const DebtTerms &terms,
                 int payDay = 1, int order = 1)
    {
        plan.addDebt({name, balance, minPayment, minPayment, apr, apr, order, payDay, terms});
    }
    // Method m alone from January 2027 with `inputs` adjusted by `change`.
    template<typename Change> void runFrom2027(PayoffMethod m, double extra, Change change)
    {
        PlanInputs inputs = planInputs(1, 2027, 0, extra);
        change(inputs);
        runWith(m, inputs);
    }
    void runFrom2027(PayoffMethod m, double extra = 0)
    {
        runFrom2027(m, extra, [](PlanInputs &) {});
    }
    double interestOf(const std::string &name, PayoffMethod m)
    {
        double sum = 0;
        for (const ScheduleEntry &e : scheduleOf(name, m))
            sum += e.interest;
        return sum;
    }
};

DebtTerms installment()
{
    DebtTerms terms;
    terms.kind = DebtKind::Installment;
    return terms;
}

DebtTerms introThrough(double apr, PlanMonth last, bool deferred = false)
{
    DebtTerms terms;
    terms.hasIntro = true;
    terms.intro = {apr, last, deferred};
    return terms;
}

const auto kLendersInterest = [](PlanInputs &in) { in.lendersInterest = true; };

// The loans' own statements: interest on the month's opening balance, the
// payment at the month's end. A spreadsheet's amortization table of the same
// loans (PMT's payment, rounded to the cent) ends in 60 payments with these
// totals of interest, the last payment a few cents short of the others.
struct CarLoan {
    const char *label;
    double balance, apr, payment;
    double interest;  // the amortization table's, to the cent
};

void PrintTo(const CarLoan &loan, std::ostream *os) { *os << loan.label; }

class CarLoanTest : public TermsAndChangesTest, public ::testing::WithParamInterface<CarLoan> {};

TEST_P(CarLoanTest, EndsInSixtyPaymentsWithLendersInterest)
{
    const CarLoan &loan = GetParam();
    addWith("Car", loan.balance, loan.payment, loan.apr, installment());
    // The table by hand: each month's interest on what the month opens with.
    double b = loan.balance;
    double tableInterest = 0;
    int tableMonths = 0;
    while (b > 0) {
        const double interest = b * loan.apr / 1200;
        tableInterest += interest;
        b = b + interest - std::min(loan.payment, b + interest);
        ++tableMonths;
    }
    EXPECT_EQ(tableMonths, 60);
    EXPECT_NEAR(tableInterest, loan.interest, 0.01);
    for (const PayoffMethod m : {HighestRateFirst, MinimumOnly}) {
        runFrom2027(m, 0, kLendersInterest);
        const PaymentSchedule &s = scheduleOf("Car", m);
        ASSERT_EQ(s.size(), 60u) << m;
        EXPECT_NEAR(interestOf("Car", m), tableInterest, 1e-6) << m;
        EXPECT_NEAR(s[0].interest, loan.balance * loan.apr / 1200, 1e-9) << m;
        EXPECT_EQ(s[0].payment, loan.payment) << m;
        EXPECT_LT(s.back().payment, loan.payment) << m;
        EXPECT_GT(s.back().payment, loan.payment - 1) << m;
        EXPECT_EQ(s.back().balance, 0) << m;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Loans, CarLoanTest,
                         ::testing::Values(CarLoan{"car_30000", 30000, 7.5, 601.14, 6068.29},
                                           CarLoan{"car_25000", 25000, 5.5, 477.53, 3651.73}),
                         [](const auto &info) { return std::string(info.param.label); });
// clang-format on

// Without lenders' interest every month's interest is charged after the
// payment, as it always was: the same loan shows less interest and a short
// last payment.
TEST_F(TermsAndChangesTest, WithoutLendersInterestTheCarLoanKeepsThePlainRule)
{
    addWith("Car", 30000, 601.14, 7.5, installment());
    runFrom2027(HighestRateFirst);
    const PaymentSchedule &s = scheduleOf("Car", HighestRateFirst);
    ASSERT_EQ(s.size(), 60u);
    EXPECT_NEAR(interestOf("Car", HighestRateFirst), 5797.49, kCent);
    EXPECT_NEAR(s.back().payment, 330.23, kCent);
}

// Daily, the payment is made on the due day: 1000 at 36.5 % (0.1 % a day)
// due on the 10th of April accrues 10 days on 1000, is paid 100 and accrues
// the other 20 days on what is left. A due day past the month's end is its
// last day.
TEST_F(TermsAndChangesTest, LendersDailyInterestPaysOnTheDueDay)
{
    for (const int payDay : {10, 31}) {
        plan.clearDebts();
        addWith("Card", 1000, 100, 36.5, {}, payDay);
        runFrom2027(HighestRateFirst, 0, [](PlanInputs &in) {
            in.startMonth = 4;
            in.dailyInterest = true;
            in.lendersInterest = true;
        });
        const int day = std::min(payDay, 30);
        const double owed = 1000 * std::pow(1.001, day);
        const double left = (owed - 100) * std::pow(1.001, 30 - day);
        const ScheduleEntry &april = scheduleOf("Card", HighestRateFirst)[0];
        EXPECT_NEAR(april.payment, 100, 1e-12) << payDay;
        EXPECT_NEAR(april.balance, left, 1e-9) << payDay;
        EXPECT_NEAR(april.interest, left - (1000 - 100), 1e-9) << payDay;
    }
}

// 2,400 at 0 % through December 2027, then 19.99 %, paying 200: paid off in
// month 12 without interest, also as an installment paying only its minimum.
TEST_F(TermsAndChangesTest, AnIntroductoryRatePaidOffInTimeChargesNoInterest)
{
    addWith("Store card", 2400, 200, 19.99, [] {
        DebtTerms terms = introThrough(0, {2027, 12});
        terms.kind = DebtKind::Installment;
        return terms;
    }());
    for (const PayoffMethod m : {HighestRateFirst, MinimumOnly}) {
        runFrom2027(m);
        ASSERT_EQ(scheduleOf("Store card", m).size(), 12u) << m;
        EXPECT_EQ(interestOf("Store card", m), 0) << m;
    }
}

// Paying 150, 600 are left after the introductory year; from month 13 the
// debt's APR applies. With deferred interest, month 13 is also charged what
// 19.99 % would have charged in months 1 to 12 on the balances they had:
// 19.99 / 1200 x (2250 + 2100 + ... + 600) = 284.8575.
TEST_F(TermsAndChangesTest, DeferredInterestIsAddedInTheMonthAfterTheIntroductoryRate)
{
    for (const bool deferred : {false, true}) {
        plan.clearDebts();
        addWith("Store card", 2400, 150, 19.99, introThrough(0, {2027, 12}, deferred));
        runFrom2027(HighestRateFirst);
        const PaymentSchedule &s = scheduleOf("Store card", HighestRateFirst);
        double regular = 0;
        for (std::size_t k = 0; k < 12; ++k) {
            EXPECT_EQ(s[k].interest, 0) << k;
            regular += 19.99 * s[k].balance / 1200;  // monthly: on what the payment left
        }
        ASSERT_NEAR(s[11].balance, 600, 1e-9);
        const double back = deferred ? regular : 0;
        EXPECT_NEAR(back, deferred ? 284.8575 : 0, 1e-9);
        const double own = 19.99 * (600 + back - 150) / 1200;
        EXPECT_NEAR(s[12].interest - own, back, 1e-9) << deferred;
        EXPECT_NEAR(s[12].balance, 600 + back - 150 + own, 1e-9) << deferred;
    }
}

// Paid off within the introductory year, nothing is deferred.
TEST_F(TermsAndChangesTest, DeferredInterestIsDroppedWhenPaidOffInTime)
{
    addWith("Store card", 2400, 200, 19.99, introThrough(0, {2027, 12}, true));
    runFrom2027(HighestRateFirst);
    EXPECT_EQ(scheduleOf("Store card", HighestRateFirst).size(), 12u);
    EXPECT_EQ(interestOf("Store card", HighestRateFirst), 0);
}

// The regular rate's interest of one introductory month at 0 %, by the
// plan's interest rule: 1000 at 36.5 % paying 100 in January (31 days), due
// on the 10th. Monthly, on what the payment left (36.5 x 900 / 1200) or on
// the opening balance (36.5 x 1000 / 1200); daily, 0.1 % of each day's
// balance: day 1 on 1000 and 30 days on 900, or 10 days on 1000 and 21 on 900.
struct DeferredMonth {
    const char *label;
    bool daily, lenders;
    double back;
};

void PrintTo(const DeferredMonth &month, std::ostream *os) { *os << month.label; }

class DeferredMonthTest : public TermsAndChangesTest, public ::testing::WithParamInterface<DeferredMonth> {};

TEST_P(DeferredMonthTest, ChargesTheRegularRateOnTheBalancesOfTheMonth)
{
    const DeferredMonth &c = GetParam();
    addWith("Card", 1000, 100, 36.5, introThrough(0, kJanuary2027, true), 10);
    runFrom2027(HighestRateFirst, 0, [&c](PlanInputs &in) {
        in.dailyInterest = c.daily;
        in.lendersInterest = c.lenders;
    });
    const PaymentSchedule &s = scheduleOf("Card", HighestRateFirst);
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[0].interest, 0);
    EXPECT_NEAR(s[0].balance, 900, 1e-9);
    // February's own interest on 900 plus the charge, by the same rule.
    const double opening = 900 + c.back;
    double own;
    if (!c.daily)
        own = c.lenders ? 36.5 * opening / 1200 : 36.5 * (opening - 100) / 1200;
    else if (!c.lenders)
        own = (opening * 1.001 - 100) * std::pow(1.001, 27) - (opening - 100);
    else
        own = (opening * std::pow(1.001, 10) - 100) * std::pow(1.001, 18) - (opening - 100);
    EXPECT_NEAR(s[1].interest - own, c.back, 1e-9);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, DeferredMonthTest,
                         ::testing::Values(DeferredMonth{"monthly", false, false, 27.375},
                                           DeferredMonth{"lenders_monthly", false, true, 36.5 * 1000 / 1200},
                                           DeferredMonth{"daily", true, false, 0.001 * (1000 + 30 * 900)},
                                           DeferredMonth{"lenders_daily", true, true, 0.001 * (10 * 1000 + 21 * 900)}),
                         [](const auto &info) { return std::string(info.param.label); });
// clang-format on

// Months of years no calendar has (a hand-made file): an introductory rate
// that ends in such a year lasts the whole plan, a one-time payment or a
// change of the extra from such a year before counts as long past.
TEST_F(TermsAndChangesTest, MonthsFarFromThePlanCountAsBeforeOrBeyondIt)
{
    addWith("Card", 1200, 100, 12, introThrough(0, {2000000000, 12}));
    runFrom2027(HighestRateFirst, 0, [](PlanInputs &in) {
        in.changes.oneTimePayments.push_back({{-2000000000, 1}, 500});
        in.changes.extraChanges.push_back({{-2000000000, 1}, 100});
        in.changes.oneTimePayments.push_back({{2000000000, 1}, 500});
    });
    const PaymentSchedule &s = scheduleOf("Card", HighestRateFirst);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0].payment, 200);
    EXPECT_EQ(interestOf("Card", HighestRateFirst), 0);
}

// The introductory rate replaces the debt's own APR: the consolidation
// methods, which charge the consolidation APR, keep it from the first month.
TEST_F(TermsAndChangesTest, ConsolidationMethodsKeepTheConsolidationRate)
{
    plan.addDebt({"Card", 2400, 150, 150, 19.99, 9, 1, 1, introThrough(0, {2027, 12}, true)});
    runFrom2027(ConsolidationSmallestPaymentFirst);
    EXPECT_NEAR(scheduleOf("Card", ConsolidationSmallestPaymentFirst)[0].interest, 9 * 2250.0 / 1200, 1e-9);
}

// An installment pays its minimum payment every month to the end; a card's
// minimum shrinks with its balance.
TEST_F(TermsAndChangesTest, AnInstallmentPaysItsFixedPaymentUnderMinimumPaymentsOnly)
{
    addWith("Loan", 5000, 250, 9, installment());
    add("Card", 5000, 250, 9);
    runFrom2027(MinimumOnly);
    const PaymentSchedule &loan = scheduleOf("Loan", MinimumOnly);
    for (std::size_t k = 0; k + 1 < loan.size(); ++k)
        EXPECT_EQ(loan[k].payment, 250) << k;
    EXPECT_LE(loan.back().payment, 250);
    EXPECT_EQ(loan.back().balance, 0);
    EXPECT_EQ(loan.size(), 22u);
    EXPECT_LT(scheduleOf("Card", MinimumOnly)[1].payment, 250);
}

// A home-equity loan of 245,000 at 7.25 % with an installment of 1,650.75:
// as a card its shrinking minimum barely beats the interest and it does not
// end within 500 years; as an installment it ends when its schedule does, and
// the savings plans resting on it are finite.
TEST_F(TermsAndChangesTest, TheHomeEquityInstallmentEndsUnderMinimumPaymentsOnly)
{
    int months = 0;
    for (double b = 245000; b > 0; ++months)
        b = b - std::min(1650.75, b) + 7.25 * (b - std::min(1650.75, b)) / 1200;
    EXPECT_EQ(months, 369);

    plan.addDebt({"Home equity", 245000, 1650.75, 1650.75, 7.25, 7.25, 1, 1});
    PlanInputs inputs = planInputs(1, 2027, 1, 200);
    recalculate(inputs);
    EXPECT_FALSE(results.neverPaidOff(MinimumOnly).empty());

    plan.editDebt(0, {"Home equity", 245000, 1650.75, 1650.75, 7.25, 7.25, 1, 1, installment()});
    recalculate(inputs);
    EXPECT_TRUE(results.allPaidOff());
    EXPECT_EQ(results.monthsToPayOff(MinimumOnly), months);
    const int faster = results.monthsToPayOff(HighestRateFirst);
    EXPECT_LT(faster, months);
    const double savings = results.savingsPlan(HighestRateFirst, 1);
    EXPECT_TRUE(std::isfinite(savings));
    // At least the 1,650.75 of each month saved, at most that grown at 1 % a
    // month over the whole term.
    EXPECT_GE(savings, 1650.75 * (months - faster));
    EXPECT_LE(savings, 1650.75 * (months - faster) * std::pow(1.01, months));
}

// A 3 % fee on 5,000 makes the first month open with 5,150 under every
// method; it is paid, but it is not interest.
TEST_F(TermsAndChangesTest, AFeeIsAddedToTheBalanceInTheFirstMonth)
{
    DebtTerms terms;
    terms.feePercent = 3;
    addWith("Transfer", 5000, 200, 0, terms);
    for (const PayoffMethod m : kAllMethods) {
        runFrom2027(m, 50);
        const PaymentSchedule &s = scheduleOf("Transfer", m);
        ASSERT_FALSE(s.empty()) << m;
        EXPECT_NEAR(s[0].balance + s[0].payment - s[0].interest, 5150, 1e-9) << m;
        EXPECT_EQ(ranSummary.totals.interest, 0) << m;
        EXPECT_NEAR(ranSummary.totals.paid, 5150, 1e-9) << m;
    }
}

// A (24 %) is the highest rate and the target: its payment is its minimum,
// the extra payment and in March 2027 the one-time 1,000; B pays its minimum.
TEST_F(TermsAndChangesTest, AOneTimePaymentReachesTheTargetInItsMonth)
{
    add("A", 2000, 50, 24);
    add("B", 3000, 60, 12, 2);
    runFrom2027(HighestRateFirst, 100, [](PlanInputs &in) { in.changes.oneTimePayments.push_back({{2027, 3}, 1000}); });
    const PaymentSchedule &a = scheduleOf("A", HighestRateFirst);
    const PaymentSchedule &b = scheduleOf("B", HighestRateFirst);
    EXPECT_EQ(a[0].payment, 150);
    EXPECT_EQ(a[1].payment, 150);
    EXPECT_EQ(a[2].payment, 1150);
    EXPECT_EQ(a[3].payment, 150);
    EXPECT_EQ(b[2].payment, 60);
}

// A negative one-time payment lowers that month's extra payment, never below
// the base payments; one-time payments of one month add up, and one dated
// before the plan's start counts nowhere.
TEST_F(TermsAndChangesTest, ANegativeOneTimePaymentLowersOnlyTheExtra)
{
    add("A", 2000, 50, 24);
    add("B", 3000, 60, 12, 2);
    // clang-format off
    const struct {
        std::vector<OneTimePayment> payments;
        double februaryOfA;
    } cases[] = {
        {{{{2027, 2}, -40}}, 110},
        {{{{2027, 2}, -500}}, 50},
        {{{{2027, 2}, -40}, {{2027, 2}, 300}}, 410},
        {{{{2026, 12}, 5000}}, 150},
    };
    // clang-format on
    for (const auto &c : cases) {
        runFrom2027(HighestRateFirst, 100, [&c](PlanInputs &in) { in.changes.oneTimePayments = c.payments; });
        EXPECT_EQ(scheduleOf("A", HighestRateFirst)[0].payment, 150);
        EXPECT_EQ(scheduleOf("A", HighestRateFirst)[1].payment, c.februaryOfA);
        EXPECT_EQ(scheduleOf("B", HighestRateFirst)[1].payment, 60);
        EXPECT_EQ(scheduleOf("A", HighestRateFirst)[2].payment, 150);
    }
}

// From April 2027 the extra payment is 300; a change dated before the start
// holds from the first month; of two changes in one month the later holds.
TEST_F(TermsAndChangesTest, AChangeOfTheExtraHoldsFromItsMonthOn)
{
    add("A", 20000, 50, 2);
    // clang-format off
    const struct {
        std::vector<ExtraChange> changes;
        double january, april;
    } cases[] = {
        {{{{2027, 4}, 300}}, 150, 350},
        {{{{2026, 11}, 250}}, 300, 300},
        {{{{2027, 4}, 300}, {{2027, 4}, 20}}, 150, 70},
        {{{{2026, 11}, 250}, {{2027, 4}, 0}}, 300, 50},
    };
    // clang-format on
    for (const auto &c : cases) {
        runFrom2027(HighestRateFirst, 100, [&c](PlanInputs &in) { in.changes.extraChanges = c.changes; });
        const PaymentSchedule &a = scheduleOf("A", HighestRateFirst);
        EXPECT_EQ(a[0].payment, c.january);
        EXPECT_EQ(a[2].payment, c.january);
        EXPECT_EQ(a[3].payment, c.april);
        EXPECT_EQ(a[20].payment, c.april);
    }
}

// "Minimum payments only" is the baseline without extra payment: the plan's
// changes play no part in it.
TEST_F(TermsAndChangesTest, MinimumPaymentsOnlyIgnoresThePlansChanges)
{
    add("A", 2000, 50, 24);
    runFrom2027(MinimumOnly);
    const PaymentSchedule plain = scheduleOf("A", MinimumOnly);
    runFrom2027(MinimumOnly, 100, [](PlanInputs &in) {
        in.changes.oneTimePayments.push_back({{2027, 3}, 1000});
        in.changes.extraChanges.push_back({{2027, 1}, 500});
    });
    const PaymentSchedule &changed = scheduleOf("A", MinimumOnly);
    ASSERT_EQ(changed.size(), plain.size());
    for (std::size_t k = 0; k < plain.size(); ++k)
        EXPECT_EQ(changed[k].payment, plain[k].payment) << k;
}

// The even split spreads a one-time payment over that month's unfinished
// debts, each at most what it still owes (what one cannot take goes to the
// others), and keeps its shares; a lower extra payment is taken from the
// shares, evenly.
TEST_F(TermsAndChangesTest, TheEvenSplitSpreadsOneTimePaymentsAndFollowsTheExtra)
{
    add("A", 5000, 50, 0);
    add("B", 5000, 50, 0, 2);
    add("C", 330, 30, 0, 3);
    runFrom2027(EvenSplit, 90, [](PlanInputs &in) {
        in.changes.oneTimePayments.push_back({{2027, 2}, 900});
        in.changes.extraChanges.push_back({{2027, 3}, 30});
    });
    const PaymentSchedule &a = scheduleOf("A", EvenSplit);
    const PaymentSchedule &b = scheduleOf("B", EvenSplit);
    const PaymentSchedule &c = scheduleOf("C", EvenSplit);
    // January: a share of 30 each. February: C, paying its 60, still owes
    // 210 of its 270 and takes them of the 900; A and B take 345 each.
    EXPECT_EQ(a[0].payment, 80);
    EXPECT_EQ(c[0].payment, 60);
    EXPECT_EQ(c[1].payment, 270);
    EXPECT_EQ(c[1].balance, 0);
    EXPECT_EQ(a[1].payment, 425);
    EXPECT_EQ(b[1].payment, 425);
    // March: the extra drops from 90 to 30, so A and B give up their shares
    // of 30; C's freed 30 and the 30 of extra are shared out again: the
    // month pays its budget of 130 + 30.
    EXPECT_EQ(a[2].payment, 80);
    EXPECT_EQ(b[2].payment, 80);
    EXPECT_EQ(a[3].payment, 80);
}

// The solver's answer takes the place of the plan's extra payment and every
// change of the extra keeps its difference to it: the answer's run pays it
// until April and 200 more from April on. One dollar less does not end in
// time.
TEST_F(TermsAndChangesTest, TheWhatIfSolverSolvesOnTopOfThePlansChanges)
{
    add("A", 6000, 100, 18);
    add("B", 4000, 80, 9, 2);
    PlanInputs inputs = planInputs(1, 2027, 0, 100);
    inputs.changes.extraChanges.push_back({{2027, 4}, 300});
    inputs.changes.oneTimePayments.push_back({{2027, 6}, 1000});
    plan.setInputs(inputs);
    const int answer = WhatIfSolver(plan).extraForTerm(HighestRateFirst, 1, 0);
    Simulation runs(plan);
    EXPECT_GT(answer, 100);
    EXPECT_LE(runs.run(HighestRateFirst, answer).months, 12);
    EXPECT_GT(runs.run(HighestRateFirst, answer - 1).months, 12);

    Plan moved = plan;
    PlanInputs shifted = inputs;
    shifted.extraPayment = answer;
    shifted.changes.extraChanges[0].extra = 300 + (answer - 100);
    moved.setInputs(shifted);
    const RunSummary own = Simulation(moved).run(HighestRateFirst, answer);
    const RunSummary solved = runs.run(HighestRateFirst, answer);
    EXPECT_EQ(solved.months, own.months);
    EXPECT_EQ(solved.totals.paid, own.totals.paid);
    EXPECT_EQ(solved.totals.interest, own.totals.interest);

    // A run at the plan's own extra payment is the plan's result.
    recalculate(inputs);
    const RunSummary atPlan = Simulation(results.plan()).run(HighestRateFirst, 100);
    EXPECT_EQ(atPlan.months, results.monthsToPayOff(HighestRateFirst));
    EXPECT_EQ(atPlan.totals.interest, results.totals(HighestRateFirst).interest);
}

// Each debt's payoff month and interest for a method: a debt with nothing
// owed at the start is done in month 0, one a run leaves owing is not paid
// off. (A pays its 100 and the 10 of the empty debt's minimum, which is in
// the budget: 10 months.) The calendar month of a month count: 58 months from January 2027 end
// in October 2031.
TEST_F(TermsAndChangesTest, DebtOutcomesGiveEachDebtsPayoffMonthAndInterest)
{
    add("A", 1000, 100, 12);
    add("Empty", 0, 10, 12, 2);
    add("Stuck", 100000, 5, 12, 3);
    recalculate(planInputs(1, 2027, 0, 0));
    const std::vector<DebtOutcome> &outcomes = results.debtOutcomes(HighestRateFirst);
    const Plan &shown = results.plan();
    const DebtOutcome &a = outcomes[static_cast<std::size_t>(shown.indexOfDebt("A"))];
    EXPECT_EQ(a.paidOffMonth, 10);
    EXPECT_EQ(static_cast<std::size_t>(a.paidOffMonth), resultScheduleOf("A", HighestRateFirst).size());
    double interest = 0;
    for (const ScheduleEntry &e : resultScheduleOf("A", HighestRateFirst))
        interest += e.interest;
    EXPECT_EQ(a.interest, interest);
    EXPECT_EQ(outcomes[static_cast<std::size_t>(shown.indexOfDebt("Empty"))].paidOffMonth, 0);
    EXPECT_FALSE(outcomes[static_cast<std::size_t>(shown.indexOfDebt("Stuck"))].paidOff());
    EXPECT_TRUE(results.debtOutcomes(static_cast<PayoffMethod>(99)).empty());

    EXPECT_EQ(planMonthAt(kJanuary2027, 58), (PlanMonth{2031, 10}));
    EXPECT_EQ(planMonthAt(kJanuary2027, 1), kJanuary2027);
    EXPECT_EQ(planMonthAt(kJanuary2027, 0), (PlanMonth{2026, 12}));
    EXPECT_EQ(planMonthNumber(kJanuary2027, planMonthAt(kJanuary2027, 58)), 58);
}

}  // namespace
