// Properties of many generated plans, monthly and daily, under every method:
// no month pays more than the budget, the engine's results match a plain
// debt-by-debt simulation built from the per-debt steps to the last bit, and
// recalculating gives the same plan again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "EngineTestUtil.h"

namespace {

constexpr PayoffMethod kRunOrder[] = {12, 2, 0, 1, 3, 4, 5, 6, 10, 7, 8, 9, 11};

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
};

// Plans as users enter them (each payment beats 31 days of interest), with
// repeated rates, balances and payments so that ties between keys are common.
PlanFixture MakePlan(std::mt19937 &random, bool daily)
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

void Load(PayoffEngine &engine, const PlanFixture &plan)
{
    engine.clearDebts();
    for (std::size_t i = 0; i < plan.debts.size(); ++i) {
        const PlanFixture::Debt &d = plan.debts[i];
        engine.addDebt("D" + std::to_string(i), d.order, d.balance, d.minPayment, d.consolidationPayment, d.apr,
                       d.consolidationApr, 1);
    }
    engine.AprDaily = plan.daily;
    engine.StartMonth = static_cast<std::uint16_t>(plan.startMonth);
    engine.StartYear = static_cast<std::uint16_t>(plan.startYear);
}

// One method as the rules read, one debt after the other through the public
// per-debt steps, with the redo's x = (P - b) + ((B + Extra) - S).
void PlainRun(PayoffEngine &e, PayoffMethod m, double extra)
{
    const bool daily = e.AprDaily;
    const auto row = [&](int i) -> Debt & { return *e.debtAt(i); };
    const int n = e.debtCount();
    if (m == PayoffMethod::MinimumOnly) {
        for (int i = 0; i < n; ++i)
            row(i).buildMinimumSchedule(e.StartMonth, e.StartYear, daily, kMonthLimit);
        return;
    }
    int month = e.StartMonth;
    int year = e.StartYear;
    double lastPool = 0;
    for (int i = 0; i < n; ++i) {
        clearSchedule(row(i).schedule(m));
        row(i).currentBalance = row(i).balance;
    }
    int target = -1;
    e.sortForMethod(m);
    double base = 0;  // summed in the sorted order
    for (int i = 0; i < n; ++i)
        base += row(i).basePayment(m);
    int months = 0;
    double top;
    do {
        const double pool = base - e.sumPlanned(m) + extra;
        if (m == PayoffMethod::EvenSplit) {
            if (pool > 0) {
                const int unfinished = e.countUnfinished(m);
                if (pool != lastPool) {
                    lastPool = pool;
                    for (int i = 0; i < n; ++i)
                        if (row(i).currentBalance > 0 && row(i).minPayment + row(i).extraShare < row(i).currentBalance)
                            row(i).extraShare += pool / unfinished;
                }
            }
            for (int i = 0; i < n; ++i)
                row(i).applyMonth(m, month, year, row(i).extraShare, daily);
        } else {
            if (pool > 0 && target < 0) {
                target = e.chooseTarget(m, -1);
            } else if (pool > 0 && row(target).plannedPayment(m) == 0) {
                target = e.chooseTarget(m, target);
                PaymentSchedule &s = row(target).schedule(m);
                const std::size_t k = s.size() - 1;
                double paid = 0;
                for (int i = 0; i < n; ++i)
                    if (row(i).schedule(m).size() > k)
                        paid += row(i).schedule(m)[k].payment;
                double x = (s[k].payment - row(target).basePayment(m)) + ((base + extra) - paid);
                if (x < 0)
                    x = 0;
                row(target).currentBalance = k > 0 ? s[k - 1].balance : row(target).balance;
                s.pop_back();
                row(target).applyMonth(m, month, year, x, daily);
            }
            double p = pool;
            bool reached = false;
            for (int i = 0; i < n; ++i) {
                double amount = 0;
                if (i == target)
                    reached = true;
                if (reached)
                    amount = p;
                if (row(i).currentBalance < amount)
                    amount = row(i).currentBalance;
                row(i).applyMonth(m, month, year, amount, daily);
                p = p - row(i).lastPayment;
                if (p < 0)
                    p = 0;
            }
        }
        top = e.maxBalance();
        if (++month > 12) {
            month = 1;
            ++year;
        }
        ++months;
    } while (top > 0 && months < kMonthLimit);
}

using ScheduleTable = std::vector<std::vector<PaymentSchedule>>;  // [debt by name][method]

ScheduleTable SchedulesByName(PayoffEngine &engine)
{
    ScheduleTable all(static_cast<std::size_t>(engine.debtCount()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Debt &d = *engine.debtAt(engine.indexOfDebt("D" + std::to_string(i)));
        for (PayoffMethod m = 0; m < kMethodCount; ++m)
            all[i].push_back(d.schedule(m));
    }
    return all;
}

// Exact comparison: the engine's side-by-side month steps must not move a bit.
void ExpectSameSchedules(const ScheduleTable &a, const ScheduleTable &b, const std::string &what)
{
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (PayoffMethod m = 0; m < kMethodCount; ++m) {
            const PaymentSchedule &x = a[i][static_cast<std::size_t>(m)];
            const PaymentSchedule &y = b[i][static_cast<std::size_t>(m)];
            ASSERT_EQ(x.size(), y.size()) << what << ", debt D" << i << ", method " << m;
            for (std::size_t k = 0; k < x.size(); ++k) {
                ASSERT_EQ(x[k].payment, y[k].payment) << what << ", D" << i << ", method " << m << ", month " << k;
                ASSERT_EQ(x[k].interest, y[k].interest) << what << ", D" << i << ", method " << m << ", month " << k;
                ASSERT_EQ(x[k].balance, y[k].balance) << what << ", D" << i << ", method " << m << ", month " << k;
            }
        }
}

class PlanInvariantTest : public EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlanInvariantTest, NoMonthPaysMoreThanTheBudget)
{
    std::mt19937 random(GetParam() ? 777u : 555u);
    for (int trial = 0; trial < 400; ++trial) {
        const PlanFixture plan = MakePlan(random, GetParam());
        Load(engine, plan);
        engine.recalculate(plan.startMonth, plan.startYear, 0.4, plan.extra);
        for (PayoffMethod m = 0; m < PayoffMethod::MinimumOnly; ++m) {
            double budget = plan.extra;
            for (int i = 0; i < engine.debtCount(); ++i)
                budget += engine.debtAt(i)->basePayment(m);
            for (int k = 0; k < engine.monthsToPayOff(m); ++k) {
                double paid = 0;
                for (int i = 0; i < engine.debtCount(); ++i) {
                    const PaymentSchedule &s = engine.debtAt(i)->schedule(m);
                    if (static_cast<int>(s.size()) > k)
                        paid += s[static_cast<std::size_t>(k)].payment;
                }
                ASSERT_LE(paid, budget * (1 + 1e-12)) << "trial " << trial << ", method " << m << ", month " << k;
            }
        }
    }
}

TEST_P(PlanInvariantTest, MatchesThePlainDebtByDebtSimulation)
{
    std::mt19937 random(GetParam() ? 1234u : 4321u);
    PayoffEngine plain;
    for (int trial = 0; trial < 300; ++trial) {
        const PlanFixture plan = MakePlan(random, GetParam());
        Load(engine, plan);
        Load(plain, plan);
        engine.recalculate(plan.startMonth, plan.startYear, 0.4, plan.extra);
        for (const PayoffMethod m : kRunOrder)
            PlainRun(plain, m, plan.extra);
        ExpectSameSchedules(SchedulesByName(engine), SchedulesByName(plain), "trial " + std::to_string(trial));
        for (int i = 0; i < engine.debtCount(); ++i) {
            EXPECT_EQ(engine.debtAt(i)->name, plain.debtAt(i)->name) << "list order, trial " << trial;
            EXPECT_EQ(engine.debtAt(i)->minimumOnlyMonths, plain.debtAt(i)->minimumOnlyMonths) << "trial " << trial;
        }
        for (PayoffMethod m = 0; m < kMethodCount; ++m)
            ASSERT_TRUE(engine.neverPaidOff(m).empty()) << "trial " << trial << ", method " << m << ", "
                                                   << engine.neverPaidOff(m)[0] << " months " << engine.monthsToPayOff(m);
    }
}

TEST_P(PlanInvariantTest, RecalculatingAgainGivesTheSamePlan)
{
    std::mt19937 random(GetParam() ? 99u : 98u);
    for (int trial = 0; trial < 100; ++trial) {
        const PlanFixture plan = MakePlan(random, GetParam());
        Load(engine, plan);
        engine.recalculate(plan.startMonth, plan.startYear, 0.4, plan.extra);
        const ScheduleTable first = SchedulesByName(engine);
        const std::vector<MethodResult> rows = engine.results();
        engine.recalculate(plan.startMonth, plan.startYear, 0.4, plan.extra);
        ExpectSameSchedules(SchedulesByName(engine), first, "trial " + std::to_string(trial));
        ASSERT_EQ(engine.results().size(), rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(engine.results()[r].totalPaid, rows[r].totalPaid);
            EXPECT_EQ(engine.results()[r].savingsPlan, rows[r].savingsPlan);
        }
    }
}

// Recalculate simulates the methods side by side; the what-if solver runs one
// method at a time. Both must give the same schedules.
TEST_P(PlanInvariantTest, OneMethodAtATimeGivesTheRecalculatedSchedules)
{
    std::mt19937 random(GetParam() ? 71u : 72u);
    for (int trial = 0; trial < 100; ++trial) {
        const PlanFixture plan = MakePlan(random, GetParam());
        Load(engine, plan);
        engine.recalculate(plan.startMonth, plan.startYear, 0.4, plan.extra);
        const ScheduleTable together = SchedulesByName(engine);
        for (const PayoffMethod m : kRunOrder)
            engine.runMethod(m, plan.extra);
        ExpectSameSchedules(SchedulesByName(engine), together, "trial " + std::to_string(trial));
    }
}

// The result rows' savings plans come from one shared pass over the months;
// they must equal SavingsPlan (m) computed on its own.
TEST_P(PlanInvariantTest, SummaryRowsAgreeWithThePerMethodFunctions)
{
    std::mt19937 random(GetParam() ? 31u : 32u);
    for (int trial = 0; trial < 100; ++trial) {
        const PlanFixture plan = MakePlan(random, GetParam());
        Load(engine, plan);
        engine.recalculate(plan.startMonth, plan.startYear, 0.7, plan.extra);
        for (const MethodResult &row : engine.results()) {
            const PayoffMethod m = engine.methodAt(row.position);
            double paid, interest;
            engine.methodTotals(m, paid, interest);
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
