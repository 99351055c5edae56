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
        const Debt &d = *e.debt;
        m_debts.push_back({e.key, std::make_unique<Debt>(d.name, d.balance, d.minPayment, d.consolidationPayment,
                                                         d.apr, d.consolidationApr, d.order, d.payDay)});
    }
}

PayoffEngine::~PayoffEngine() = default;

void PayoffEngine::addDebt(const std::string &name, std::int32_t order, double balance, double minPayment,
                           double consolidationPayment, double apr, double consolidationApr, std::int32_t payDay)
{
    // Make room for the new debt in the user order. A debt already at the
    // largest order number stays there rather than overflowing.
    for (Entry &e : m_debts)
        if (e.debt->order >= order && e.debt->order < std::numeric_limits<std::int32_t>::max())
            ++e.debt->order;
    m_debts.push_back({name, std::make_unique<Debt>(name, balance, minPayment, consolidationPayment, apr,
                                                    consolidationApr, order, payDay)});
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
        m_debts.push_back({std::move(r.name), std::move(debt)});
    }
}

void PayoffEngine::editDebt(int index, const std::string &name, double balance, double minPayment,
                            double consolidationPayment, double apr, double consolidationApr, std::int32_t order,
                            std::int32_t payDay)
{
    if (index < 0 || index >= debtCount())
        return;
    Entry &entry = m_debts[static_cast<std::size_t>(index)];
    Debt &debt = *entry.debt;
    entry.key = name;
    debt.name = cutToChars(name, kMaxNameChars);
    debt.balance = balance;
    debt.minPayment = minPayment;
    debt.consolidationPayment = consolidationPayment;
    debt.apr = apr;
    debt.consolidationApr = consolidationApr;
    const std::int32_t oldOrder = debt.order;
    debt.order = order;
    debt.payDay = payDay;
    debt.updatePaymentRatio();
    // The debt that held the new order number takes the old one: the two swap
    // places in the user order.
    for (Entry &e : m_debts)
        if (e.debt.get() != &debt && e.debt->order == order)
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
    for (std::size_t i = 0; i < m_debts.size(); ++i)
        if (sameDebtName(m_debts[i].key, name))
            return static_cast<int>(i);
    return -1;
}
