// The what-if solver: known answers, the cases where a plain walk and descent
// go wrong, and the property that every answer really finishes in time.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "PayoffEngine.h"

namespace {

struct SolverDebt {
    double Balance;
    double MinPayment;
    double Apr;
};

constexpr PayoffMethod kHighestRate = 2;

// A fresh engine holding `debts`, recalculated so that the start month and
// year are set, as the main window leaves it before the what-if flow.
void Fill(PayoffEngine &engine, const std::vector<SolverDebt> &debts, bool daily)
{
    int order = 1;
    for (const SolverDebt &d : debts) {
        engine.addDebt("D" + std::to_string(order - 1), order, d.balance, d.minPayment, d.minPayment,
                       d.apr, d.apr, 15);
        ++order;
    }
    engine.AprDaily = daily;
    engine.recalculate(1, 2027, 1, 0);
}

// Months of method m with this extra payment, on an engine that has seen no
// trial run; -1 when the run never ends.
int MonthsWith(const std::vector<SolverDebt> &debts, PayoffMethod m, bool daily, double extra)
{
    PayoffEngine engine;
    Fill(engine, debts, daily);
    engine.runMethod(m, extra);
    return engine.neverPaidOff(m).empty() ? engine.monthsToPayOff(m) : -1;
}

struct SolverCase {
    const char *Name;
    std::vector<SolverDebt> Debts;
    PayoffMethod Method;
    bool Daily;
    int Years;
    int Months;
    int Expected;
};

void PrintTo(const SolverCase &c, std::ostream *os)
{
    *os << c.name;
}

class ExtraForTermCases : public ::testing::TestWithParam<SolverCase> {};

TEST_P(ExtraForTermCases, AnswersTheSmallestExtraFoundByTheSearch)
{
    const SolverCase &c = GetParam();
    PayoffEngine engine;
    Fill(engine, c.Debts, c.Daily);
    const int target = c.Years * 12 + c.months;

    EXPECT_EQ(engine.extraForTerm(c.Method, c.Years, c.months), c.Expected);

    const int with = MonthsWith(c.Debts, c.Method, c.Daily, c.Expected);
    EXPECT_GE(with, 0) << "the answer never pays everything off";
    EXPECT_LE(with, target) << "the answer takes longer than the period";
    if (c.Expected > 0) {
        const int without = MonthsWith(c.Debts, c.Method, c.Daily, c.Expected - 1);
        EXPECT_TRUE(without < 0 || without > target) << "one dollar less also finishes in time";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Solver, ExtraForTermCases,
    ::testing::Values(
        // 11 months without extra; the walk hits 6 months at 80 and descends to 71.
        SolverCase{"OneDebtSixMonths", {{1000, 100, 12}}, kHighestRate, false, 0, 6, 71},
        SolverCase{"PeriodAlreadyMet", {{1000, 100, 12}}, kHighestRate, false, 2, 0, 0},
        SolverCase{"PeriodMetExactly", {{1000, 100, 12}}, kHighestRate, false, 0, 11, 0},
        // At APR 0 the months are ceil(10000 / (50 + extra)): 49 gives 102,
        // 50 gives 100, and no amount gives 101.
        SolverCase{"SkippedTarget", {{10000, 50, 0}}, kHighestRate, false, 8, 5, 50},
        // 255 to 268 take 7 months, 269 to 275 take 8, 276 and up 7 again. The
        // climb hits at 260; a descent from 269 alone would answer 270.
        SolverCase{"DescentStartsInASlowerGap", {{1000, 100, 18}, {4000, 400, 24}}, kHighestRate, false,
                    0, 7, 255},
        // The minimum payment does not cover the interest: without extra the
        // run never ends, which counts as slower even for a period longer than
        // the engine's month limit.
        SolverCase{"NeverEndingPlanCountsAsSlower", {{1000, 10, 24}}, kHighestRate, false, 1000, 0, 10}),
    [](const ::testing::TestParamInfo<SolverCase> &info) { return std::string(info.param.name); });

TEST(extraForTerm, MonthsAroundTheGapAreAsDescribed)
{
    // Guards the premise of DescentStartsInASlowerGap: the month count is not
    // monotone in the extra payment.
    const std::vector<SolverDebt> debts = {{1000, 100, 18}, {4000, 400, 24}};
    EXPECT_EQ(MonthsWith(debts, kHighestRate, false, 254), 8);
    for (const int extra : {255, 260, 268, 276})
        EXPECT_EQ(MonthsWith(debts, kHighestRate, false, extra), 7) << extra;
    for (const int extra : {269, 270, 275})
        EXPECT_EQ(MonthsWith(debts, kHighestRate, false, extra), 8) << extra;
}

TEST(extraForTerm, NoDebtsNeedNoExtra)
{
    PayoffEngine engine;
    engine.recalculate(1, 2027, 1, 0);
    EXPECT_EQ(engine.extraForTerm(kHighestRate, 0, 0), 0);
}

TEST(extraForTerm, RefusesWhatNoExtraPaymentCanReach)
{
    PayoffEngine engine;
    Fill(engine, {{1000, 100, 12}}, false);
    EXPECT_THROW(engine.extraForTerm(kHighestRate, 0, 0), std::runtime_error);
    EXPECT_THROW(engine.extraForTerm(PayoffMethod::MinimumOnly, 0, 6), std::runtime_error);
}

TEST(extraForTerm, GivesUpAfterTheTrialLimitInsteadOfRunningOn)
{
    // About 10^8 dollars more a month are needed: far beyond 200000 climbing
    // steps of 10.
    PayoffEngine engine;
    Fill(engine, {{1e9, 1e8, 12}}, false);
    try {
        engine.extraForTerm(kHighestRate, 0, 5);
        FAIL() << "no error after the trial limit";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("200000 trials"), std::string::npos) << e.what();
    }
}

TEST(extraForTerm, TermProbeComparesTheMonthsWithTheTarget)
{
    PayoffEngine engine;
    Fill(engine, {{1000, 100, 12}}, false);
    EXPECT_EQ(engine.termProbe(kHighestRate, 6, 70), PayoffEngine::ProbeResult::Slower);
    EXPECT_EQ(engine.termProbe(kHighestRate, 6, 71), PayoffEngine::ProbeResult::Exact);
    EXPECT_EQ(engine.termProbe(kHighestRate, 6, 500), PayoffEngine::ProbeResult::Faster);
}

// Random plans under every method that takes an extra payment, monthly and
// daily: the answer finishes within the period and one dollar less does not.
TEST(extraForTerm, AnswerAlwaysFinishesWithinThePeriod)
{
    std::mt19937 random(20261220);
    auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    for (int round = 0; round < 150; ++round) {
        std::vector<SolverDebt> debts;
        const int count = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < count; ++i) {
            const double balance = uniform(100, 6000);
            const double apr = uniform(0, 30);
            // At least a little more than a 31-day month of daily interest, as
            // the add dialog demands.
            const double minPayment = balance * apr / 36500 * 31 * 1.2 + uniform(15, 200);
            debts.push_back({balance, minPayment, apr});
        }
        const PayoffMethod m = static_cast<PayoffMethod>(random() % 12);
        const bool daily = random() % 2 == 0;
        const int plain = MonthsWith(debts, m, daily, 0);
        ASSERT_GT(plain, 0);
        const int target = 2 + static_cast<int>(random() % static_cast<unsigned>(plain + 2));
        SCOPED_TRACE("round " + std::to_string(round) + ", method " + std::to_string(m) +
                     (daily ? ", daily" : ", monthly") + ", target " + std::to_string(target));

        PayoffEngine engine;
        Fill(engine, debts, daily);
        const int answer = engine.extraForTerm(m, 0, target);
        const int with = MonthsWith(debts, m, daily, answer);
        ASSERT_GE(with, 0);
        EXPECT_LE(with, target) << "answer " << answer;
        if (answer > 0)
            EXPECT_GT(MonthsWith(debts, m, daily, answer - 1), target) << "answer " << answer;
        else
            EXPECT_LE(plain, target);
    }
}

} // namespace
