// Speed of loading a plan: decoding a data file held in memory and adding its
// debts (decodeDataFile) to an empty plan, as at start-up; freeing the plan is
// not timed. A load adds the debts all at once. The one-by-one case adds the
// file's records one by one with Plan::addDebt, as the window's first loader
// did, which walks the list for every debt.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/engine/Plan.h"
#include "core/storage/DataFile.h"

namespace {

const char *const kNames[] = {"Visa", "Car loan", "Student loan", "Store card", "Mortgage", "Dentist"};

struct PlanFile {
    std::vector<std::uint8_t> bytes;
    std::vector<DebtRecord> records;  // the debts as the file holds them, in its order
};

// `debts` realistic debts. The orders are 1 to N, either ascending (a file
// the program saved) or shuffled (every add renumbers part of the list).
PlanFile planFile(int debts, bool shuffled)
{
    std::mt19937 random(20240611u + static_cast<unsigned>(debts));
    std::uniform_real_distribution<double> balance(500, 30000);
    std::uniform_real_distribution<double> apr(0, 30);
    std::vector<std::int32_t> orders(static_cast<std::size_t>(debts));
    std::iota(orders.begin(), orders.end(), 1);
    if (shuffled)
        std::shuffle(orders.begin(), orders.end(), random);
    Plan plan;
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
    plan.addDebts(records);
    PlanFile file;
    for (int i = 0; i < debts; ++i) {
        plan.debtAt(i)->order = orders[static_cast<std::size_t>(i)];
        file.records.push_back(plan.debtAt(i)->toRecord());
    }
    file.bytes = encodeDataFile(plan, UserInfoRecord{});
    return file;
}

// The same names, balances and orders, in the same list order.
bool sameDebts(const Plan &a, const Plan &b)
{
    if (a.debtCount() != b.debtCount())
        return false;
    for (int i = 0; i < a.debtCount(); ++i) {
        const DebtRecord x = a.debtAt(i)->toRecord();
        const DebtRecord y = b.debtAt(i)->toRecord();
        if (x.name != y.name || x.order != y.order || x.balance != y.balance)
            return false;
    }
    return true;
}

void BM_Load(benchmark::State &state)
{
    const int debts = static_cast<int>(state.range(0));
    const PlanFile file = planFile(debts, state.range(1) != 0);
    UserInfoRecord info;
    for (auto _ : state) {
        state.PauseTiming();
        auto plan = std::make_unique<Plan>();
        state.ResumeTiming();
        const DataFileResult r = decodeDataFile(file.bytes.data(), file.bytes.size(), *plan, info);
        if (!r.ok || plan->debtCount() != debts)
            state.SkipWithError("the plan did not load");
        benchmark::DoNotOptimize(plan->debtAt(0));
        state.PauseTiming();
        plan.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * debts);
}

// The adding alone, of the records the file holds; the decoding (a small
// part of BM_Load, itself a small part of this) is not timed here.
void BM_LoadOneByOne(benchmark::State &state)
{
    const int debts = static_cast<int>(state.range(0));
    const PlanFile file = planFile(debts, state.range(1) != 0);
    std::unique_ptr<Plan> plan;
    for (auto _ : state) {
        state.PauseTiming();
        plan = std::make_unique<Plan>();  // the last one is freed here, untimed
        state.ResumeTiming();
        for (const DebtRecord &record : file.records)
            plan->addDebt(record);
        benchmark::DoNotOptimize(plan->debtAt(0));
    }
    // Adding one by one gives the orders the load gives.
    Plan loaded;
    UserInfoRecord info;
    decodeDataFile(file.bytes.data(), file.bytes.size(), loaded, info);
    if (!plan || !sameDebts(*plan, loaded))
        state.SkipWithError("adding one by one did not give the loaded plan");
    state.SetItemsProcessed(state.iterations() * debts);
}

}  // namespace

// Arguments: debts, shuffled orders (0 or 1).
BENCHMARK(BM_Load)->ArgsProduct({{1000, 30000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOneByOne)->ArgsProduct({{1000, 30000}, {0, 1}})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
