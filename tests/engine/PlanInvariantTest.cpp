// Properties of many generated plans, monthly and daily, under every method:
// no month pays more than the budget, the results match the plain
// debt-by-debt reference simulation to the last bit, the results' schedules
// and totals are those of each method run alone, and recalculating gives the
// same plan again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/engine/MonthRules.h"
#include "tests/engine/EngineTestUtil.h"
#include "tests/engine/ReferenceSimulation.h"
#include "tests/fixtures/PlanFixtures.h"

namespace {

using enum PayoffMethod;

// The order in which a recalculation has always run the methods: the
// reference's even split walks the debts in the order the one before it
// left, "Largest term debt first".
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

struct GeneratedPlan {
    struct Debt {
        double balance, minPayment, consolidationPayment, apr, consolidationApr;
        int order;
    };
    std::vector<Debt> debts;
    int startMonth = 1;
    int startYear = 2027;
    double extra = 0;
    bool daily = false;

    PlanInputs inputs(double fundRate) const { return planInputs(startMonth, startYear, fundRate, extra, daily); }
};

// Plans as users enter them (each payment beats 31 days of interest), with
// repeated rates, balances and payments so that ties between keys are common.
GeneratedPlan makePlan(std::mt19937 &random, bool daily)
{
    const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    GeneratedPlan generated;
    generated.daily = daily;
    generated.startMonth = 1 + pick(12);
    generated.startYear = 2023 + pick(8);
    const double extras[] = {0, 25, 100, 350, 2000};
    generated.extra = extras[pick(5)];
    const int count = 1 + pick(8);
    for (int i = 0; i < count; ++i) {
        GeneratedPlan::Debt d{};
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
        generated.debts.push_back(d);
    }
    return generated;
}

// Plans whose debts all share one of two balances, rates and payments, so that
// most keys are equal and targets are decided by the tie rules.
GeneratedPlan makeTiedPlan(std::mt19937 &random, bool daily)
{
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    GeneratedPlan generated;
    generated.daily = daily;
    generated.startMonth = 1 + pick(12);
    generated.startYear = 2023 + pick(8);
    const double extras[] = {0, 40, 250, 1500};
    generated.extra = extras[pick(4)];
    const int count = 2 + pick(7);
    for (int i = 0; i < count; ++i) {
        const double balance = pick(2) ? 800 : 2500;
        const double apr = pick(2) ? 0 : 18;
        const double payment = pick(2) ? 60 : 120;
        generated.debts.push_back({balance, payment, payment, apr, apr, 1 + pick(count)});
    }
    return generated;
}

void load(Plan &plan, const GeneratedPlan &generated)
{
    plan.clearDebts();
    for (std::size_t i = 0; i < generated.debts.size(); ++i) {
        const GeneratedPlan::Debt &d = generated.debts[i];
        plan.addDebt({"D" + std::to_string(i), d.balance, d.minPayment, d.consolidationPayment, d.apr,
                      d.consolidationApr, d.order, 1});
    }
}

using ScheduleTable = std::vector<std::vector<PaymentSchedule>>;  // [debt by name][method]

ScheduleTable schedulesByName(const PlanResults &results)
{
    const Plan &plan = results.plan();
    ScheduleTable all(static_cast<std::size_t>(plan.debtCount()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto index = static_cast<std::size_t>(plan.indexOfDebt("D" + std::to_string(i)));
        for (const PayoffMethod m : kAllMethods)
            all[i].push_back(results.schedules(m).at(index));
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

// Exact comparison of two schedules of one debt: the side-by-side month
// steps must not move a bit.
void expectSameSchedule(const PaymentSchedule &x, const PaymentSchedule &y, const std::string &what)
{
    ASSERT_EQ(x.size(), y.size()) << what;
    for (std::size_t k = 0; k < x.size(); ++k) {
        ASSERT_EQ(x[k].payment, y[k].payment) << what << ", month " << k;
        ASSERT_EQ(x[k].interest, y[k].interest) << what << ", month " << k;
        ASSERT_EQ(x[k].balance, y[k].balance) << what << ", month " << k;
    }
}

void expectSameSchedules(const ScheduleTable &a, const ScheduleTable &b, const std::string &what)
{
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (const PayoffMethod m : kAllMethods)
            expectSameSchedule(a[i][methodSlot(m)], b[i][methodSlot(m)],
                               what + ", D" + std::to_string(i) + ", method " + std::to_string(methodIndex(m)));
}

class PlanInvariantTest : public PlanTest, public ::testing::WithParamInterface<bool> {
protected:
    GeneratedPlan generate(std::mt19937 &random, int trial) const
    {
        return trial % 2 ? makeTiedPlan(random, GetParam()) : makePlan(random, GetParam());
    }
    // The generated plan as the plan, recalculated with its inputs.
    void recalculateGenerated(const GeneratedPlan &generated, double fundRate)
    {
        load(plan, generated);
        recalculate(generated.inputs(fundRate));
    }
};

// Every month pays at most the budget B + Extra; under the methods with a
// target it pays all of it, or everything owed when that is less: no money
// sits idle while a debt is still owed. Half the plans are full of equal keys.
TEST_P(PlanInvariantTest, EveryMonthPaysTheBudgetOrAllThatIsOwed)
{
    std::mt19937 random(GetParam() ? 777u : 555u);
    for (int trial = 0; trial < 400; ++trial) {
        const GeneratedPlan generated = generate(random, trial);
        recalculateGenerated(generated, 0.4);
        const Plan &debts = results.plan();
        for (const PayoffMethod m : kAllMethods) {
            if (m == MinimumOnly)
                continue;
            const MethodSchedules &schedules = results.schedules(m);
            double budget = generated.extra;
            for (int i = 0; i < debts.debtCount(); ++i)
                budget += basePaymentOf(*debts.debtAt(i), m);
            for (int k = 0; k < results.monthsToPayOff(m); ++k) {
                double paid = 0;
                double owed = 0;
                for (int i = 0; i < debts.debtCount(); ++i) {
                    const PaymentSchedule &s = schedules[static_cast<std::size_t>(i)];
                    const auto month = static_cast<std::size_t>(k);
                    if (s.size() > month) {
                        paid += s[month].payment;
                        owed += month == 0 ? debts.debtAt(i)->balance : s[month - 1].balance;
                    }
                }
                const std::string where = "trial " + std::to_string(trial) + ", method " +
                                          std::to_string(methodIndex(m)) + ", month " + std::to_string(k);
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
        const GeneratedPlan generated = generate(random, trial);
        load(plan, generated);
        ReferenceSimulation reference(plan);
        recalculate(generated.inputs(0.4));
        for (const PayoffMethod m : kRunOrder)
            reference.run(m, generated.inputs(0.4));
        expectSameSchedules(schedulesByName(results), schedulesByName(reference), "trial " + std::to_string(trial));
        // The reference's last run, "User specified", left it in the user's order.
        const Plan &debts = results.plan();
        ASSERT_EQ(debts.debtCount(), reference.debtCount());
        for (int i = 0; i < debts.debtCount(); ++i) {
            EXPECT_EQ(debts.debtAt(i)->name, reference.debt(i).values.name) << "list order, trial " << trial;
            EXPECT_EQ(static_cast<int>(results.schedules(MinimumOnly)[static_cast<std::size_t>(i)].size()),
                      reference.debt(i).minimumOnlyMonths)
                << "trial " << trial;
        }
        for (const PayoffMethod m : kAllMethods)
            ASSERT_TRUE(results.neverPaidOff(m).empty())
                << "trial " << trial << ", method " << m << ", " << results.neverPaidOff(m)[0] << " months "
                << results.monthsToPayOff(m);
    }
}

// The reference run alone, one method on a fresh copy of the plan, gives the
// schedules of the recalculation too: no method's schedules rest on another
// method having run before it (the term methods' minimum-only months, the
// even split's list order).
TEST_P(PlanInvariantTest, EachMethodOfTheReferenceAloneGivesTheRecalculatedSchedules)
{
    std::mt19937 random(GetParam() ? 61u : 62u);
    for (int trial = 0; trial < 100; ++trial) {
        const GeneratedPlan generated = generate(random, trial);
        recalculateGenerated(generated, 0.4);
        for (const PayoffMethod m : kAllMethods) {
            ReferenceSimulation reference(plan);
            reference.run(m, generated.inputs(0.4));
            for (int i = 0; i < plan.debtCount(); ++i) {
                const std::string name = plan.debtAt(i)->name;
                expectSameSchedule(resultScheduleOf(name, m), reference.debtNamed(name).schedule(m),
                                   "trial " + std::to_string(trial) + ", " + name + ", method " +
                                       std::to_string(methodIndex(m)));
            }
        }
    }
}

TEST_P(PlanInvariantTest, RecalculatingAgainGivesTheSamePlan)
{
    std::mt19937 random(GetParam() ? 99u : 98u);
    for (int trial = 0; trial < 100; ++trial) {
        const GeneratedPlan generated = makePlan(random, GetParam());
        recalculateGenerated(generated, 0.4);
        const ScheduleTable first = schedulesByName(results);
        const std::vector<MethodResult> rows = results.rows();
        recalculate(generated.inputs(0.4));
        expectSameSchedules(schedulesByName(results), first, "trial " + std::to_string(trial));
        ASSERT_EQ(results.rows().size(), rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(results.rows()[r].totalPaid, rows[r].totalPaid);
            EXPECT_EQ(results.rows()[r].savingsPlan, rows[r].savingsPlan);
        }
    }
}

// The results keep each method's totals, not its months: the schedules they
// give on demand are those of the method's run alone (Simulation::schedules),
// and summed debt by debt in the user's order, month by month, they give the
// kept totals exactly.
void expectSchedulesOfTheRunsAlone(const PlanResults &results, const std::string &what)
{
    const Plan &debts = results.plan();
    Simulation simulation(debts);
    // Backwards, so that no method follows the one a recalculation runs
    // before it; one simulation for all, so that no run leaks into the next.
    for (auto m = kAllMethods.rbegin(); m != kAllMethods.rend(); ++m) {
        const std::string where = what + ", method " + std::to_string(methodIndex(*m));
        RunSummary summary;
        const MethodSchedules alone = simulation.schedules(*m, &summary);
        const MethodSchedules &kept = results.schedules(*m);
        ASSERT_EQ(kept.size(), static_cast<std::size_t>(debts.debtCount())) << where;
        ASSERT_EQ(alone.size(), kept.size()) << where;
        MethodTotals summed;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            expectSameSchedule(kept[i], alone[i], where + ", " + debts.debtAt(static_cast<int>(i))->name);
            for (const ScheduleEntry &month : kept[i]) {
                summed.paid += month.payment;
                summed.interest += month.interest;
            }
        }
        const MethodTotals totals = results.totals(*m);
        EXPECT_EQ(summed.paid, totals.paid) << where;
        EXPECT_EQ(summed.interest, totals.interest) << where;
        EXPECT_EQ(summary.totals.paid, totals.paid) << where;
        EXPECT_EQ(summary.totals.interest, totals.interest) << where;
        EXPECT_EQ(summary.months, results.monthsToPayOff(*m)) << where;
        std::size_t longest = 0;
        for (const PaymentSchedule &s : kept)
            longest = std::max(longest, s.size());
        EXPECT_EQ(static_cast<int>(longest), results.monthsToPayOff(*m)) << where;
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST_P(PlanInvariantTest, SchedulesOnDemandAreThoseOfEachMethodRunAlone)
{
    fillHousehold(plan);
    PlanInputs household = january2027(GetParam());
    household.extraPayment = 150;
    recalculate(household);
    expectSchedulesOfTheRunsAlone(results, "household");

    std::mt19937 random(GetParam() ? 71u : 72u);
    for (int trial = 0; trial < 100 && !HasFailure(); ++trial) {
        const GeneratedPlan generated = generate(random, trial);
        recalculateGenerated(generated, 0.4);
        expectSchedulesOfTheRunsAlone(results, "trial " + std::to_string(trial));
    }
}

// The result rows' savings plans come from one shared pass over the months;
// they must equal savingsPlan(m) computed on its own.
TEST_P(PlanInvariantTest, SummaryRowsAgreeWithThePerMethodFunctions)
{
    std::mt19937 random(GetParam() ? 31u : 32u);
    for (int trial = 0; trial < 100; ++trial) {
        const GeneratedPlan generated = makePlan(random, GetParam());
        recalculateGenerated(generated, 0.7);
        for (const MethodResult &row : results.rows()) {
            const PayoffMethod m = *methodAtPosition(row.position);
            const MethodTotals totals = results.totals(m);
            const double paid = totals.paid;
            const double interest = totals.interest;
            EXPECT_EQ(row.name, methodName(m));
            EXPECT_EQ(row.totalPaid, paid);
            EXPECT_EQ(row.interestPaid, interest);
            EXPECT_EQ(row.months, results.monthsToPayOff(m));
            EXPECT_EQ(row.savingsPlan, results.savingsPlan(m, 0.7)) << "trial " << trial << ", method " << m;
            if (!generated.daily) {
                // Monthly, every dollar owed or charged is paid.
                double owed = 0;
                for (int i = 0; i < plan.debtCount(); ++i)
                    owed += std::max(0.0, plan.debtAt(i)->balance);
                EXPECT_NEAR(paid - interest, owed, 1e-6 * (1 + owed)) << "trial " << trial << ", method " << m;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Interest, PlanInvariantTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "daily" : "monthly"; });

}  // namespace
