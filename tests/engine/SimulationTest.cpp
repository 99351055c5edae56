// The month-by-month simulation: the target step with its redo, the payment
// walk, the even split, the month limit and the payment-walk failures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EngineTestUtil.h"

namespace {

class SimulationTest : public EngineTest {
protected:
    double MonthTotal(PayoffMethod m, std::size_t k)
    {
        double sum = 0;
        for (int i = 0; i < engine.debtCount(); ++i) {
            const PaymentSchedule &s = engine.debtAt(i)->schedule(m);
            if (s.size() > k)
                sum += s[k].payment;
        }
        return sum;
    }
};

TEST_F(SimulationTest, LowestBalanceFirstRedoesTheMonthTheTargetWasPaidOff)
{
    Add("A", 500, 50, 12);
    Add("B", 2000, 100, 18, 2);
    Run(0, 100);
    const PaymentSchedule &a = Months("A", 0);
    const PaymentSchedule &b = Months("B", 0);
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
    Add("A", 200, 20, 20);
    Add("B", 30, 10, 15, 2);
    Add("C", 5000, 100, 10, 3);
    Run(2, 300);
    EXPECT_NEAR(Months("A", 2)[0].payment, 200, kCent);
    EXPECT_NEAR(Months("B", 2)[0].payment, 30, kCent);
    EXPECT_NEAR(Months("C", 2)[0].payment, 200, kCent);
    EXPECT_NEAR(Months("C", 2)[0].balance, 4840, kCent);
    EXPECT_NEAR(MonthTotal(2, 0), 430, kCent);
    EXPECT_NEAR(Months("C", 2)[1].payment, 430, kCent);
}

TEST_F(SimulationTest, OldTargetIsRedoneWhenNoOtherDebtIsUnfinished)
{
    Add("A", 300, 30, 0);
    Add("B", 800, 75, 12, 2);
    Run(0, 1000);
    const PaymentSchedule &a = Months("A", 0);
    const PaymentSchedule &b = Months("B", 0);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NEAR(a[0].payment, 300, kCent);
    EXPECT_NEAR(b[0].payment, 775, kCent);
    EXPECT_NEAR(b[0].balance, 25.25, kCent);
    EXPECT_NEAR(b[1].payment, 25.25, kCent);
    EXPECT_EQ(b[1].balance, 0);
}

TEST_F(SimulationTest, DebtsAheadOfTheTargetLowerThePool)
{
    Add("T", 500, 20, 0);
    Add("Y", 900, 10, 0, 2);
    Add("X", 1000, 200, 0, 3);
    Run(0, 150);
    const PaymentSchedule &t = Months("T", 0);
    const PaymentSchedule &y = Months("Y", 0);
    const PaymentSchedule &x = Months("X", 0);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NEAR(t[2].payment, 160, kCent);
    EXPECT_NEAR(x[2].balance, 390, kCent);  // month 3 redone for X, the new target
    EXPECT_NEAR(y[2].balance, 870, kCent);
    EXPECT_NEAR(y[3].payment, 10, kCent);
    EXPECT_NEAR(x[3].payment, 360, kCent);
}

TEST_F(SimulationTest, UserSpecifiedPaysInTheUsersOrder)
{
    engine.addDebt("Third", 3, 1000, 30, 30, 5, 5, 1);
    engine.addDebt("First", 1, 1000, 30, 30, 20, 20, 1);
    engine.addDebt("Second", 2, 1000, 30, 30, 1, 1, 1);
    EXPECT_EQ(DebtNamed("Third").order, 5);  // renumbered twice by the later adds
    Run(11, 200);
    EXPECT_EQ(engine.debtAt(0)->name, "First");
    EXPECT_NEAR(Months("First", 11)[0].payment, 230, kCent);
    EXPECT_NEAR(Months("Second", 11)[0].payment, 30, kCent);
    EXPECT_LT(Months("First", 11).size(), Months("Second", 11).size());
    EXPECT_LT(Months("Second", 11).size(), Months("Third", 11).size());
}

TEST_F(SimulationTest, BrellsMethodTargetsTheFewestMinimumPayments)
{
    Add("P", 1000, 100, 10);
    Add("Q", 300, 15, 10, 2);
    Run(10, 50);
    EXPECT_EQ(engine.debtAt(0)->name, "P");
    EXPECT_NEAR(Months("P", 10)[0].payment, 150, kCent);
    EXPECT_NEAR(Months("Q", 10)[0].payment, 15, kCent);
}

TEST_F(SimulationTest, EvenSplitSharesFreedMoneyAmongUnfinishedDebts)
{
    Add("A", 500, 50, 12);
    Add("B", 2000, 100, 18, 2);
    Run(PayoffMethod::EvenSplit, 100);
    const PaymentSchedule &a = Months("A", PayoffMethod::EvenSplit);
    const PaymentSchedule &b = Months("B", PayoffMethod::EvenSplit);
    EXPECT_NEAR(a[0].payment, 100, kCent);
    EXPECT_NEAR(b[0].payment, 150, kCent);
    for (std::size_t k = 0; k < b.size(); ++k)
        EXPECT_LE(MonthTotal(PayoffMethod::EvenSplit, k), 250 + 1e-9) << k;
    // Once A is paid off its whole budget has gone to B.
    for (std::size_t k = a.size(); k + 1 < b.size(); ++k)
        EXPECT_NEAR(b[k].payment, 250, kCent) << k;
    EXPECT_EQ(DebtNamed("A").extraShare, 0);
    EXPECT_EQ(DebtNamed("B").extraShare, 0);
}

TEST_F(SimulationTest, ConsolidationMethodsUseConsolidationPaymentsAndRates)
{
    engine.addDebt("Card", 1, 1000, 100, 200, 24, 0, 1);
    Run(5, 0);
    const PaymentSchedule &s = Months("Card", 5);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_NEAR(s[0].payment, 200, kCent);
    EXPECT_EQ(s[0].interest, 0);
}

TEST_F(SimulationTest, PlanThatNeverEndsStopsAtTheMonthLimitAndNamesTheDebt)
{
    Add("Never", 10000, 50, 24);  // 200 of interest a month
    Add("Fine", 1000, 100, 12, 2);
    engine.recalculate(1, 2027, 0.5, 0);
    for (PayoffMethod m = 0; m < kMethodCount; ++m) {
        EXPECT_EQ(engine.monthsToPayOff(m), kMonthLimit) << "method " << m;
        EXPECT_EQ(engine.neverPaidOff(m), std::vector<std::string>{"Never"}) << "method " << m;
        EXPECT_EQ(Months("Fine", m).back().balance, 0) << "method " << m;
    }
    EXPECT_FALSE(engine.allPaidOff());

    // A plan that ends clears the report.
    engine.editDebt(engine.indexOfDebt("Never"), "Never", 10000, 500, 500, 24, 24, 1, 1);
    engine.recalculate(1, 2027, 0.5, 0);
    EXPECT_TRUE(engine.allPaidOff());
    EXPECT_TRUE(engine.neverPaidOff(0).empty());
}

TEST_F(SimulationTest, BalanceThatIsNotANumberIsReportedAndLeavesTheRun)
{
    collectErrors = true;
    for (const bool daily : {false, true}) {
        errors.clear();
        engine.clearDebts();
        engine.AprDaily = daily;
        Add("Broken", std::numeric_limits<double>::quiet_NaN(), 50, 30);
        Add("Card", 1000, 100, 12, 2);
        Run(2, 0);
        EXPECT_EQ(errors, std::vector<std::string>{"0\r1\r2027"}) << "daily " << daily;
        EXPECT_TRUE(Months("Broken", 2).empty());
        // Its base payment joins the pool for the debts that are left.
        EXPECT_NEAR(Months("Card", 2)[1].payment, 150, kCent) << "daily " << daily;
        EXPECT_EQ(Months("Card", 2).back().balance, 0);
        EXPECT_EQ(engine.neverPaidOff(2), std::vector<std::string>{"Broken"});
    }
}

// A payment far below the interest at an absurd rate: the balance leaves the
// range of a double long before the month limit.
TEST_F(SimulationTest, BalanceOverflowIsReportedOncePerRunAndEndsTheRun)
{
    collectErrors = true;
    for (const bool daily : {false, true}) {
        errors.clear();
        engine.clearDebts();
        engine.AprDaily = daily;
        Add("Absurd", 1000, 1, 5000);
        engine.recalculate(3, 2027, 0.5, 0);
        // Twelve walks report it once each; the minimum-only schedule stops quietly.
        ASSERT_EQ(errors.size(), 12u) << "daily " << daily;
        EXPECT_EQ(errors[0].substr(0, 2), "0\r");
        for (PayoffMethod m = 0; m < kMethodCount; ++m) {
            EXPECT_LT(engine.monthsToPayOff(m), kMonthLimit) << m;
            EXPECT_EQ(engine.neverPaidOff(m), std::vector<std::string>{"Absurd"}) << m;
            for (const ScheduleEntry &month : Months("Absurd", m))
                ASSERT_TRUE(std::isfinite(month.balance));
        }
    }
}

TEST_F(SimulationTest, RecalculateLeavesTheListInTheUsersOrder)
{
    engine.addDebt("C", 3, 100, 10, 10, 30, 30, 1);
    engine.addDebt("A", 1, 900, 10, 10, 10, 10, 1);
    engine.addDebt("B", 2, 500, 10, 10, 20, 20, 1);
    engine.recalculate(1, 2027, 0.5, 0);
    for (int i = 0; i + 1 < engine.debtCount(); ++i)
        EXPECT_LT(engine.debtAt(i)->order, engine.debtAt(i + 1)->order);
    EXPECT_EQ(engine.debtAt(0)->name, "A");
}

}  // namespace
