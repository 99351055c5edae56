// What the last recalculation of a plan gave (PlanResults): the result table,
// every method's run summary and, computed on first ask and kept until the
// next recalculation, a method's schedules and its debt left by month.
//
// It holds its own copy of the plan, in the order the recalculation summed it
// (Plan::sortInUserOrder), so its schedules always belong to the debts it
// shows, whatever happens to the document's plan afterwards.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/DebtOutcome.h"
#include "core/engine/PaymentFault.h"
#include "core/engine/Plan.h"
#include "core/engine/ResultTable.h"
#include "core/engine/RunSummary.h"
#include "core/engine/Simulation.h"

class PlanResults {
public:
    // Runs every method over a copy of `plan`. Throws as Simulation does,
    // and then leaves the results as they were.
    void recalculate(const Plan &plan);
    // Forgets every result: no rows, no plan.
    void clear();

    // Called for every month a run cannot apply to a debt (see PaymentFault).
    // None by default.
    void setPaymentFaultHandler(PaymentFaultHandler handler) { m_onFault = std::move(handler); }

    const Plan &plan() const { return m_plan; }
    const std::vector<MethodResult> &rows() const { return m_table.rows(); }
    void sortRows(ResultSortKey column, bool descending) { m_table.sort(column, descending); }

    const RunSummary &summary(PayoffMethod m) const;
    MethodTotals totals(PayoffMethod m) const { return summary(m).totals; }
    int monthsToPayOff(PayoffMethod m) const { return summary(m).months; }
    // The names of the debts method m's run left owing, in list order.
    std::vector<std::string> neverPaidOff(PayoffMethod m) const;
    // The names any run left owing, each once, sorted.
    std::vector<std::string> neverPaidOffByAnyMethod() const;
    bool allPaidOff() const;

    // The savings plan of method m at another fund rate (see savingsPlan).
    double savingsPlan(PayoffMethod m, double fundRate) const;

    // Method m's schedules, one per debt of plan(); empty for an unknown
    // method.
    const MethodSchedules &schedules(PayoffMethod m) const;
    // Method m's debt left by month (Simulation::debtLeftByMonth).
    const std::vector<double> &debtLeftByMonth(PayoffMethod m) const;
    // How each debt of plan() fares under method m: the month it is paid off
    // in and its interest. One run of the method on first ask (its totals
    // only, no schedules), kept until the next recalculation; empty for an
    // unknown method.
    const std::vector<DebtOutcome> &debtOutcomes(PayoffMethod m) const;

private:
    Plan m_plan;
    PaymentFaultHandler m_onFault;
    std::array<RunSummary, kMethodCount> m_runs;
    ResultTable m_table;
    mutable std::array<std::optional<MethodSchedules>, kMethodCount> m_schedules;
    mutable std::array<std::optional<std::vector<double>>, kMethodCount> m_debtLeft;
    mutable std::array<std::optional<std::vector<DebtOutcome>>, kMethodCount> m_outcomes;
    mutable SimulationMemory m_memory;
};
