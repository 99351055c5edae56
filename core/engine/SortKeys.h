// What the engine's two lists sort by (ResultSortKey, DebtSortKey).
#pragma once

// What the result rows sort by: the display position or one of the four
// result columns.
enum class ResultSortKey { Position, Months, TotalPaid, InterestPaid, SavingsPlan };

// What the debt list sorts by: the name or one of the seven values, in the
// data file's order.
enum class DebtSortKey { Name, Balance, MinPayment, ConsolidationPayment, Apr, ConsolidationApr, Order, PayDay };
