// The what-if solver: known answers, the cases where a plain walk and descent
// go wrong, and the property that every answer really finishes in time.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/Plan.h"
#include "core/engine/PlanResults.h"
#include "core/engine/Simulation.h"
#include "core/engine/WhatIfSolver.h"
#include "tests/fixtures/PlanFixtures.h"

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

// A plan holding `debts`, in the user's order, with the start month and year
// set, as the main window leaves it before the what-if flow.
void fill(Plan &plan, const std::vector<SolverDebt> &debts, bool daily)
{
    int order = 1;
    for (const SolverDebt &d : debts) {
        plan.addDebt({"D" + std::to_string(order - 1), d.balance, d.minPayment, d.minPayment, d.apr, d.apr, order, 15});
        ++order;
    }
    plan.setInputs(january2027(daily));
    plan.sortInUserOrder();
}

// Months of method m with this extra payment, in a simulation that has run
// nothing else; -1 when the run never ends.
int monthsWith(const std::vector<SolverDebt> &debts, PayoffMethod m, bool daily, double extra)
{
    Plan plan;
    fill(plan, debts, daily);
    const RunSummary run = Simulation(plan).run(m, extra);
    return run.paidOff() ? run.months : -1;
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

void PrintTo(const SolverCase &c, std::ostream *os) { *os << c.name; }

class ExtraForTermCases : public ::testing::TestWithParam<SolverCase> {};

TEST_P(ExtraForTermCases, AnswersTheSmallestExtraFoundByTheSearch)
{
    const SolverCase &c = GetParam();
    Plan plan;
    fill(plan, c.debts, c.daily);
    const int target = c.years * 12 + c.months;

    EXPECT_EQ(WhatIfSolver(plan).extraForTerm(c.method, c.years, c.months), c.expected);

    const int with = monthsWith(c.debts, c.method, c.daily, c.expected);
    EXPECT_GE(with, 0) << "the answer never pays everything off";
    EXPECT_LE(with, target) << "the answer takes longer than the period";
    if (c.expected > 0) {
        const int without = monthsWith(c.debts, c.method, c.daily, c.expected - 1);
        EXPECT_TRUE(without < 0 || without > target) << "one dollar less also finishes in time";
    }
}

// clang-format off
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
        // the month limit of a run.
        SolverCase{"NeverEndingPlanCountsAsSlower", {{1000, 10, 24}}, kHighestRate, false, 1000, 0, 10}),
    [](const ::testing::TestParamInfo<SolverCase> &info) { return std::string(info.param.name); });
// clang-format on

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

// The solver's trials run on its own copy: the plan keeps its debts, their
// order and its inputs, and the results recalculated before the solver give
// the same rows and schedules afterwards, the schedules asked for only then
// too.
TEST(ExtraForTermTest, WorksOnACopyAndLeavesThePlanAndItsResultsAsTheyWere)
{
    Plan plan;
    fill(plan, {{1000, 100, 18}, {4000, 400, 24}, {2500, 90, 9.5}}, false);
    PlanInputs inputs = plan.inputs();
    inputs.extraPayment = 40;
    inputs.fundRate = 0.5;
    plan.setInputs(inputs);
    // A list order of its own, which the solver must not change.
    plan.sortDebts(DebtSortKey::Balance, true);
    const Plan before = plan;
    PlanResults results;
    results.recalculate(plan);
    PlanResults untouched;  // asked for its schedules only after the solver
    untouched.recalculate(plan);
    const std::vector<MethodResult> rows = results.rows();
    const MethodSchedules schedules = results.schedules(kHighestRate);

    EXPECT_GT(WhatIfSolver(plan).extraForTerm(kHighestRate, 0, 7), 0);
    WhatIfSolver solver(plan);
    solver.extraForTerm(PayoffMethod::EvenSplit, 0, 9);
    solver.termProbe(PayoffMethod::LowestBalanceFirst, 5, 10000);

    ASSERT_EQ(plan.debtCount(), before.debtCount());
    for (int i = 0; i < plan.debtCount(); ++i) {
        const DebtRecord now = plan.debtAt(i)->toRecord();
        const DebtRecord was = before.debtAt(i)->toRecord();
        EXPECT_EQ(now.name, was.name);
        EXPECT_EQ(now.balance, was.balance);
        EXPECT_EQ(now.minPayment, was.minPayment);
        EXPECT_EQ(now.apr, was.apr);
        EXPECT_EQ(now.order, was.order);
    }
    EXPECT_EQ(plan.inputs().extraPayment, 40);
    EXPECT_EQ(plan.inputs().fundRate, 0.5);
    EXPECT_EQ(plan.inputs().startMonth, 1);
    EXPECT_EQ(plan.inputs().startYear, 2027);
    EXPECT_FALSE(plan.inputs().dailyInterest);

    for (const PlanResults *kept : {&results, &untouched}) {
        ASSERT_EQ(kept->rows().size(), rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(kept->rows()[r].method, rows[r].method);
            EXPECT_EQ(kept->rows()[r].months, rows[r].months);
            EXPECT_EQ(kept->rows()[r].totalPaid, rows[r].totalPaid);
            EXPECT_EQ(kept->rows()[r].interestPaid, rows[r].interestPaid);
            EXPECT_EQ(kept->rows()[r].savingsPlan, rows[r].savingsPlan);
        }
        EXPECT_EQ(kept->plan().inputs().extraPayment, 40);
        const MethodSchedules &now = kept->schedules(kHighestRate);
        ASSERT_EQ(now.size(), schedules.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            ASSERT_EQ(now[i].size(), schedules[i].size());
            for (std::size_t k = 0; k < now[i].size(); ++k) {
                EXPECT_EQ(now[i][k].payment, schedules[i][k].payment);
                EXPECT_EQ(now[i][k].balance, schedules[i][k].balance);
            }
        }
    }
}

TEST(ExtraForTermTest, NoDebtsNeedNoExtra)
{
    Plan plan;
    plan.setInputs(january2027(false));
    EXPECT_EQ(WhatIfSolver(plan).extraForTerm(kHighestRate, 0, 0), 0);
}

TEST(ExtraForTermTest, RefusesWhatNoExtraPaymentCanReach)
{
    Plan plan;
    fill(plan, {{1000, 100, 12}}, false);
    EXPECT_THROW(WhatIfSolver(plan).extraForTerm(kHighestRate, 0, 0), std::runtime_error);
    EXPECT_THROW(WhatIfSolver(plan).extraForTerm(PayoffMethod::MinimumOnly, 0, 6), std::runtime_error);
}

TEST(ExtraForTermTest, AnswersHugePlansAndRefusesWhatNoIntCanPay)
{
    // About 10^8 dollars more a month are needed: a climb in small steps would
    // never get there, a doubling search takes a few dozen runs.
    const std::vector<SolverDebt> huge = {{1e9, 1e8, 12}};
    Plan plan;
    fill(plan, huge, false);
    const int answer = WhatIfSolver(plan).extraForTerm(kHighestRate, 0, 5);
    EXPECT_LE(monthsWith(huge, kHighestRate, false, answer), 5);
    EXPECT_GT(monthsWith(huge, kHighestRate, false, answer - 1), 5);

    // 10^15 in two months is beyond any whole-dollar amount the answer can hold.
    Plan beyond;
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
    Plan plan;
    fill(plan, {{1000, 100, 12}}, false);
    WhatIfSolver solver(plan);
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

void PrintTo(const TermCase &c, std::ostream *os) { *os << c.name; }

class TermAcceptedCases : public ::testing::TestWithParam<TermCase> {};

// The what-if dialog's period check: no months at all, a negative part or a
// single month are refused before any search.
TEST_P(TermAcceptedCases, RefusesPeriodsNoPlanCanMeet)
{
    EXPECT_EQ(WhatIfSolver::termAccepted(GetParam().years, GetParam().months), GetParam().accepted);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Periods, TermAcceptedCases,
                         ::testing::Values(TermCase{"NoMonths", 0, 0, false}, TermCase{"OneMonth", 0, 1, false},
                                           TermCase{"NegativeYears", -1, 5, false},
                                           TermCase{"NegativeMonths", 2, -1, false},
                                           TermCase{"BothNegative", -1, -1, false},
                                           TermCase{"TwoMonths", 0, 2, true}, TermCase{"OneYear", 1, 0, true},
                                           TermCase{"OneYearOneMonth", 1, 1, true},
                                           TermCase{"TwelveMonths", 0, 12, true}),
                         [](const ::testing::TestParamInfo<TermCase> &info) { return std::string(info.param.name); });
// clang-format on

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

        Plan plan;
        fill(plan, debts, daily);
        const int answer = WhatIfSolver(plan).extraForTerm(m, 0, target);
        const int with = monthsWith(debts, m, daily, answer);
        ASSERT_GE(with, 0);
        EXPECT_LE(with, target) << "answer " << answer;
        if (answer > 0)
            EXPECT_GT(monthsWith(debts, m, daily, answer - 1), target) << "answer " << answer;
        else
            EXPECT_LE(plain, target);
    }
}

}  // namespace
