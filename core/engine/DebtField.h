// The eight values the user gives a debt (DebtField), in the order of the add
// dialog's boxes and of the data file's debt record.
#pragma once

enum class DebtField { Name, Balance, MinPayment, ConsolidationPayment, Apr, ConsolidationApr, Order, PayDay };

inline constexpr int kDebtFieldCount = 8;

inline constexpr int fieldSlot(DebtField f) { return static_cast<int>(f); }
