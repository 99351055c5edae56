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
#include "tests/engine/GeneratedPlans.h"
#include "tests/engine/ReferenceSimulation.h"
#include "tests/fixtures/PlanFixtures.h"

namespace {

using enum PayoffMethod;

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
        ReferenceSimulation reference(plan);
        expectTheReferencesSchedules(plan, results, generated, reference, "trial " + std::to_string(trial));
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
