// Running all methods and the per-method result rows: totals, months, the
// savings plan, the least and greatest marks, and the two display sorts.
#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <limits>
#include <utility>

#include "MethodCatalogue.h"
#include "PayoffEngine.h"
#include "StalledDebts.h"

namespace {

// The methods run in the order of their indexes 12, 2, 0, 1, 3, 4, 5, 6, 10,
// 7, 8, 9, 11: "Minimum payments only" first because the two term methods
// rank by its result, the even split after "Largest term debt first" whose
// list order it keeps, and "User specified" last, which leaves the list in the
// user's order. Runs are simulated side by side, which gives what running them
// one after the other gives: first every method that does not need the
// minimum-only result, then the two term methods and the even split.
constexpr PayoffMethod kWithMinimum[] = {
    PayoffMethod::HighestRateFirst,
    PayoffMethod::LowestBalanceFirst,
    PayoffMethod::HighestBalanceFirst,
    PayoffMethod::SmallestPaymentFirst,
    PayoffMethod::LargestPaymentFirst,
    PayoffMethod::ConsolidationLargestPaymentFirst,
    PayoffMethod::ConsolidationSmallestPaymentFirst,
    PayoffMethod::LowestPaymentRatioFirst,
    PayoffMethod::UserOrder,
};
constexpr PayoffMethod kAfterMinimum[] = {
    PayoffMethod::ShortestTermFirst,
    PayoffMethod::LongestTermFirst,
    PayoffMethod::EvenSplit,
};

// Three-way comparison with a value that is not a number after every number,
// so that sorting never sees an inconsistent order.
template <typename T>
int compare(T a, T b)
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

// Sets `least` on the first row with the smallest value and `greatest` on the
// first row with the largest one, among the rows `counts` takes part.
template <typename Value, typename Counts, typename Mark>
void markColumn(std::vector<MethodResult> &rows, Value value, Counts counts, Mark least, Mark greatest)
{
    std::size_t lo = rows.size();
    std::size_t hi = rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!counts(rows[i]))
            continue;
        if (lo == rows.size() || value(rows[i]) < value(rows[lo]))
            lo = i;
        if (hi == rows.size() || value(rows[i]) > value(rows[hi]))
            hi = i;
    }
    if (lo < rows.size())
        rows[lo].*least = true;
    if (hi < rows.size())
        rows[hi].*greatest = true;
}

// A run that never ended takes longer and pays more than any that did: its
// months, total and interest rank as infinite. Every run that ended keeps its
// own value.
double rankedValue(const MethodResult &r, double value)
{
    return r.paidOff ? value : std::numeric_limits<double>::infinity();
}

// An unknown savings plan has no value to rank: in a sort it goes after every
// known one (before them, descending), like a value that is not a number.
double rankedSavings(const MethodResult &r)
{
    return r.savingsPlanKnown ? r.savingsPlan : std::numeric_limits<double>::quiet_NaN();
}

// One month of the savings plan's fund with a deposit of `budget`: the first
// deposit already earns a month's interest, each later one is added after
// that month's interest.
double fundStep(double fund, double budget, double fundRate, bool first)
{
    return first ? budget + budget * fundRate / 100 : fund + budget + fund * fundRate / 100;
}

}  // namespace

void PayoffEngine::recalculate(const PlanInputs &inputs)
{
    checkInputs(inputs);
    m_inputs = inputs;

    simulate(kWithMinimum, std::size(kWithMinimum), true);
    simulate(kAfterMinimum, std::size(kAfterMinimum), false);
    leaveAsRun(PayoffMethod::UserOrder);

    clearResults();
    const std::array<double, kMethodCount> savings = savingsPlans(inputs.fundRate);
    std::array<double, kMethodCount> paid{};
    std::array<double, kMethodCount> interest{};
    allMethodTotals(paid, interest);
    const bool baselineEnded = neverPaidOff(PayoffMethod::MinimumOnly).empty();
    for (int p = 1; p <= kMethodCount; ++p) {
        const PayoffMethod m = *methodAt(p);
        MethodResult row;
        row.method = m;
        row.name = methodName(m);
        row.position = p;
        row.totalPaid = paid[methodSlot(m)];
        row.interestPaid = interest[methodSlot(m)];
        row.months = monthsToPayOff(m);
        row.savingsPlan = savings[methodSlot(m)];
        row.paidOff = neverPaidOff(m).empty();
        for (const StalledDebt &d : stalledDebts(*this, m))
            row.neverEnds = row.neverEnds || d.reason != StallReason::TooSlow;
        row.savingsPlanKnown = row.paidOff && baselineEnded;
        m_results.push_back(std::move(row));
    }

    // The marks of the three run columns rank a run that never ended as the
    // longest and dearest; the savings marks go only to known savings plans,
    // so a column without one has no marks.
    const auto every = [](const MethodResult &) { return true; };
    markColumn(
        m_results, [](const MethodResult &r) { return rankedValue(r, r.months); }, every, &MethodResult::leastMonths,
        &MethodResult::greatestMonths);
    markColumn(
        m_results, [](const MethodResult &r) { return rankedValue(r, r.totalPaid); }, every,
        &MethodResult::leastPaid, &MethodResult::greatestPaid);
    markColumn(
        m_results, [](const MethodResult &r) { return rankedValue(r, r.interestPaid); }, every,
        &MethodResult::leastInterest, &MethodResult::greatestInterest);
    markColumn(
        m_results, [](const MethodResult &r) { return r.savingsPlan; },
        [](const MethodResult &r) { return r.savingsPlanKnown; }, &MethodResult::leastSavings,
        &MethodResult::greatestSavings);
}

MethodTotals PayoffEngine::methodTotals(PayoffMethod m) const
{
    MethodTotals totals;
    if (isKnownMethod(m))
        for (const Entry &e : m_debts)
            for (const ScheduleEntry &month : e.debt->schedule(m)) {
                totals.paid += month.payment;
                totals.interest += month.interest;
            }
    return totals;
}

// methodTotals of every method. One method's two sums are two chains of
// additions, each waiting on the one before; four methods summed side by side
// are eight chains that overlap. Each method still adds its months debt by
// debt in list order and month by month, exactly as methodTotals does.
void PayoffEngine::allMethodTotals(std::array<double, kMethodCount> &paid,
                                   std::array<double, kMethodCount> &interest) const
{
    constexpr int kGroup = 4;
    for (int first = 0; first < kMethodCount; first += kGroup) {
        const int count = std::min(kGroup, kMethodCount - first);
        double p[kGroup] = {};
        double in[kGroup] = {};
        for (const Entry &e : m_debts) {
            const PaymentSchedule *lists[kGroup];
            std::size_t common = 0;  // months all four schedules of the debt have
            if (count == kGroup) {
                common = e.debt->schedule(kAllMethods[first]).size();
                for (int g = 0; g < kGroup; ++g) {
                    lists[g] = &e.debt->schedule(kAllMethods[first + g]);
                    common = std::min(common, lists[g]->size());
                }
            } else {
                for (int g = 0; g < count; ++g)
                    lists[g] = &e.debt->schedule(kAllMethods[first + g]);
            }
            for (std::size_t k = 0; k < common; ++k) {
#pragma GCC unroll 4
                for (int g = 0; g < kGroup; ++g) {
                    p[g] += (*lists[g])[k].payment;
                    in[g] += (*lists[g])[k].interest;
                }
            }
            // The rest of each schedule of the debt, before the next debt.
            for (int g = 0; g < count; ++g)
                for (std::size_t k = common; k < lists[g]->size(); ++k) {
                    p[g] += (*lists[g])[k].payment;
                    in[g] += (*lists[g])[k].interest;
                }
        }
        for (int g = 0; g < count; ++g) {
            paid[static_cast<std::size_t>(first + g)] = p[g];
            interest[static_cast<std::size_t>(first + g)] = in[g];
        }
    }
}

int PayoffEngine::monthsToPayOff(PayoffMethod m) const
{
    if (!isKnownMethod(m))
        return 0;
    std::size_t longest = 0;
    for (const Entry &e : m_debts)
        longest = std::max(longest, e.debt->schedule(m).size());
    return static_cast<int>(longest);
}

// From the month after the method's last payment until the month in which
// minimum payments alone would have finished, the whole monthly budget goes
// into a fund that earns fundRate percent a month. The first deposit already
// earns a month's interest; every later one is added after that month's.
double PayoffEngine::savingsPlan(PayoffMethod m, double fundRate) const
{
    if (!isKnownMethod(m) || m == PayoffMethod::MinimumOnly)
        return 0;
    double budget = 0;
    for (const Entry &e : m_debts)
        budget += isConsolidation(m) ? e.debt->consolidationPayment : e.debt->minPayment;
    const int minimumMonths = monthsToPayOff(PayoffMethod::MinimumOnly);
    const int methodMonths = monthsToPayOff(m);
    if (minimumMonths <= methodMonths)
        return 0;
    double fund = 0;
    for (int month = methodMonths + 1; month <= minimumMonths; ++month)
        fund = fundStep(fund, budget, fundRate, month == methodMonths + 1);
    return fund;
}

// savingsPlan of every method. The fund's value depends only on the budget,
// the rate and the number of months, and all methods but the two consolidation
// ones share one budget: so one pass over the months per budget gives every
// method its value, the same as savingsPlan (m) computes, instead of one pass
// of up to kMonthLimit months per method. Both budgets' funds step in the same
// pass, held in locals so that they stay in registers: two independent chains
// of divisions that overlap.
std::array<double, kMethodCount> PayoffEngine::savingsPlans(double fundRate) const
{
    // Months of deposits each method of a budget gets, shortest first.
    struct WantedMark {
        std::array<std::pair<int, PayoffMethod>, kMethodCount> months;
        std::size_t count = 0;
        std::size_t next = 0;  // the first entry not yet given its value
    };
    std::array<double, kMethodCount> result{};
    const int minimumMonths = monthsToPayOff(PayoffMethod::MinimumOnly);
    std::array<double, 2> budget{};  // the common budget, then the consolidation one
    std::array<WantedMark, 2> wanted;
    int longest = 0;
    for (std::size_t c = 0; c < 2; ++c) {
        const bool consolidation = c == 1;
        for (const Entry &e : m_debts)
            budget[c] += consolidation ? e.debt->consolidationPayment : e.debt->minPayment;
        WantedMark &w = wanted[c];
        for (const PayoffMethod m : kAllMethods)
            if (m != PayoffMethod::MinimumOnly && isConsolidation(m) == consolidation &&
                minimumMonths > monthsToPayOff(m))
                w.months[w.count++] = {minimumMonths - monthsToPayOff(m), m};
        std::sort(w.months.begin(), w.months.begin() + static_cast<std::ptrdiff_t>(w.count));
        if (w.count > 0)
            longest = std::max(longest, w.months[w.count - 1].first);
    }
    // `month` deposits made so far: the methods that get that many take the fund.
    const auto take = [&result](WantedMark &w, int month, double fund) {
        for (; w.next < w.count && w.months[w.next].first == month; ++w.next)
            result[methodSlot(w.months[w.next].second)] = fund;
    };
    double common = 0;
    double consolidated = 0;
    for (int month = 0;; ++month) {
        take(wanted[0], month, common);
        take(wanted[1], month, consolidated);
        if (month == longest)
            break;
        common = fundStep(common, budget[0], fundRate, month == 0);
        consolidated = fundStep(consolidated, budget[1], fundRate, month == 0);
    }
    return result;
}

void PayoffEngine::clearResults() { m_results.clear(); }

// Ties keep their current order (a stable sort), so clicking a header twice
// does not shuffle equal rows.
void PayoffEngine::sortResults(ResultSortKey key, bool descending)
{
    const auto compareRows = [key](const MethodResult &a, const MethodResult &b) {
        switch (key) {
        case ResultSortKey::Position: return compare(a.position, b.position);
        case ResultSortKey::Months: return compare(rankedValue(a, a.months), rankedValue(b, b.months));
        case ResultSortKey::TotalPaid: return compare(rankedValue(a, a.totalPaid), rankedValue(b, b.totalPaid));
        case ResultSortKey::InterestPaid:
            return compare(rankedValue(a, a.interestPaid), rankedValue(b, b.interestPaid));
        case ResultSortKey::SavingsPlan: return compare(rankedSavings(a), rankedSavings(b));
        }
        return 0;
    };
    std::stable_sort(m_results.begin(), m_results.end(), [&](const MethodResult &a, const MethodResult &b) {
        const int c = compareRows(a, b);
        return descending ? c > 0 : c < 0;
    });
}

// Names compare as held in the list byte by byte, which for UTF-8 is code
// point order: upper-case letters sort before lower-case ones.
void PayoffEngine::sortDebts(DebtSortKey key, bool descending)
{
    const auto compareEntries = [key](const Entry &x, const Entry &y) {
        const Debt &a = *x.debt;
        const Debt &b = *y.debt;
        switch (key) {
        case DebtSortKey::Name: return x.key.compare(y.key) < 0 ? -1 : (y.key.compare(x.key) < 0 ? 1 : 0);
        case DebtSortKey::Balance: return compare(a.balance, b.balance);
        case DebtSortKey::MinPayment: return compare(a.minPayment, b.minPayment);
        case DebtSortKey::ConsolidationPayment: return compare(a.consolidationPayment, b.consolidationPayment);
        case DebtSortKey::Apr: return compare(a.apr, b.apr);
        case DebtSortKey::ConsolidationApr: return compare(a.consolidationApr, b.consolidationApr);
        case DebtSortKey::Order: return compare(a.order, b.order);
        case DebtSortKey::PayDay: return compare(a.payDay, b.payDay);
        }
        return 0;
    };
    std::stable_sort(m_debts.begin(), m_debts.end(), [&](const Entry &a, const Entry &b) {
        const int c = compareEntries(a, b);
        return descending ? c > 0 : c < 0;
    });
}
