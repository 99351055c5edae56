// One payoff method's results (MethodResult), with the least and greatest
// marks of each of its four columns.
#pragma once

#include <cstdint>
#include <string>

#include "PayoffMethod.h"

struct MethodResult {
    PayoffMethod method = PayoffMethod::LowestBalanceFirst;
    std::string name;           // the method's display name
    std::int32_t position = 0;  // display position 1 to 13
    std::int32_t months = 0;
    double totalPaid = 0;
    double interestPaid = 0;
    double savingsPlan = 0;
    bool leastMonths = false;
    bool greatestMonths = false;
    bool leastPaid = false;
    bool greatestPaid = false;
    bool leastInterest = false;
    bool greatestInterest = false;
    bool leastSavings = false;
    bool greatestSavings = false;
};
