// Speed of PlanResults::recalculate (all thirteen methods) on plans of
// realistic size. `debt_months` counts the months of a debt the thirteen runs
// simulate per second: the entries their schedules would hold.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/PlanResults.h"
#include "core/text/Formats.h"
#include "tests/fixtures/PlanFixtures.h"

namespace {

// The entries of every method's schedules, summed over the methods.
std::int64_t scheduleEntries(const PlanResults &results)
{
    std::int64_t n = 0;
    for (const PayoffMethod m : kAllMethods)
        for (const PaymentSchedule &schedule : results.schedules(m))
            n += static_cast<std::int64_t>(schedule.size());
    return n;
}

// Times recalculations of `plan` (with `inputs`) and counts the months they
// simulate.
void timeRecalculations(benchmark::State &state, Plan &plan, const PlanInputs &inputs, const std::string &label)
{
    plan.setInputs(inputs);
    plan.sortInUserOrder();
    PlanResults results;
    results.recalculate(plan);  // once before timing
    // Counted once from the schedules, which the timed runs do not keep.
    const std::int64_t entries = scheduleEntries(results);
    for (auto _ : state) {
        results.recalculate(plan);
        benchmark::DoNotOptimize(results.rows().data());
        benchmark::ClobberMemory();
    }
    // Every recalculation simulates the same months, so the entries of one
    // times the number of recalculations is what was simulated.
    state.counters["debt_months"] = benchmark::Counter(
        static_cast<double>(entries) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(label);
}

PlanInputs benchInputs(bool daily)
{
    PlanInputs inputs;
    inputs.startMonth = 1;
    inputs.startYear = 2027;
    inputs.extraPayment = 100;
    inputs.dailyInterest = daily;
    inputs.fundRate = 0.5;
    return inputs;
}

void BM_Recalculate(benchmark::State &state)
{
    Plan plan;
    fillRealisticPlan(plan, static_cast<int>(state.range(0)));
    const bool daily = state.range(1) != 0;
    timeRecalculations(state, plan, benchInputs(daily), daily ? "daily" : "monthly");
}

// A plan with the lender terms and changes the ruled path reads (PlanRules):
// every debt with an introductory rate (0 % for a year, or 3.9 % for half a
// year, every sixth debt deferring interest) and ten one-time payments in the
// first two years; optionally lenders' interest. One recalculation of all
// thirteen methods, as the window makes after every change.
void BM_RecalculateWithTermsAndChanges(benchmark::State &state)
{
    Plan plan;
    fillRealisticPlan(plan, static_cast<int>(state.range(0)));
    for (int i = 0; i < plan.debtCount(); ++i) {
        DebtRecord r = plan.debtAt(i)->toRecord();
        r.terms.hasIntro = true;
        r.terms.intro = i % 2 ? IntroRate{3.9, {2027, 6}, false} : IntroRate{0, {2027, 12}, i % 3 == 0};
        plan.editDebt(i, r);
    }
    const bool daily = state.range(1) != 0;
    PlanInputs inputs = benchInputs(daily);
    inputs.lendersInterest = state.range(2) != 0;
    for (int k = 0; k < 10; ++k)
        inputs.changes.oneTimePayments.push_back({planMonthAt({2027, 1}, 2 + 2 * k), 500.0 + 100 * k});
    timeRecalculations(state, plan, inputs,
                       std::string(daily ? "daily" : "monthly") +
                           (inputs.lendersInterest ? ", lenders' interest" : ""));
}

// The yardstick for debt_months: one method ("Highest rate first") over the
// same plans, written as plainly and tightly as it can be: the debts' values
// in flat arrays sorted by rate, each month the pool to the first debt still
// owing after its base payment, interest charged, and every month's entry
// appended to one array. It keeps none of the engine's rules beyond that (no
// redo, no handing on, no fault checks), so it is what a single scalar loop
// costs per schedule entry, not a second engine.
void BM_ScalarReference(benchmark::State &state)
{
    Plan plan;
    fillRealisticPlan(plan, static_cast<int>(state.range(0)));
    const bool daily = state.range(1) != 0;
    struct Values {
        double balance, payment, rate;
    };
    std::vector<Values> debts;
    for (int i = 0; i < plan.debtCount(); ++i) {
        const Debt &d = *plan.debtAt(i);
        debts.push_back({d.balance, d.minPayment, d.apr});
    }
    std::sort(debts.begin(), debts.end(), [](const Values &a, const Values &b) { return a.rate > b.rate; });
    const std::size_t n = debts.size();
    std::vector<double> balance(n);
    std::vector<ScheduleEntry> entries;
    double base = 0;
    for (const Values &d : debts)
        base += d.payment;
    const double budget = base + 100;
    for (auto _ : state) {
        entries.clear();
        for (std::size_t i = 0; i < n; ++i)
            balance[i] = debts[i].balance;
        int month = 1;
        int year = 2027;
        for (int k = 0; k < 6000; ++k) {
            const int days = daysInMonth(month, year);
            double pool = budget;
            for (std::size_t i = 0; i < n; ++i)
                pool -= std::min(debts[i].payment, std::max(balance[i], 0.0));
            double top = 0;
            bool poolGiven = false;
            for (std::size_t i = 0; i < n; ++i) {
                const double b = balance[i];
                if (b <= 0)
                    continue;
                double payment = debts[i].payment;
                if (!poolGiven && b - payment > 0) {
                    payment += pool;
                    poolGiven = true;
                }
                payment = std::min(payment, b);
                double interest = 0;
                double left = b - payment;
                if (daily) {
                    double day = debts[i].rate * b / 36500;
                    left = b + day - payment;
                    interest = day;
                    for (int d = 2; d <= days; ++d) {
                        day = debts[i].rate * left / 36500;
                        left += day;
                        interest += day;
                    }
                    if (left < 1)
                        left = 0;
                } else {
                    interest = debts[i].rate * left / 1200;
                    left += interest;
                }
                balance[i] = left;
                entries.push_back({payment, interest, left});
                top = std::max(top, left);
            }
            if (++month > 12) {
                month = 1;
                ++year;
            }
            if (top <= 0)
                break;
        }
        benchmark::DoNotOptimize(entries.data());
        benchmark::ClobberMemory();
    }
    state.counters["debt_months"] = benchmark::Counter(
        static_cast<double>(entries.size()) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(daily ? "daily" : "monthly");
}

}  // namespace

// Wall-clock time: a plan of more than 4,096 debts runs its methods on
// threads of their own, whose work the main thread's CPU time leaves out.
BENCHMARK(BM_Recalculate)
    ->ArgNames({"debts", "daily"})
    ->ArgsProduct({{5, 20, 100, 20000}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateWithTermsAndChanges)
    ->ArgNames({"debts", "daily", "lenders"})
    ->ArgsProduct({{20, 100}, {0, 1}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScalarReference)
    ->ArgNames({"debts", "daily"})
    ->ArgsProduct({{20, 100, 20000}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
