// The what-if solver: known answers, the cases where a plain walk and descent
// go wrong, and the property that every answer really finishes in time.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "PayoffEngine.h"
#include "PlanFixtures.h"
#include "WhatIfSolver.h"

namespace {

struct SolverDebt {
    double balance;
    double minPayment;
    double apr;
};

constexpr PayoffMethod kHighestRate = PayoffMethod::HighestRateFirst;

// Three debts whose months under "Lowest balance first" rise once as the
// extra payment grows: the target can change with the amount.
const std::vector<SolverDebt> kBumpyPlan = {{1898, 71, 7}, {3921, 169, 11}, {4589, 266, 26}};

// A fresh engine holding `debts`, recalculated so that the start month and
// year are set, as the main window leaves it before the what-if flow.
void fill(PayoffEngine &engine, const std::vector<SolverDebt> &debts, bool daily)
{
    int order = 1;
    for (const SolverDebt &d : debts) {
        engine.addDebt({"D" + std::to_string(order - 1), d.balance, d.minPayment, d.minPayment, d.apr, d.apr, order,
                        15});
        ++order;
    }
    engine.recalculate(january2027(daily));
}

// Months of method m with this extra payment, on an engine that has seen no
// trial run; -1 when the run never ends.
int monthsWith(const std::vector<SolverDebt> &debts, PayoffMethod m, bool daily, double extra)
{
    PayoffEngine engine;
    fill(engine, debts, daily);
    PlanInputs inputs = engine.planInputs();
    inputs.extraPayment = extra;
    engine.runMethod(m, inputs);
    return engine.neverPaidOff(m).empty() ? engine.monthsToPayOff(m) : -1;
}

struct SolverCase {
    const char *name;
    std::vector<SolverDebt> debts;
    PayoffMethod method;
    bool daily;
    int years;
    int months;
    int expected;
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
    fill(engine, c.debts, c.daily);
    const int target = c.years * 12 + c.months;

    EXPECT_EQ(WhatIfSolver(engine).extraForTerm(c.method, c.years, c.months), c.expected);

    const int with = monthsWith(c.debts, c.method, c.daily, c.expected);
    EXPECT_GE(with, 0) << "the answer never pays everything off";
    EXPECT_LE(with, target) << "the answer takes longer than the period";
    if (c.expected > 0) {
        const int without = monthsWith(c.debts, c.method, c.daily, c.expected - 1);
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
        // 254 takes 8 months, 255 and up 7.
        SolverCase{"TwoDebtsSevenMonths", {{1000, 100, 18}, {4000, 400, 24}}, kHighestRate, false, 0, 7, 255},
        // 63 to 87 take 21 months, 88 takes 20, 89 21 again, 90 to 118 20.
        SolverCase{"MonthsThatDoNotFallSteadily", kBumpyPlan, PayoffMethod::LowestBalanceFirst, false, 1, 8, 88},
        // The minimum payment does not cover the interest: without extra the
        // run never ends, which counts as slower even for a period longer than
        // the engine's month limit.
        SolverCase{"NeverEndingPlanCountsAsSlower", {{1000, 10, 24}}, kHighestRate, false, 1000, 0, 10}),
    [](const ::testing::TestParamInfo<SolverCase> &info) { return std::string(info.param.name); });

TEST(ExtraForTermTest, MonthsAroundTheBumpAreAsDescribed)
{
    // Guards the premise of MonthsThatDoNotFallSteadily: under a balance
    // method the month count is not monotone in the extra payment.
    constexpr PayoffMethod kLowestBalance = PayoffMethod::LowestBalanceFirst;
    for (const int extra : {63, 87, 89})
        EXPECT_EQ(monthsWith(kBumpyPlan, kLowestBalance, false, extra), 21) << extra;
    for (const int extra : {88, 90, 118})
        EXPECT_EQ(monthsWith(kBumpyPlan, kLowestBalance, false, extra), 20) << extra;
}

// The solver's trials run on its own copy: the plan keeps the schedules and
// results of its own last recalculation.
TEST(ExtraForTermTest, LeavesThePlansResultsAsTheyWere)
{
    PayoffEngine engine;
    fill(engine, {{1000, 100, 18}, {4000, 400, 24}}, false);
    const std::vector<MethodResult> results = engine.results();
    std::vector<PaymentSchedule> schedules;
    for (int i = 0; i < engine.debtCount(); ++i)
        schedules.push_back(engine.debtAt(i)->schedule(kHighestRate));

    EXPECT_EQ(WhatIfSolver(engine).extraForTerm(kHighestRate, 0, 7), 255);

    ASSERT_EQ(engine.results().size(), results.size());
    for (std::size_t r = 0; r < results.size(); ++r) {
        EXPECT_EQ(engine.results()[r].months, results[r].months);
        EXPECT_EQ(engine.results()[r].totalPaid, results[r].totalPaid);
    }
    for (int i = 0; i < engine.debtCount(); ++i) {
        const PaymentSchedule &now = engine.debtAt(i)->schedule(kHighestRate);
        ASSERT_EQ(now.size(), schedules[static_cast<std::size_t>(i)].size());
        for (std::size_t k = 0; k < now.size(); ++k)
            EXPECT_EQ(now[k].payment, schedules[static_cast<std::size_t>(i)][k].payment);
    }
}

TEST(ExtraForTermTest, NoDebtsNeedNoExtra)
{
    PayoffEngine engine;
    engine.recalculate(january2027(false));
    EXPECT_EQ(WhatIfSolver(engine).extraForTerm(kHighestRate, 0, 0), 0);
}

TEST(ExtraForTermTest, RefusesWhatNoExtraPaymentCanReach)
{
    PayoffEngine engine;
    fill(engine, {{1000, 100, 12}}, false);
    EXPECT_THROW(WhatIfSolver(engine).extraForTerm(kHighestRate, 0, 0), std::runtime_error);
    EXPECT_THROW(WhatIfSolver(engine).extraForTerm(PayoffMethod::MinimumOnly, 0, 6), std::runtime_error);
}

TEST(ExtraForTermTest, AnswersHugePlansAndRefusesWhatNoIntCanPay)
{
    // About 10^8 dollars more a month are needed: a climb in small steps would
    // never get there, a doubling search takes a few dozen runs.
    const std::vector<SolverDebt> huge = {{1e9, 1e8, 12}};
    PayoffEngine engine;
    fill(engine, huge, false);
    const int answer = WhatIfSolver(engine).extraForTerm(kHighestRate, 0, 5);
    EXPECT_LE(monthsWith(huge, kHighestRate, false, answer), 5);
    EXPECT_GT(monthsWith(huge, kHighestRate, false, answer - 1), 5);

    // 10^15 in two months is beyond any whole-dollar amount the answer can hold.
    PayoffEngine beyond;
    fill(beyond, {{1e15, 1e14, 12}}, false);
    try {
        WhatIfSolver(beyond).extraForTerm(kHighestRate, 0, 2);
        FAIL() << "an answer beyond the largest amount tried";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("No extra payment up to $1073741824 a month"), std::string::npos)
            << e.what();
    }
}

TEST(ExtraForTermTest, TermProbeComparesTheMonthsWithTheTarget)
{
    PayoffEngine engine;
    fill(engine, {{1000, 100, 12}}, false);
    WhatIfSolver solver(engine);
    EXPECT_EQ(solver.termProbe(kHighestRate, 6, 70), WhatIfSolver::ProbeResult::Slower);
    EXPECT_EQ(solver.termProbe(kHighestRate, 6, 71), WhatIfSolver::ProbeResult::Exact);
    EXPECT_EQ(solver.termProbe(kHighestRate, 6, 500), WhatIfSolver::ProbeResult::Faster);
}

struct TermCase {
    const char *name;
    int years;
    int months;
    bool accepted;
};

class TermAcceptedCases : public ::testing::TestWithParam<TermCase> {};

// The what-if dialog's period check: no months at all, a negative part or a
// single month are refused before any search.
TEST_P(TermAcceptedCases, RefusesPeriodsNoPlanCanMeet)
{
    EXPECT_EQ(WhatIfSolver::termAccepted(GetParam().years, GetParam().months), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Periods, TermAcceptedCases,
                         ::testing::Values(TermCase{"NoMonths", 0, 0, false}, TermCase{"OneMonth", 0, 1, false},
                                           TermCase{"NegativeYears", -1, 5, false},
                                           TermCase{"NegativeMonths", 2, -1, false},
                                           TermCase{"BothNegative", -1, -1, false},
                                           TermCase{"TwoMonths", 0, 2, true}, TermCase{"OneYear", 1, 0, true},
                                           TermCase{"OneYearOneMonth", 1, 1, true},
                                           TermCase{"TwelveMonths", 0, 12, true}),
                         [](const ::testing::TestParamInfo<TermCase> &info) { return std::string(info.param.name); });

// Random plans under every method that takes an extra payment, monthly and
// daily: the answer finishes within the period and one dollar less does not.
TEST(ExtraForTermTest, AnswerAlwaysFinishesWithinThePeriod)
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
        const PayoffMethod m = *methodFromIndex(static_cast<int>(random() % 12));
        const bool daily = random() % 2 == 0;
        const int plain = monthsWith(debts, m, daily, 0);
        ASSERT_GT(plain, 0);
        const int target = 2 + static_cast<int>(random() % static_cast<unsigned>(plain + 2));
        SCOPED_TRACE("round " + std::to_string(round) + ", method " + std::to_string(methodIndex(m)) +
                     (daily ? ", daily" : ", monthly") + ", target " + std::to_string(target));

        PayoffEngine engine;
        fill(engine, debts, daily);
        const int answer = WhatIfSolver(engine).extraForTerm(m, 0, target);
        const int with = monthsWith(debts, m, daily, answer);
        ASSERT_GE(with, 0);
        EXPECT_LE(with, target) << "answer " << answer;
        if (answer > 0)
            EXPECT_GT(monthsWith(debts, m, daily, answer - 1), target) << "answer " << answer;
        else
            EXPECT_LE(plain, target);
    }
}

} // namespace
