// Speed of PayoffEngine::recalculate (all thirteen methods) on plans of realistic
// size. `debt_months` counts the schedule entries written per second over all
// thirteen runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "PayoffEngine.h"

namespace {

// Balances 500 to 30000, APRs 0 to 30, minimum payments 2 to 5 % of the
// balance, consolidation at a slightly higher payment and a lower rate.
void FillPlan(PayoffEngine &engine, int debts)
{
    std::mt19937 random(20240601u + static_cast<unsigned>(debts));
    std::uniform_real_distribution<double> balance(500, 30000);
    std::uniform_real_distribution<double> apr(0, 30);
    std::uniform_real_distribution<double> share(0.02, 0.05);
    for (int i = 0; i < debts; ++i) {
        const double b = balance(random);
        const double rate = apr(random);
        // The add/edit dialog refuses a payment that does not beat 31 days of
        // daily interest, so every debt a user can enter passes this test.
        double minimum;
        do
            minimum = b * share(random);
        while (minimum <= b * rate * 31 / 36500);
        engine.addDebt("Debt " + std::to_string(i), i + 1, b, minimum, minimum * 1.1, rate, rate * 0.6,
                       1 + i % 28);
    }
}

std::int64_t ScheduleEntries(const PayoffEngine &engine)
{
    std::int64_t n = 0;
    for (int i = 0; i < engine.debtCount(); ++i)
        for (PayoffMethod m = 0; m < kMethodCount; ++m)
            n += static_cast<std::int64_t>(engine.debtAt(i)->schedule(m).size());
    return n;
}

void BM_Recalculate(benchmark::State &state)
{
    PayoffEngine engine;
    FillPlan(engine, static_cast<int>(state.range(0)));
    engine.AprDaily = state.range(1) != 0;
    engine.recalculate(1, 2027, 0.5, 100);  // schedules reach their size before timing
    const std::int64_t entries = ScheduleEntries(engine);
    for (auto _ : state) {
        engine.recalculate(1, 2027, 0.5, 100);
        benchmark::DoNotOptimize(engine.results().data());
        benchmark::ClobberMemory();
    }
    // Every run writes the same schedules, so the entries of one run times the
    // number of runs is what was written.
    state.counters["debt_months"] = benchmark::Counter(
        static_cast<double>(entries) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(engine.AprDaily ? "daily" : "monthly");
}

}  // namespace

BENCHMARK(BM_Recalculate)
    ->ArgNames({"debts", "daily"})
    ->ArgsProduct({{5, 20, 100}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
