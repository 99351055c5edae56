// Searches over whole-dollar extra payments for the boundary where a plan
// starts to end in time. Shared by the what-if solver and the extra-payment
// curve, which ask the same question of different runs.
#pragma once

#include <cmath>
#include <optional>

// Whole-dollar amounts with `endsInTime(low)` false and `endsInTime(high)` true.
struct DollarBracket {
    double low = 0;
    double high = 0;
};

// Tries `start`, then twice, four times ... as much, until an amount ends in
// time; at most `maxDoublings` doublings. The bracket's low end is the last
// amount that did not (0 when `start` already does). Nothing when no amount
// tried ends in time.
template<typename EndsInTime>
std::optional<DollarBracket> doubleUntil(EndsInTime &&endsInTime, double start, int maxDoublings)
{
    double low = 0;
    double high = start;
    for (int i = 0; !endsInTime(high); ++i) {
        if (i == maxDoublings)
            return std::nullopt;
        low = high;
        high *= 2;
    }
    return DollarBracket{low, high};
}

// Halves the bracket until its ends are one dollar apart and returns its high
// end: an amount that ends in time while one dollar less does not.
template<typename EndsInTime> double bisectToDollar(EndsInTime &&endsInTime, DollarBracket bracket)
{
    while (bracket.high - bracket.low > 1) {
        const double middle = std::floor((bracket.low + bracket.high) / 2);
        if (endsInTime(middle))
            bracket.high = middle;
        else
            bracket.low = middle;
    }
    return bracket.high;
}
