// The result table (ResultTable): one row per payoff method with its four
// results and the least and greatest marks of each column, sortable by a
// column.
#pragma once

#include <array>
#include <vector>

#include "core/engine/MethodResult.h"
#include "core/engine/Plan.h"
#include "core/engine/RunSummary.h"
#include "core/engine/SortKeys.h"

class ResultTable {
public:
    ResultTable() = default;
    // The rows in display order, with the savings plans at the plan's fund
    // rate.
    ResultTable(const Plan &plan, const std::array<RunSummary, kMethodCount> &runs);

    const std::vector<MethodResult> &rows() const { return m_rows; }
    // Ties keep their current order (a stable sort), so clicking a header
    // twice does not shuffle equal rows.
    void sort(ResultSortKey column, bool descending);

private:
    std::vector<MethodResult> m_rows;
};

// From the month after method m's last payment until the month in which
// minimum payments alone would have finished, the whole monthly budget goes
// into a fund that earns fundRate percent a month.
double savingsPlan(const Plan &plan, const std::array<RunSummary, kMethodCount> &runs, PayoffMethod m, double fundRate);
