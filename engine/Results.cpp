// Running all methods and the per-method result rows: totals, months, the
// savings plan, the least and greatest marks, and the two display sorts.
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <cmath>
#include <stdexcept>

#include "PayoffEngine.h"

namespace {

// The methods run in the order 12, 2, 0, 1, 3, 4, 5, 6, 10, 7, 8, 9, 11:
// "Minimum payments only" first because methods 7 and 8 rank by its result,
// method 9 after 8 whose list order it keeps, and "User specified" last, which
// leaves the list in the user's order. Runs are simulated side by side, which
// gives what running them one after the other gives: first every method that
// does not need the minimum-only result, then 7, 8 and 9.
constexpr PayoffMethod kWithMinimum[] = {2, 0, 1, 3, 4, 5, 6, 10, 11};
constexpr PayoffMethod kAfterMinimum[] = {7, 8, 9};

// Three-way comparison with a value that is not a number after every number,
// so that sorting never sees an inconsistent order.
template <typename T>
int Compare(T a, T b)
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
// first row with the largest one.
template <typename Value, typename Mark>
void MarkColumn(std::vector<MethodResult> &rows, Value value, Mark least, Mark greatest)
{
    if (rows.empty())
        return;
    std::size_t lo = 0;
    std::size_t hi = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (value(rows[i]) < value(rows[lo]))
            lo = i;
        if (value(rows[i]) > value(rows[hi]))
            hi = i;
    }
    rows[lo].*least = true;
    rows[hi].*greatest = true;
}

// One month of the savings plan's fund with a deposit of `budget`: the first
// deposit already earns a month's interest, each later one is added after
// that month's interest.
double FundStep(double fund, double budget, double fundRate, bool first)
{
    return first ? budget + budget * fundRate / 100 : fund + budget + fund * fundRate / 100;
}

}  // namespace

// Throws std::invalid_argument for a start month outside 1 to 12 (the plan's
// month counter would never wrap).
void PayoffEngine::recalculate(int startMonth, int startYear, double fundRate, double extra)
{
    if (startMonth < 1 || startMonth > 12)
        throw std::invalid_argument("The start month must be 1 to 12");
    if (startYear < 0 || startYear > 65535)
        throw std::invalid_argument("The start year must be 0 to 65535");
    StartMonth = static_cast<std::uint16_t>(startMonth);
    StartYear = static_cast<std::uint16_t>(startYear);

    Simulate(kWithMinimum, std::size(kWithMinimum), true, extra);
    Simulate(kAfterMinimum, std::size(kAfterMinimum), false, extra);
    LeaveAsRun(11);

    clearResults();
    const std::array<double, kMethodCount> savings = SavingsPlans(fundRate);
    std::array<double, kMethodCount> paid{};
    std::array<double, kMethodCount> interest{};
    AllMethodTotals(paid, interest);
    for (int p = 1; p <= kMethodCount; ++p) {
        const PayoffMethod m = methodAt(p);
        MethodResult row;
        row.name = methodName(m);
        row.position = p;
        row.totalPaid = paid[static_cast<std::size_t>(m)];
        row.interestPaid = interest[static_cast<std::size_t>(m)];
        row.months = monthsToPayOff(m);
        row.savingsPlan = savings[static_cast<std::size_t>(m)];
        Summary.push_back(std::move(row));
    }

    MarkColumn(Summary, [](const MethodResult &r) { return r.months; }, &MethodResult::leastMonths,
               &MethodResult::greatestMonths);
    MarkColumn(Summary, [](const MethodResult &r) { return r.totalPaid; }, &MethodResult::leastPaid,
               &MethodResult::greatestPaid);
    MarkColumn(Summary, [](const MethodResult &r) { return r.interestPaid; }, &MethodResult::leastInterest,
               &MethodResult::greatestInterest);
    MarkColumn(Summary, [](const MethodResult &r) { return r.savingsPlan; }, &MethodResult::leastSavings,
               &MethodResult::greatestSavings);
}

void PayoffEngine::methodTotals(PayoffMethod m, double &totalPaid, double &totalInterest) const
{
    // Summed in locals: the compiler may not keep a sum that lives behind a
    // reference in a register across the loads of the schedule.
    double paid = 0;
    double interest = 0;
    if (m >= 0 && m < kMethodCount)
        for (const Entry &e : Debts)
            for (const ScheduleEntry &month : e.Row->schedule(m)) {
                paid += month.payment;
                interest += month.interest;
            }
    totalPaid = paid;
    totalInterest = interest;
}

// methodTotals of every method. One method's two sums are two chains of
// additions, each waiting on the one before; four methods summed side by side
// are eight chains that overlap. Each method still adds its months debt by
// debt in list order and month by month, exactly as methodTotals does.
void PayoffEngine::AllMethodTotals(std::array<double, kMethodCount> &paid,
                               std::array<double, kMethodCount> &interest) const
{
    constexpr int kGroup = 4;
    for (PayoffMethod first = 0; first < kMethodCount; first += kGroup) {
        const int count = std::min(kGroup, kMethodCount - first);
        double p[kGroup] = {};
        double in[kGroup] = {};
        for (const Entry &e : Debts) {
            const PaymentSchedule *lists[kGroup];
            std::size_t common = 0;  // months all four schedules of the debt have
            if (count == kGroup) {
                common = e.Row->schedule(first).size();
                for (int g = 0; g < kGroup; ++g) {
                    lists[g] = &e.Row->schedule(first + g);
                    common = std::min(common, lists[g]->size());
                }
            } else {
                for (int g = 0; g < count; ++g)
                    lists[g] = &e.Row->schedule(first + g);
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
    if (m < 0 || m >= kMethodCount)
        return 0;
    std::size_t longest = 0;
    for (const Entry &e : Debts)
        longest = std::max(longest, e.Row->schedule(m).size());
    return static_cast<int>(longest);
}

// From the month after the method's last payment until the month in which
// minimum payments alone would have finished, the whole monthly budget goes
// into a fund that earns fundRate percent a month. The first deposit already
// earns a month's interest; every later one is added after that month's.
double PayoffEngine::savingsPlan(PayoffMethod m, double fundRate) const
{
    if (m < 0 || m >= kMethodCount || m == PayoffMethod::MinimumOnly)
        return 0;
    double budget = 0;
    for (const Entry &e : Debts)
        budget += m == 5 || m == 6 ? e.Row->consolidationPayment : e.Row->minPayment;
    const int minimumMonths = monthsToPayOff(PayoffMethod::MinimumOnly);
    const int methodMonths = monthsToPayOff(m);
    if (minimumMonths <= methodMonths)
        return 0;
    double fund = 0;
    for (int month = methodMonths + 1; month <= minimumMonths; ++month)
        fund = FundStep(fund, budget, fundRate, month == methodMonths + 1);
    return fund;
}

// SavingsPlan of every method. The fund's value depends only on the budget,
// the rate and the number of months, and all methods but the two consolidation
// ones share one budget: so one pass over the months per budget gives every
// method its value, the same as SavingsPlan (m) computes, instead of one pass
// of up to kMonthLimit months per method. Both budgets' funds step in the same
// pass, held in locals so that they stay in registers: two independent chains
// of divisions that overlap.
std::array<double, kMethodCount> PayoffEngine::SavingsPlans(double fundRate) const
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
        for (const Entry &e : Debts)
            budget[c] += consolidation ? e.Row->consolidationPayment : e.Row->minPayment;
        WantedMark &w = wanted[c];
        for (PayoffMethod m = 0; m < PayoffMethod::MinimumOnly; ++m)
            if ((m == 5 || m == 6) == consolidation && minimumMonths > monthsToPayOff(m))
                w.months[w.count++] = {minimumMonths - monthsToPayOff(m), m};
        std::sort(w.months.begin(), w.months.begin() + static_cast<std::ptrdiff_t>(w.count));
        if (w.count > 0)
            longest = std::max(longest, w.months[w.count - 1].first);
    }
    // `month` deposits made so far: the methods that get that many take the fund.
    const auto take = [&result](WantedMark &w, int month, double fund) {
        for (; w.next < w.count && w.months[w.next].first == month; ++w.next)
            result[static_cast<std::size_t>(w.months[w.next].second)] = fund;
    };
    double common = 0;
    double consolidated = 0;
    for (int month = 0;; ++month) {
        take(wanted[0], month, common);
        take(wanted[1], month, consolidated);
        if (month == longest)
            break;
        common = FundStep(common, budget[0], fundRate, month == 0);
        consolidated = FundStep(consolidated, budget[1], fundRate, month == 0);
    }
    return result;
}

void PayoffEngine::clearResults() { Summary.clear(); }

// Ties keep their current order (a stable sort), so clicking a header twice
// does not shuffle equal rows.
void PayoffEngine::sortResults(int key, bool descending)
{
    const auto compare = [key](const MethodResult &a, const MethodResult &b) {
        switch (key) {
        case 0: return Compare(a.position, b.position);
        case 1: return Compare(a.months, b.months);
        case 2: return Compare(a.totalPaid, b.totalPaid);
        case 3: return Compare(a.interestPaid, b.interestPaid);
        case 4: return Compare(a.savingsPlan, b.savingsPlan);
        default: return 0;
        }
    };
    std::stable_sort(Summary.begin(), Summary.end(), [&](const MethodResult &a, const MethodResult &b) {
        const int c = compare(a, b);
        return descending ? c > 0 : c < 0;
    });
}

// Key 0 compares the names as held in the list byte by byte, which for UTF-8
// is code point order: upper-case letters sort before lower-case ones.
void PayoffEngine::sortDebts(int key, bool descending)
{
    const auto compare = [key](const Entry &x, const Entry &y) {
        const Debt &a = *x.Row;
        const Debt &b = *y.Row;
        switch (key) {
        case 0: return x.Key.compare(y.Key) < 0 ? -1 : (y.Key.compare(x.Key) < 0 ? 1 : 0);
        case 1: return Compare(a.balance, b.balance);
        case 2: return Compare(a.minPayment, b.minPayment);
        case 3: return Compare(a.consolidationPayment, b.consolidationPayment);
        case 4: return Compare(a.apr, b.apr);
        case 5: return Compare(a.consolidationApr, b.consolidationApr);
        case 6: return Compare(a.order, b.order);
        case 7: return Compare(a.payDay, b.payDay);
        default: return 0;
        }
    };
    std::stable_sort(Debts.begin(), Debts.end(), [&](const Entry &a, const Entry &b) {
        const int c = compare(a, b);
        return descending ? c > 0 : c < 0;
    });
}
