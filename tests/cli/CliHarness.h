// Runs payquell-cli as a separate process on data files written by the test.
#pragma once

#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/Plan.h"
#include "core/engine/PlanResults.h"
#include "core/storage/DataFile.h"

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CliRun runCli(const QStringList &arguments);
// The same in `environment` instead of the test's own.
CliRun runCli(const QStringList &arguments, const QProcessEnvironment &environment);

// The file's bytes; empty when it cannot be read.
QByteArray bytesOf(const QString &path);

struct TestDebt {
    std::string name;
    double balance;
    double minPayment;
    double consolidationPayment;
    double apr;
    double consolidationApr;
    int order;
};

class CliTest : public ::testing::Test {
protected:
    // Writes a data file holding `debts` (in this order) and `info`; returns its path.
    QString writeFile(const std::vector<TestDebt> &debts, const UserInfoRecord &info = {},
                      const QString &name = "plan.pqd");
    // The results of the same debts, recalculated as the command line does.
    static PlanResults recalculated(const std::vector<TestDebt> &debts, int month, int year, double fundApr,
                                    double extra, bool daily);
    // Standard output parsed as JSON; fails the test when it is not.
    static QJsonDocument parsedJson(const CliRun &run);
    // Exit code 0 and nothing printed, as an editing command succeeds.
    static void expectQuietSuccess(const CliRun &run);

    QTemporaryDir m_dir;
};

// Three debts with different keys, so that the methods disagree.
std::vector<TestDebt> threeDebts();
