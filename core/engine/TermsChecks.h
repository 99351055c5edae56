// The checks of a debt's lender terms and of a plan's changes, on values
// already read as numbers. The window's dialogs and the command line both
// check here, so they refuse the same values with the same words.
#pragma once

#include <optional>
#include <string>

#include "core/engine/DebtTerms.h"
#include "core/engine/PlanChanges.h"
#include "core/text/UserText.h"

// The calendar years a month of the terms or the changes may name, as the
// start year of a plan.
inline constexpr int kFirstPlanYear = 1;
inline constexpr int kLastPlanYear = 9999;

// The most one-time payments, and the most changes of the extra payment, a
// plan holds.
inline constexpr std::size_t kMaxPlanChanges = 1200;

// The highest one-time fee, in percent of the balance.
inline constexpr double kMaxFeePercent = 100;

// Nothing when the month is a real month of kFirstPlanYear to kLastPlanYear;
// otherwise what is wrong. Each check below is also given as a text to
// translate (...Text), whose english() is the plain one.
std::optional<std::string> planMonthProblem(const PlanMonth &month);
std::optional<UserText> planMonthProblemText(const PlanMonth &month);

// In this order: the introductory APR is from 0 to kMaxDebtAmount, its last
// month a real month; the fee from 0 to kMaxFeePercent. Every value must be a
// finite number.
std::optional<std::string> debtTermsProblem(const DebtTerms &terms);
std::optional<UserText> debtTermsProblemText(const DebtTerms &terms);

// In this order: at most kMaxPlanChanges of each kind; every one-time payment
// in a real month, not 0, at most kMaxDebtAmount either way; every extra
// payment from 0 to kMaxDebtAmount, in a real month, no two changes in the
// same month.
std::optional<std::string> planChangesProblem(const PlanChanges &changes);
std::optional<UserText> planChangesProblemText(const PlanChanges &changes);

// "2027-06", the form the command line and the exports use.
std::string planMonthText(const PlanMonth &month);
// Reads "2027-06" (four-digit year, two-digit month); nothing for anything
// else, a month outside 1 to 12 included.
std::optional<PlanMonth> parsePlanMonth(const std::string &text);
