// Why the debts that a run did not pay off stayed unpaid (StalledDebt), so
// that a message can name the method and the reason that holds for it.
#pragma once

#include <string>

enum class StallReason {
    // The balance did not go down in the run's last month: the payment does
    // not cover a month's interest, and the debt is never paid off.
    PaymentBelowInterest,
    // The balance still goes down, but too slowly to reach 0 within
    // kMonthLimit months (under "Minimum payments only": the payment shrinks
    // with the balance and stays barely above a month's interest).
    TooSlow,
    // A month's figures were not finite numbers (a payment fault): the debt
    // left the run.
    NotComputable,
};

struct StalledDebt {
    std::string name;
    StallReason reason = StallReason::PaymentBelowInterest;
};
