// The extra-payment curve: where it starts and ends, its shape, and that it
// only reads the plan: the plan and its results stay as they were.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/engine/ExtraPaymentCurve.h"
#include "core/engine/WhatIfSolver.h"
#include "core/storage/DataFile.h"
#include "tests/engine/EngineTestUtil.h"
#include "tests/fixtures/PlanFixtures.h"

namespace {

constexpr int kStartMonth = 3;
constexpr int kStartYear = 2026;
constexpr double kFundRate = 1;

PlanInputs planWith(double extra, bool daily = false)
{
    return PlanInputs{kStartMonth, kStartYear, extra, daily, kFundRate};
}

enum class CurvePlan { Sample, ThreeCards, TenDebts, EndsWithinAYear, Household };

void fill(Plan &plan, CurvePlan which)
{
    switch (which) {
    case CurvePlan::Sample: {
        UserInfoRecord info;
        const DataFileResult loaded = loadDataFile(PAYQUELL_SAMPLE_PLAN, plan, info);
        ASSERT_TRUE(loaded.ok) << loaded.message;
        break;
    }
    case CurvePlan::ThreeCards:
        plan.addDebt({"Visa", 4000, 120, 100, 22.9, 9.9, 1, 12});
        plan.addDebt({"Store card", 1500, 60, 50, 26.99, 9.9, 2, 28});
        plan.addDebt({"Car loan", 9000, 250, 230, 6.5, 5.5, 3, 31});
        break;
    case CurvePlan::TenDebts:
        for (int i = 0; i < 10; ++i) {
            const double balance = 6000 + 2000 * i;
            plan.addDebt({"Debt " + std::to_string(i + 1), balance, balance * 0.03, balance * 0.025, 6.0 + 2 * i,
                          3.0 + i, i + 1, 1 + i});
        }
        break;
    case CurvePlan::EndsWithinAYear:
        plan.addDebt({"Phone", 600, 100, 90, 18, 9, 1, 5});
        plan.addDebt({"Dentist", 300, 50, 45, 10, 5, 2, 20});
        break;
    case CurvePlan::Household:
        fillHousehold(plan);  // the benchmark's twenty debts
        break;
    }
}

const char *planName(CurvePlan which)
{
    constexpr const char *kNames[] = {"sample", "three_cards", "ten_debts", "ends_within_a_year", "household"};
    return kNames[static_cast<int>(which)];
}

void PrintTo(CurvePlan which, std::ostream *os) { *os << planName(which); }

// The plan in the user's order with these inputs, as the window recalculates it.
void recalculate(Plan &plan, PlanResults &results, const PlanInputs &inputs)
{
    plan.setInputs(inputs);
    plan.sortInUserOrder();
    results.recalculate(plan);
}

// Everything of a plan and its results that a view reads.
struct PlanState {
    std::vector<std::tuple<std::string, int, int, double, double, double>> rows;
    std::vector<std::string> debtOrder;
    std::vector<std::vector<std::tuple<double, double, double>>> schedules;  // per debt and method
    std::vector<std::vector<std::string>> stalled;
    std::vector<std::string> planDebts;  // the plan the results came from
    std::tuple<int, int, double, bool, double> planInputs;

    bool operator==(const PlanState &) const = default;
};

PlanState stateOf(const Plan &plan, const PlanResults &results)
{
    PlanState state;
    for (const MethodResult &r : results.rows())
        state.rows.emplace_back(r.name, r.position, r.months, r.totalPaid, r.interestPaid, r.savingsPlan);
    for (int i = 0; i < results.plan().debtCount(); ++i) {
        state.debtOrder.push_back(results.plan().debtAt(i)->name);
        for (const PayoffMethod m : kAllMethods) {
            auto &months = state.schedules.emplace_back();
            for (const ScheduleEntry &e : results.schedules(m)[static_cast<std::size_t>(i)])
                months.emplace_back(e.payment, e.interest, e.balance);
        }
    }
    for (const PayoffMethod m : kAllMethods)
        state.stalled.push_back(results.neverPaidOff(m));
    for (int i = 0; i < plan.debtCount(); ++i) {
        const DebtRecord r = plan.debtAt(i)->toRecord();
        state.planDebts.push_back(r.name + " " + std::to_string(r.balance) + " " + std::to_string(r.order));
    }
    const PlanInputs &in = plan.inputs();
    state.planInputs = {in.startMonth, in.startYear, in.extraPayment, in.dailyInterest, in.fundRate};
    return state;
}

using CurveCase = std::tuple<CurvePlan, PayoffMethod, bool>;

class ExtraPaymentCurveTest : public ::testing::TestWithParam<CurveCase> {
protected:
    void SetUp() override
    {
        results.setPaymentFaultHandler([](const PaymentFault &fault) {
            ADD_FAILURE() << "payment fault: debt " << fault.debt << ", " << fault.month << "/" << fault.year;
        });
        fill(plan, which());
    }
    CurvePlan which() const { return std::get<0>(GetParam()); }
    PayoffMethod method() const { return std::get<1>(GetParam()); }
    bool daily() const { return std::get<2>(GetParam()); }
    const MethodResult &resultRow() const
    {
        return results.rows()[static_cast<std::size_t>(methodPosition(method()) - 1)];
    }

    Plan plan;
    PlanResults results;
};

}  // namespace

TEST_P(ExtraPaymentCurveTest, StartsAtThePlanAndEndsWithinAYear)
{
    recalculate(plan, results, planWith(0, daily()));
    const MethodResult row = resultRow();
    const ExtraPaymentCurve curve = computeExtraPaymentCurve(plan, method());

    ASSERT_EQ(curve.points.size(), ExtraPaymentCurve::kDefaultSteps + 1u);
    const ExtraPaymentPoint &start = curve.points.front();
    EXPECT_EQ(start.extra, 0);
    EXPECT_EQ(start.months, row.months);
    // Summed as the result rows are.
    EXPECT_EQ(start.totalPaid, row.totalPaid);
    EXPECT_EQ(start.interestPaid, row.interestPaid);

    const bool shortPlan = row.months <= ExtraPaymentCurve::kTargetMonths;
    const int target = shortPlan ? 1 : ExtraPaymentCurve::kTargetMonths;
    const ExtraPaymentPoint &end = curve.points.back();
    EXPECT_TRUE(end.paidOff);
    EXPECT_LE(end.months, target);
    for (std::size_t i = 1; i < curve.points.size(); ++i) {
        const ExtraPaymentPoint &before = curve.points[i - 1];
        const ExtraPaymentPoint &point = curve.points[i];
        EXPECT_GT(point.extra, before.extra) << "step " << i;
        EXPECT_TRUE(point.paidOff) << "step " << i;
        // Holds for these plans at these steps, not for every plan: a larger
        // extra can leave a few dollars, and their interest, for one more
        // month. In a plan of a few months that shows at any step size (with
        // 320 extra the two-debt plan ends in 2 months, with 330 in 3); the
        // household plan of the benchmark has such bumps of a month too.
        if (!shortPlan) {
            EXPECT_LE(point.months, before.months) << "step " << i << ", extra " << point.extra;
            EXPECT_LE(point.interestPaid, before.interestPaid + kCent) << "step " << i << ", extra " << point.extra;
        }
    }
    // The end is about the what-if solver's answer for the same period. Near
    // that amount the month count is not monotone either, so the halving
    // search and the solver's walk up from below can stop at neighbouring
    // amounts that both end in time.
    const int solved = WhatIfSolver(plan).extraForTerm(method(), 0, target);
    EXPECT_NEAR(end.extra, solved, 0.01 * solved);
}

TEST_P(ExtraPaymentCurveTest, LeavesThePlanAndItsResultsAsTheyWere)
{
    recalculate(plan, results, planWith(50, daily()));
    const PlanState before = stateOf(plan, results);
    computeExtraPaymentCurve(plan, method(), 7);
    EXPECT_TRUE(stateOf(plan, results) == before);
    recalculate(plan, results, planWith(50, daily()));
    EXPECT_TRUE(stateOf(plan, results) == before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Plans, ExtraPaymentCurveTest,
                         ::testing::Combine(::testing::Values(CurvePlan::Sample, CurvePlan::ThreeCards,
                                                              CurvePlan::TenDebts, CurvePlan::EndsWithinAYear),
                                            ::testing::Values(PayoffMethod::LowestBalanceFirst, PayoffMethod::HighestRateFirst,
                                                              PayoffMethod::ConsolidationLargestPaymentFirst,
                                                              PayoffMethod::ShortestTermFirst, PayoffMethod::EvenSplit,
                                                              PayoffMethod::UserOrder), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<CurveCase> &info) {
                             return std::string(planName(std::get<0>(info.param))) + "_method" +
                                    std::to_string(methodIndex(std::get<1>(info.param))) +
                                    (std::get<2>(info.param) ? "_daily" : "_monthly");
                         });
// clang-format on

TEST(ExtraPaymentCurveEdgeTest, StepsAreEvenlySpacedToTheCent)
{
    Plan plan;
    fill(plan, CurvePlan::ThreeCards);
    plan.setInputs(planWith(0));
    const ExtraPaymentCurve curve = computeExtraPaymentCurve(plan, PayoffMethod::HighestRateFirst, 3);
    ASSERT_EQ(curve.points.size(), 4u);
    const double end = curve.points.back().extra;
    EXPECT_EQ(end, static_cast<long long>(end)) << "the end is a whole-dollar amount";
    for (int i = 0; i <= 3; ++i)
        EXPECT_NEAR(curve.points[static_cast<std::size_t>(i)].extra, end * i / 3, 0.005) << i;
}

TEST(ExtraPaymentCurveEdgeTest, NothingToShortenGivesOnePoint)
{
    Plan plan;
    PlanResults results;
    fill(plan, CurvePlan::ThreeCards);
    recalculate(plan, results, planWith(0));
    const ExtraPaymentCurve minimumOnly = computeExtraPaymentCurve(plan, PayoffMethod::MinimumOnly);
    ASSERT_EQ(minimumOnly.points.size(), 1u);
    EXPECT_EQ(minimumOnly.points[0].months, results.monthsToPayOff(PayoffMethod::MinimumOnly));

    Plan empty;
    empty.setInputs(planWith(0));
    EXPECT_EQ(computeExtraPaymentCurve(empty, PayoffMethod::HighestRateFirst).points.size(), 1u);

    Plan oneMonth;
    oneMonth.addDebt({"Small", 50, 60, 60, 10, 10, 1, 1});
    oneMonth.setInputs(planWith(0));
    EXPECT_EQ(computeExtraPaymentCurve(oneMonth, PayoffMethod::HighestRateFirst).points.size(), 1u);
}

TEST(ExtraPaymentCurveEdgeTest, RefusesUnknownMethodsAndStepCounts)
{
    Plan plan;
    fill(plan, CurvePlan::ThreeCards);
    plan.setInputs(planWith(0));
    EXPECT_THROW(computeExtraPaymentCurve(plan, static_cast<PayoffMethod>(-1)), std::invalid_argument);
    EXPECT_THROW(computeExtraPaymentCurve(plan, static_cast<PayoffMethod>(kMethodCount)), std::invalid_argument);
    EXPECT_THROW(computeExtraPaymentCurve(plan, PayoffMethod::HighestRateFirst, 0), std::invalid_argument);
}

// A debt whose balance is not a number fails in every run: the curve's runs
// report nothing (the plan's own recalculation already did) and show as not
// paid off, and the results' error report is still in place afterwards.
TEST(ExtraPaymentCurveEdgeTest, FaultsOfTheRunsAreHeldBackAndShownAsNotPaidOff)
{
    Plan plan;
    PlanResults results;
    int reported = 0;
    results.setPaymentFaultHandler([&reported](const PaymentFault &) { ++reported; });
    plan.addDebt({"Broken", std::numeric_limits<double>::quiet_NaN(), 50, 50, 30, 30, 1, 1});
    plan.addDebt({"Card", 1000, 100, 100, 12, 12, 2, 1});
    recalculate(plan, results, planWith(0));
    EXPECT_GT(reported, 0);
    reported = 0;

    const ExtraPaymentCurve curve = computeExtraPaymentCurve(plan, PayoffMethod::HighestRateFirst, 5);
    EXPECT_EQ(reported, 0);
    ASSERT_FALSE(curve.points.empty());
    for (const ExtraPaymentPoint &point : curve.points)
        EXPECT_FALSE(point.paidOff) << point.extra;
    recalculate(plan, results, planWith(0));
    EXPECT_GT(reported, 0);
}

// Each point is what a run of the method with that extra payment gives in a
// simulation that has run nothing else: no run of the curve leaks into the
// next.
TEST(ExtraPaymentCurveEdgeTest, EachPointIsAFreshRunOfTheMethod)
{
    for (const bool daily : {false, true}) {
        for (const PayoffMethod method : {PayoffMethod::HighestRateFirst, PayoffMethod::EvenSplit}) {
            Plan plan;
            PlanResults results;
            fill(plan, CurvePlan::TenDebts);
            recalculate(plan, results, planWith(0, daily));
            const ExtraPaymentCurve curve = computeExtraPaymentCurve(plan, method, 10);
            for (const ExtraPaymentPoint &point : curve.points) {
                Plan fresh;
                fill(fresh, CurvePlan::TenDebts);
                fresh.setInputs(planWith(point.extra, daily));
                fresh.sortInUserOrder();
                const RunSummary run = Simulation(fresh).run(method, point.extra);
                SCOPED_TRACE(testing::Message()
                             << "method " << methodIndex(method) << ", daily " << daily << ", extra " << point.extra);
                EXPECT_EQ(point.months, run.months);
                EXPECT_EQ(point.totalPaid, run.totals.paid);
                EXPECT_EQ(point.interestPaid, run.totals.interest);
            }
        }
    }
}

// Where a larger amount can take a month longer (under the balance methods the
// target can change with the amount), halving alone may stop on the far side
// of such a bump: the end must still be the first amount that ends within the
// year, found here by trying every dollar from 0.
TEST(ExtraPaymentCurveEdgeTest, EndIsTheFirstAmountEndingWithinAYearDespiteBumps)
{
    constexpr PayoffMethod kMethod = PayoffMethod::HighestBalanceFirst;
    Plan plan;
    fillRealisticPlan(plan, 8);
    const PlanInputs inputs{1, 2027, 0, true, kFundRate};
    plan.setInputs(inputs);
    plan.sortInUserOrder();
    const ExtraPaymentCurve curve = computeExtraPaymentCurve(plan, kMethod);
    bool bump = false;
    for (std::size_t i = 1; i < curve.points.size(); ++i)
        bump = bump || curve.points[i].months > curve.points[i - 1].months;
    ASSERT_TRUE(bump) << "the plan no longer shows what this test is about";

    Simulation trials(plan);
    int first = 0;
    while (trials.run(kMethod, first).months > ExtraPaymentCurve::kTargetMonths)
        ++first;
    EXPECT_EQ(curve.points.back().extra, first);
}
