// The result table: one row per method from the runs' summaries, the
// savings plans, the least and greatest marks, and the sort by a column.
#include "core/engine/ResultTable.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "core/engine/MethodCatalogue.h"
#include "core/engine/ThreeWayCompare.h"

namespace {

// Sets `least` on the first row with the smallest value and `greatest` on the
// first row with the largest one, among the rows `counts` takes part.
template<typename Value, typename Counts, typename Mark>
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

// The monthly budget of method m's savings plan: every debt's base payment.
double budgetOf(const Plan &plan, bool consolidation)
{
    double budget = 0;
    for (int i = 0; i < plan.debtCount(); ++i)
        budget += consolidation ? plan.debtAt(i)->consolidationPayment : plan.debtAt(i)->minPayment;
    return budget;
}

// savingsPlan of every method. The fund's value depends only on the budget,
// the rate and the number of months, and all methods but the two consolidation
// ones share one budget: so one pass over the months per budget gives every
// method its value, the same as savingsPlan (m) computes, instead of one pass
// of up to kMonthLimit months per method. Both budgets' funds step in the same
// pass, held in locals so that they stay in registers: two independent chains
// of divisions that overlap.
std::array<double, kMethodCount> savingsPlans(const Plan &plan, const std::array<RunSummary, kMethodCount> &runs,
                                              double fundRate)
{
    // Months of deposits each method of a budget gets, shortest first.
    struct WantedMark {
        std::array<std::pair<int, PayoffMethod>, kMethodCount> months;
        std::size_t count = 0;
        std::size_t next = 0;  // the first entry not yet given its value
    };
    std::array<double, kMethodCount> result{};
    const int minimumMonths = runs[methodSlot(PayoffMethod::MinimumOnly)].months;
    std::array<double, 2> budget{};  // the common budget, then the consolidation one
    std::array<WantedMark, 2> wanted;
    int longest = 0;
    for (std::size_t c = 0; c < 2; ++c) {
        const bool consolidation = c == 1;
        budget[c] = budgetOf(plan, consolidation);
        WantedMark &w = wanted[c];
        for (const PayoffMethod m : kAllMethods)
            if (m != PayoffMethod::MinimumOnly && isConsolidation(m) == consolidation &&
                minimumMonths > runs[methodSlot(m)].months)
                w.months[w.count++] = {minimumMonths - runs[methodSlot(m)].months, m};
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

}  // namespace

// From the month after the method's last payment until the month in which
// minimum payments alone would have finished, the whole monthly budget goes
// into a fund that earns fundRate percent a month. The first deposit already
// earns a month's interest; every later one is added after that month's.
double savingsPlan(const Plan &plan, const std::array<RunSummary, kMethodCount> &runs, PayoffMethod m, double fundRate)
{
    if (!isKnownMethod(m) || m == PayoffMethod::MinimumOnly)
        return 0;
    const double budget = budgetOf(plan, isConsolidation(m));
    const int minimumMonths = runs[methodSlot(PayoffMethod::MinimumOnly)].months;
    const int methodMonths = runs[methodSlot(m)].months;
    if (minimumMonths <= methodMonths)
        return 0;
    double fund = 0;
    for (int month = methodMonths + 1; month <= minimumMonths; ++month)
        fund = fundStep(fund, budget, fundRate, month == methodMonths + 1);
    return fund;
}

ResultTable::ResultTable(const Plan &plan, const std::array<RunSummary, kMethodCount> &runs)
{
    const std::array<double, kMethodCount> savings = savingsPlans(plan, runs, plan.inputs().fundRate);
    const bool baselineEnded = runs[methodSlot(PayoffMethod::MinimumOnly)].paidOff();
    for (int p = 1; p <= kMethodCount; ++p) {
        const PayoffMethod m = *methodAtPosition(p);
        const RunSummary &run = runs[methodSlot(m)];
        MethodResult row;
        row.method = m;
        row.name = methodName(m);
        row.position = p;
        row.totalPaid = run.totals.paid;
        row.interestPaid = run.totals.interest;
        row.months = run.months;
        row.savingsPlan = savings[methodSlot(m)];
        row.paidOff = run.paidOff();
        for (const StalledDebt &d : run.stalled)
            row.neverEnds = row.neverEnds || d.reason != StallReason::TooSlow;
        row.savingsPlanKnown = row.paidOff && baselineEnded;
        m_rows.push_back(std::move(row));
    }

    // The marks of the three run columns rank a run that never ended as the
    // longest and dearest; the savings marks go only to known savings plans,
    // so a column without one has no marks.
    const auto every = [](const MethodResult &) { return true; };
    markColumn(
        m_rows, [](const MethodResult &r) { return rankedValue(r, r.months); }, every, &MethodResult::leastMonths,
        &MethodResult::greatestMonths);
    markColumn(
        m_rows, [](const MethodResult &r) { return rankedValue(r, r.totalPaid); }, every, &MethodResult::leastPaid,
        &MethodResult::greatestPaid);
    markColumn(
        m_rows, [](const MethodResult &r) { return rankedValue(r, r.interestPaid); }, every,
        &MethodResult::leastInterest, &MethodResult::greatestInterest);
    markColumn(
        m_rows, [](const MethodResult &r) { return r.savingsPlan; },
        [](const MethodResult &r) { return r.savingsPlanKnown; }, &MethodResult::leastSavings,
        &MethodResult::greatestSavings);
}

// Ties keep their current order (a stable sort), so clicking a header twice
// does not shuffle equal rows.
void ResultTable::sort(ResultSortKey key, bool descending)
{
    const auto compareRows = [key](const MethodResult &a, const MethodResult &b) {
        switch (key) {
        case ResultSortKey::Position: return threeWayCompare(a.position, b.position);
        case ResultSortKey::Months: return threeWayCompare(rankedValue(a, a.months), rankedValue(b, b.months));
        case ResultSortKey::TotalPaid: return threeWayCompare(rankedValue(a, a.totalPaid), rankedValue(b, b.totalPaid));
        case ResultSortKey::InterestPaid:
            return threeWayCompare(rankedValue(a, a.interestPaid), rankedValue(b, b.interestPaid));
        case ResultSortKey::SavingsPlan: return threeWayCompare(rankedSavings(a), rankedSavings(b));
        }
        return 0;
    };
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const MethodResult &a, const MethodResult &b) {
        const int c = compareRows(a, b);
        return descending ? c > 0 : c < 0;
    });
}
