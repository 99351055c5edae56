// Runs payquell-cli as a separate process on data files written by the test.
#pragma once

#include <QJsonDocument>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllDebt.h"
#include "DataFile.h"

struct TCliRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

TCliRun RunCli(const QStringList &arguments);

struct TTestDebt {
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
    QString WriteFile(const std::vector<TTestDebt> &debts, const TUserInfoRecord &info = {},
                      const QString &name = "plan.pqd");
    // The same debts in an engine, recalculated as the command line does.
    static void Recalculated(TAllDebt &engine, const std::vector<TTestDebt> &debts, int month, int year,
                             double fundApr, double extra, bool daily);
    // Standard output parsed as JSON; fails the test when it is not.
    static QJsonDocument Json(const TCliRun &run);

    QTemporaryDir dir_;
};

// Three debts with different keys, so that the methods disagree.
std::vector<TTestDebt> ThreeDebts();
