// Helpers shared by the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PayoffEngine.h"

// Methods show as their index in test messages.
inline std::ostream &operator<<(std::ostream &os, PayoffMethod m) { return os << methodIndex(m); }

inline void PrintTo(const PaymentFault &fault, std::ostream *os)
{
    *os << "debt " << fault.debt << ", month " << fault.month << ", year " << fault.year;
}

// Plan inputs by their values: the start month and year, the savings plan's
// monthly fund rate, the extra payment and the interest mode.
inline PlanInputs plan(int startMonth, int startYear, double fundRate, double extra, bool daily = false)
{
    PlanInputs inputs;
    inputs.startMonth = startMonth;
    inputs.startYear = startYear;
    inputs.fundRate = fundRate;
    inputs.extraPayment = extra;
    inputs.dailyInterest = daily;
    return inputs;
}

// An engine whose payment faults become test failures unless a test collects
// them on purpose.
class EngineTest : public ::testing::Test {
protected:
    EngineTest()
    {
        engine.setPaymentFaultHandler([this](const PaymentFault &fault) {
            if (collectFaults)
                faults.push_back(fault);
            else
                ADD_FAILURE() << "unexpected payment fault: debt " << fault.debt << ", month " << fault.month
                              << ", year " << fault.year;
        });
    }

    // Adds a debt whose consolidation payment and rate equal the current ones.
    void add(const std::string &name, double balance, double minPayment, double apr, int order = 1)
    {
        engine.addDebt({name, balance, minPayment, minPayment, apr, apr, order, 1});
    }

    Debt &debtNamed(const std::string &name) { return *engine.debtAt(engine.indexOfDebt(name)); }
    const PaymentSchedule &scheduleOf(const std::string &name, PayoffMethod m) { return debtNamed(name).schedule(m); }

    // Runs one method from January 2027.
    void run(PayoffMethod m, double extra, bool daily = false) { engine.runMethod(m, plan(1, 2027, 0, extra, daily)); }

    PayoffEngine engine;
    bool collectFaults = false;
    std::vector<PaymentFault> faults;
};

// Amounts are compared to the cent, as the user reads them.
inline constexpr double kCent = 0.005;
