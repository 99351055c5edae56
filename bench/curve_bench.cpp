// The extra-payment curve (50 steps) for twenty debts of a realistic
// household: cards, store cards, car and student loans, medical bills. Each
// iteration is a whole curve: the search for its right end and one full run
// of the method per step. The graph that shows it wants it within 20 ms.
#include <benchmark/benchmark.h>

#include "ExtraPaymentCurve.h"
#include "PayoffEngine.h"

namespace {

struct HouseholdDebt {
    const char *name;
    double balance;
    double minPayment;
    double apr;
    int payDay;
};

// About 124000 owed with about 2900 of monthly payments.
constexpr HouseholdDebt kHousehold[] = {
    {"Visa Platinum", 8450, 253, 22.99, 3},    {"Mastercard", 5120, 154, 24.49, 7},
    {"Discover", 3980, 119, 19.99, 12},        {"Amex Blue", 2760, 83, 21.24, 15},
    {"Store card", 1240, 45, 26.99, 20},       {"Furniture store", 2890, 95, 0, 25},
    {"Gas card", 640, 30, 29.99, 28},          {"Electronics card", 1875, 60, 27.24, 1},
    {"Car loan", 18400, 412, 6.49, 10},        {"Second car", 9300, 289, 8.9, 18},
    {"Student loan A", 21500, 238, 4.99, 5},   {"Student loan B", 14200, 162, 6.8, 5},
    {"Private student", 9800, 145, 9.75, 22},  {"Personal loan", 7200, 231, 11.5, 14},
    {"Medical bill", 1650, 75, 0, 9},          {"Dental plan", 980, 55, 14.9, 11},
    {"Home repair", 4300, 130, 16.99, 27},     {"Line of credit", 6100, 122, 12.25, 30},
    {"Family loan", 2500, 100, 0, 1},          {"Phone plan", 720, 40, 0, 16},
};

void fillHousehold(PayoffEngine &engine, bool daily)
{
    int order = 1;
    for (const HouseholdDebt &d : kHousehold) {
        engine.addDebt(d.name, order, d.balance, d.minPayment, d.minPayment * 1.1, d.apr, d.apr * 0.6,
                       d.payDay);
        ++order;
    }
    engine.recalculate(PlanInputs{3, 2026, 0, daily, 0.5});
}

void BM_ExtraPaymentCurve(benchmark::State &state)
{
    PayoffEngine engine;
    fillHousehold(engine, state.range(1) != 0);
    const PayoffMethod method = static_cast<PayoffMethod>(state.range(0));
    ExtraPaymentCurve curve;
    for (auto _ : state) {
        curve = computeExtraPaymentCurve(engine, method);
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
