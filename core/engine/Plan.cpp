// The plan's debt list: adding, editing, deleting, finding and sorting debts.
#include "core/engine/Plan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/engine/OrderRenumbering.h"
#include "core/engine/Ranking.h"
#include "core/engine/ThreeWayCompare.h"
#include "core/text/DebtName.h"

void Plan::addDebt(const DebtRecord &r)
{
    // Make room for the new debt in the user order. A debt already at the
    // largest order number stays there rather than overflowing.
    for (Entry &e : m_debts)
        if (e.debt.order >= r.order && e.debt.order < std::numeric_limits<std::int32_t>::max())
            ++e.debt.order;
    // The list finds a debt by the name it shows (nameAsShown), which a name
    // given with control characters differs from.
    m_debts.push_back({nameAsShown(r.name), Debt(r)});
}

void Plan::addDebts(std::vector<DebtRecord> records)
{
    std::vector<std::int32_t> existing;
    existing.reserve(m_debts.size());
    for (const Entry &e : m_debts)
        existing.push_back(e.debt.order);
    std::vector<std::int32_t> added;
    added.reserve(records.size());
    for (const DebtRecord &r : records)
        added.push_back(r.order);
    const std::vector<std::int32_t> orders = ordersAfterAdding(existing, added);
    const std::size_t before = m_debts.size();
    for (std::size_t i = 0; i < before; ++i)
        m_debts[i].debt.order = orders[i];
    m_debts.reserve(before + records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        DebtRecord &r = records[i];
        r.order = orders[before + i];
        Debt debt(r);
        std::string key = holdsControlCharacters(r.name) ? debt.name : std::move(r.name);
        m_debts.push_back({std::move(key), std::move(debt)});
    }
}

void Plan::editDebt(int index, const DebtRecord &r)
{
    if (index < 0 || index >= debtCount())
        return;
    Entry &entry = m_debts[static_cast<std::size_t>(index)];
    const std::int32_t oldOrder = entry.debt.order;
    entry.key = nameAsShown(r.name);
    entry.debt.setValues(r);
    // The debt that held the new order number takes the old one: the two swap
    // places in the user order.
    for (Entry &e : m_debts)
        if (&e != &entry && e.debt.order == r.order)
            e.debt.order = oldOrder;
}

void Plan::deleteDebt(int index)
{
    if (index >= 0 && index < debtCount())
        m_debts.erase(m_debts.begin() + index);
}

void Plan::deleteDebt(const std::string &name) { deleteDebt(indexOfDebt(name)); }

void Plan::clearDebts() { m_debts.clear(); }

Debt *Plan::debtAt(int index)
{
    return index >= 0 && index < debtCount() ? &m_debts[static_cast<std::size_t>(index)].debt : nullptr;
}

const Debt *Plan::debtAt(int index) const
{
    return index >= 0 && index < debtCount() ? &m_debts[static_cast<std::size_t>(index)].debt : nullptr;
}

double Plan::totalBalance() const
{
    double total = 0;
    for (const Entry &e : m_debts)
        total += e.debt.balance;
    return total;
}

int Plan::indexOfDebt(const std::string &name) const
{
    // A name asked for with control characters (as a file holds it) finds
    // the debt by the form the list shows.
    const std::string shown = holdsControlCharacters(name) ? nameAsShown(name) : std::string();
    const std::string &wanted = shown.empty() ? name : shown;
    for (std::size_t i = 0; i < m_debts.size(); ++i)
        if (sameDebtName(m_debts[i].key, wanted))
            return static_cast<int>(i);
    return -1;
}

template<typename Before> std::vector<int> Plan::sortEntries(Before before, bool stable)
{
    std::vector<int> former(m_debts.size());
    std::iota(former.begin(), former.end(), 0);
    const auto entryBefore = [&](int a, int b) {
        return before(m_debts[static_cast<std::size_t>(a)], m_debts[static_cast<std::size_t>(b)]);
    };
    if (stable)
        std::stable_sort(former.begin(), former.end(), entryBefore);
    else
        std::sort(former.begin(), former.end(), entryBefore);
    std::vector<Entry> sorted;
    sorted.reserve(m_debts.size());
    for (const int i : former)
        sorted.push_back(std::move(m_debts[static_cast<std::size_t>(i)]));
    m_debts = std::move(sorted);
    return former;
}

// Names compare as held in the list byte by byte, which for UTF-8 is code
// point order: upper-case letters sort before lower-case ones.
std::vector<int> Plan::sortDebts(DebtSortKey key, bool descending)
{
    const auto compareEntries = [key](const Entry &x, const Entry &y) {
        const Debt &a = x.debt;
        const Debt &b = y.debt;
        switch (key) {
        case DebtSortKey::Name: return x.key.compare(y.key) < 0 ? -1 : (y.key.compare(x.key) < 0 ? 1 : 0);
        case DebtSortKey::Balance: return threeWayCompare(a.balance, b.balance);
        case DebtSortKey::MinPayment: return threeWayCompare(a.minPayment, b.minPayment);
        case DebtSortKey::ConsolidationPayment: return threeWayCompare(a.consolidationPayment, b.consolidationPayment);
        case DebtSortKey::Apr: return threeWayCompare(a.apr, b.apr);
        case DebtSortKey::ConsolidationApr: return threeWayCompare(a.consolidationApr, b.consolidationApr);
        case DebtSortKey::Order: return threeWayCompare(a.order, b.order);
        case DebtSortKey::PayDay: return threeWayCompare(a.payDay, b.payDay);
        }
        return 0;
    };
    return sortEntries(
        [&](const Entry &a, const Entry &b) {
            const int c = compareEntries(a, b);
            return descending ? c > 0 : c < 0;
        },
        true);
}

std::vector<int> Plan::sortInUserOrder()
{
    constexpr PayoffMethod m = PayoffMethod::UserOrder;
    return sortEntries(
        [](const Entry &x, const Entry &y) {
            return ranksBefore(x.debt, sortKey(x.debt, m, 0), y.debt, sortKey(y.debt, m, 0), m);
        },
        false);
}
