// The payoff methods: names, display order, list sorts and target choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/Ranking.h"
#include "tests/engine/EngineTestUtil.h"
#include "tests/engine/ReferenceSimulation.h"

namespace {

using enum PayoffMethod;

// A value no method has, as a cast from a stray number would give.
const PayoffMethod kUnknown = static_cast<PayoffMethod>(13);
const PayoffMethod kNegative = static_cast<PayoffMethod>(-1);

TEST(MethodsTest, DisplayPositionsFollowTheDisplayOrder)
{
    const std::vector<std::pair<PayoffMethod, int>> positions = {
        {HighestRateFirst, 1},     {LowestBalanceFirst, 2}, {HighestBalanceFirst, 3},
        {SmallestPaymentFirst, 4}, {EvenSplit, 10},         {UserOrder, 12},
        {MinimumOnly, 13},         {kUnknown, -1},          {kNegative, -1}};
    for (const auto &[m, p] : positions)
        EXPECT_EQ(methodPosition(m), p) << "method " << m;
    EXPECT_EQ(methodAtPosition(1), HighestRateFirst);
    EXPECT_EQ(methodAtPosition(2), LowestBalanceFirst);
    EXPECT_EQ(methodAtPosition(13), MinimumOnly);
    EXPECT_EQ(methodAtPosition(0), std::nullopt);
    EXPECT_EQ(methodAtPosition(14), std::nullopt);
    for (int p = 1; p <= kMethodCount; ++p)
        EXPECT_EQ(methodPosition(*methodAtPosition(p)), p);
}

// The index is what the command line takes and shows: 0 to 12, nothing else.
TEST(MethodsTest, IndexesConvertBothWays)
{
    for (int index = 0; index < kMethodCount; ++index) {
        const std::optional<PayoffMethod> m = methodFromIndex(index);
        ASSERT_TRUE(m.has_value()) << index;
        EXPECT_EQ(methodIndex(*m), index);
        EXPECT_EQ(kAllMethods[static_cast<std::size_t>(index)], *m);
    }
    EXPECT_EQ(methodFromIndex(-1), std::nullopt);
    EXPECT_EQ(methodFromIndex(kMethodCount), std::nullopt);
    EXPECT_EQ(methodIndex(HighestRateFirst), 2);
    EXPECT_EQ(methodIndex(EvenSplit), 9);
    EXPECT_EQ(methodIndex(MinimumOnly), 12);
}

TEST(MethodsTest, MethodNames)
{
    EXPECT_EQ(methodName(HighestRateFirst), "Highest rate first");
    EXPECT_EQ(methodName(EvenSplit), "Disburse extra funds equally");
    EXPECT_EQ(methodName(LowestPaymentRatioFirst), "Brell's method");
    EXPECT_EQ(methodName(MinimumOnly), "Minimum payments only");
    EXPECT_EQ(methodName(LargestPaymentFirst), "Largest min. pmt first");
    EXPECT_EQ(methodName(kUnknown), "");
    EXPECT_EQ(methodName(kNegative), "");
}

// Three debts that every ranking puts in a different order: the runs' list
// order (Ranking.h) and the reference simulation's, which the runs are
// compared with bit for bit (PlanInvariantTest); the plan's own list follows
// only "User specified" (Plan::sortInUserOrder).
class SortForMethodTest : public PlanTest, public ::testing::WithParamInterface<std::pair<PayoffMethod, std::string>> {
protected:
    void SetUp() override
    {
        plan.addDebt({"P", 1000, 100, 50, 5, 1, 3, 1});
        plan.addDebt({"Q", 300, 15, 60, 20, 2, 1, 1});
        plan.addDebt({"R", 2000, 40, 30, 12, 3, 2, 1});
    }
};

TEST_P(SortForMethodTest, SortsByTheMethodsKey)
{
    const PayoffMethod m = GetParam().first;
    const std::map<std::string, int> minimumOnlyMonths = {{"P", 5}, {"Q", 30}, {"R", 12}};

    std::vector<const Debt *> debts = {plan.debtAt(0), plan.debtAt(1), plan.debtAt(2)};
    if (hasTarget(m)) {
        const auto key = [&](const Debt *d) { return sortKey(*d, m, minimumOnlyMonths.at(d->name)); };
        std::sort(debts.begin(), debts.end(),
                  [&](const Debt *a, const Debt *b) { return ranksBefore(*a, key(a), *b, key(b), m); });
    }
    std::string runOrder;
    for (const Debt *d : debts)
        runOrder += d->name;
    EXPECT_EQ(runOrder, GetParam().second) << "the runs' ranking";

    ReferenceSimulation reference(plan);
    for (const auto &[name, months] : minimumOnlyMonths)
        reference.debtNamed(name).minimumOnlyMonths = months;
    reference.sortForMethod(m);
    std::string order;
    for (int i = 0; i < reference.debtCount(); ++i)
        order += reference.debt(i).values.name;
    EXPECT_EQ(order, GetParam().second) << "the reference's ranking";
    if (GetParam().first == UserOrder) {
        plan.sortInUserOrder();
        std::string planOrder;
        for (int i = 0; i < plan.debtCount(); ++i)
            planOrder += plan.debtAt(i)->name;
        EXPECT_EQ(planOrder, GetParam().second);
    }
}

using ExpectedOrder = std::pair<PayoffMethod, std::string>;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Methods, SortForMethodTest,
                         ::testing::Values(ExpectedOrder{LowestBalanceFirst, "QPR"},
                                           ExpectedOrder{HighestBalanceFirst, "RPQ"},
                                           ExpectedOrder{HighestRateFirst, "QRP"},
                                           ExpectedOrder{SmallestPaymentFirst, "QRP"},
                                           ExpectedOrder{LargestPaymentFirst, "PRQ"},
                                           ExpectedOrder{ConsolidationLargestPaymentFirst, "QPR"},
                                           ExpectedOrder{ConsolidationSmallestPaymentFirst, "RPQ"},
                                           ExpectedOrder{ShortestTermFirst, "PRQ"},
                                           ExpectedOrder{LongestTermFirst, "QRP"},
                                           ExpectedOrder{EvenSplit, "PQR"},
                                           ExpectedOrder{LowestPaymentRatioFirst, "PQR"},
                                           ExpectedOrder{UserOrder, "QRP"}),
                         [](const auto &info) { return "method_" + std::to_string(methodIndex(info.param.first)); });
// clang-format on

// The target choice of the reference simulation, which the product's runs
// are compared with bit for bit (PlanInvariantTest).
class ChooseTargetTest : public PlanTest {
protected:
    // Debts as the simulation sees them in a month: balance, planned payment.
    void working(const std::string &name, double currentBalance) { m_working[name] = currentBalance; }

    // The reference's target choice on the plan's debts, in list order, with
    // the working balances set so far.
    int chooseTarget(PayoffMethod m, int target)
    {
        ReferenceSimulation reference(plan);
        for (const auto &[name, balance] : m_working)
            reference.debtNamed(name).currentBalance = balance;
        return reference.chooseTarget(m, target);
    }

private:
    std::map<std::string, double> m_working;
};

TEST_F(ChooseTargetTest, GreatestKeyTiesGoToTheLaterDebt)
{
    add("First", 500, 10, 18);
    add("Second", 800, 10, 18);
    working("First", 500);
    working("Second", 800);
    EXPECT_EQ(chooseTarget(HighestRateFirst, -1), 1);
}

TEST_F(ChooseTargetTest, LeastKeyTiesGoToTheEarlierDebt)
{
    add("First", 500, 10, 18);
    add("Second", 500, 10, 12);
    working("First", 400);
    working("Second", 400);
    EXPECT_EQ(chooseTarget(LowestBalanceFirst, -1), 0);
}

TEST_F(ChooseTargetTest, ZeroKeyCanWinUnderGreatestKeyMethods)
{
    add("Done", 500, 10, 25);
    add("Free", 500, 10, 0);
    working("Done", 0);
    working("Free", 300);
    EXPECT_EQ(chooseTarget(HighestRateFirst, -1), 1);
}

TEST_F(ChooseTargetTest, OnlyUnfinishedDebtsOtherThanTheTargetQualify)
{
    add("Small", 500, 50, 10);
    add("Ending", 500, 50, 10);
    add("Large", 500, 50, 10);
    working("Small", 100);
    working("Ending", 40);  // its planned payment pays it off
    working("Large", 900);
    EXPECT_EQ(chooseTarget(LowestBalanceFirst, -1), 0);
    EXPECT_EQ(chooseTarget(LowestBalanceFirst, 0), 2);
    EXPECT_EQ(chooseTarget(HighestBalanceFirst, 2), 0);
    // Nothing else qualifies: the current target stays.
    working("Small", 0);
    EXPECT_EQ(chooseTarget(LowestBalanceFirst, 2), 2);
    EXPECT_EQ(chooseTarget(LowestBalanceFirst, -1), 2);
}

TEST_F(ChooseTargetTest, EvenSplitAndMinimumOnlyHaveNoTarget)
{
    add("A", 500, 10, 10);
    working("A", 500);
    EXPECT_EQ(chooseTarget(EvenSplit, -1), -1);
    EXPECT_EQ(chooseTarget(MinimumOnly, -1), -1);
}

// Equal keys are ordered by the user's order number, whatever order the list had:
// the lower order number gets the pool first under least-key and greatest-key
// methods alike. Under greatest-key methods the target is the last of the
// equal run, so the other debt is ahead of it and its payment lowers the pool;
// the part of the budget that leaves unspent goes to the target too, except
// under "Highest balance first", which hands it to the debt with the most
// left after its payment: the other one.
TEST_F(ChooseTargetTest, EqualKeysFavourTheLowerOrderWhateverTheListOrder)
{
    for (const bool reversed : {false, true}) {
        plan.clearDebts();
        if (!reversed) {
            add("Late", 1000, 50, 18, 2);
            add("Early", 1000, 50, 18, 1);
        } else {
            add("Early", 1000, 50, 18, 1);
            add("Late", 1000, 50, 18, 2);
        }
        for (const PayoffMethod m : {LowestBalanceFirst, HighestBalanceFirst, HighestRateFirst, SmallestPaymentFirst,
                                     LargestPaymentFirst, LowestPaymentRatioFirst}) {
            run(m, 100);
            const bool spareToLate = m == HighestBalanceFirst;
            EXPECT_NEAR(scheduleOf("Early", m)[0].payment, spareToLate ? 100 : 150, kCent)
                << "method " << m << " reversed " << reversed;
            EXPECT_NEAR(scheduleOf("Late", m)[0].payment, spareToLate ? 100 : 50, kCent)
                << "method " << m << " reversed " << reversed;
        }
    }
}

}  // namespace
