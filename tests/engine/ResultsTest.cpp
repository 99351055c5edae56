// Result rows: totals, months, the savings plan, the marks and the sorts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "EngineTestUtil.h"

namespace {

// Schedules of a given length with budget B = the sum of the minimum payments.
class SavingsPlanTest : public EngineTest, public ::testing::WithParamInterface<std::pair<int, double>> {
protected:
    void SetUp() override
    {
        Add("A", 1000, 120, 0);
        Add("B", 1000, 80, 0, 2);
        Fill(kMinimumOnly, 13);
    }
    void Fill(PayoffMethod m, int months)
    {
        PaymentSchedule &s = DebtNamed("A").Schedule(m);
        s.assign(static_cast<std::size_t>(months), ScheduleEntry{});
    }
};

TEST_P(SavingsPlanTest, DepositsTheBudgetUntilMinimumPaymentsWouldHaveFinished)
{
    Fill(2, GetParam().first);
    EXPECT_NEAR(engine.SavingsPlan(2, 1), GetParam().second, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(MethodMonths, SavingsPlanTest,
                         ::testing::Values(std::pair{12, 202.00}, std::pair{11, 404.02}, std::pair{10, 608.0602},
                                           std::pair{13, 0.0}, std::pair{20, 0.0}),
                         [](const auto &info) { return std::to_string(info.param.first) + "_months"; });

TEST_F(SavingsPlanTest, MinimumOnlyHasNoSavingsPlan)
{
    EXPECT_EQ(engine.SavingsPlan(kMinimumOnly, 1), 0);
}

TEST_F(SavingsPlanTest, ConsolidationMethodsDepositTheConsolidationPayments)
{
    engine.EditDebt(0, "A", 1000, 120, 300, 0, 0, 1, 1);
    Fill(5, 12);
    EXPECT_NEAR(engine.SavingsPlan(5, 1), 380 + 3.80, 1e-9);
}

TEST(ResultsTest, NoDebtsGiveZeroRowsWithEveryMarkOnPositionOne)
{
    PayoffEngine engine;
    engine.Recalculate(1, 2027, 1, 100);
    ASSERT_EQ(engine.Summary.size(), 13u);
    for (std::size_t i = 0; i < engine.Summary.size(); ++i) {
        const MethodResult &r = engine.Summary[i];
        EXPECT_EQ(r.Position, static_cast<int>(i) + 1);
        EXPECT_EQ(r.Name, PayoffEngine::MethodName(engine.MethodAt(r.Position)));
        EXPECT_EQ(r.Months, 0);
        EXPECT_EQ(r.TotalPaid, 0);
        EXPECT_EQ(r.InterestPaid, 0);
        EXPECT_EQ(r.SavingsPlan, 0);
        const bool first = i == 0;
        EXPECT_EQ(r.LeastMonths, first);
        EXPECT_EQ(r.GreatestMonths, first);
        EXPECT_EQ(r.LeastPaid, first);
        EXPECT_EQ(r.GreatestPaid, first);
        EXPECT_EQ(r.LeastInterest, first);
        EXPECT_EQ(r.GreatestInterest, first);
        EXPECT_EQ(r.LeastSavings, first);
        EXPECT_EQ(r.GreatestSavings, first);
    }
}

TEST(ResultsTest, OneDebtMarksTheFirstAndTheBaselineRows)
{
    PayoffEngine engine;
    engine.AddDebt("Card", 1, 1000, 100, 100, 12, 12, 1);
    engine.Recalculate(1, 2027, 1, 0);
    const MethodResult &first = engine.Summary[0];
    const MethodResult &baseline = engine.Summary[12];
    for (std::size_t i = 1; i < 12; ++i) {
        EXPECT_EQ(engine.Summary[i].Months, first.Months) << i;
        EXPECT_EQ(engine.Summary[i].TotalPaid, first.TotalPaid) << i;
        EXPECT_EQ(engine.Summary[i].InterestPaid, first.InterestPaid) << i;
        EXPECT_EQ(engine.Summary[i].SavingsPlan, first.SavingsPlan) << i;
    }
    EXPECT_EQ(first.Months, 11);
    EXPECT_NEAR(first.TotalPaid, 1047.94, kCent);
    EXPECT_NEAR(first.InterestPaid, 47.94, kCent);
    EXPECT_EQ(baseline.Months, 31);
    EXPECT_EQ(baseline.SavingsPlan, 0);
    EXPECT_GT(first.SavingsPlan, 0);
    EXPECT_TRUE(first.LeastMonths && first.LeastPaid && first.LeastInterest && first.GreatestSavings);
    EXPECT_TRUE(baseline.GreatestMonths && baseline.GreatestPaid && baseline.GreatestInterest &&
                baseline.LeastSavings);
    int marks = 0;
    for (const MethodResult &r : engine.Summary)
        marks += r.LeastMonths + r.GreatestMonths + r.LeastPaid + r.GreatestPaid + r.LeastInterest +
                 r.GreatestInterest + r.LeastSavings + r.GreatestSavings;
    EXPECT_EQ(marks, 8);
}

TEST(ResultsTest, SortSummaryByMonthsAndBackToDisplayOrder)
{
    PayoffEngine engine;
    engine.AddDebt("Card", 1, 1000, 100, 100, 12, 12, 1);
    engine.AddDebt("Loan", 2, 3000, 60, 60, 6, 6, 1);
    engine.Recalculate(1, 2027, 1, 50);
    engine.SortSummary(1, true);
    EXPECT_EQ(engine.Summary[0].Name, "Minimum payments only");
    for (std::size_t i = 0; i + 1 < engine.Summary.size(); ++i)
        EXPECT_GE(engine.Summary[i].Months, engine.Summary[i + 1].Months);
    engine.SortSummary(0, false);
    for (std::size_t i = 0; i < engine.Summary.size(); ++i)
        EXPECT_EQ(engine.Summary[i].Position, static_cast<int>(i) + 1);
}

TEST(ResultsTest, StartMonthOutsideTheYearIsRefused)
{
    PayoffEngine engine;
    EXPECT_THROW(engine.Recalculate(13, 2027, 1, 0), std::invalid_argument);
    EXPECT_THROW(engine.Recalculate(0, 2027, 1, 0), std::invalid_argument);
    EXPECT_NO_THROW(engine.Recalculate(12, 2027, 1, 0));
}

}  // namespace
