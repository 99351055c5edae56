#include "core/engine/PlanResults.h"

#include <set>

void PlanResults::recalculate(const Plan &plan)
{
    Plan copy = plan;
    copy.sortInUserOrder();
    std::array<RunSummary, kMethodCount> runs;
    // The comparison chart always shows the minimum-only debt left: taken
    // from the recalculation's own run of it.
    std::vector<double> minimumLeft;
    {
        Simulation simulation(copy, m_onFault, &m_memory);  // throws for bad inputs: nothing has changed then
        runs = simulation.runAll(&minimumLeft);
    }
    clear();
    m_runs = std::move(runs);
    m_debtLeft[methodSlot(PayoffMethod::MinimumOnly)] = std::move(minimumLeft);
    m_plan = std::move(copy);
    m_table = ResultTable(m_plan, m_runs);
}

void PlanResults::clear()
{
    m_plan = Plan{};
    m_runs = {};
    for (const PayoffMethod m : kAllMethods)
        m_runs[methodSlot(m)].method = m;
    m_table = ResultTable{};
    m_schedules = {};
    m_debtLeft = {};
    m_outcomes = {};
}

const RunSummary &PlanResults::summary(PayoffMethod m) const
{
    static const RunSummary kNone;
    return isKnownMethod(m) ? m_runs[methodSlot(m)] : kNone;
}

std::vector<std::string> PlanResults::neverPaidOff(PayoffMethod m) const
{
    std::vector<std::string> names;
    for (const StalledDebt &d : summary(m).stalled)
        names.push_back(d.name);
    return names;
}

std::vector<std::string> PlanResults::neverPaidOffByAnyMethod() const
{
    std::set<std::string> names;
    for (const RunSummary &run : m_runs)
        for (const StalledDebt &d : run.stalled)
            names.insert(d.name);
    return {names.begin(), names.end()};
}

bool PlanResults::allPaidOff() const
{
    for (const RunSummary &run : m_runs)
        if (!run.paidOff())
            return false;
    return true;
}

double PlanResults::savingsPlan(PayoffMethod m, double fundRate) const
{
    return ::savingsPlan(m_plan, m_runs, m, fundRate);
}

namespace {

// What `compute` gives for method m, computed on first ask and kept in
// `kept` (by method) until the next recalculation; `none` for an unknown
// method.
template<typename Value, typename Compute>
const Value &keptFor(std::array<std::optional<Value>, kMethodCount> &kept, PayoffMethod m, const Value &none,
                     Compute compute)
{
    if (!isKnownMethod(m))
        return none;
    std::optional<Value> &value = kept[methodSlot(m)];
    if (!value)
        value = compute();
    return *value;
}

}  // namespace

// Computed again from the plan: the same runs as the recalculation's, so the
// same figures to the last bit. Their payment faults were reported by the
// recalculation and are not reported again.
const MethodSchedules &PlanResults::schedules(PayoffMethod m) const
{
    static const MethodSchedules kNone;
    return keptFor(m_schedules, m, kNone, [&] { return Simulation(m_plan, {}, &m_memory).schedules(m); });
}

const std::vector<double> &PlanResults::debtLeftByMonth(PayoffMethod m) const
{
    static const std::vector<double> kNone{0.0};
    return keptFor(m_debtLeft, m, kNone, [&] { return Simulation(m_plan, {}, &m_memory).debtLeftByMonth(m); });
}

const std::vector<DebtOutcome> &PlanResults::debtOutcomes(PayoffMethod m) const
{
    static const std::vector<DebtOutcome> kNone;
    return keptFor(m_outcomes, m, kNone, [&] { return Simulation(m_plan, {}, &m_memory).debtOutcomes(m); });
}
