// Speed of loading a plan into the engine: decoding a data file held in
// memory and adding its debts (decodeDataFile) to an empty engine, as at
// start-up; freeing the engine is not timed. A load adds the debts all at
// once; the hook that runs after every debt makes it add them one by one, as
// the window's first loader did, which walks the list for every debt.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "DataFile.h"
#include "PayoffEngine.h"

namespace {

const char *const kNames[] = {"Visa", "Car loan", "Student loan", "Store card", "Mortgage", "Dentist"};

// `debts` realistic debts. The orders are 1 to N, either ascending (a file
// the program saved) or shuffled (every add renumbers part of the list).
std::vector<std::uint8_t> planFile(int debts, bool shuffled)
{
    std::mt19937 random(20240611u + static_cast<unsigned>(debts));
    std::uniform_real_distribution<double> balance(500, 30000);
    std::uniform_real_distribution<double> apr(0, 30);
    std::vector<std::int32_t> orders(static_cast<std::size_t>(debts));
    std::iota(orders.begin(), orders.end(), 1);
    if (shuffled)
        std::shuffle(orders.begin(), orders.end(), random);
    PayoffEngine engine;
    std::vector<DebtRecord> records;
    for (int i = 0; i < debts; ++i) {
        DebtRecord r;
        r.name = kNames[i % std::size(kNames)] + (" " + std::to_string(i));
        r.balance = balance(random);
        r.apr = apr(random);
        r.minPayment = r.balance * 0.03 + 10;
        r.consolidationPayment = r.minPayment * 1.1;
        r.consolidationApr = r.apr * 0.6;
        r.order = orders[static_cast<std::size_t>(i)];
        r.payDay = 1 + i % 28;
        records.push_back(r);
    }
    // Set the orders as they stand, so the file holds exactly `orders`.
    engine.addDebts(records);
    for (int i = 0; i < debts; ++i)
        engine.debtAt(i)->order = orders[static_cast<std::size_t>(i)];
    return encodeDataFile(engine, UserInfoRecord{});
}

void runLoad(benchmark::State &state, bool oneByOne)
{
    const int debts = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> file = planFile(debts, state.range(1) != 0);
    UserInfoRecord info;
    const auto hook = [] {};
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<PayoffEngine>();
        state.ResumeTiming();
        const DataFileResult r = oneByOne ? decodeDataFile(file.data(), file.size(), *engine, info, hook)
                                          : decodeDataFile(file.data(), file.size(), *engine, info);
        if (!r.ok || engine->debtCount() != debts)
            state.SkipWithError("the plan did not load");
        benchmark::DoNotOptimize(engine->debtAt(0));
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * debts);
}

void BM_Load(benchmark::State &state) { runLoad(state, false); }
void BM_LoadOneByOne(benchmark::State &state) { runLoad(state, true); }

}  // namespace

// Arguments: debts, shuffled orders (0 or 1).
BENCHMARK(BM_Load)->ArgsProduct({{1000, 30000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOneByOne)->ArgsProduct({{1000, 30000}, {0, 1}})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
