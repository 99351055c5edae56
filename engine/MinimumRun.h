// "Minimum payments only" for all debts side by side (MinimumRun): the debts
// whose schedules are still being built, in list order. Each debt pays its
// minimum payment's share of the balance, at least the 15.00 floor and at most
// the balance, month after month until it is paid off (or stops, see record).
#pragma once

#include <cstddef>
#include <vector>

#include "Debt.h"
#include "MonthBatch.h"

struct MinimumRun {
    std::vector<Debt *> debts;
    std::vector<PaymentSchedule *> schedules;  // each debt's minimum-only schedule
    std::vector<double> share;                 // minimum payment / balance
    std::vector<double> floor;
    std::vector<double> rate;
    std::vector<double> balance;
    std::size_t first = 0;  // the run's slots in the shared batch
    std::size_t end = 0;

    // Empties every minimum-only schedule and takes the debts with a balance
    // to pay. `list` holds the engine's entries, each owning its debt.
    template <typename List>
    void start(const List &list)
    {
        debts.clear();
        for (const auto &e : list)
            debts.push_back(e.debt.get());
        begin();
    }
    void begin();
    bool done() const { return debts.empty(); }
    // Monthly interest: every schedule at once, all months (see the .cpp).
    void buildMonthly();
    // Daily interest: the month's payments into the batch, charged there
    // together with the other runs' months.
    void settle(MonthBatch &batch);
    // Records the month and drops the debts paid off, stopped by a figure that
    // is not a finite number, or at the month limit.
    void record(const MonthBatch &batch);

private:
    // Records one month of debt j; false when the debt's schedule ends with it.
    bool append(std::size_t j, double payment, double interest, double newBalance);
    // Moves debt j's values to position `kept`, the next balance `next`.
    void keep(std::size_t j, std::size_t kept, double next);
    void shrink(std::size_t kept);
    void finishAlone();
};
