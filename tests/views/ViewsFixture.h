// Shared set-up of the view tests: the offscreen platform, a temporary HOME
// with Qt's test-mode paths, US number formats, and small plans with their
// results.
#pragma once

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>

#include "Plan.h"
#include "PlanResults.h"

struct PlanDebt {
    const char *name;
    double balance, minPayment, consolidationPayment, apr, consolidationApr;
    int order;
};

inline void addDebts(Plan &plan, std::initializer_list<PlanDebt> debts)
{
    for (const PlanDebt &d : debts)
        plan.addDebt({d.name, d.balance, d.minPayment, d.consolidationPayment, d.apr, d.consolidationApr, d.order,
                      15});
}

// Three credit cards and a car loan's worth of debt, paid off in a few years
// by every method and in decades by minimum payments alone.
inline void addThreeDebts(Plan &plan)
{
    addDebts(plan, {{"Visa", 4200, 120, 100, 19.9, 9.9, 1},
                    {"Store card", 950, 40, 35, 24.5, 9.9, 2},
                    {"Car loan", 7800, 260, 220, 6.5, 5.5, 3}});
}

// The results of `plan` recalculated with `inputs`.
inline PlanResults resultsOf(Plan plan, const PlanInputs &inputs)
{
    plan.setInputs(inputs);
    PlanResults results;
    results.recalculate(plan);
    return results;
}

#define PAYQUELL_VIEWS_TEST_MAIN(TestClass)                                   \
    int main(int argc, char **argv)                                           \
    {                                                                         \
        qputenv("QT_QPA_PLATFORM", "offscreen");                              \
        QTemporaryDir home;                                                   \
        qputenv("HOME", home.path().toLocal8Bit());                           \
        qunsetenv("XDG_CONFIG_HOME");                                         \
        QStandardPaths::setTestModeEnabled(true);                             \
        QApplication app(argc, argv);                                         \
        QApplication::setOrganizationName("Payquell");                        \
        QApplication::setApplicationName("Payquell");                         \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); \
        TestClass test;                                                       \
        return QTest::qExec(&test, argc, argv);                               \
    }
