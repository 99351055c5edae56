// The simulation (Simulation): runs one payoff method, or all thirteen, month
// by month over a plan. A run gives its totals (RunSummary); a method's
// schedules, one per debt, are computed only when asked for.
//
// It reads the plan it was given and changes nothing in it. It is not
// reentrant: one run at a time, on one thread. Its working state is kept
// between runs, so that runs of a plan of the same size allocate nothing.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/engine/DebtOutcome.h"
#include "core/engine/PaymentFault.h"
#include "core/engine/PayoffMethod.h"
#include "core/engine/Plan.h"
#include "core/engine/PlanRules.h"
#include "core/engine/RunSummary.h"
#include "core/engine/ScheduleEntry.h"

struct MethodRun;
struct RunReadout;
struct RunSet;
struct RunWorkspace;

// One schedule per debt, by the plan's list index.
using MethodSchedules = std::vector<PaymentSchedule>;

// The working arrays of simulations (SimulationMemory), kept by an owner that
// runs one simulation after another (PlanResults) so that a recalculation of a
// plan of the same size allocates nothing. A copy starts empty.
class SimulationMemory {
public:
    SimulationMemory();
    ~SimulationMemory();
    SimulationMemory(const SimulationMemory &);
    SimulationMemory &operator=(const SimulationMemory &);

private:
    friend class Simulation;
    std::unique_ptr<RunSet> m_runs;
};

class Simulation {
public:
    // Throws std::invalid_argument for a start month outside 1 to 12 or a
    // start year outside 0 to 65535. `plan` must outlive the simulation and
    // stay as it is while the simulation is used; so must `memory`, which
    // one simulation at a time may use.
    explicit Simulation(const Plan &plan, PaymentFaultHandler onFault = {}, SimulationMemory *memory = nullptr);
    ~Simulation();
    Simulation(const Simulation &) = delete;
    Simulation &operator=(const Simulation &) = delete;

    // Every method's summary, by method index; with `minimumDebtLeft`, also the debt
    // left by month of "Minimum payments only" (see debtLeftByMonth).
    std::array<RunSummary, kMethodCount> runAll(std::vector<double> *minimumDebtLeft = nullptr);
    // One method with the plan's inputs but for the extra payment.
    RunSummary run(PayoffMethod m, double extraPayment);
    // Method m's schedules with the plan's inputs, and its summary.
    MethodSchedules schedules(PayoffMethod m, RunSummary *summary = nullptr);
    // The debt left at the end of each month of method m's run, summed over
    // the debts in the plan's list order, up to and including the first month
    // whose total is exactly 0 (the list always ends with a 0).
    std::vector<double> debtLeftByMonth(PayoffMethod m);
    // How each debt fares under method m, by the plan's list index.
    std::vector<DebtOutcome> debtOutcomes(PayoffMethod m);

private:
    void runMinimum(const RunReadout &out);
    void sortFor(PayoffMethod m, RunWorkspace &space) const;
    void runMethods(const PayoffMethod *methods, std::size_t count, double extra, RunWorkspace &space,
                    const PaymentFaultHandler &onFault,
                    const std::function<void(MethodRun &, RunWorkspace &)> &finished) const;
    void runOnThreads(const std::vector<PayoffMethod> &methods, const std::function<void()> &runMinimum,
                      const std::function<void(MethodRun &, RunWorkspace &)> &finished);
    void readRun(MethodRun &run, RunWorkspace &space, const RunReadout &out) const;
    void needMinimumMonths(PayoffMethod m);
    void runOne(PayoffMethod m, double extra, const RunReadout &out);

    const Plan &m_plan;
    const PlanRules m_rules;
    PaymentFaultHandler m_onFault;
    std::optional<SimulationMemory> m_ownMemory;  // made only when no memory is given
    RunSet *m_runs;
};
