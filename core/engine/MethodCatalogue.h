// The thirteen payoff methods in one table (kMethodCatalogue): each method's
// display name, its place in the display order, the debt value it ranks by and
// in which direction, and the payment it pays. Every list of methods the
// program shows, and every ranking the simulation makes, reads this table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/PayoffMethod.h"
#include "core/text/UserText.h"

// The debt value a method ranks debts by.
enum class RankKey {
    Balance,  // the starting balance for the list, the month's balance for the target
    Apr,
    MinPayment,
    ConsolidationPayment,
    MinimumOnlyMonths,  // how long "Minimum payments only" takes for the debt
    PaymentRatio,       // balance / minimum payment
    Order,              // the user's order number
    None,               // the even split and "Minimum payments only" rank nothing
};

struct MethodInfo {
    PayoffMethod method;
    std::string_view name;  // the display name, in English (translated under the context "PayoffMethod")
    int position;           // display position, 1 to 13
    RankKey key;
    bool greatestFirst;  // ranks the greatest key first
    bool consolidation;  // pays the consolidation payment at the consolidation rate
};

// In index order: kMethodCatalogue[methodSlot(m)] is method m.
// clang-format off
inline constexpr std::array<MethodInfo, kMethodCount> kMethodCatalogue = {{
    {PayoffMethod::LowestBalanceFirst, PQ_TRANSLATE_NOOP("PayoffMethod", "Lowest balance first"), 2, RankKey::Balance, false, false},
    {PayoffMethod::HighestBalanceFirst, PQ_TRANSLATE_NOOP("PayoffMethod", "Highest balance first"), 3, RankKey::Balance, true, false},
    {PayoffMethod::HighestRateFirst, PQ_TRANSLATE_NOOP("PayoffMethod", "Highest rate first"), 1, RankKey::Apr, true, false},
    {PayoffMethod::SmallestPaymentFirst, PQ_TRANSLATE_NOOP("PayoffMethod", "Smallest minimum pmt first"), 4, RankKey::MinPayment, false, false},
    {PayoffMethod::LargestPaymentFirst, PQ_TRANSLATE_NOOP("PayoffMethod", "Largest min. pmt first"), 5, RankKey::MinPayment, true, false},
    {PayoffMethod::ConsolidationLargestPaymentFirst, PQ_TRANSLATE_NOOP("PayoffMethod", "Debt Consolidation Largest Pmt First"), 6, RankKey::ConsolidationPayment, true, true},
    {PayoffMethod::ConsolidationSmallestPaymentFirst, PQ_TRANSLATE_NOOP("PayoffMethod", "Debt Consolidation Smallest Pmt First"), 7, RankKey::ConsolidationPayment, false, true},
    {PayoffMethod::ShortestTermFirst, PQ_TRANSLATE_NOOP("PayoffMethod", "Shortest term debt first"), 8, RankKey::MinimumOnlyMonths, false, false},
    {PayoffMethod::LongestTermFirst, PQ_TRANSLATE_NOOP("PayoffMethod", "Largest term debt first"), 9, RankKey::MinimumOnlyMonths, true, false},
    {PayoffMethod::EvenSplit, PQ_TRANSLATE_NOOP("PayoffMethod", "Disburse extra funds equally"), 10, RankKey::None, false, false},
    {PayoffMethod::LowestPaymentRatioFirst, PQ_TRANSLATE_NOOP("PayoffMethod", "Brell's method"), 11, RankKey::PaymentRatio, false, false},
    {PayoffMethod::UserOrder, PQ_TRANSLATE_NOOP("PayoffMethod", "User specified"), 12, RankKey::Order, false, false},
    {PayoffMethod::MinimumOnly, PQ_TRANSLATE_NOOP("PayoffMethod", "Minimum payments only"), 13, RankKey::None, false, false},
}};
// clang-format on

// The table's row of a known method.
inline constexpr const MethodInfo &methodInfo(PayoffMethod m) { return kMethodCatalogue[methodSlot(m)]; }

// The method at a display position, or nothing outside 1 to 13.
inline constexpr std::optional<PayoffMethod> methodAtPosition(int position)
{
    for (const MethodInfo &info : kMethodCatalogue)
        if (info.position == position)
            return info.method;
    return std::nullopt;
}

// The display name of a method; empty for an unknown one.
inline std::string methodName(PayoffMethod m)
{
    return isKnownMethod(m) ? std::string(methodInfo(m).name) : std::string();
}

// The display position of a method, 1 to 13, or -1 for an unknown one.
inline constexpr int methodPosition(PayoffMethod m) { return isKnownMethod(m) ? methodInfo(m).position : -1; }

// The two consolidation methods pay the consolidation payment at the
// consolidation rate.
inline constexpr bool isConsolidation(PayoffMethod m) { return isKnownMethod(m) && methodInfo(m).consolidation; }

// The methods that send the spare money to one target debt at a time: all
// but the even split and "Minimum payments only".
inline constexpr bool hasTarget(PayoffMethod m) { return isKnownMethod(m) && methodInfo(m).key != RankKey::None; }

// Methods whose ranking takes the greatest key first.
inline constexpr bool isDescending(PayoffMethod m) { return isKnownMethod(m) && methodInfo(m).greatestFirst; }

// The methods that rank by the balance: the starting balance for the list
// order, the working balance of the month for the target.
inline constexpr bool ranksByBalance(PayoffMethod m)
{
    return isKnownMethod(m) && methodInfo(m).key == RankKey::Balance;
}

// Checks the table once, at compile time: every row in its index's place and
// every display position taken once.
namespace method_catalogue_check {
constexpr bool wellFormed()
{
    std::array<bool, kMethodCount> taken{};
    for (std::size_t i = 0; i < kMethodCatalogue.size(); ++i) {
        const MethodInfo &info = kMethodCatalogue[i];
        if (methodSlot(info.method) != i || info.position < 1 || info.position > kMethodCount ||
            taken[static_cast<std::size_t>(info.position - 1)])
            return false;
        taken[static_cast<std::size_t>(info.position - 1)] = true;
    }
    return true;
}
static_assert(wellFormed(), "kMethodCatalogue: one row per method, in index order, each display position once");
}  // namespace method_catalogue_check
