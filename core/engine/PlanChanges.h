// What changes during a plan (PlanChanges): one-time payments and changes of
// the extra payment, each in a calendar month.
#pragma once

#include <vector>

#include "core/engine/PlanMonth.h"

// Added to that month's pool and spent by the method's rule. A negative
// amount is a month in which less extra can be paid (never below the base
// payments).
struct OneTimePayment {
    PlanMonth month;
    double amount = 0;
    friend bool operator==(const OneTimePayment &, const OneTimePayment &) = default;
};

// From `from` on, the extra payment is `extra`.
struct ExtraChange {
    PlanMonth from;
    double extra = 0;
    friend bool operator==(const ExtraChange &, const ExtraChange &) = default;
};

struct PlanChanges {
    std::vector<OneTimePayment> oneTimePayments;
    std::vector<ExtraChange> extraChanges;

    bool isEmpty() const { return oneTimePayments.empty() && extraChanges.empty(); }
    friend bool operator==(const PlanChanges &, const PlanChanges &) = default;
};
