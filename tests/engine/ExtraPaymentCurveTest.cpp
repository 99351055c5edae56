// The extra-payment curve: where it starts and ends, its shape, and that a
// recalculation afterwards finds the engine as it was.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "DataFile.h"
#include "EngineTestUtil.h"
#include "ExtraPaymentCurve.h"
#include "PayoffEngine.h"
#include "WhatIfSolver.h"
#include "PlanFixtures.h"

namespace {

constexpr int kStartMonth = 3;
constexpr int kStartYear = 2026;
constexpr double kFundRate = 1;

PlanInputs planWith(double extra, bool daily = false) { return PlanInputs{kStartMonth, kStartYear, extra, daily, kFundRate}; }

enum class Plan { Sample, ThreeCards, TenDebts, EndsWithinAYear, Household };

void fill(PayoffEngine &engine, Plan plan)
{
    switch (plan) {
    case Plan::Sample: {
        UserInfoRecord info;
        const DataFileResult loaded = loadDataFile(PAYQUELL_SAMPLE_PLAN, engine, info);
        ASSERT_TRUE(loaded.ok) << loaded.message;
        break;
    }
    case Plan::ThreeCards:
        engine.addDebt({"Visa", 4000, 120, 100, 22.9, 9.9, 1, 12});
        engine.addDebt({"Store card", 1500, 60, 50, 26.99, 9.9, 2, 28});
        engine.addDebt({"Car loan", 9000, 250, 230, 6.5, 5.5, 3, 31});
        break;
    case Plan::TenDebts:
        for (int i = 0; i < 10; ++i) {
            const double balance = 6000 + 2000 * i;
            engine.addDebt({"Debt " + std::to_string(i + 1), balance, balance * 0.03, balance * 0.025, 6.0 + 2 * i,
                            3.0 + i, i + 1, 1 + i});
        }
        break;
    case Plan::EndsWithinAYear:
        engine.addDebt({"Phone", 600, 100, 90, 18, 9, 1, 5});
        engine.addDebt({"Dentist", 300, 50, 45, 10, 5, 2, 20});
        break;
    case Plan::Household:
        fillHousehold(engine);  // the benchmark's twenty debts
        break;
    }
}

const char *planName(Plan plan)
{
    constexpr const char *kNames[] = {"sample", "three_cards", "ten_debts", "ends_within_a_year", "household"};
    return kNames[static_cast<int>(plan)];
}

// Everything a recalculation produces that a view reads.
struct EngineState {
    std::vector<std::tuple<std::string, int, int, double, double, double>> rows;
    std::vector<std::string> debtOrder;
    std::vector<std::vector<std::tuple<double, double, double>>> schedules;  // per debt and method
    std::vector<std::vector<std::string>> stalled;

    bool operator==(const EngineState &) const = default;
};

EngineState stateOf(const PayoffEngine &engine)
{
    EngineState state;
    for (const MethodResult &r : engine.results())
        state.rows.emplace_back(r.name, r.position, r.months, r.totalPaid, r.interestPaid, r.savingsPlan);
    for (int i = 0; i < engine.debtCount(); ++i) {
        const Debt &debt = *engine.debtAt(i);
        state.debtOrder.push_back(debt.name);
        for (const PayoffMethod m : kAllMethods) {
            auto &months = state.schedules.emplace_back();
            for (const ScheduleEntry &e : debt.schedule(m))
                months.emplace_back(e.payment, e.interest, e.balance);
        }
    }
    for (const PayoffMethod m : kAllMethods)
        state.stalled.push_back(engine.neverPaidOff(m));
    return state;
}

using CurveCase = std::tuple<Plan, PayoffMethod, bool>;

class ExtraPaymentCurveTest : public ::testing::TestWithParam<CurveCase> {
protected:
    void SetUp() override
    {
        engine.setPaymentFaultHandler([](const PaymentFault &fault) {
            ADD_FAILURE() << "payment fault: debt " << fault.debt << ", " << fault.month << "/" << fault.year;
        });
        fill(engine, plan());
    }
    Plan plan() const { return std::get<0>(GetParam()); }
    PayoffMethod method() const { return std::get<1>(GetParam()); }
    bool daily() const { return std::get<2>(GetParam()); }
    const MethodResult &resultRow() const { return engine.results()[static_cast<std::size_t>(engine.methodPosition(method()) - 1)]; }

    PayoffEngine engine;
};

}  // namespace

TEST_P(ExtraPaymentCurveTest, StartsAtThePlanAndEndsWithinAYear)
{
    engine.recalculate(planWith(0, daily()));
    const MethodResult plan = resultRow();
    const ExtraPaymentCurve curve = computeExtraPaymentCurve(engine, method());

    ASSERT_EQ(curve.points.size(), ExtraPaymentCurve::kDefaultSteps + 1u);
    const ExtraPaymentPoint &start = curve.points.front();
    EXPECT_EQ(start.extra, 0);
    EXPECT_EQ(start.months, plan.months);
    // The run's list order differs from the one the result rows are summed
    // in, which can change the last bits of a sum, never a cent.
    EXPECT_NEAR(start.totalPaid, plan.totalPaid, kCent);
    EXPECT_NEAR(start.interestPaid, plan.interestPaid, kCent);

    const bool shortPlan = plan.months <= ExtraPaymentCurve::kTargetMonths;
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
    engine.recalculate(planWith(0, daily()));
    const int solved = WhatIfSolver(engine).extraForTerm(method(), 0, target);
    EXPECT_NEAR(end.extra, solved, 0.01 * solved);
}

TEST_P(ExtraPaymentCurveTest, RecalculatingAfterwardsGivesTheResultsFromBefore)
{
    engine.recalculate(planWith(50, daily()));
    const EngineState before = stateOf(engine);
    computeExtraPaymentCurve(engine, method(), 7);
    engine.recalculate(planWith(50, daily()));
    EXPECT_TRUE(stateOf(engine) == before);
}

INSTANTIATE_TEST_SUITE_P(Plans, ExtraPaymentCurveTest,
                         ::testing::Combine(::testing::Values(Plan::Sample, Plan::ThreeCards, Plan::TenDebts,
                                                              Plan::EndsWithinAYear),
                                            ::testing::Values(PayoffMethod::LowestBalanceFirst, PayoffMethod::HighestRateFirst,
                                                              PayoffMethod::ConsolidationLargestPaymentFirst,
                                                              PayoffMethod::ShortestTermFirst, PayoffMethod::EvenSplit,
                                                              PayoffMethod::UserOrder), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<CurveCase> &info) {
                             return std::string(planName(std::get<0>(info.param))) + "_method" +
                                    std::to_string(methodIndex(std::get<1>(info.param))) +
                                    (std::get<2>(info.param) ? "_daily" : "_monthly");
                         });

TEST(ExtraPaymentCurveEdgeTest, StepsAreEvenlySpacedToTheCent)
{
    PayoffEngine engine;
    fill(engine, Plan::ThreeCards);
    engine.recalculate(planWith(0));
    const ExtraPaymentCurve curve = computeExtraPaymentCurve(engine, PayoffMethod::HighestRateFirst, 3);
    ASSERT_EQ(curve.points.size(), 4u);
    const double end = curve.points.back().extra;
    EXPECT_EQ(end, static_cast<long long>(end)) << "the end is a whole-dollar amount";
    for (int i = 0; i <= 3; ++i)
        EXPECT_NEAR(curve.points[static_cast<std::size_t>(i)].extra, end * i / 3, 0.005) << i;
}

TEST(ExtraPaymentCurveEdgeTest, NothingToShortenGivesOnePoint)
{
    PayoffEngine engine;
    fill(engine, Plan::ThreeCards);
    engine.recalculate(planWith(0));
    const ExtraPaymentCurve minimumOnly = computeExtraPaymentCurve(engine, PayoffMethod::MinimumOnly);
    ASSERT_EQ(minimumOnly.points.size(), 1u);
    EXPECT_EQ(minimumOnly.points[0].months, engine.monthsToPayOff(PayoffMethod::MinimumOnly));

    PayoffEngine empty;
    empty.recalculate(planWith(0));
    EXPECT_EQ(computeExtraPaymentCurve(empty, PayoffMethod::HighestRateFirst).points.size(), 1u);

    PayoffEngine oneMonth;
    oneMonth.addDebt({"Small", 50, 60, 60, 10, 10, 1, 1});
    oneMonth.recalculate(planWith(0));
    EXPECT_EQ(computeExtraPaymentCurve(oneMonth, PayoffMethod::HighestRateFirst).points.size(), 1u);
}

TEST(ExtraPaymentCurveEdgeTest, RefusesUnknownMethodsAndStepCounts)
{
    PayoffEngine engine;
    fill(engine, Plan::ThreeCards);
    engine.recalculate(planWith(0));
    EXPECT_THROW(computeExtraPaymentCurve(engine, static_cast<PayoffMethod>(-1)), std::invalid_argument);
    EXPECT_THROW(computeExtraPaymentCurve(engine, static_cast<PayoffMethod>(kMethodCount)), std::invalid_argument);
    EXPECT_THROW(computeExtraPaymentCurve(engine, PayoffMethod::HighestRateFirst, 0), std::invalid_argument);
}

// A debt whose balance is not a number fails in every run: the curve's runs
// report nothing (the plan's own recalculation already did) and show as not
// paid off, and the engine's error report is back in place afterwards.
TEST(ExtraPaymentCurveEdgeTest, FaultsOfTheRunsAreHeldBackAndShownAsNotPaidOff)
{
    PayoffEngine engine;
    int reported = 0;
    engine.setPaymentFaultHandler([&reported](const PaymentFault &) { ++reported; });
    engine.addDebt({"Broken", std::numeric_limits<double>::quiet_NaN(), 50, 50, 30, 30, 1, 1});
    engine.addDebt({"Card", 1000, 100, 100, 12, 12, 2, 1});
    engine.recalculate(planWith(0));
    reported = 0;

    const ExtraPaymentCurve curve = computeExtraPaymentCurve(engine, PayoffMethod::HighestRateFirst, 5);
    EXPECT_EQ(reported, 0);
    ASSERT_FALSE(curve.points.empty());
    for (const ExtraPaymentPoint &point : curve.points)
        EXPECT_FALSE(point.paidOff) << point.extra;
    engine.runMethod(PayoffMethod::HighestRateFirst, planWith(0));
    EXPECT_EQ(reported, 1);
}

// Each point is what a run of the method with that extra payment gives on an
// engine that has run nothing else: no run of the curve leaks into the next.
TEST(ExtraPaymentCurveEdgeTest, EachPointIsAFreshRunOfTheMethod)
{
    for (const bool daily : {false, true}) {
        for (const PayoffMethod method : {PayoffMethod::HighestRateFirst, PayoffMethod::EvenSplit}) {
            PayoffEngine engine;
            fill(engine, Plan::TenDebts);
            engine.recalculate(planWith(0, daily));
            const ExtraPaymentCurve curve = computeExtraPaymentCurve(engine, method, 10);
            for (const ExtraPaymentPoint &point : curve.points) {
                PayoffEngine fresh;
                fill(fresh, Plan::TenDebts);
                fresh.recalculate(planWith(0, daily));
                fresh.runMethod(method, planWith(point.extra, daily));
                const MethodTotals totals = fresh.methodTotals(method);
                SCOPED_TRACE(testing::Message() << "method " << methodIndex(method) << ", daily " << daily << ", extra " << point.extra);
                EXPECT_EQ(point.months, fresh.monthsToPayOff(method));
                EXPECT_EQ(point.totalPaid, totals.paid);
                EXPECT_EQ(point.interestPaid, totals.interest);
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
    PayoffEngine engine;
    fillRealisticPlan(engine, 8);
    const PlanInputs inputs{1, 2027, 0, true, kFundRate};
    engine.recalculate(inputs);
    const ExtraPaymentCurve curve = computeExtraPaymentCurve(engine, kMethod);
    bool bump = false;
    for (std::size_t i = 1; i < curve.points.size(); ++i)
        bump = bump || curve.points[i].months > curve.points[i - 1].months;
    ASSERT_TRUE(bump) << "the plan no longer shows what this test is about";

    int first = 0;
    for (;; ++first) {
        PlanInputs trial = inputs;
        trial.extraPayment = first;
        engine.runMethod(kMethod, trial);
        if (engine.monthsToPayOff(kMethod) <= ExtraPaymentCurve::kTargetMonths)
            break;
    }
    EXPECT_EQ(curve.points.back().extra, first);
}
