// The thirteen payoff methods: names, display order and the two rankings the
// simulation asks of each (the list sort and the choice of the target).
#include <algorithm>
#include <cmath>

#include "AllDebt.h"
#include "MonthRules.h"

namespace {

constexpr const char *kMethodNames[kMethodCount] = {
    "Lowest balance first",
    "Highest balance first",
    "Highest rate first",
    "Smallest minimum pmt first",
    "Largest min. pmt first",
    "Debt Consolidation Largest Pmt First",
    "Debt Consolidation Smallest Pmt First",
    "Shortest term debt first",
    "Largest term debt first",
    "Disburse extra funds equally",
    "Brell's method",
    "User specified",
    "Minimum payments only",
};

// Methods whose ranking takes the greatest key first.
bool IsDescending(PayoffMethod m) { return m == 1 || m == 2 || m == 4 || m == 5 || m == 8; }

// The key the list is sorted by: the starting balance for methods 0 and 1.
// The target is chosen by the same key except that methods 0 and 1 use the
// working balance of the month.
double SortKey(const TOneRow &d, PayoffMethod m)
{
    switch (m) {
    case 0:
    case 1: return d.Balance;
    case 2: return d.Apr;
    case 3:
    case 4: return d.MinPayment;
    case 5:
    case 6: return d.ConsolidationPayment;
    case 7:
    case 8: return d.MinOnlyMonths;
    case 10: return d.PaymentRatio;
    case 11: return d.Order;
    default: return 0;
    }
}

// The target search for one key: among the unfinished debts other than the
// current target, the first with the least key (strictly less than the best
// so far, from 1.7e38) or the last with the greatest key (greater than or
// equal to the best so far, from 0).
template <typename List, typename Key>
int BestDebt(const List &debts, PayoffMethod m, int target, bool greatest, Key key)
{
    double best = greatest ? 0 : 1.7e38;
    int chosen = target;
    for (std::size_t i = 0; i < debts.size(); ++i) {
        const TOneRow &d = *debts[i].Row;
        if (static_cast<int>(i) == target || !(d.CurBalance - PlannedOf(d, m) > 0))
            continue;
        const double k = key(d);
        if (greatest ? k >= best : k < best) {
            best = k;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}

// Three-way comparison that puts a value that is not a number after every
// number, so a NaN read from a hand-made file cannot break the sort.
int Compare(double a, double b)
{
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    const bool nanA = std::isnan(a);
    const bool nanB = std::isnan(b);
    return nanA == nanB ? 0 : (nanA ? 1 : -1);
}

}  // namespace

bool TAllDebt::MethodName(PayoffMethod m, std::string &name)
{
    if (m < 0 || m >= kMethodCount)
        return false;
    name = kMethodNames[m];
    return true;
}

std::string TAllDebt::MethodName(PayoffMethod m)
{
    std::string name;
    MethodName(m, name);
    return name;
}

// -1 for a position outside 1 to 13.
PayoffMethod TAllDebt::MethodAt(int position) const
{
    return position >= 1 && position <= kMethodCount ? MethodOrder[static_cast<std::size_t>(position - 1)] : -1;
}

int TAllDebt::MethodPosition(PayoffMethod m) const
{
    for (int p = 1; p <= kMethodCount; ++p)
        if (MethodAt(p) == m)
            return p;
    return -1;
}

// Sorts by the method's key; descending methods compare with the two debts
// swapped. Debts with equal keys are ordered by the user's Order and then by
// name, swapped alike. This makes the result independent of the order the list
// was in before (so recalculating twice gives the same plan), and among equal
// keys the debt with the lower Order gets the pool first: ChooseTarget takes
// the first of equal keys for least-key methods and the last for greatest-key
// methods. Method 9 compares every debt as equal and leaves the list as it is.
void TAllDebt::SortForMethod(PayoffMethod m)
{
    if (m < 0 || m >= kMethodCount || m == kEvenSplit || m == kMinimumOnly)
        return;
    const bool descending = IsDescending(m);
    std::sort(Debts.begin(), Debts.end(), [m, descending](const Entry &x, const Entry &y) {
        const TOneRow &a = descending ? *y.Row : *x.Row;
        const TOneRow &b = descending ? *x.Row : *y.Row;
        if (const int c = Compare(SortKey(a, m), SortKey(b, m)))
            return c < 0;
        if (a.Order != b.Order)
            return a.Order < b.Order;
        return a.Name < b.Name;
    });
}

int TAllDebt::ChooseTarget(PayoffMethod m, int target) const
{
    if (m < 0 || m >= kMethodCount || m == kEvenSplit || m == kMinimumOnly)
        return target;
    const bool greatest = IsDescending(m);
    switch (m) {
    case 0:
    case 1: return BestDebt(Debts, m, target, greatest, [](const TOneRow &d) { return d.CurBalance; });
    case 2: return BestDebt(Debts, m, target, greatest, [](const TOneRow &d) { return d.Apr; });
    case 3:
    case 4: return BestDebt(Debts, m, target, greatest, [](const TOneRow &d) { return d.MinPayment; });
    case 5:
    case 6:
        return BestDebt(Debts, m, target, greatest, [](const TOneRow &d) { return d.ConsolidationPayment; });
    case 7:
    case 8:
        return BestDebt(Debts, m, target, greatest,
                        [](const TOneRow &d) { return static_cast<double>(d.MinOnlyMonths); });
    case 10: return BestDebt(Debts, m, target, greatest, [](const TOneRow &d) { return d.PaymentRatio; });
    default:
        return BestDebt(Debts, m, target, greatest,
                        [](const TOneRow &d) { return static_cast<double>(d.Order); });
    }
}
