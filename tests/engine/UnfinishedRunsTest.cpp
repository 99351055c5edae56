// Runs that stop at the month limit with money owed: their result rows say
// so, rank as the longest and dearest, give no savings plan, and each stalled
// debt carries the reason that holds for it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/EngineTestUtil.h"
#include "tests/fixtures/PlanFixtures.h"

namespace {

using enum PayoffMethod;

const MethodResult &rowOf(const PlanResults &results, PayoffMethod m)
{
    for (const MethodResult &r : results.rows())
        if (r.method == m)
            return r;
    throw std::logic_error("no row");
}

TEST(UnfinishedRunsTest, SlowMinimumOnlyIsNoResultAndNoSavingsPlanRestsOnIt)
{
    Plan plan;
    fillSlowMinimumPlan(plan);
    plan.setInputs(planInputs(1, 2027, 1, 0));
    PlanResults results;
    results.recalculate(plan);

    const MethodResult &minimum = rowOf(results, MinimumOnly);
    EXPECT_FALSE(minimum.paidOff);
    EXPECT_FALSE(minimum.neverEnds);  // it goes down, too slowly
    EXPECT_EQ(minimum.months, kMonthLimit);
    const std::vector<StalledDebt> stalled = results.summary(MinimumOnly).stalled;
    ASSERT_EQ(stalled.size(), 1u);
    EXPECT_EQ(stalled[0].name, "Visa");
    EXPECT_EQ(stalled[0].reason, StallReason::TooSlow);

    for (const MethodResult &r : results.rows()) {
        EXPECT_FALSE(r.savingsPlanKnown) << r.name;
        EXPECT_FALSE(r.leastSavings || r.greatestSavings) << r.name;
        if (r.method == MinimumOnly)
            continue;
        EXPECT_TRUE(r.paidOff) << r.name;
        EXPECT_LT(r.months, 600) << r.name;
        EXPECT_TRUE(results.summary(r.method).stalled.empty()) << r.name;
    }
    // The run that did not end is the longest and dearest.
    EXPECT_TRUE(minimum.greatestMonths);
    EXPECT_TRUE(minimum.greatestPaid);
    EXPECT_TRUE(minimum.greatestInterest);
    EXPECT_FALSE(minimum.leastMonths);
}

TEST(UnfinishedRunsTest, PaymentBelowInterestNeverEndsUnderAnyMethod)
{
    Plan plan;
    fillNeverEndingPlan(plan);
    plan.setInputs(planInputs(1, 2027, 1, 0));
    PlanResults results;
    results.recalculate(plan);
    for (const MethodResult &r : results.rows()) {
        EXPECT_FALSE(r.paidOff) << r.name;
        EXPECT_TRUE(r.neverEnds) << r.name;
        const std::vector<StalledDebt> stalled = results.summary(r.method).stalled;
        ASSERT_EQ(stalled.size(), 1u) << r.name;
        EXPECT_EQ(stalled[0].name, "Store card");
        EXPECT_EQ(stalled[0].reason, StallReason::PaymentBelowInterest) << r.name;
    }
    // All equal in rank: the marks fall on the first row, as for equal values.
    EXPECT_TRUE(results.rows().front().leastMonths);
    EXPECT_TRUE(results.rows().front().greatestMonths);
}

TEST(UnfinishedRunsTest, MonthsThatCannotBeComputedAreNamedSo)
{
    Plan plan;
    plan.addDebt({"Huge", 1e308, 1, 1, 1000, 1000, 1, 1});  // the interest overflows
    plan.setInputs(planInputs(1, 2027, 1, 0));
    PlanResults results;
    results.recalculate(plan);
    for (const PayoffMethod m : kAllMethods) {
        const std::vector<StalledDebt> stalled = results.summary(m).stalled;
        ASSERT_EQ(stalled.size(), 1u) << m;
        EXPECT_EQ(stalled[0].reason, StallReason::NotComputable) << m;
        EXPECT_TRUE(rowOf(results, m).neverEnds) << m;
    }
}

// Sorted by a run column, the runs that did not end come after every one
// that did; by savings plan, the unknown ones after every known one (and
// first when the order is reversed).
TEST(UnfinishedRunsTest, SortsPutRunsWithoutResultAfterTheOthers)
{
    Plan plan;
    fillSlowMinimumPlan(plan);
    plan.addDebt({"Loan", 2000, 100, 100, 6, 6, 2, 1});
    plan.setInputs(planInputs(1, 2027, 1, 0));
    PlanResults results;
    results.recalculate(plan);
    for (const ResultSortKey key : {ResultSortKey::Months, ResultSortKey::TotalPaid, ResultSortKey::InterestPaid}) {
        results.sortRows(key, false);
        EXPECT_EQ(results.rows().back().method, MinimumOnly) << "key " << static_cast<int>(key);
        results.sortRows(key, true);
        EXPECT_EQ(results.rows().front().method, MinimumOnly) << "key " << static_cast<int>(key);
    }
    results.sortRows(ResultSortKey::Position, false);
    EXPECT_EQ(results.rows().front().position, 1);
}

}  // namespace
