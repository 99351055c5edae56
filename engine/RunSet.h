// Everything the engine keeps between runs (RunSet), so that no run allocates
// once the plan has reached its size.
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
    std::vector<Debt *> order;
    MonthBatch batch;
};
