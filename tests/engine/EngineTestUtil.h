// Helpers shared by the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/engine/MethodCatalogue.h"
#include "core/engine/Plan.h"
#include "core/engine/PlanResults.h"
#include "core/engine/Simulation.h"

// Methods show as their index in test messages.
inline std::ostream &operator<<(std::ostream &os, PayoffMethod m) { return os << methodIndex(m); }

inline void PrintTo(const PaymentFault &fault, std::ostream *os)
{
    *os << "debt " << fault.debt << ", month " << fault.month << ", year " << fault.year;
}

// Plan inputs by their values: the start month and year, the savings plan's
// monthly fund rate, the extra payment and the interest mode.
inline PlanInputs planInputs(int startMonth, int startYear, double fundRate, double extra, bool daily = false)
{
    PlanInputs inputs;
    inputs.startMonth = startMonth;
    inputs.startYear = startYear;
    inputs.fundRate = fundRate;
    inputs.extraPayment = extra;
    inputs.dailyInterest = daily;
    return inputs;
}

// A plan, its results and its one-method runs, whose payment faults become
// test failures unless a test collects them on purpose.
class PlanTest : public ::testing::Test {
protected:
    PlanTest() { results.setPaymentFaultHandler(faultHandler()); }

    PaymentFaultHandler faultHandler()
    {
        return [this](const PaymentFault &fault) {
            if (collectFaults)
                faults.push_back(fault);
            else
                ADD_FAILURE() << "unexpected payment fault: debt " << fault.debt << ", month " << fault.month
                              << ", year " << fault.year;
        };
    }

    // Adds a debt whose consolidation payment and rate equal the current ones.
    void add(const std::string &name, double balance, double minPayment, double apr, int order = 1)
    {
        plan.addDebt({name, balance, minPayment, minPayment, apr, apr, order, 1});
    }

    const Debt &debtNamed(const std::string &name) const { return *plan.debtAt(plan.indexOfDebt(name)); }

    // Runs method m alone from January 2027 (or with `inputs`), as a
    // Simulation of the plan does: its schedules and summary are kept in
    // ranSchedules and ranSummary.
    void run(PayoffMethod m, double extra, bool daily = false) { runWith(m, planInputs(1, 2027, 0, extra, daily)); }
    void runWith(PayoffMethod m, const PlanInputs &inputs)
    {
        plan.setInputs(inputs);
        Simulation simulation(plan, faultHandler());
        ranMethod = m;
        ranSummary = RunSummary{};
        ranSchedules = simulation.schedules(m, &ranSummary);
    }
    // The named debt's schedule from the last run of method m alone.
    const PaymentSchedule &scheduleOf(const std::string &name, PayoffMethod m)
    {
        EXPECT_EQ(ranMethod, m) << "the last run was of another method";
        return ranSchedules.at(static_cast<std::size_t>(plan.indexOfDebt(name)));
    }

    // Recalculates every method as the window does: the plan in the user's
    // order, the results from a copy of it.
    void recalculate(const PlanInputs &inputs)
    {
        plan.setInputs(inputs);
        plan.sortInUserOrder();
        results.recalculate(plan);
    }
    // The named debt's schedule under method m from the last recalculation.
    const PaymentSchedule &resultScheduleOf(const std::string &name, PayoffMethod m)
    {
        return results.schedules(m).at(static_cast<std::size_t>(results.plan().indexOfDebt(name)));
    }

    Plan plan;
    PlanResults results;
    PayoffMethod ranMethod = PayoffMethod::LowestBalanceFirst;
    RunSummary ranSummary;
    MethodSchedules ranSchedules;
    bool collectFaults = false;
    std::vector<PaymentFault> faults;
};

// Amounts are compared to the cent, as the user reads them.
inline constexpr double kCent = 0.005;
