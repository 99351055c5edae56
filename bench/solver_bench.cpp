// The what-if solver on a large plan: ten debts totalling 150000, paid off
// within 12 months. Every iteration is a whole extraForTerm search (about a
// thousand full runs of the method).
#include <benchmark/benchmark.h>

#include <string>

#include "PayoffEngine.h"

namespace {

void FillTenDebts(PayoffEngine &engine)
{
    // Balances 6000, 8000, ..., 24000 (150000 in all), APR 6 to 24 %, minimum
    // payments 3 % of the balance, well above a month's interest.
    for (int i = 0; i < 10; ++i) {
        const double balance = 6000 + 2000 * i;
        const double apr = 6 + 2 * i;
        engine.addDebt("Debt " + std::to_string(i + 1), i + 1, balance, balance * 0.03, balance * 0.025,
                       apr, apr / 2, 1 + i);
    }
    engine.recalculate(1, 2027, 1, 0);
}

void BM_ExtraForTerm(benchmark::State &state)
{
    PayoffEngine engine;
    FillTenDebts(engine);
    engine.AprDaily = state.range(1) != 0;
    const PayoffMethod m = static_cast<PayoffMethod>(state.range(0));
    int extra = 0;
    for (auto _ : state) {
        extra = engine.extraForTerm(m, 1, 0);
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

} // namespace

BENCHMARK_MAIN();
