// Shared set-up of the view tests: small plans with their results. The tests
// start from the shared Qt Test main (tests/support/QtTestMain.h) with Qt's
// test-mode paths and US number formats.
#pragma once

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>

#include "core/engine/Plan.h"
#include "core/engine/PlanResults.h"
#include "tests/fixtures/PlanFixtures.h"
#include "tests/support/QtTestMain.h"

struct PlanDebt {
    const char *name;
    double balance, minPayment, consolidationPayment, apr, consolidationApr;
    int order;
};

inline void addDebts(Plan &plan, std::initializer_list<PlanDebt> debts)
{
    for (const PlanDebt &d : debts)
        plan.addDebt({d.name, d.balance, d.minPayment, d.consolidationPayment, d.apr, d.consolidationApr, d.order, 15});
}

// Three credit cards and a car loan's worth of debt, paid off in a few years
// by every method and in decades by minimum payments alone.
inline void addThreeDebts(Plan &plan)
{
    addDebts(plan, {{"Visa", 4200, 120, 100, 19.9, 9.9, 1},
                    {"Store card", 950, 40, 35, 24.5, 9.9, 2},
                    {"Car loan", 7800, 260, 220, 6.5, 5.5, 3}});
}
