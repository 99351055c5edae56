// The debt list of PayoffEngine: adding, editing, deleting and finding debts.
#include "PayoffEngine.h"

#include <limits>

#include "DebtName.h"
#include "OrderRenumbering.h"
#include "RunSet.h"

PayoffEngine::PayoffEngine() : m_runs(std::make_unique<RunSet>()) {}

PayoffEngine::PayoffEngine(const PayoffEngine &other) : m_inputs(other.m_inputs), m_runs(std::make_unique<RunSet>())
{
    m_debts.reserve(other.m_debts.size());
    for (const Entry &e : other.m_debts) {
        // From the debt's record, so that a name that came with control
        // characters keeps them for the file in the copy too.
        DebtRecord d;
        e.debt->toRecord(d);
        m_debts.push_back({e.key, std::make_unique<Debt>(d.name, d.balance, d.minPayment, d.consolidationPayment,
                                                         d.apr, d.consolidationApr, d.order, d.payDay)});
    }
}

PayoffEngine::~PayoffEngine() = default;

void PayoffEngine::addDebt(const DebtRecord &r)
{
    // Make room for the new debt in the user order. A debt already at the
    // largest order number stays there rather than overflowing.
    for (Entry &e : m_debts)
        if (e.debt->order >= r.order && e.debt->order < std::numeric_limits<std::int32_t>::max())
            ++e.debt->order;
    // The list finds a debt by the name it shows (nameAsShown), which a name
    // given with control characters differs from.
    m_debts.push_back({nameAsShown(r.name), std::make_unique<Debt>(r.name, r.balance, r.minPayment,
                                                                   r.consolidationPayment, r.apr,
                                                                   r.consolidationApr, r.order, r.payDay)});
}

void PayoffEngine::addDebts(std::vector<DebtRecord> records)
{
    std::vector<std::int32_t> existing;
    existing.reserve(m_debts.size());
    for (const Entry &e : m_debts)
        existing.push_back(e.debt->order);
    std::vector<std::int32_t> added;
    added.reserve(records.size());
    for (const DebtRecord &r : records)
        added.push_back(r.order);
    const std::vector<std::int32_t> orders = ordersAfterAdding(existing, added);

    const std::size_t before = m_debts.size();
    for (std::size_t i = 0; i < before; ++i)
        m_debts[i].debt->order = orders[i];
    m_debts.reserve(before + records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        DebtRecord &r = records[i];
        auto debt = std::make_unique<Debt>(r.name, r.balance, r.minPayment, r.consolidationPayment, r.apr,
                                           r.consolidationApr, orders[before + i], r.payDay);
        std::string key = holdsControlCharacters(r.name) ? debt->name : std::move(r.name);
        m_debts.push_back({std::move(key), std::move(debt)});
    }
}

void PayoffEngine::editDebt(int index, const DebtRecord &r)
{
    if (index < 0 || index >= debtCount())
        return;
    Entry &entry = m_debts[static_cast<std::size_t>(index)];
    Debt &debt = *entry.debt;
    entry.key = nameAsShown(r.name);
    debt.name = nameAsShown(cutToChars(r.name, kMaxNameChars));
    debt.balance = r.balance;
    debt.minPayment = r.minPayment;
    debt.consolidationPayment = r.consolidationPayment;
    debt.apr = r.apr;
    debt.consolidationApr = r.consolidationApr;
    const std::int32_t oldOrder = debt.order;
    debt.order = r.order;
    debt.payDay = r.payDay;
    debt.updatePaymentRatio();
    // The debt that held the new order number takes the old one: the two swap
    // places in the user order.
    for (Entry &e : m_debts)
        if (e.debt.get() != &debt && e.debt->order == r.order)
            e.debt->order = oldOrder;
}

void PayoffEngine::deleteDebt(const std::string &name)
{
    const int index = indexOfDebt(name);
    if (index >= 0)
        m_debts.erase(m_debts.begin() + index);
}

void PayoffEngine::clearDebts() { m_debts.clear(); }

Debt *PayoffEngine::debtAt(int index)
{
    return index >= 0 && index < debtCount() ? m_debts[static_cast<std::size_t>(index)].debt.get() : nullptr;
}

const Debt *PayoffEngine::debtAt(int index) const
{
    return index >= 0 && index < debtCount() ? m_debts[static_cast<std::size_t>(index)].debt.get() : nullptr;
}

int PayoffEngine::debtCount() const { return static_cast<int>(m_debts.size()); }

double PayoffEngine::totalBalance() const
{
    double total = 0;
    for (const Entry &e : m_debts)
        total += e.debt->balance;
    return total;
}

int PayoffEngine::indexOfDebt(const std::string &name) const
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
