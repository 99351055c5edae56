// Which methods the strategies list marks as the best for its criterion.
#pragma once

#include <vector>

class PlanResults;

// The display positions of the methods with the least value of `criterion`
// (StrategyGrid::Criterion: months to pay off, total paid or interest paid),
// every method of a tie included. Values are compared as the list shows them,
// whole months and cents, so two methods that read the same are marked
// alike. A run that did not pay everything off (it stopped at the month
// limit) has no result to compare and is never marked; when no run paid
// everything off, with no debts, or when the criterion is none of the
// three, nothing is marked.
std::vector<int> bestMethodPositions(const PlanResults &results, int criterion);
