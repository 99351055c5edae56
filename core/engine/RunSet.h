// Everything a simulation keeps between runs (RunSet), so that no run
// allocates once the plan has reached its size.
#pragma once

#include <array>
#include <vector>

#include "core/engine/MethodRun.h"
#include "core/engine/MinimumRun.h"
#include "core/engine/MonthBatch.h"
#include "core/engine/PaymentFault.h"

// A finished run's months, debt by debt: only the amounts for its totals,
// whole months for its schedules or its debt left.
struct RunGathering {
    ByDebt<MonthAmounts> amounts;
    ByDebt<ScheduleEntry> entries;
};

// What runs side by side need of their own (RunWorkspace): one workspace runs
// its methods month by month together; several workspaces run on threads of
// their own.
struct RunWorkspace {
    std::array<MethodRun, kMethodCount> runs;
    std::vector<MethodRun *> active;
    MonthBatch batch;
    std::vector<std::size_t> order;      // a run's list order, being sorted
    std::vector<double> keys;            // each plan debt's sort key under the method being sorted
    std::vector<std::size_t> positions;  // a finished run's positions in the order it is read
    RunGathering gathering;
};

struct RunSet {
    MinimumRun minimum;
    MonthBatch minimumBatch;
    std::vector<RunWorkspace> workspaces{1};
    // Each plan debt's months under "Minimum payments only", which the two
    // term methods rank by; valid once `minimumKnown`.
    std::vector<int> minimumMonths;
    bool minimumKnown = false;
    // The plan's indices in the order of "User specified": the order every
    // total is summed in.
    std::vector<std::size_t> userOrder;
    std::vector<std::int32_t> orders;  // each plan debt's order number
};
