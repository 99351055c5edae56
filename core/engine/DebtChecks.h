// The checks of the add/edit dialog (checkDebtEntry): the eight texts of a
// debt, looked at in a fixed order, the first failure giving the box it is
// about and the message. The window and the command line both check here, so
// they refuse the same debts with the same words.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/engine/DebtField.h"
#include "core/engine/DebtRecord.h"
#include "core/text/UserText.h"

class Plan;

// The largest amount or rate a box takes.
inline constexpr double kMaxDebtAmount = 1e9;

// How the texts become numbers. The window reads them in the user's locale;
// plainDebtNumbers() reads them as the command line does ("1234.5").
struct DebtNumberReader {
    // Nothing for a text that is not a number.
    std::function<std::optional<double>(const std::string &)> decimal;
    std::function<std::optional<std::int32_t>(const std::string &)> integer;
    std::string decimalPoint = ".";  // in the amounts the messages name (UTF-8)
};
DebtNumberReader plainDebtNumbers();

struct DebtEntry {
    std::array<std::string, kDebtFieldCount> texts;  // the boxes, by fieldSlot
    // When editing, the name the debt had when the dialog opened; nothing
    // when adding.
    std::optional<std::string> nameAtOpening;

    std::string &operator[](DebtField f) { return texts[static_cast<std::size_t>(fieldSlot(f))]; }
    const std::string &operator[](DebtField f) const { return texts[static_cast<std::size_t>(fieldSlot(f))]; }
};

struct DebtCheckFailure {
    DebtField box;        // the box the message is about; the dialog focuses it
    std::string message;  // lines separated by '\n'
    UserText text;        // the message to translate; its english() is `message`
};

struct DebtCheckResult {
    std::optional<DebtCheckFailure> failure;  // nothing when every check passed
    DebtRecord values;                        // the converted boxes; complete when every check passed
};

// The checks, in this order; the first that fails is the answer.
//  1. The name (blanks trimmed) holds no control character, only characters
//     the data file can store, at most kMaxNameChars of them, and is not that
//     of a debt in `debts`, letter case ignored; when editing, the debt's own
//     name in any letter case passes.
//  2. Every box is filled, from the name to the pay date.
//  3. The five amounts and rates are numbers, then the order and pay date
//     whole numbers.
//  4. No amount or rate is negative or above kMaxDebtAmount; the pay date is
//     a day of the month, 1 to 31. The order may be any 32-bit number.
//  5. The minimum payment, then the debt consolidation payment, is greater
//     than minimumPaymentLimit for its terms.
DebtCheckResult checkDebtEntry(const DebtEntry &entry, const Plan &debts,
                               const DebtNumberReader &reader = plainDebtNumbers());

// The order a new debt takes when none is given: one more than the largest
// order in `debts`, and 1 when there is none above 0, so that it comes last
// and no other debt is renumbered. The largest 32-bit order has no successor
// and is given again.
std::int32_t orderAfterTheLast(const Plan &debts);

// The box's label as the dialog shows it, without its colon ("Current Min.Pmt.").
std::string debtFieldLabel(DebtField field);
UserText debtFieldLabelText(DebtField field);

// The name as it is stored: blanks trimmed at both ends, at most
// kMaxNameChars characters.
std::string trimmedDebtName(const std::string &text);

// True when `payment`, paid on the first day of a 31-day month with daily
// interest at `apr`, does not bring `balance` below where it started.
bool paymentTooSmall(double payment, double balance, double apr);
// The largest whole-dollar step from about one month's interest that still
// fails paymentTooSmall.
double largestFailingPayment(double balance, double apr);
// What a payment must be greater than: the larger of largestFailingPayment
// and one month's interest at the monthly rate (balance × apr / 1200).
double minimumPaymentLimit(double balance, double apr);
