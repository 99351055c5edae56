// The payoff methods: names, display order, list sorts and target choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestUtil.h"

namespace {

TEST(MethodsTest, DisplayPositionsFollowMethodOrder)
{
    const PayoffEngine engine;
    const std::vector<std::pair<PayoffMethod, int>> positions = {
        {2, 1}, {0, 2}, {1, 3}, {3, 4}, {9, 10}, {11, 12}, {12, 13}, {13, -1}, {-1, -1}};
    for (const auto &[m, p] : positions)
        EXPECT_EQ(engine.methodPosition(m), p) << "method " << m;
    EXPECT_EQ(engine.methodAt(1), 2);
    EXPECT_EQ(engine.methodAt(2), 0);
    EXPECT_EQ(engine.methodAt(13), 12);
    for (int p = 1; p <= kMethodCount; ++p)
        EXPECT_EQ(engine.methodPosition(engine.methodAt(p)), p);
}

TEST(MethodsTest, MethodNames)
{
    EXPECT_EQ(PayoffEngine::methodName(2), "Highest rate first");
    EXPECT_EQ(PayoffEngine::methodName(9), "Disburse extra funds equally");
    EXPECT_EQ(PayoffEngine::methodName(10), "Brell's method");
    EXPECT_EQ(PayoffEngine::methodName(12), "Minimum payments only");
    EXPECT_EQ(PayoffEngine::methodName(13), "");
    std::string name = "unchanged";
    EXPECT_FALSE(PayoffEngine::methodName(-1, name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_TRUE(PayoffEngine::methodName(4, name));
    EXPECT_EQ(name, "Largest min. pmt first");
}

// Three debts that every ranking puts in a different order.
class SortForMethodTest : public EngineTest,
                          public ::testing::WithParamInterface<std::pair<PayoffMethod, std::string>> {
protected:
    void SetUp() override
    {
        engine.addDebt("P", 3, 1000, 100, 50, 5, 1, 1);
        engine.addDebt("Q", 1, 300, 15, 60, 20, 2, 1);
        engine.addDebt("R", 2, 2000, 40, 30, 12, 3, 1);
        DebtNamed("P").minimumOnlyMonths = 5;
        DebtNamed("Q").minimumOnlyMonths = 30;
        DebtNamed("R").minimumOnlyMonths = 12;
    }
};

TEST_P(SortForMethodTest, SortsByTheMethodsKey)
{
    engine.sortForMethod(GetParam().first);
    std::string order;
    for (int i = 0; i < engine.debtCount(); ++i)
        order += engine.debtAt(i)->name;
    EXPECT_EQ(order, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Methods, SortForMethodTest,
                         ::testing::Values(std::pair{0, "QPR"}, std::pair{1, "RPQ"}, std::pair{2, "QRP"},
                                           std::pair{3, "QRP"}, std::pair{4, "PRQ"}, std::pair{5, "QPR"},
                                           std::pair{6, "RPQ"}, std::pair{7, "PRQ"}, std::pair{8, "QRP"},
                                           std::pair{9, "PQR"}, std::pair{10, "PQR"}, std::pair{11, "QRP"}),
                         [](const auto &info) { return "method_" + std::to_string(info.param.first); });

class ChooseTargetTest : public EngineTest {
protected:
    // Debts as the simulation sees them in a month: balance, planned payment.
    void Working(const std::string &name, double curBalance) { DebtNamed(name).currentBalance = curBalance; }
};

TEST_F(ChooseTargetTest, GreatestKeyTiesGoToTheLaterDebt)
{
    Add("First", 500, 10, 18);
    Add("Second", 800, 10, 18);
    Working("First", 500);
    Working("Second", 800);
    EXPECT_EQ(engine.chooseTarget(2, -1), 1);
}

TEST_F(ChooseTargetTest, LeastKeyTiesGoToTheEarlierDebt)
{
    Add("First", 500, 10, 18);
    Add("Second", 500, 10, 12);
    Working("First", 400);
    Working("Second", 400);
    EXPECT_EQ(engine.chooseTarget(0, -1), 0);
}

TEST_F(ChooseTargetTest, ZeroKeyCanWinUnderGreatestKeyMethods)
{
    Add("Done", 500, 10, 25);
    Add("Free", 500, 10, 0);
    Working("Done", 0);
    Working("Free", 300);
    EXPECT_EQ(engine.chooseTarget(2, -1), 1);
}

TEST_F(ChooseTargetTest, OnlyUnfinishedDebtsOtherThanTheTargetQualify)
{
    Add("Small", 500, 50, 10);
    Add("Ending", 500, 50, 10);
    Add("Large", 500, 50, 10);
    Working("Small", 100);
    Working("Ending", 40);  // its planned payment pays it off
    Working("Large", 900);
    EXPECT_EQ(engine.chooseTarget(0, -1), 0);
    EXPECT_EQ(engine.chooseTarget(0, 0), 2);
    EXPECT_EQ(engine.chooseTarget(1, 2), 0);
    // Nothing else qualifies: the current target stays.
    Working("Small", 0);
    EXPECT_EQ(engine.chooseTarget(0, 2), 2);
    EXPECT_EQ(engine.chooseTarget(0, -1), 2);
}

TEST_F(ChooseTargetTest, EvenSplitAndMinimumOnlyHaveNoTarget)
{
    Add("A", 500, 10, 10);
    Working("A", 500);
    EXPECT_EQ(engine.chooseTarget(PayoffMethod::EvenSplit, -1), -1);
    EXPECT_EQ(engine.chooseTarget(PayoffMethod::MinimumOnly, -1), -1);
}

// Equal keys are ordered by the user's Order, whatever order the list had:
// the lower Order gets the pool first under least-key and greatest-key
// methods alike. Under greatest-key methods the target is the last of the
// equal run, so the other debt is ahead of it and its payment lowers the pool.
TEST_F(ChooseTargetTest, EqualKeysFavourTheLowerOrderWhateverTheListOrder)
{
    for (const bool reversed : {false, true}) {
        engine.clearDebts();
        if (!reversed) {
            Add("Late", 1000, 50, 18, 2);
            Add("Early", 1000, 50, 18, 1);
        } else {
            Add("Early", 1000, 50, 18, 1);
            Add("Late", 1000, 50, 18, 2);
        }
        for (const PayoffMethod m : {0, 1, 2, 3, 4, 10}) {
            Run(m, 100);
            const double early = m == 1 || m == 2 || m == 4 ? 100 : 150;
            EXPECT_NEAR(Months("Early", m)[0].payment, early, kCent) << "method " << m << " reversed " << reversed;
            EXPECT_NEAR(Months("Late", m)[0].payment, 50, kCent) << "method " << m << " reversed " << reversed;
        }
    }
}

}  // namespace
