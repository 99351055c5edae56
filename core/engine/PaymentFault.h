// A month that could not be applied to a debt in a simulation run
// (PaymentFault): its payment, interest or balance was not a finite number.
// The engine reports it and goes on without that debt; each front end words
// it for its user.
#pragma once

#include <functional>

struct PaymentFault {
    int debt = 0;   // the debt's position in the run's list, from 0
    int month = 0;  // 1 to 12
    int year = 0;

    friend bool operator==(const PaymentFault &, const PaymentFault &) = default;
};

using PaymentFaultHandler = std::function<void(const PaymentFault &fault)>;
