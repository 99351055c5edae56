// Result rows: totals, months, the savings plan, the marks and the sorts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/ResultTable.h"
#include "tests/engine/EngineTestUtil.h"

namespace {

using enum PayoffMethod;

// Runs of a given length with budget B = the sum of the minimum payments.
class SavingsPlanTest : public PlanTest, public ::testing::WithParamInterface<std::pair<int, double>> {
protected:
    // Debts A and B have minimums of 120 and 80, so B is 200 a month. The tests set the runs'
    // months by hand, so a savings figure depends only on those months, the budget and the rate,
    // and no simulation is needed. Minimum payments last 13 months, which is where the deposits
    // stop.
    void SetUp() override
    {
        add("A", 1000, 120, 0);
        add("B", 1000, 80, 0, 2);
        fill(MinimumOnly, 13);
    }
    // Sets only the method and its months; the other fields of the summary keep their zero values.
    void fill(PayoffMethod m, int months)
    {
        runs[methodSlot(m)].method = m;
        runs[methodSlot(m)].months = months;
    }

    std::array<RunSummary, kMethodCount> runs{};
};

// A method done in 12 months leaves one deposit: 200 × 1.01 = 202. In 11 months there are two: 202
// × 1.01 + 200 = 404.02. In 10 months there are three: 404.02 × 1.01 + 200 = 608.0602. At 13
// months or more nothing is left to deposit, so the result is 0 and never negative. GetParam()
// works only in this TEST_P; the TEST_F cases on the same fixture have no parameter.
TEST_P(SavingsPlanTest, DepositsTheBudgetUntilMinimumPaymentsWouldHaveFinished)
{
    fill(HighestRateFirst, GetParam().first);
    EXPECT_NEAR(savingsPlan(plan, runs, HighestRateFirst, 1), GetParam().second, 1e-9);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(MethodMonths, SavingsPlanTest,
                         ::testing::Values(std::pair{12, 202.00}, std::pair{11, 404.02}, std::pair{10, 608.0602},
                                           std::pair{13, 0.0}, std::pair{20, 0.0}),
                         [](const auto &info) { return std::to_string(info.param.first) + "_months"; });
// clang-format on

TEST_F(SavingsPlanTest, MinimumOnlyHasNoSavingsPlan) { EXPECT_EQ(savingsPlan(plan, runs, MinimumOnly, 1), 0); }

TEST_F(SavingsPlanTest, ConsolidationMethodsDepositTheConsolidationPayments)
{
    // A now pays 300 under consolidation while B still counts with 80, so the single deposit is
    // 380 and grows by 1 percent to 383.80. Using the plain minimums would give 202 instead.
    plan.editDebt(0, {"A", 1000, 120, 300, 0, 0, 1, 1});
    fill(ConsolidationLargestPaymentFirst, 12);
    EXPECT_NEAR(savingsPlan(plan, runs, ConsolidationLargestPaymentFirst, 1), 380 + 3.80, 1e-9);
}

// The results' savings plan at another rate is the same function over the
// runs of their recalculation.
TEST_F(SavingsPlanTest, ResultsGiveTheSavingsPlanOfTheirOwnRuns)
{
    recalculate(planInputs(1, 2027, 1, 25));
    // Replaces the months set in SetUp, MinimumOnly's 13 included, with those of the
    // recalculation, so both sides of the exact comparison start from the same runs.
    for (const PayoffMethod m : kAllMethods)
        fill(m, results.monthsToPayOff(m));
    for (const PayoffMethod m : kAllMethods)
        EXPECT_EQ(results.savingsPlan(m, 0.5), savingsPlan(plan, runs, m, 0.5)) << m;
    // Keeps the comparison above from passing with nothing but zeros.
    EXPECT_GT(results.savingsPlan(HighestRateFirst, 0.5), 0);
}

class ResultsTest : public PlanTest {};

TEST_F(ResultsTest, NoDebtsGiveZeroRowsWithEveryMarkOnPositionOne)
{
    recalculate(planInputs(1, 2027, 1, 100));
    ASSERT_EQ(results.rows().size(), 13u);
    for (std::size_t i = 0; i < results.rows().size(); ++i) {
        const MethodResult &r = results.rows()[i];
        EXPECT_EQ(r.position, static_cast<int>(i) + 1);
        EXPECT_EQ(r.method, methodAtPosition(r.position));
        EXPECT_EQ(r.name, methodName(r.method));
        EXPECT_EQ(r.months, 0);
        EXPECT_EQ(r.totalPaid, 0);
        EXPECT_EQ(r.interestPaid, 0);
        EXPECT_EQ(r.savingsPlan, 0);
        // All rows tie at zero, and a tie goes to the first row, so that row holds the least and
        // the greatest marks at once.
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

TEST_F(ResultsTest, OneDebtMarksTheFirstAndTheBaselineRows)
{
    plan.addDebt({"Card", 1000, 100, 100, 12, 12, 1, 1});
    recalculate(planInputs(1, 2027, 1, 0));
    const MethodResult &first = results.rows()[0];
    const MethodResult &baseline = results.rows()[12];
    for (std::size_t i = 1; i < 12; ++i) {
        EXPECT_EQ(results.rows()[i].months, first.months) << i;
        EXPECT_EQ(results.rows()[i].totalPaid, first.totalPaid) << i;
        EXPECT_EQ(results.rows()[i].interestPaid, first.interestPaid) << i;
        EXPECT_EQ(results.rows()[i].savingsPlan, first.savingsPlan) << i;
    }
    // Ten payments of 100 and a last one of 47.94. The figures fit 1 percent added to what is left
    // after each payment: (1000 − 100) × 1.01 = 909 is owed at the second one.
    EXPECT_EQ(first.months, 11);
    EXPECT_NEAR(first.totalPaid, 1047.94, kCent);
    EXPECT_NEAR(first.interestPaid, 47.94, kCent);
    EXPECT_EQ(baseline.months, 31);
    EXPECT_EQ(baseline.savingsPlan, 0);
    EXPECT_GT(first.savingsPlan, 0);
    EXPECT_TRUE(first.leastMonths && first.leastPaid && first.leastInterest && first.greatestSavings);
    EXPECT_TRUE(baseline.greatestMonths && baseline.greatestPaid && baseline.greatestInterest && baseline.leastSavings);
    // The flags add up as 0 or 1. A sum of 8 with the eight flags checked above means no other row
    // shares a mark, although rows 2 to 12 tie with the first.
    int marks = 0;
    for (const MethodResult &r : results.rows())
        marks += r.leastMonths + r.greatestMonths + r.leastPaid + r.greatestPaid + r.leastInterest +
                 r.greatestInterest + r.leastSavings + r.greatestSavings;
    EXPECT_EQ(marks, 8);
}

TEST_F(ResultsTest, SortResultsByMonthsAndBackToDisplayOrder)
{
    plan.addDebt({"Card", 1000, 100, 100, 12, 12, 1, 1});
    plan.addDebt({"Loan", 3000, 60, 60, 6, 6, 2, 1});
    recalculate(planInputs(1, 2027, 1, 50));
    // True sorts from greatest to least. Neighbours may be equal, since methods can tie on months.
    results.sortRows(ResultSortKey::Months, true);
    EXPECT_EQ(results.rows()[0].name, "Minimum payments only");
    for (std::size_t i = 0; i + 1 < results.rows().size(); ++i)
        EXPECT_GE(results.rows()[i].months, results.rows()[i + 1].months);
    results.sortRows(ResultSortKey::Position, false);
    for (std::size_t i = 0; i < results.rows().size(); ++i)
        EXPECT_EQ(results.rows()[i].position, static_cast<int>(i) + 1);
}

TEST_F(ResultsTest, StartMonthOutsideTheYearIsRefused)
{
    // setInputs accepts the bad values; the exception comes from recalculate and from the
    // Simulation constructor, so both are checked.
    const auto refused = [this](const PlanInputs &inputs) {
        plan.setInputs(inputs);
        EXPECT_THROW(results.recalculate(plan), std::invalid_argument);
        EXPECT_THROW(Simulation{plan}, std::invalid_argument);
    };
    refused(planInputs(13, 2027, 1, 0));
    refused(planInputs(0, 2027, 1, 0));
    refused(planInputs(1, 65536, 1, 0));
    refused(planInputs(1, -1, 1, 0));
    // The largest accepted month and year, right beside the refused 13 and 65536.
    plan.setInputs(planInputs(12, 2027, 1, 0));
    EXPECT_NO_THROW(results.recalculate(plan));
    plan.setInputs(planInputs(1, 65535, 1, 0));
    EXPECT_NO_THROW(Simulation{plan});
}

// The inputs travel with the plan into its results: a what-if trial and the
// schedule's month labels read them from there.
TEST_F(ResultsTest, PlanInputsAreKeptWithTheResults)
{
    plan.addDebt({"Card", 1000, 100, 100, 12, 12, 1, 1});
    recalculate(planInputs(7, 2031, 0.5, 25, true));
    const auto expectKept = [this] {
        const PlanInputs &kept = results.plan().inputs();
        EXPECT_EQ(kept.startMonth, 7);
        EXPECT_EQ(kept.startYear, 2031);
        EXPECT_EQ(kept.fundRate, 0.5);
        EXPECT_EQ(kept.extraPayment, 25);
        EXPECT_TRUE(kept.dailyInterest);
    };
    expectKept();
    // Changing the plan's inputs changes nothing in the results until the
    // next recalculation.
    plan.setInputs(planInputs(2, 2040, 1, 0));
    expectKept();
    // A refused start month leaves the kept inputs and the results as they were.
    const std::vector<MethodResult> before = results.rows();
    // Must be a copy: a reference would compare the results with themselves after the failed
    // recalculation.
    const MethodSchedules schedules = results.schedules(HighestRateFirst);
    EXPECT_THROW(recalculate(planInputs(13, 2040, 1, 0)), std::invalid_argument);
    expectKept();
    ASSERT_EQ(results.rows().size(), before.size());
    for (std::size_t r = 0; r < before.size(); ++r)
        EXPECT_EQ(results.rows()[r].totalPaid, before[r].totalPaid) << before[r].name;
    const MethodSchedules &after = results.schedules(HighestRateFirst);
    ASSERT_EQ(after.size(), schedules.size());
    for (std::size_t d = 0; d < after.size(); ++d) {
        // Stops the test before the loop can index past the end of a shorter schedule.
        ASSERT_EQ(after[d].size(), schedules[d].size());
        for (std::size_t k = 0; k < after[d].size(); ++k)
            EXPECT_EQ(after[d][k].balance, schedules[d][k].balance) << "debt " << d << ", month " << k;
    }
}

}  // namespace
