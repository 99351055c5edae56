// Everything a simulation keeps between runs (RunSet), so that no run
// allocates once the plan has reached its size.
#pragma once

#include <array>
#include <vector>

#include "MethodRun.h"
#include "MinimumRun.h"
#include "MonthBatch.h"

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
    std::vector<std::size_t> order;  // a run's list order, being sorted
    std::vector<double> keys;        // each plan debt's sort key under the method being sorted
    std::vector<std::uint32_t> chain;  // one debt's entries, while its months are read back
};
