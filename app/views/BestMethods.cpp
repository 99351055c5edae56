/*
 * Finds the least shown value among the runs that paid everything off, then collects the rows that
 * equal it, so ties come out together in row order.
 */
#include "app/views/BestMethods.h"

#include <cmath>
#include <optional>

#include "app/views/StrategyGrid.h"
#include "core/engine/MethodResult.h"
#include "core/engine/PlanResults.h"

namespace {

// The value as the list shows it: months whole, money to the cent.
std::optional<double> shownValue(const MethodResult &r, int criterion)
{
    switch (criterion) {
    case StrategyGrid::TimeToPayOff: return double(r.months);
    // Whole cents compare exactly: 1234.561 and 1234.564 both become 123456.
    case StrategyGrid::TotalPaid: return std::round(r.totalPaid * 100);
    case StrategyGrid::InterestPaid: return std::round(r.interestPaid * 100);
    default: return std::nullopt;
    }
}

}  // namespace

std::vector<int> bestMethodPositions(const PlanResults &results, int criterion)
{
    // With no debts every method reads 0: there is nothing to choose.
    if (results.plan().debtCount() == 0)
        return {};
    std::optional<double> best;
    for (const MethodResult &r : results.rows()) {
        const std::optional<double> value = shownValue(r, criterion);
        // A run left owing has figures for an unfinished payoff, so it must not set the minimum.
        if (!value || !results.neverPaidOff(r.method).empty())
            continue;
        if (!best || *value < *best)
            best = value;
    }
    std::vector<int> positions;
    if (!best)
        return positions;
    // The exclusion is repeated because an unfinished run may happen to equal the best value.
    for (const MethodResult &r : results.rows())
        if (results.neverPaidOff(r.method).empty() && shownValue(r, criterion) == best)
            positions.push_back(r.position);
    return positions;
}
