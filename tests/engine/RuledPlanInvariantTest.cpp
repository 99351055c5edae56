// Properties of many generated plans with lender terms and plan changes,
// monthly and daily, with and without lenders' interest, under every method:
// the results match the plain debt-by-debt reference simulation to the last
// bit, no month pays more than its budget, terms and changes that change
// nothing give the plain path's results to the last bit, and each debt's
// outcome is that of its schedule.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/engine/MonthRules.h"
#include "tests/engine/EngineTestUtil.h"
#include "tests/engine/GeneratedPlans.h"
#include "tests/engine/ReferenceSimulation.h"

namespace {

using enum PayoffMethod;

class RuledPlanInvariantTest : public PlanTest, public ::testing::WithParamInterface<bool> {
protected:
    GeneratedPlan generate(std::mt19937 &random, int trial) const
    {
        GeneratedPlan generated = trial % 2 ? makeTiedPlan(random, GetParam()) : makePlan(random, GetParam());
        addTermsAndChanges(random, generated);
        return generated;
    }
    void recalculateGenerated(const GeneratedPlan &generated)
    {
        load(plan, generated);
        recalculate(generated.inputs(0.4));
    }
};

TEST_P(RuledPlanInvariantTest, MatchesThePlainDebtByDebtSimulation)
{
    std::mt19937 random(GetParam() ? 2468u : 1357u);
    for (int trial = 0; trial < 300 && !HasFailure(); ++trial) {
        const GeneratedPlan generated = generate(random, trial);
        ReferenceSimulation reference(plan);
        expectTheReferencesSchedules(plan, results, generated, reference, "trial " + std::to_string(trial));
    }
}

// The month's budget: every base payment and the month's extra money (the
// extra payment in force and the month's one-time payments, never below 0;
// the even split spreads a one-time payment besides its shares).
double budgetOf(const Plan &debts, const GeneratedPlan &generated, PayoffMethod m, int month)
{
    double budget = 0;
    for (int i = 0; i < debts.debtCount(); ++i)
        budget += basePaymentOf(*debts.debtAt(i), m);
    double extra = generated.extra;
    int from = 0;
    for (const ExtraChange &c : generated.changes.extraChanges) {
        const int at = std::max(1, planMonthNumber(generated.start(), c.from));
        if (at <= month && at >= from) {
            from = at;
            extra = c.extra;
        }
    }
    double oneTime = 0;
    for (const OneTimePayment &p : generated.changes.oneTimePayments)
        if (planMonthNumber(generated.start(), p.month) == month)
            oneTime += p.amount;
    if (m == EvenSplit)
        return budget + std::max(0.0, extra) + std::max(0.0, oneTime);
    return budget + std::max(0.0, extra + oneTime);
}

// Every month pays at most its budget; under the methods with a target a
// month that pays less has paid off every debt it paid (the plain daily rule
// can leave a first day's interest, and is left out of that part).
TEST_P(RuledPlanInvariantTest, NoMonthPaysMoreThanItsBudget)
{
    std::mt19937 random(GetParam() ? 8642u : 7531u);
    for (int trial = 0; trial < 300 && !HasFailure(); ++trial) {
        const GeneratedPlan generated = generate(random, trial);
        recalculateGenerated(generated);
        const Plan &debts = results.plan();
        const bool plainDaily = generated.daily && !generated.lendersInterest;
        for (const PayoffMethod m : kAllMethods) {
            if (m == MinimumOnly)
                continue;
            const MethodSchedules &schedules = results.schedules(m);
            for (int k = 0; k < results.monthsToPayOff(m); ++k) {
                const double budget = budgetOf(debts, generated, m, k + 1);
                double paid = 0;
                bool allPaidOff = true;
                for (const PaymentSchedule &s : schedules)
                    if (s.size() > static_cast<std::size_t>(k)) {
                        paid += s[static_cast<std::size_t>(k)].payment;
                        allPaidOff = allPaidOff && s[static_cast<std::size_t>(k)].balance <= 0;
                    }
                const std::string where = "trial " + std::to_string(trial) + ", method " +
                                          std::to_string(methodIndex(m)) + ", month " + std::to_string(k + 1);
                ASSERT_LE(paid, budget * (1 + 1e-12) + 1e-9) << where;
                if (m != EvenSplit && !plainDaily && paid < budget - 0.01) {
                    ASSERT_TRUE(allPaidOff) << where << ": " << paid << " of " << budget;
                }
            }
        }
    }
}

// An introductory rate equal to the APR, a one-time payment of 0 and a change
// of the extra payment to the amount it already is take the ruled path, and
// give every figure of the plain path.
TEST_P(RuledPlanInvariantTest, TermsAndChangesThatChangeNothingGiveThePlainResults)
{
    std::mt19937 random(GetParam() ? 1122u : 3344u);
    for (int trial = 0; trial < 200 && !HasFailure(); ++trial) {
        GeneratedPlan generated = trial % 2 ? makeTiedPlan(random, GetParam()) : makePlan(random, GetParam());
        recalculateGenerated(generated);
        const ScheduleTable plain = schedulesByName(results);
        const std::vector<MethodResult> rows = results.rows();
        for (GeneratedPlan::Debt &d : generated.debts) {
            d.terms.hasIntro = true;
            d.terms.intro.apr = d.apr;
            d.terms.intro.lastMonth = monthsAfter(generated.start(), 5);
        }
        generated.changes.oneTimePayments.push_back({monthsAfter(generated.start(), 1), 0});
        generated.changes.extraChanges.push_back({monthsAfter(generated.start(), -3), generated.extra});
        recalculateGenerated(generated);
        expectSameSchedules(schedulesByName(results), plain, "trial " + std::to_string(trial));
        ASSERT_EQ(results.rows().size(), rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(results.rows()[r].months, rows[r].months) << "trial " << trial;
            EXPECT_EQ(results.rows()[r].totalPaid, rows[r].totalPaid) << "trial " << trial;
            EXPECT_EQ(results.rows()[r].interestPaid, rows[r].interestPaid) << "trial " << trial;
            EXPECT_EQ(results.rows()[r].savingsPlan, rows[r].savingsPlan) << "trial " << trial;
        }
    }
}

// Each debt's outcome is its schedule's: the month count when paid off, its
// interest summed month by month.
TEST_P(RuledPlanInvariantTest, DebtOutcomesAreThoseOfTheSchedules)
{
    std::mt19937 random(GetParam() ? 5566u : 7788u);
    for (int trial = 0; trial < 60 && !HasFailure(); ++trial) {
        const GeneratedPlan generated = generate(random, trial);
        recalculateGenerated(generated);
        for (const PayoffMethod m : kAllMethods) {
            const std::vector<DebtOutcome> &outcomes = results.debtOutcomes(m);
            const MethodSchedules &schedules = results.schedules(m);
            ASSERT_EQ(outcomes.size(), schedules.size());
            for (std::size_t i = 0; i < outcomes.size(); ++i) {
                const PaymentSchedule &s = schedules[i];
                double interest = 0;
                for (const ScheduleEntry &e : s)
                    interest += e.interest;
                const bool paidOff = s.empty() || s.back().balance <= 0;
                const std::string where = "trial " + std::to_string(trial) + ", method " +
                                          std::to_string(methodIndex(m)) + ", debt " + std::to_string(i);
                EXPECT_EQ(outcomes[i].paidOffMonth, paidOff ? static_cast<int>(s.size()) : DebtOutcome::kNotPaidOff)
                    << where;
                EXPECT_EQ(outcomes[i].interest, interest) << where;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Interest, RuledPlanInvariantTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "daily" : "monthly"; });

}  // namespace
