// The month-by-month simulation: the target step with its redo, the payment
// walk, the even split, the month limit and the payment-walk failures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/EngineTestUtil.h"

namespace {

using enum PayoffMethod;

class SimulationTest : public PlanTest {
protected:
    // What the last run of method m alone paid in its month k.
    double monthTotal(PayoffMethod m, std::size_t k)
    {
        EXPECT_EQ(ranMethod, m);
        double sum = 0;
        for (const PaymentSchedule &s : ranSchedules)
            if (s.size() > k)
                sum += s[k].payment;
        return sum;
    }
};

TEST_F(SimulationTest, LowestBalanceFirstRedoesTheMonthTheTargetWasPaidOff)
{
    add("A", 500, 50, 12);
    add("B", 2000, 100, 18, 2);
    run(LowestBalanceFirst, 100);
    const PaymentSchedule &a = scheduleOf("A", LowestBalanceFirst);
    const PaymentSchedule &b = scheduleOf("B", LowestBalanceFirst);
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), 11u);
    const double aLeft[] = {353.50, 205.53, 56.09};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(a[k].payment, 150, kCent) << k;
        EXPECT_NEAR(a[k].balance, aLeft[k], kCent) << k;
        EXPECT_NEAR(b[k].payment, 100, kCent) << k;
    }
    EXPECT_NEAR(a[3].payment, 56.09, kCent);
    EXPECT_NEAR(b[3].payment, 193.91, kCent);
    EXPECT_NEAR(b[3].balance, 1612.18, kCent);
    for (std::size_t k = 4; k + 1 < b.size(); ++k)
        EXPECT_NEAR(b[k].payment, 250, kCent) << k;
    EXPECT_EQ(b.back().balance, 0);
}

// The old target's leftover used to be the pool less its final payment. When
// the walk had already passed part of that money on to a debt that the same
// month paid off, the redo counted it again: here C's first month would pay
// 230 and the month 460 of a 430 budget.
TEST_F(SimulationTest, RedoNeverPaysMoreThanTheBudget)
{
    add("A", 200, 20, 20);
    add("B", 30, 10, 15, 2);
    add("C", 5000, 100, 10, 3);
    run(HighestRateFirst, 300);
    EXPECT_NEAR(scheduleOf("A", HighestRateFirst)[0].payment, 200, kCent);
    EXPECT_NEAR(scheduleOf("B", HighestRateFirst)[0].payment, 30, kCent);
    EXPECT_NEAR(scheduleOf("C", HighestRateFirst)[0].payment, 200, kCent);
    EXPECT_NEAR(scheduleOf("C", HighestRateFirst)[0].balance, 4840, kCent);
    EXPECT_NEAR(monthTotal(HighestRateFirst, 0), 430, kCent);
    EXPECT_NEAR(scheduleOf("C", HighestRateFirst)[1].payment, 430, kCent);
}

// A budget of 1105 against 1100 owed pays everything in the first month: A's
// whole payment, base included, lowers what flows on to B, and the 25 B still
// owes after that comes from the 30 the walk leaves unspent.
TEST_F(SimulationTest, WhatTheWalkLeavesUnspentPaysTheNextDebtInTheSameMonth)
{
    add("A", 300, 30, 0);
    add("B", 800, 75, 12, 2);
    run(LowestBalanceFirst, 1000);
    const PaymentSchedule &a = scheduleOf("A", LowestBalanceFirst);
    const PaymentSchedule &b = scheduleOf("B", LowestBalanceFirst);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(a[0].payment, 300, kCent);
    EXPECT_NEAR(b[0].payment, 800, kCent);
    EXPECT_EQ(b[0].balance, 0);
}

TEST_F(SimulationTest, DebtsAheadOfTheTargetLowerThePool)
{
    add("T", 500, 20, 0);
    add("Y", 900, 10, 0, 2);
    add("X", 1000, 200, 0, 3);
    run(LowestBalanceFirst, 150);
    const PaymentSchedule &t = scheduleOf("T", LowestBalanceFirst);
    const PaymentSchedule &y = scheduleOf("Y", LowestBalanceFirst);
    const PaymentSchedule &x = scheduleOf("X", LowestBalanceFirst);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NEAR(t[2].payment, 160, kCent);
    EXPECT_NEAR(x[2].balance, 390, kCent);  // the 10 T's last month left unspent went to X
    EXPECT_NEAR(y[2].balance, 870, kCent);
    // Y's 10 lowers the pool ahead of X, the target; that 10 is then handed
    // on to X as well, so the month pays the whole budget of 380.
    EXPECT_NEAR(y[3].payment, 10, kCent);
    EXPECT_NEAR(x[3].payment, 370, kCent);
}

TEST_F(SimulationTest, UserSpecifiedPaysInTheUsersOrder)
{
    plan.addDebt({"Third", 1000, 30, 30, 5, 5, 3, 1});
    plan.addDebt({"First", 1000, 30, 30, 20, 20, 1, 1});
    plan.addDebt({"Second", 1000, 30, 30, 1, 1, 2, 1});
    EXPECT_EQ(debtNamed("Third").order, 5);  // renumbered twice by the later adds
    run(UserOrder, 200);
    EXPECT_NEAR(scheduleOf("First", UserOrder)[0].payment, 230, kCent);
    EXPECT_NEAR(scheduleOf("Second", UserOrder)[0].payment, 30, kCent);
    EXPECT_LT(scheduleOf("First", UserOrder).size(), scheduleOf("Second", UserOrder).size());
    EXPECT_LT(scheduleOf("Second", UserOrder).size(), scheduleOf("Third", UserOrder).size());
}

TEST_F(SimulationTest, BrellsMethodTargetsTheFewestMinimumPayments)
{
    add("P", 1000, 100, 10);
    add("Q", 300, 15, 10, 2);
    run(LowestPaymentRatioFirst, 50);
    EXPECT_NEAR(scheduleOf("P", LowestPaymentRatioFirst)[0].payment, 150, kCent);
    EXPECT_NEAR(scheduleOf("Q", LowestPaymentRatioFirst)[0].payment, 15, kCent);
}

TEST_F(SimulationTest, EvenSplitSharesFreedMoneyAmongUnfinishedDebts)
{
    add("A", 500, 50, 12);
    add("B", 2000, 100, 18, 2);
    run(EvenSplit, 100);
    const PaymentSchedule &a = scheduleOf("A", EvenSplit);
    const PaymentSchedule &b = scheduleOf("B", EvenSplit);
    EXPECT_NEAR(a[0].payment, 100, kCent);
    EXPECT_NEAR(b[0].payment, 150, kCent);
    for (std::size_t k = 0; k < b.size(); ++k)
        EXPECT_LE(monthTotal(EvenSplit, k), 250 + 1e-9) << k;
    // Once A is paid off its whole budget has gone to B.
    for (std::size_t k = a.size(); k + 1 < b.size(); ++k)
        EXPECT_NEAR(b[k].payment, 250, kCent) << k;
}

TEST_F(SimulationTest, ConsolidationMethodsUseConsolidationPaymentsAndRates)
{
    plan.addDebt({"Card", 1000, 100, 200, 24, 0, 1, 1});
    run(ConsolidationLargestPaymentFirst, 0);
    const PaymentSchedule &s = scheduleOf("Card", ConsolidationLargestPaymentFirst);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_NEAR(s[0].payment, 200, kCent);
    EXPECT_EQ(s[0].interest, 0);
}

TEST_F(SimulationTest, PlanThatNeverEndsStopsAtTheMonthLimitAndNamesTheDebt)
{
    add("Never", 10000, 50, 24);  // 200 of interest a month
    add("Fine", 1000, 100, 12, 2);
    recalculate(planInputs(1, 2027, 0.5, 0));
    for (const PayoffMethod m : kAllMethods) {
        EXPECT_EQ(results.monthsToPayOff(m), kMonthLimit) << "method " << m;
        EXPECT_EQ(results.neverPaidOff(m), std::vector<std::string>{"Never"}) << "method " << m;
        EXPECT_EQ(resultScheduleOf("Fine", m).back().balance, 0) << "method " << m;
    }
    EXPECT_FALSE(results.allPaidOff());
    EXPECT_EQ(results.neverPaidOffByAnyMethod(), std::vector<std::string>{"Never"});

    // A plan that ends clears the report.
    plan.editDebt(plan.indexOfDebt("Never"), {"Never", 10000, 500, 500, 24, 24, 1, 1});
    recalculate(planInputs(1, 2027, 0.5, 0));
    EXPECT_TRUE(results.allPaidOff());
    EXPECT_TRUE(results.neverPaidOff(LowestBalanceFirst).empty());
    EXPECT_TRUE(results.neverPaidOffByAnyMethod().empty());
}

// Every debt a run could not pay off is named once, whatever the list order
// of the methods that could not pay it off.
TEST_F(SimulationTest, NeverPaidOffByAnyMethodNamesEachDebtOnceInNameOrder)
{
    add("Zed", 10000, 50, 24, 1);
    add("Alpha", 20000, 60, 24, 2);
    add("Fine", 1000, 100, 12, 3);
    recalculate(planInputs(1, 2027, 0.5, 0));
    EXPECT_EQ(results.neverPaidOff(UserOrder), (std::vector<std::string>{"Zed", "Alpha"}));
    EXPECT_EQ(results.neverPaidOffByAnyMethod(), (std::vector<std::string>{"Alpha", "Zed"}));
}

TEST_F(SimulationTest, BalanceThatIsNotANumberIsReportedAndLeavesTheRun)
{
    collectFaults = true;
    for (const bool daily : {false, true}) {
        faults.clear();
        plan.clearDebts();
        add("Broken", std::numeric_limits<double>::quiet_NaN(), 50, 30);
        add("Card", 1000, 100, 12, 2);
        run(HighestRateFirst, 0, daily);
        EXPECT_EQ(faults, (std::vector<PaymentFault>{{0, 1, 2027}})) << "daily " << daily;
        EXPECT_TRUE(scheduleOf("Broken", HighestRateFirst).empty());
        // Its base payment joins the pool for the debts that are left.
        EXPECT_NEAR(scheduleOf("Card", HighestRateFirst)[1].payment, 150, kCent) << "daily " << daily;
        EXPECT_EQ(scheduleOf("Card", HighestRateFirst).back().balance, 0);
        ASSERT_EQ(ranSummary.stalled.size(), 1u);
        EXPECT_EQ(ranSummary.stalled[0].name, "Broken");
    }
}

// A payment far below the interest at an absurd rate: the balance leaves the
// range of a double long before the month limit.
TEST_F(SimulationTest, BalanceOverflowIsReportedOncePerRunAndEndsTheRun)
{
    collectFaults = true;
    for (const bool daily : {false, true}) {
        faults.clear();
        plan.clearDebts();
        add("Absurd", 1000, 1, 5000);
        recalculate(planInputs(3, 2027, 0.5, 0, daily));
        // Twelve walks report it once each; the minimum-only schedule stops quietly.
        ASSERT_EQ(faults.size(), 12u) << "daily " << daily;
        EXPECT_EQ(faults[0].debt, 0);
        for (const PayoffMethod m : kAllMethods) {
            EXPECT_LT(results.monthsToPayOff(m), kMonthLimit) << m;
            EXPECT_EQ(results.neverPaidOff(m), std::vector<std::string>{"Absurd"}) << m;
            for (const ScheduleEntry &month : resultScheduleOf("Absurd", m))
                ASSERT_TRUE(std::isfinite(month.balance));
        }
        EXPECT_EQ(faults.size(), 12u) << "asking for the schedules reports nothing again";
    }
}

// The results keep their own copy of the plan in the user's order, the order
// their totals are summed in, whatever the order of the plan they came from.
TEST_F(SimulationTest, ResultsHoldThePlanInTheUsersOrder)
{
    plan.addDebt({"C", 100, 10, 10, 30, 30, 3, 1});
    plan.addDebt({"A", 900, 10, 10, 10, 10, 1, 1});
    plan.addDebt({"B", 500, 10, 10, 20, 20, 2, 1});
    plan.setInputs(planInputs(1, 2027, 0.5, 0));
    results.recalculate(plan);
    EXPECT_EQ(plan.debtAt(0)->name, "C") << "the plan recalculated is only read";
    const Plan &kept = results.plan();
    ASSERT_EQ(kept.debtCount(), 3);
    for (int i = 0; i + 1 < kept.debtCount(); ++i)
        EXPECT_LT(kept.debtAt(i)->order, kept.debtAt(i + 1)->order);
    EXPECT_EQ(kept.debtAt(0)->name, "A");
    ASSERT_EQ(results.schedules(UserOrder).size(), 3u);
    EXPECT_NEAR(results.schedules(UserOrder)[0].front().payment, 10, kCent);
    EXPECT_EQ(results.schedules(UserOrder)[2].size(), 12u) << "C, paying its own 10 a month";

    plan.sortInUserOrder();
    EXPECT_EQ(plan.debtAt(0)->name, "A");
    EXPECT_EQ(plan.debtAt(2)->name, "C");
}

}  // namespace
