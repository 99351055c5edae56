// How a lender runs one debt beyond its eight values (DebtTerms): the kind of
// payment, an introductory rate that ends, and a one-time fee. A debt from a
// file without them has the default terms, under which every result is what
// the eight values alone give.
#pragma once

#include "core/engine/PlanMonth.h"

enum class DebtKind {
    Card,         // "Minimum payments only" pays a share of the balance, shrinking with it
    Installment,  // the payment stays the minimum payment until the debt is paid off
};

// An introductory APR that applies through `lastMonth` (inclusive); from the
// month after it the debt's own APR applies.
struct IntroRate {
    double apr = 0;
    PlanMonth lastMonth;
    // When the balance is not paid off by the end of the introductory period,
    // the interest the regular APR would have charged since the plan's start
    // is added in the month after it.
    bool deferredInterest = false;

    friend bool operator==(const IntroRate &, const IntroRate &) = default;
};

struct DebtTerms {
    DebtKind kind = DebtKind::Card;
    bool hasIntro = false;
    IntroRate intro;
    double feePercent = 0;  // of the balance, added in the first month (a balance transfer)

    bool isDefault() const { return *this == DebtTerms{}; }
    friend bool operator==(const DebtTerms &, const DebtTerms &) = default;
};
