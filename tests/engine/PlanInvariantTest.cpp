// Properties of many generated plans, monthly and daily, under every method:
// no month pays more than the budget, the engine's results match the plain
// debt-by-debt reference simulation to the last bit, and recalculating gives
// the same plan again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "EngineTestUtil.h"
#include "MonthRules.h"
#include "ReferenceSimulation.h"

namespace {

using enum PayoffMethod;

// The order in which a recalculation runs the methods.
constexpr PayoffMethod kRunOrder[] = {
    MinimumOnly,
    HighestRateFirst,
    LowestBalanceFirst,
    HighestBalanceFirst,
    SmallestPaymentFirst,
    LargestPaymentFirst,
    ConsolidationLargestPaymentFirst,
    ConsolidationSmallestPaymentFirst,
    LowestPaymentRatioFirst,
    ShortestTermFirst,
    LongestTermFirst,
    EvenSplit,
    UserOrder,
};

struct PlanFixture {
    struct Debt {
        double balance, minPayment, consolidationPayment, apr, consolidationApr;
        int order;
    };
    std::vector<Debt> debts;
    int startMonth = 1;
    int startYear = 2027;
    double extra = 0;
    bool daily = false;

    PlanInputs inputs(double fundRate) const { return plan(startMonth, startYear, fundRate, extra, daily); }
};

// Plans as users enter them (each payment beats 31 days of interest), with
// repeated rates, balances and payments so that ties between keys are common.
PlanFixture makePlan(std::mt19937 &random, bool daily)
{
    const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    PlanFixture plan;
    plan.daily = daily;
    plan.startMonth = 1 + pick(12);
    plan.startYear = 2023 + pick(8);
    const double extras[] = {0, 25, 100, 350, 2000};
    plan.extra = extras[pick(5)];
    const int count = 1 + pick(8);
    for (int i = 0; i < count; ++i) {
        PlanFixture::Debt d{};
        const double balances[] = {0, 500, 2500};
        d.balance = pick(4) == 0 ? balances[pick(3)] : uniform(50, 30000);
        const double aprs[] = {0, 9.9, 18, 24.99};
        d.apr = pick(3) == 0 ? aprs[pick(4)] : uniform(0, 30);
        d.consolidationApr = uniform(0, d.apr);
        // A month's daily interest with the payment on day 1, with room to spare.
        const double floor = d.balance * (std::pow(1 + d.apr / 36500, 31) - 1) * 1.25;
        d.minPayment = pick(4) == 0 ? 50 : floor + uniform(1, d.balance * 0.05 + 20);
        if (d.minPayment <= floor)
            d.minPayment = floor + 1;
        d.consolidationPayment = d.minPayment * uniform(0.8, 1.5);
        if (d.consolidationPayment <= d.balance * (std::pow(1 + d.consolidationApr / 36500, 31) - 1) * 1.25)
            d.consolidationPayment = d.minPayment;
        d.order = 1 + pick(count);
        plan.debts.push_back(d);
    }
    return plan;
}

// Plans whose debts all share one of two balances, rates and payments, so that
// most keys are equal and targets are decided by the tie rules.
PlanFixture makeTiedPlan(std::mt19937 &random, bool daily)
{
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    PlanFixture plan;
    plan.daily = daily;
    plan.startMonth = 1 + pick(12);
    plan.startYear = 2023 + pick(8);
    const double extras[] = {0, 40, 250, 1500};
    plan.extra = extras[pick(4)];
    const int count = 2 + pick(7);
    for (int i = 0; i < count; ++i) {
        const double balance = pick(2) ? 800 : 2500;
        const double apr = pick(2) ? 0 : 18;
        const double payment = pick(2) ? 60 : 120;
        plan.debts.push_back({balance, payment, payment, apr, apr, 1 + pick(count)});
    }
    return plan;
}

void load(PayoffEngine &engine, const PlanFixture &plan)
{
    engine.clearDebts();
    for (std::size_t i = 0; i < plan.debts.size(); ++i) {
        const PlanFixture::Debt &d = plan.debts[i];
        engine.addDebt({"D" + std::to_string(i), d.balance, d.minPayment, d.consolidationPayment, d.apr,
                        d.consolidationApr, d.order, 1});
    }
}

using ScheduleTable = std::vector<std::vector<PaymentSchedule>>;  // [debt by name][method]

ScheduleTable schedulesByName(PayoffEngine &engine)
{
    ScheduleTable all(static_cast<std::size_t>(engine.debtCount()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Debt &d = *engine.debtAt(engine.indexOfDebt("D" + std::to_string(i)));
        for (const PayoffMethod m : kAllMethods)
            all[i].push_back(d.schedule(m));
    }
    return all;
}

ScheduleTable schedulesByName(ReferenceSimulation &reference)
{
    ScheduleTable all(static_cast<std::size_t>(reference.debtCount()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ReferenceDebt &d = reference.debtNamed("D" + std::to_string(i));
        for (const PayoffMethod m : kAllMethods)
            all[i].push_back(d.schedule(m));
    }
    return all;
}

// Exact comparison: the engine's side-by-side month steps must not move a bit.
void expectSameSchedules(const ScheduleTable &a, const ScheduleTable &b, const std::string &what)
{
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (const PayoffMethod m : kAllMethods) {
            const PaymentSchedule &x = a[i][methodSlot(m)];
            const PaymentSchedule &y = b[i][methodSlot(m)];
            ASSERT_EQ(x.size(), y.size()) << what << ", debt D" << i << ", method " << m;
            for (std::size_t k = 0; k < x.size(); ++k) {
                ASSERT_EQ(x[k].payment, y[k].payment) << what << ", D" << i << ", method " << m << ", month " << k;
                ASSERT_EQ(x[k].interest, y[k].interest) << what << ", D" << i << ", method " << m << ", month " << k;
                ASSERT_EQ(x[k].balance, y[k].balance) << what << ", D" << i << ", method " << m << ", month " << k;
            }
        }
}

class PlanInvariantTest : public EngineTest, public ::testing::WithParamInterface<bool> {};

// Every month pays at most the budget B + Extra; under the methods with a
// target it pays all of it, or everything owed when that is less: no money
// sits idle while a debt is still owed. Half the plans are full of equal keys.
TEST_P(PlanInvariantTest, EveryMonthPaysTheBudgetOrAllThatIsOwed)
{
    std::mt19937 random(GetParam() ? 777u : 555u);
    for (int trial = 0; trial < 400; ++trial) {
        const PlanFixture plan = trial % 2 ? makeTiedPlan(random, GetParam()) : makePlan(random, GetParam());
        load(engine, plan);
        engine.recalculate(plan.inputs(0.4));
        for (const PayoffMethod m : kAllMethods) {
            if (m == MinimumOnly)
                continue;
            double budget = plan.extra;
            for (int i = 0; i < engine.debtCount(); ++i)
                budget += basePaymentOf(*engine.debtAt(i), m);
            for (int k = 0; k < engine.monthsToPayOff(m); ++k) {
                double paid = 0;
                double owed = 0;
                for (int i = 0; i < engine.debtCount(); ++i) {
                    const Debt &d = *engine.debtAt(i);
                    const PaymentSchedule &s = d.schedule(m);
                    const auto month = static_cast<std::size_t>(k);
                    if (s.size() > month) {
                        paid += s[month].payment;
                        owed += month == 0 ? d.balance : s[month - 1].balance;
                    }
                }
                const std::string where =
                    "trial " + std::to_string(trial) + ", method " + std::to_string(methodIndex(m)) + ", month " +
                    std::to_string(k);
                ASSERT_LE(paid, budget * (1 + 1e-12)) << where;
                if (m != EvenSplit) {
                    ASSERT_NEAR(paid, std::min(budget, owed), 0.01) << where;
                }
            }
        }
    }
}

TEST_P(PlanInvariantTest, MatchesThePlainDebtByDebtSimulation)
{
    std::mt19937 random(GetParam() ? 1234u : 4321u);
    for (int trial = 0; trial < 300; ++trial) {
        const PlanFixture plan = trial % 2 ? makeTiedPlan(random, GetParam()) : makePlan(random, GetParam());
        load(engine, plan);
        ReferenceSimulation reference(engine);
        engine.recalculate(plan.inputs(0.4));
        for (const PayoffMethod m : kRunOrder)
            reference.run(m, plan.inputs(0.4));
        expectSameSchedules(schedulesByName(engine), schedulesByName(reference), "trial " + std::to_string(trial));
        ASSERT_EQ(engine.debtCount(), reference.debtCount());
        for (int i = 0; i < engine.debtCount(); ++i) {
            EXPECT_EQ(engine.debtAt(i)->name, reference.debt(i).values.name) << "list order, trial " << trial;
            EXPECT_EQ(engine.debtAt(i)->minimumOnlyMonths, reference.debt(i).values.minimumOnlyMonths)
                << "trial " << trial;
        }
        for (const PayoffMethod m : kAllMethods)
            ASSERT_TRUE(engine.neverPaidOff(m).empty())
                << "trial " << trial << ", method " << m << ", " << engine.neverPaidOff(m)[0] << " months "
                << engine.monthsToPayOff(m);
    }
}

TEST_P(PlanInvariantTest, RecalculatingAgainGivesTheSamePlan)
{
    std::mt19937 random(GetParam() ? 99u : 98u);
    for (int trial = 0; trial < 100; ++trial) {
        const PlanFixture plan = makePlan(random, GetParam());
        load(engine, plan);
        engine.recalculate(plan.inputs(0.4));
        const ScheduleTable first = schedulesByName(engine);
        const std::vector<MethodResult> rows = engine.results();
        engine.recalculate(plan.inputs(0.4));
        expectSameSchedules(schedulesByName(engine), first, "trial " + std::to_string(trial));
        ASSERT_EQ(engine.results().size(), rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(engine.results()[r].totalPaid, rows[r].totalPaid);
            EXPECT_EQ(engine.results()[r].savingsPlan, rows[r].savingsPlan);
        }
    }
}

// recalculate simulates the methods side by side; the what-if solver runs one
// method at a time. Both must give the same schedules.
TEST_P(PlanInvariantTest, OneMethodAtATimeGivesTheRecalculatedSchedules)
{
    std::mt19937 random(GetParam() ? 71u : 72u);
    for (int trial = 0; trial < 100; ++trial) {
        const PlanFixture plan = makePlan(random, GetParam());
        load(engine, plan);
        engine.recalculate(plan.inputs(0.4));
        const ScheduleTable together = schedulesByName(engine);
        for (const PayoffMethod m : kRunOrder)
            engine.runMethod(m, plan.inputs(0.4));
        expectSameSchedules(schedulesByName(engine), together, "trial " + std::to_string(trial));
    }
}

// The result rows' savings plans come from one shared pass over the months;
// they must equal SavingsPlan (m) computed on its own.
TEST_P(PlanInvariantTest, SummaryRowsAgreeWithThePerMethodFunctions)
{
    std::mt19937 random(GetParam() ? 31u : 32u);
    for (int trial = 0; trial < 100; ++trial) {
        const PlanFixture plan = makePlan(random, GetParam());
        load(engine, plan);
        engine.recalculate(plan.inputs(0.7));
        for (const MethodResult &row : engine.results()) {
            const PayoffMethod m = *engine.methodAt(row.position);
            const MethodTotals totals = engine.methodTotals(m);
            const double paid = totals.paid;
            const double interest = totals.interest;
            EXPECT_EQ(row.name, PayoffEngine::methodName(m));
            EXPECT_EQ(row.totalPaid, paid);
            EXPECT_EQ(row.interestPaid, interest);
            EXPECT_EQ(row.months, engine.monthsToPayOff(m));
            EXPECT_EQ(row.savingsPlan, engine.savingsPlan(m, 0.7)) << "trial " << trial << ", method " << m;
            if (!plan.daily) {
                // Monthly, every dollar owed or charged is paid.
                double owed = 0;
                for (int i = 0; i < engine.debtCount(); ++i)
                    owed += std::max(0.0, engine.debtAt(i)->balance);
                EXPECT_NEAR(paid - interest, owed, 1e-6 * (1 + owed)) << "trial " << trial << ", method " << m;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Interest, PlanInvariantTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "daily" : "monthly"; });

}  // namespace
