// One payoff method's results (MethodResult), with the least and greatest
// marks of each of its four columns.
#pragma once

#include <cstdint>
#include <string>

struct MethodResult {
    std::string Name;  // the method's display name
    std::int32_t Position = 0;  // display position 1 to 13
    std::int32_t Months = 0;
    double TotalPaid = 0;
    double InterestPaid = 0;
    double SavingsPlan = 0;
    bool LeastMonths = false;
    bool GreatestMonths = false;
    bool LeastPaid = false;
    bool GreatestPaid = false;
    bool LeastInterest = false;
    bool GreatestInterest = false;
    bool LeastSavings = false;
    bool GreatestSavings = false;
};
