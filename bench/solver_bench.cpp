// The what-if solver. Every iteration copies the plan and makes a whole
// extraForTerm search on the copy: a few dozen full runs of the method, as
// many as the answer has binary digits, twice over.
#include <benchmark/benchmark.h>

#include <string>

#include "core/engine/WhatIfSolver.h"
#include "tests/fixtures/PlanFixtures.h"

namespace {

// The plan with `inputs`, in the order a recalculation leaves it.
void takeInputs(Plan &plan, const PlanInputs &inputs)
{
    plan.setInputs(inputs);
    plan.sortInUserOrder();
}

void fillTenDebts(Plan &plan, bool daily)
{
    // Balances 6000, 8000, ..., 24000 (150000 in all), APR 6 to 24 %, minimum
    // payments 3 % of the balance, well above a month's interest.
    for (int i = 0; i < 10; ++i) {
        const double balance = 6000 + 2000 * i;
        const double apr = 6 + 2 * i;
        plan.addDebt(
            {"Debt " + std::to_string(i + 1), balance, balance * 0.03, balance * 0.025, apr, apr / 2, i + 1, 1 + i});
    }
    takeInputs(plan, january2027(daily));
}

void BM_ExtraForTerm(benchmark::State &state)
{
    Plan plan;
    fillTenDebts(plan, state.range(1) != 0);
    const PayoffMethod m = *methodFromIndex(static_cast<int>(state.range(0)));
    int extra = 0;
    for (auto _ : state) {
        extra = WhatIfSolver(plan).extraForTerm(m, 1, 0);
        benchmark::DoNotOptimize(extra);
    }
    state.counters["extra"] = extra;
}

// Methods: 2 "Highest rate first", 9 "Disburse extra funds equally",
// 11 "User specified"; second argument 1 for daily interest.
BENCHMARK(BM_ExtraForTerm)
    ->ArgNames({"method", "daily"})
    ->Args({2, 0})
    ->Args({9, 0})
    ->Args({11, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond);

// Realistic plans of 100 to 10,000 debts paid off in two months under
// "Highest rate first", monthly interest: the answer grows with the total
// owed, the number of runs only with its logarithm.
void BM_ExtraForTermLargePlan(benchmark::State &state)
{
    Plan plan;
    fillRealisticPlan(plan, static_cast<int>(state.range(0)));
    takeInputs(plan, january2027(false));
    int extra = 0;
    for (auto _ : state) {
        extra = WhatIfSolver(plan).extraForTerm(PayoffMethod::HighestRateFirst, 0, 2);
        benchmark::DoNotOptimize(extra);
    }
    state.counters["extra"] = extra;
}

BENCHMARK(BM_ExtraForTermLargePlan)->ArgName("debts")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
