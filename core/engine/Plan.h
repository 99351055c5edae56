// The plan (Plan): the debts with the user's values and the inputs of a
// recalculation. A plain value: copying it copies the debts, and nothing a
// simulation works out is kept in it.
#pragma once

#include <string>
#include <vector>

#include "core/engine/Debt.h"
#include "core/engine/DebtRecord.h"
#include "core/engine/PlanInputs.h"
#include "core/engine/SortKeys.h"

class Plan {
public:
    // Appends a debt; every debt whose order is at or above the new one's
    // moves up by one (a debt at the largest order stays there).
    void addDebt(const DebtRecord &debt);
    // Appends the debts in `records` in their order, with exactly the orders
    // that adding them one by one with addDebt gives, in O(n log n) instead of
    // a walk over the list for every debt. Loading a file goes through here.
    void addDebts(std::vector<DebtRecord> records);
    // Gives the debt at `index` the record's values (nothing for an index
    // outside the list); the debt that held the new order number takes the
    // old one.
    void editDebt(int index, const DebtRecord &debt);
    // Removes the debt at `index` (nothing for an index outside the list).
    void deleteDebt(int index);
    // Removes the first debt of that name (as indexOfDebt finds it): for a
    // name the user typed, as payquell-cli takes it. A list shown on screen
    // deletes by index, since two names may differ only in letter case.
    void deleteDebt(const std::string &name);
    void clearDebts();

    Debt *debtAt(int index);  // nothing outside the list
    const Debt *debtAt(int index) const;
    int debtCount() const { return static_cast<int>(m_debts.size()); }
    int indexOfDebt(const std::string &name) const;  // letter case ignored, control characters as spaces
    double totalBalance() const;                     // summed in list order

    // Both sorts return the index each debt had before, in the new order
    // (result[i] is where debt i was), so that a view holding indices into
    // the list can follow it.
    // Ties keep their current order (a stable sort).
    std::vector<int> sortDebts(DebtSortKey key, bool descending);
    // Puts the list in the order "User specified" pays the debts (see
    // ranksBefore): the order every total of a recalculation is summed in.
    std::vector<int> sortInUserOrder();

    const PlanInputs &inputs() const { return m_inputs; }
    void setInputs(const PlanInputs &inputs) { m_inputs = inputs; }

private:
    struct Entry {
        std::string key;  // the name as passed in (control characters as spaces); lookups compare against it
        Debt debt;
    };
    // Sorts the entries with `before` and returns their former indices in
    // the new order. The indices are sorted, which takes exactly the steps
    // sorting the entries themselves takes, then the entries are moved.
    template<typename Before> std::vector<int> sortEntries(Before before, bool stable);
    std::vector<Entry> m_debts;
    PlanInputs m_inputs;
};
