// One payoff method's results (MethodResult), with the least and greatest
// marks of each of its four columns.
#pragma once

#include <cstdint>
#include <string>

#include "core/engine/PayoffMethod.h"

struct MethodResult {
    PayoffMethod method = PayoffMethod::LowestBalanceFirst;
    std::string name;           // the method's display name
    std::int32_t position = 0;  // display position 1 to 13
    std::int32_t months = 0;
    double totalPaid = 0;
    double interestPaid = 0;
    double savingsPlan = 0;
    // False when the method's run stopped at kMonthLimit (or left a debt
    // after a payment fault) with money still owed: then months, totalPaid
    // and interestPaid are where the run stopped, not a result.
    bool paidOff = true;
    // Not paid off, and some debt's balance stopped going down (or could not
    // be computed): the run would never end, not just end after kMonthLimit.
    bool neverEnds = false;
    // False when the savings plan rests on a run that did not pay everything
    // off: the method's own or the "Minimum payments only" baseline's.
    bool savingsPlanKnown = true;
    bool leastMonths = false;
    bool greatestMonths = false;
    bool leastPaid = false;
    bool greatestPaid = false;
    bool leastInterest = false;
    bool greatestInterest = false;
    bool leastSavings = false;
    bool greatestSavings = false;
};
