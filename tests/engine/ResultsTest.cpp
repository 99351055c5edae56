// Result rows: totals, months, the savings plan, the marks and the sorts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestUtil.h"

namespace {

using enum PayoffMethod;

// Schedules of a given length with budget B = the sum of the minimum payments.
class SavingsPlanTest : public EngineTest, public ::testing::WithParamInterface<std::pair<int, double>> {
protected:
    void SetUp() override
    {
        add("A", 1000, 120, 0);
        add("B", 1000, 80, 0, 2);
        fill(MinimumOnly, 13);
    }
    void fill(PayoffMethod m, int months)
    {
        PaymentSchedule &s = debtNamed("A").schedule(m);
        s.assign(static_cast<std::size_t>(months), ScheduleEntry{});
    }
};

TEST_P(SavingsPlanTest, DepositsTheBudgetUntilMinimumPaymentsWouldHaveFinished)
{
    fill(HighestRateFirst, GetParam().first);
    EXPECT_NEAR(engine.savingsPlan(HighestRateFirst, 1), GetParam().second, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(MethodMonths, SavingsPlanTest,
                         ::testing::Values(std::pair{12, 202.00}, std::pair{11, 404.02}, std::pair{10, 608.0602},
                                           std::pair{13, 0.0}, std::pair{20, 0.0}),
                         [](const auto &info) { return std::to_string(info.param.first) + "_months"; });

TEST_F(SavingsPlanTest, MinimumOnlyHasNoSavingsPlan)
{
    EXPECT_EQ(engine.savingsPlan(MinimumOnly, 1), 0);
}

TEST_F(SavingsPlanTest, ConsolidationMethodsDepositTheConsolidationPayments)
{
    engine.editDebt(0, {"A", 1000, 120, 300, 0, 0, 1, 1});
    fill(ConsolidationLargestPaymentFirst, 12);
    EXPECT_NEAR(engine.savingsPlan(ConsolidationLargestPaymentFirst, 1), 380 + 3.80, 1e-9);
}

TEST(ResultsTest, NoDebtsGiveZeroRowsWithEveryMarkOnPositionOne)
{
    PayoffEngine engine;
    engine.recalculate(plan(1, 2027, 1, 100));
    ASSERT_EQ(engine.results().size(), 13u);
    for (std::size_t i = 0; i < engine.results().size(); ++i) {
        const MethodResult &r = engine.results()[i];
        EXPECT_EQ(r.position, static_cast<int>(i) + 1);
        EXPECT_EQ(r.method, engine.methodAt(r.position));
        EXPECT_EQ(r.name, PayoffEngine::methodName(r.method));
        EXPECT_EQ(r.months, 0);
        EXPECT_EQ(r.totalPaid, 0);
        EXPECT_EQ(r.interestPaid, 0);
        EXPECT_EQ(r.savingsPlan, 0);
        const bool first = i == 0;
        EXPECT_EQ(r.leastMonths, first);
        EXPECT_EQ(r.greatestMonths, first);
        EXPECT_EQ(r.leastPaid, first);
        EXPECT_EQ(r.greatestPaid, first);
        EXPECT_EQ(r.leastInterest, first);
        EXPECT_EQ(r.greatestInterest, first);
        EXPECT_EQ(r.leastSavings, first);
        EXPECT_EQ(r.greatestSavings, first);
    }
}

TEST(ResultsTest, OneDebtMarksTheFirstAndTheBaselineRows)
{
    PayoffEngine engine;
    engine.addDebt({"Card", 1000, 100, 100, 12, 12, 1, 1});
    engine.recalculate(plan(1, 2027, 1, 0));
    const MethodResult &first = engine.results()[0];
    const MethodResult &baseline = engine.results()[12];
    for (std::size_t i = 1; i < 12; ++i) {
        EXPECT_EQ(engine.results()[i].months, first.months) << i;
        EXPECT_EQ(engine.results()[i].totalPaid, first.totalPaid) << i;
        EXPECT_EQ(engine.results()[i].interestPaid, first.interestPaid) << i;
        EXPECT_EQ(engine.results()[i].savingsPlan, first.savingsPlan) << i;
    }
    EXPECT_EQ(first.months, 11);
    EXPECT_NEAR(first.totalPaid, 1047.94, kCent);
    EXPECT_NEAR(first.interestPaid, 47.94, kCent);
    EXPECT_EQ(baseline.months, 31);
    EXPECT_EQ(baseline.savingsPlan, 0);
    EXPECT_GT(first.savingsPlan, 0);
    EXPECT_TRUE(first.leastMonths && first.leastPaid && first.leastInterest && first.greatestSavings);
    EXPECT_TRUE(baseline.greatestMonths && baseline.greatestPaid && baseline.greatestInterest &&
                baseline.leastSavings);
    int marks = 0;
    for (const MethodResult &r : engine.results())
        marks += r.leastMonths + r.greatestMonths + r.leastPaid + r.greatestPaid + r.leastInterest +
                 r.greatestInterest + r.leastSavings + r.greatestSavings;
    EXPECT_EQ(marks, 8);
}

TEST(ResultsTest, SortResultsByMonthsAndBackToDisplayOrder)
{
    PayoffEngine engine;
    engine.addDebt({"Card", 1000, 100, 100, 12, 12, 1, 1});
    engine.addDebt({"Loan", 3000, 60, 60, 6, 6, 2, 1});
    engine.recalculate(plan(1, 2027, 1, 50));
    engine.sortResults(ResultSortKey::Months, true);
    EXPECT_EQ(engine.results()[0].name, "Minimum payments only");
    for (std::size_t i = 0; i + 1 < engine.results().size(); ++i)
        EXPECT_GE(engine.results()[i].months, engine.results()[i + 1].months);
    engine.sortResults(ResultSortKey::Position, false);
    for (std::size_t i = 0; i < engine.results().size(); ++i)
        EXPECT_EQ(engine.results()[i].position, static_cast<int>(i) + 1);
}

TEST(ResultsTest, StartMonthOutsideTheYearIsRefused)
{
    PayoffEngine engine;
    EXPECT_THROW(engine.recalculate(plan(13, 2027, 1, 0)), std::invalid_argument);
    EXPECT_THROW(engine.recalculate(plan(0, 2027, 1, 0)), std::invalid_argument);
    EXPECT_THROW(engine.runMethod(HighestRateFirst, plan(13, 2027, 1, 0)), std::invalid_argument);
    EXPECT_THROW(engine.runMethod(MinimumOnly, plan(1, 65536, 1, 0)), std::invalid_argument);
    EXPECT_NO_THROW(engine.recalculate(plan(12, 2027, 1, 0)));
}

// The inputs travel with the recalculation and stay with the engine: a
// what-if trial and the schedule's month labels read them from there.
TEST(ResultsTest, PlanInputsAreKeptUntilTheNextRun)
{
    PayoffEngine engine;
    engine.addDebt({"Card", 1000, 100, 100, 12, 12, 1, 1});
    engine.recalculate(plan(7, 2031, 0.5, 25, true));
    EXPECT_EQ(engine.planInputs().startMonth, 7);
    EXPECT_EQ(engine.planInputs().startYear, 2031);
    EXPECT_EQ(engine.planInputs().fundRate, 0.5);
    EXPECT_EQ(engine.planInputs().extraPayment, 25);
    EXPECT_TRUE(engine.planInputs().dailyInterest);
    // A refused start month leaves the kept inputs and the results as they were.
    const std::vector<MethodResult> before = engine.results();
    EXPECT_THROW(engine.recalculate(plan(13, 2040, 1, 0)), std::invalid_argument);
    EXPECT_EQ(engine.planInputs().startMonth, 7);
    EXPECT_EQ(engine.planInputs().startYear, 2031);
    ASSERT_EQ(engine.results().size(), before.size());
    EXPECT_EQ(engine.results()[0].totalPaid, before[0].totalPaid);
}

}  // namespace
