// The extra-payment curve (50 steps) for twenty debts of a realistic
// household: cards, store cards, car and student loans, medical bills. Each
// iteration is a whole curve: the search for its right end and one full run
// of the method per step. The graph that shows it wants it within 20 ms.
#include <benchmark/benchmark.h>

#include "core/engine/ExtraPaymentCurve.h"
#include "tests/fixtures/PlanFixtures.h"

namespace {

void fillHouseholdPlan(Plan &plan, bool daily)
{
    fillHousehold(plan);
    plan.setInputs(PlanInputs{3, 2026, 0, daily, 0.5});
    plan.sortInUserOrder();  // the order a recalculation leaves it in
}

void BM_ExtraPaymentCurve(benchmark::State &state)
{
    Plan plan;
    fillHouseholdPlan(plan, state.range(1) != 0);
    const PayoffMethod method = static_cast<PayoffMethod>(state.range(0));
    ExtraPaymentCurve curve;
    for (auto _ : state) {
        curve = computeExtraPaymentCurve(plan, method);
        benchmark::DoNotOptimize(curve.points.data());
    }
    state.counters["months_at_0"] = curve.points.front().months;
    state.counters["end_extra"] = curve.points.back().extra;
    state.counters["end_months"] = curve.points.back().months;
}

// Methods: 2 "Highest rate first", 5 "Debt Consolidation Largest Pmt First",
// 9 "Disburse extra funds equally", 11 "User specified"; second argument 1
// for daily interest.
BENCHMARK(BM_ExtraPaymentCurve)
    ->ArgNames({"method", "daily"})
    ->Args({2, 0})
    ->Args({5, 0})
    ->Args({9, 0})
    ->Args({11, 0})
    ->Args({2, 1})
    ->Args({9, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
