#include "CliHarness.h"

#include <QJsonParseError>
#include <QProcess>

CliRun RunCli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(PAYQUELL_CLI), arguments);
    CliRun run;
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
        ADD_FAILURE() << "payquell-cli did not run: " << process.errorString().toStdString();
        process.kill();
        return run;
    }
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput().toStdString();
    run.Err = process.readAllStandardError().toStdString();
    return run;
}

QString CliTest::WriteFile(const std::vector<TestDebt> &debts, const UserInfoRecord &info,
                           const QString &name)
{
    PayoffEngine engine;
    for (const TestDebt &d : debts)
        engine.addDebt(d.name, d.order, d.balance, d.minPayment, d.consolidationPayment, d.apr,
                       d.consolidationApr, 10);
    const QString path = dir_.filePath(name);
    const DataFileResult result = saveDataFile(path.toStdString(), engine, info);
    EXPECT_TRUE(result.ok) << result.message;
    return path;
}

void CliTest::Recalculated(PayoffEngine &engine, const std::vector<TestDebt> &debts, int month, int year,
                           double fundApr, double extra, bool daily)
{
    for (const TestDebt &d : debts)
        engine.addDebt(d.name, d.order, d.balance, d.minPayment, d.consolidationPayment, d.apr,
                       d.consolidationApr, 10);
    engine.AprDaily = daily;
    engine.recalculate(month, year, fundApr / 12, extra);
}

QJsonDocument CliTest::Json(const CliRun &run)
{
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << run.Out;
    return doc;
}

std::vector<TestDebt> ThreeDebts()
{
    return {{"Visa", 2500, 75, 60, 19.9, 9.5, 1},
            {"Car loan", 9000, 240, 200, 6.5, 5, 2},
            {"Store card", 700, 35, 30, 24.99, 9.5, 3}};
}
