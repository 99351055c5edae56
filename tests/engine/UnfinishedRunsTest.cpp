// Runs that stop at the month limit with money owed: their result rows say
// so, rank as the longest and dearest, give no savings plan, and each stalled
// debt carries the reason that holds for it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EngineTestUtil.h"
#include "PlanFixtures.h"
#include "StalledDebts.h"

namespace {

using enum PayoffMethod;

const MethodResult &rowOf(const PayoffEngine &engine, PayoffMethod m)
{
    for (const MethodResult &r : engine.results())
        if (r.method == m)
            return r;
    throw std::logic_error("no row");
}

TEST(UnfinishedRunsTest, SlowMinimumOnlyIsNoResultAndNoSavingsPlanRestsOnIt)
{
    PayoffEngine engine;
    fillSlowMinimumPlan(engine);
    engine.recalculate(plan(1, 2027, 1, 0));

    const MethodResult &minimum = rowOf(engine, MinimumOnly);
    EXPECT_FALSE(minimum.paidOff);
    EXPECT_FALSE(minimum.neverEnds);  // it goes down, too slowly
    EXPECT_EQ(minimum.months, kMonthLimit);
    const std::vector<StalledDebt> stalled = stalledDebts(engine, MinimumOnly);
    ASSERT_EQ(stalled.size(), 1u);
    EXPECT_EQ(stalled[0].name, "Visa");
    EXPECT_EQ(stalled[0].reason, StallReason::TooSlow);

    for (const MethodResult &r : engine.results()) {
        EXPECT_FALSE(r.savingsPlanKnown) << r.name;
        EXPECT_FALSE(r.leastSavings || r.greatestSavings) << r.name;
        if (r.method == MinimumOnly)
            continue;
        EXPECT_TRUE(r.paidOff) << r.name;
        EXPECT_LT(r.months, 600) << r.name;
        EXPECT_TRUE(stalledDebts(engine, r.method).empty()) << r.name;
    }
    // The run that did not end is the longest and dearest.
    EXPECT_TRUE(minimum.greatestMonths);
    EXPECT_TRUE(minimum.greatestPaid);
    EXPECT_TRUE(minimum.greatestInterest);
    EXPECT_FALSE(minimum.leastMonths);
}

TEST(UnfinishedRunsTest, PaymentBelowInterestNeverEndsUnderAnyMethod)
{
    PayoffEngine engine;
    fillNeverEndingPlan(engine);
    engine.recalculate(plan(1, 2027, 1, 0));
    for (const MethodResult &r : engine.results()) {
        EXPECT_FALSE(r.paidOff) << r.name;
        EXPECT_TRUE(r.neverEnds) << r.name;
        const std::vector<StalledDebt> stalled = stalledDebts(engine, r.method);
        ASSERT_EQ(stalled.size(), 1u) << r.name;
        EXPECT_EQ(stalled[0].name, "Store card");
        EXPECT_EQ(stalled[0].reason, StallReason::PaymentBelowInterest) << r.name;
    }
    // All equal in rank: the marks fall on the first row, as for equal values.
    EXPECT_TRUE(engine.results().front().leastMonths);
    EXPECT_TRUE(engine.results().front().greatestMonths);
}

TEST(UnfinishedRunsTest, MonthsThatCannotBeComputedAreNamedSo)
{
    PayoffEngine engine;
    engine.addDebt({"Huge", 1e308, 1, 1, 1000, 1000, 1, 1});  // the interest overflows
    engine.recalculate(plan(1, 2027, 1, 0));
    for (const PayoffMethod m : kAllMethods) {
        const std::vector<StalledDebt> stalled = stalledDebts(engine, m);
        ASSERT_EQ(stalled.size(), 1u) << m;
        EXPECT_EQ(stalled[0].reason, StallReason::NotComputable) << m;
        EXPECT_TRUE(rowOf(engine, m).neverEnds) << m;
    }
}

// Sorted by a run column, the runs that did not end come after every one
// that did; by savings plan, the unknown ones after every known one (and
// first when the order is reversed).
TEST(UnfinishedRunsTest, SortsPutRunsWithoutResultAfterTheOthers)
{
    PayoffEngine engine;
    fillSlowMinimumPlan(engine);
    engine.addDebt({"Loan", 2000, 100, 100, 6, 6, 2, 1});
    engine.recalculate(plan(1, 2027, 1, 0));
    for (const ResultSortKey key : {ResultSortKey::Months, ResultSortKey::TotalPaid, ResultSortKey::InterestPaid}) {
        engine.sortResults(key, false);
        EXPECT_EQ(engine.results().back().method, MinimumOnly) << "key " << static_cast<int>(key);
        engine.sortResults(key, true);
        EXPECT_EQ(engine.results().front().method, MinimumOnly) << "key " << static_cast<int>(key);
    }
    engine.sortResults(ResultSortKey::Position, false);
    EXPECT_EQ(engine.results().front().position, 1);
}

}  // namespace
