/*
 * Starts the program under test as a child process, and builds both its input files and the engine
 * results its output is compared with. One list of debts goes two ways through planOf: into a data
 * file for the child, and into a recalculation inside the test process. Both sides therefore begin
 * from the same plan. A child that cannot run adds a test failure without ending the test, so the
 * caller still gets a CliRun to examine.
 */
#include "tests/cli/CliHarness.h"

#include <QFile>
#include <QJsonParseError>
#include <QProcess>

CliRun runCli(const QStringList &arguments) { return runCli(arguments, QProcessEnvironment::systemEnvironment()); }

CliRun runCli(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PAYQUELL_CLI), arguments);
    CliRun run;
    // Allows 10 seconds to start and 60 to finish. On failure the returned run keeps its defaults,
    // exit code -1 and empty output.
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
        ADD_FAILURE() << "payquell-cli did not run: " << process.errorString().toStdString();
        process.kill();
        return run;
    }
    // exitCode() has no meaning after a crash, so -1 is reported and cannot pass for success.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void CliTest::expectQuietSuccess(const CliRun &run)
{
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

namespace {

// The debts, added in this order, each due on the 10th.
Plan planOf(const std::vector<TestDebt> &debts)
{
    Plan plan;
    for (const TestDebt &d : debts)
        plan.addDebt({d.name, d.balance, d.minPayment, d.consolidationPayment, d.apr, d.consolidationApr, d.order, 10});
    return plan;
}

}  // namespace

QString CliTest::writeFile(const std::vector<TestDebt> &debts, const UserInfoRecord &info, const QString &name)
{
    const QString path = m_dir.filePath(name);
    const DataFileResult result = saveDataFile(path.toStdString(), planOf(debts), info);
    EXPECT_TRUE(result.ok) << result.message;
    return path;
}

PlanResults CliTest::recalculated(const std::vector<TestDebt> &debts, int month, int year, double fundApr, double extra,
                                  bool daily)
{
    Plan plan = planOf(debts);
    PlanInputs inputs;
    inputs.startMonth = month;
    inputs.startYear = year;
    inputs.extraPayment = extra;
    inputs.dailyInterest = daily;
    // A yearly rate becomes a monthly one: 7.3 gives about 0.608.
    inputs.fundRate = fundApr / 12;
    plan.setInputs(inputs);
    PlanResults results;
    results.recalculate(plan);
    return results;
}

QJsonDocument CliTest::parsedJson(const CliRun &run)
{
    EXPECT_EQ(run.exitCode, 0) << run.err;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << run.out;
    return doc;
}

std::vector<TestDebt> threeDebts()
{
    // Entry order differs from balance order, which is Store card 700, Visa 2500, Car loan 9000.
    return {{"Visa", 2500, 75, 60, 19.9, 9.5, 1},
            {"Car loan", 9000, 240, 200, 6.5, 5, 2},
            {"Store card", 700, 35, 30, 24.99, 9.5, 3}};
}
