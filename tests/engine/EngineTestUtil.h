// Helpers shared by the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PayoffEngine.h"

// An engine whose payment-walk failures become test failures unless a test
// collects them on purpose.
class EngineTest : public ::testing::Test {
protected:
    EngineTest()
    {
        engine.OnPaymentError = [this](const std::string &message) {
            if (collectErrors)
                errors.push_back(message);
            else
                ADD_FAILURE() << "unexpected payment error: " << message;
        };
    }

    // Adds a debt whose consolidation payment and rate equal the current ones.
    void Add(const std::string &name, double balance, double minPayment, double apr, int order = 1)
    {
        engine.addDebt(name, order, balance, minPayment, minPayment, apr, apr, 1);
    }

    Debt &DebtNamed(const std::string &name) { return *engine.debtAt(engine.indexOfDebt(name)); }
    const PaymentSchedule &Months(const std::string &name, PayoffMethod m) { return DebtNamed(name).schedule(m); }

    // Runs one method from January 2027.
    void Run(PayoffMethod m, double extra)
    {
        engine.StartMonth = 1;
        engine.StartYear = 2027;
        engine.runMethod(m, extra);
    }

    PayoffEngine engine;
    bool collectErrors = false;
    std::vector<std::string> errors;
};

// Amounts are compared to the cent, as the user reads them.
inline constexpr double kCent = 0.005;
