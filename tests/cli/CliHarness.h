// Runs payquell-cli as a separate process on data files written by the test.
#pragma once

#include <QJsonDocument>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PayoffEngine.h"
#include "DataFile.h"

struct CliRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

CliRun RunCli(const QStringList &arguments);

struct TestDebt {
    std::string Name;
    double Balance;
    double MinPayment;
    double ConsolidationPayment;
    double Apr;
    double ConsolidationApr;
    int Order;
};

class CliTest : public ::testing::Test {
protected:
    // Writes a data file holding `debts` (in this order) and `info`; returns its path.
    QString WriteFile(const std::vector<TestDebt> &debts, const UserInfoRecord &info = {},
                      const QString &name = "plan.pqd");
    // The same debts in an engine, recalculated as the command line does.
    static void Recalculated(PayoffEngine &engine, const std::vector<TestDebt> &debts, int month, int year,
                             double fundApr, double extra, bool daily);
    // Standard output parsed as JSON; fails the test when it is not.
    static QJsonDocument Json(const CliRun &run);

    QTemporaryDir dir_;
};

// Three debts with different keys, so that the methods disagree.
std::vector<TestDebt> ThreeDebts();
