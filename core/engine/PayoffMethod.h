// The thirteen payoff methods (PayoffMethod) and their numeric index.
//
// The index, 0 to 12, is what the command line's --method takes and what its
// output shows; inside the program a method is always a PayoffMethod.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

enum class PayoffMethod : int {
    LowestBalanceFirst = 0,
    HighestBalanceFirst = 1,
    HighestRateFirst = 2,
    SmallestPaymentFirst = 3,
    LargestPaymentFirst = 4,
    ConsolidationLargestPaymentFirst = 5,
    ConsolidationSmallestPaymentFirst = 6,
    ShortestTermFirst = 7,
    LongestTermFirst = 8,
    EvenSplit = 9,                 // "Disburse extra funds equally"
    LowestPaymentRatioFirst = 10,  // "Brell's method": balance / minimum payment
    UserOrder = 11,                // "User specified"
    MinimumOnly = 12,              // "Minimum payments only"
};

inline constexpr int kMethodCount = 13;

// Every method in index order.
inline constexpr std::array<PayoffMethod, kMethodCount> kAllMethods = {
    PayoffMethod::LowestBalanceFirst,
    PayoffMethod::HighestBalanceFirst,
    PayoffMethod::HighestRateFirst,
    PayoffMethod::SmallestPaymentFirst,
    PayoffMethod::LargestPaymentFirst,
    PayoffMethod::ConsolidationLargestPaymentFirst,
    PayoffMethod::ConsolidationSmallestPaymentFirst,
    PayoffMethod::ShortestTermFirst,
    PayoffMethod::LongestTermFirst,
    PayoffMethod::EvenSplit,
    PayoffMethod::LowestPaymentRatioFirst,
    PayoffMethod::UserOrder,
    PayoffMethod::MinimumOnly,
};

inline constexpr int methodIndex(PayoffMethod m) { return static_cast<int>(m); }

// The method of an index, or nothing outside 0 to 12.
inline constexpr std::optional<PayoffMethod> methodFromIndex(int index)
{
    if (index < 0 || index >= kMethodCount)
        return std::nullopt;
    return static_cast<PayoffMethod>(index);
}

// True for the thirteen named methods; false for a value cast from any other
// number.
inline constexpr bool isKnownMethod(PayoffMethod m) { return methodFromIndex(methodIndex(m)).has_value(); }

// For arrays kept per method.
inline constexpr std::size_t methodSlot(PayoffMethod m) { return static_cast<std::size_t>(m); }

// Names, display order and rankings of the methods: MethodCatalogue.h.
