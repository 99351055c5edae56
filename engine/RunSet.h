// Everything a simulation keeps between runs (RunSet), so that no run
// allocates once the plan has reached its size.
#pragma once

#include <array>
#include <vector>

#include "MethodRun.h"
#include "MinimumRun.h"
#include "MonthBatch.h"

// A finished run's months, debt by debt: only the amounts for its totals,
// whole months for its schedules or its debt left.
struct RunGathering {
    ByDebt<MonthAmounts> amounts;
    ByDebt<ScheduleEntry> entries;
};

struct RunSet {
    std::array<MethodRun, kMethodCount> runs;
    MinimumRun minimum;
    std::vector<MethodRun *> active;
    MonthBatch batch;
    // Each plan debt's months under "Minimum payments only", which the two
    // term methods rank by; valid once `minimumKnown`.
    std::vector<int> minimumMonths;
    bool minimumKnown = false;
    // The plan's indices in the order of "User specified": the order every
    // total is summed in.
    std::vector<std::size_t> userOrder;
    std::vector<std::int32_t> orders;  // each plan debt's order number
    std::vector<std::size_t> order;  // a run's list order, being sorted
    std::vector<double> keys;        // each plan debt's sort key under the method being sorted
    std::vector<std::size_t> positions;  // a finished run's positions in the order it is read
    RunGathering gathering;
};
