// Speed of PayoffEngine::recalculate (all thirteen methods) on plans of realistic
// size. `debt_months` counts the schedule entries written per second over all
// thirteen runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "PayoffEngine.h"
#include "PlanFixtures.h"

namespace {

void fillPlan(PayoffEngine &engine, int debts) { fillRealisticPlan(engine, debts); }

std::int64_t scheduleEntries(const PayoffEngine &engine)
{
    std::int64_t n = 0;
    for (int i = 0; i < engine.debtCount(); ++i)
        for (const PayoffMethod m : kAllMethods)
            n += static_cast<std::int64_t>(engine.debtAt(i)->schedule(m).size());
    return n;
}

void BM_Recalculate(benchmark::State &state)
{
    PayoffEngine engine;
    fillPlan(engine, static_cast<int>(state.range(0)));
    PlanInputs inputs;
    inputs.startMonth = 1;
    inputs.startYear = 2027;
    inputs.extraPayment = 100;
    inputs.dailyInterest = state.range(1) != 0;
    inputs.fundRate = 0.5;
    engine.recalculate(inputs);  // schedules reach their size before timing
    const std::int64_t entries = scheduleEntries(engine);
    for (auto _ : state) {
        engine.recalculate(inputs);
        benchmark::DoNotOptimize(engine.results().data());
        benchmark::ClobberMemory();
    }
    // Every run writes the same schedules, so the entries of one run times the
    // number of runs is what was written.
    state.counters["debt_months"] = benchmark::Counter(
        static_cast<double>(entries) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(inputs.dailyInterest ? "daily" : "monthly");
}

}  // namespace

BENCHMARK(BM_Recalculate)
    ->ArgNames({"debts", "daily"})
    ->ArgsProduct({{5, 20, 100, 20000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
