// Three-way comparison for the engine's sorts (threeWayCompare): -1, 0 or 1,
// with a value that is not a number after every number, so that a NaN read
// from a hand-made file cannot give a sort an inconsistent order.
#pragma once

#include <cmath>
#include <type_traits>

template<typename T> int threeWayCompare(T a, T b)
{
    if (a < b)
        return -1;
    if (b < a)
        return 1;
    if constexpr (std::is_floating_point_v<T>) {
        const bool nanA = std::isnan(a);
        const bool nanB = std::isnan(b);
        return nanA == nanB ? 0 : (nanA ? 1 : -1);
    }
    return 0;
}
