// "Minimum payments only" for a block of debts side by side (MinimumRun).
// Each debt pays its minimum payment's share of the balance, at least the
// 15.00 floor and at most the balance, month after month until it is paid off
// (or stops, see record). A debt's months depend on nothing but the debt, so
// a plan is run block by block: a block's months are logged, read and
// forgotten before the next block starts.
#pragma once

#include <cstddef>
#include <vector>

#include "core/engine/DeferredInterest.h"
#include "core/engine/MonthBatch.h"
#include "core/engine/MonthRules.h"
#include "core/engine/RunLog.h"

class Plan;
class PlanRules;

struct MinimumRun {
    // By position in the block: the plan's index and the debt's log.
    std::vector<std::size_t> planIndex;
    std::vector<LoggedDebt> logged;
    RunLog log;
    // The debts still being paid, by their block position.
    std::vector<std::size_t> active;
    std::vector<double> share;  // minimum payment / balance
    std::vector<double> rate;
    std::vector<double> balance;

    // The block: `count` plan indices from `indices`. A debt without a
    // balance to pay has no month at all.
    void start(const Plan &plan, const std::size_t *indices, std::size_t count);
    bool done() const { return active.empty(); }
    // Monthly interest: every month of the block (see the .cpp).
    void buildMonthly();
    // Daily interest: every month of the block, from (month, year), each
    // month's interest charged side by side in `batch`.
    void buildDaily(int month, int year, MonthBatch &batch);

    // The ruled path (see PlanRules): after start, every month of the block
    // by the plan's terms and interest rule, from (month, year). Installments
    // pay their minimum payment, introductory rates and deferred interest
    // apply, and under the plain daily rule each month's interest is charged
    // side by side in `batch`.
    void buildWithRules(const Plan &plan, const PlanRules &rules, int month, int year, MonthBatch &batch);

private:
    // One debt of the ruled path, by block position.
    struct RuledDebt {
        double startBalance = 0;
        double balance = 0;  // when the month opens
        double share = 0;    // minimum payment / balance, a card's
        double minPayment = 0;
        double apr = 0;
        double introApr = 0;
        int introLast = 0;  // the last introductory month, 0 for none
        int payDay = 1;
        bool installment = false;
        double charge = 0;    // deferred interest added ...
        int chargeMonth = 0;  // ... in this plan month (0: none)
    };
    std::vector<RuledDebt> m_ruled;
    std::vector<DeferredInterest> m_deferred;  // by block position
    int m_lastDeferred = 0;                    // the last month a deferred charge can fall in

    void startRuled(const Plan &plan, const PlanRules &rules);
    template<InterestRule rule> void buildAs(int month, int year, MonthBatch &batch);
    void chargeDeferred(int month, InterestRule rule, int daysBefore);
    void settle(MonthBatch &batch);
    void record(const MonthBatch &batch);
    // Records one month of active debt j; false when the debt's schedule ends with it.
    bool append(std::size_t j, double payment, double interest, double newBalance);
    // Moves active debt j's values to position `kept`, the next balance `next`.
    void keep(std::size_t j, std::size_t kept, double next);
    void shrink(std::size_t kept);
    void finishAlone();
};
