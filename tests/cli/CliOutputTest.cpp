// payquell-cli output: the JSON shapes carry exactly the engine's numbers.
#include <QJsonArray>
#include <QJsonObject>

#include <cstdlib>
#include <limits>

#include "CliHarness.h"
#include "JsonWriter.h"

namespace {

const QStringList kPlan = {"--start-month", "3", "--start-year", "2027", "--extra", "25.5",
                           "--fund-apr", "7.3", "--format", "json"};

TEST(JsonNumber, ReadsBackAsTheSameDouble)
{
    const double values[] = {0.1 + 0.2,
                             1.0 / 3.0,
                             123456789.12345679,
                             1e-300,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             -2.5,
                             1000};
    for (const double value : values) {
        const std::string text = JsonNumber(value);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
    EXPECT_EQ(JsonNumber(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
}

class CliOutput : public CliTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CliOutput, ResultsRowsMatchTheEngineExactly)
{
    const bool daily = GetParam();
    QStringList args = QStringList{"results", WriteFile(ThreeDebts())} + kPlan;
    if (daily)
        args << "--daily";
    const QJsonArray rows = Json(RunCli(args)).object()["rows"].toArray();

    PayoffEngine engine;
    Recalculated(engine, ThreeDebts(), 3, 2027, 7.3, 25.5, daily);
    ASSERT_EQ(rows.size(), 13);
    for (int i = 0; i < 13; ++i) {
        const QJsonObject row = rows[i].toObject();
        const MethodResult &want = engine.results()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(row["position"].toInt(), i + 1);
        EXPECT_EQ(row["method"].toInt(), engine.methodAt(i + 1));
        EXPECT_EQ(row["name"].toString().toStdString(), PayoffEngine::methodName(engine.methodAt(i + 1)));
        EXPECT_EQ(row["months"].toInt(), want.months);
        EXPECT_EQ(row["total_paid"].toDouble(), want.totalPaid);
        EXPECT_EQ(row["interest_paid"].toDouble(), want.interestPaid);
        EXPECT_EQ(row["savings_plan"].toDouble(), want.savingsPlan);

        QStringList marks;
        for (const QJsonValue &mark : row["marks"].toArray())
            marks << mark.toString();
        const std::pair<bool, const char *> expected[] = {
            {want.leastMonths, "least_months"},     {want.greatestMonths, "greatest_months"},
            {want.leastPaid, "least_paid"},         {want.greatestPaid, "greatest_paid"},
            {want.leastInterest, "least_interest"}, {want.greatestInterest, "greatest_interest"},
            {want.leastSavings, "least_savings"},   {want.greatestSavings, "greatest_savings"}};
        QStringList wanted;
        for (const auto &[set, name] : expected)
            if (set)
                wanted << name;
        EXPECT_EQ(marks, wanted);
    }
}

TEST_P(CliOutput, ScheduleListsEveryDebtInAscendingOrder)
{
    const bool daily = GetParam();
    // Saved out of Order, so the file order and the output order differ.
    const std::vector<TestDebt> debts = {{"Car loan", 9000, 240, 200, 6.5, 5, 2},
                                          {"Visa", 2500, 75, 60, 19.9, 9.5, 1},
                                          {"Store card", 700, 35, 30, 24.99, 9.5, 3}};
    QStringList args = QStringList{"schedule", WriteFile(debts), "--method", "0"} + kPlan;
    if (daily)
        args << "--daily";
    const QJsonObject out = Json(RunCli(args)).object();
    EXPECT_EQ(out["method"].toInt(), 0);

    PayoffEngine engine;
    Recalculated(engine, debts, 3, 2027, 7.3, 25.5, daily);
    const QJsonArray got = out["debts"].toArray();
    ASSERT_EQ(got.size(), engine.debtCount());
    int lastOrder = 0;
    for (int i = 0; i < engine.debtCount(); ++i) {
        const Debt &want = *engine.debtAt(i);
        EXPECT_GT(want.order, lastOrder);
        lastOrder = want.order;
        const QJsonObject debt = got[i].toObject();
        EXPECT_EQ(debt["name"].toString().toStdString(), want.name);
        const QJsonArray months = debt["months"].toArray();
        ASSERT_EQ(static_cast<std::size_t>(months.size()), want.schedule(0).size()) << want.name;
        for (int k = 0; k < months.size(); ++k) {
            const QJsonObject month = months[k].toObject();
            const ScheduleEntry &entry = want.schedule(0)[static_cast<std::size_t>(k)];
            EXPECT_EQ(month["payment"].toDouble(), entry.payment);
            EXPECT_EQ(month["interest"].toDouble(), entry.interest);
            EXPECT_EQ(month["balance"].toDouble(), entry.balance);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Interest, CliOutput, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "Daily" : "Monthly");
                         });

class CliCommands : public CliTest {};

TEST_F(CliCommands, ScheduleOfOneDebtFindsItWhateverTheLetterCase)
{
    const QJsonObject out =
        Json(RunCli({"schedule", WriteFile(ThreeDebts()), "--method", "12", "--debt", "VISA", "--format",
                     "json", "--start-month", "1", "--start-year", "2027"}))
            .object();
    const QJsonArray debts = out["debts"].toArray();
    ASSERT_EQ(debts.size(), 1);
    EXPECT_EQ(debts[0].toObject()["name"].toString(), "Visa");
    EXPECT_EQ(out["method"].toInt(), 12);
}

TEST_F(CliCommands, WhatIfAnswersTheSixMonthExample)
{
    const CliRun run = RunCli({"whatif", WriteFile({{"Card", 1000, 100, 100, 12, 12, 1}}), "--method", "2",
                                "--years", "0", "--months", "6", "--format", "json"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "{\"method\":2,\"years\":0,\"months\":6,\"extra\":71}\n");
    EXPECT_EQ(run.Err, "");
}

TEST_F(CliCommands, WhatIfIgnoresTheExtraOptionButUsesTheStartMonth)
{
    // Daily interest depends on the month lengths, so the start month must
    // reach the solver; --extra must not.
    const std::vector<TestDebt> debts = ThreeDebts();
    const QString file = WriteFile(debts);
    const QStringList common = {"whatif", file, "--method", "1", "--years", "1", "--months", "0", "--daily",
                                "--start-month", "2", "--start-year", "2028", "--format", "json"};
    PayoffEngine engine;
    Recalculated(engine, debts, 2, 2028, 12, 0, true);
    const int want = engine.extraForTerm(1, 1, 0);
    EXPECT_EQ(Json(RunCli(common)).object()["extra"].toInt(), want);
    EXPECT_EQ(Json(RunCli(common + QStringList{"--extra", "300"})).object()["extra"].toInt(), want);
}

TEST_F(CliCommands, ShowKeepsAccentsAndFileOrder)
{
    UserInfoRecord info;
    info.firstName = "Zoë";
    info.city = "Besançon";
    info.zip = "     -    ";
    info.email = "zoe@example.org";
    const QString file = WriteFile({{"Crédit €", 1200.5, 40, 35, 17.25, 8, 2}, {"Bank", 300, 20, 20, 0, 0, 1}},
                                   info);
    const QJsonObject out = Json(RunCli({"show", file, "--format", "json"})).object();
    const QJsonArray debts = out["debts"].toArray();
    ASSERT_EQ(debts.size(), 2);
    const QJsonObject first = debts[0].toObject();
    EXPECT_EQ(first["name"].toString(), QString::fromUtf8("Crédit €"));
    EXPECT_EQ(first["balance"].toDouble(), 1200.5);
    EXPECT_EQ(first["min_payment"].toDouble(), 40);
    EXPECT_EQ(first["consolidation_payment"].toDouble(), 35);
    EXPECT_EQ(first["apr"].toDouble(), 17.25);
    EXPECT_EQ(first["consolidation_apr"].toDouble(), 8);
    // Saved as 3 (raised when "Bank" was added with Order 1) and raised once
    // more on reading, when "Bank" is added after it again.
    EXPECT_EQ(first["order"].toInt(), 4);
    EXPECT_EQ(first["pay_day"].toInt(), 10);
    EXPECT_EQ(debts[1].toObject()["name"].toString(), "Bank");
    const QJsonObject user = out["user_info"].toObject();
    EXPECT_EQ(user["first_name"].toString(), QString::fromUtf8("Zoë"));
    EXPECT_EQ(user["city"].toString(), QString::fromUtf8("Besançon"));
    EXPECT_EQ(user["zip"].toString(), "     -    ");
    EXPECT_EQ(user["email"].toString(), "zoe@example.org");
}

TEST_F(CliCommands, CsvQuotesFieldsWithCommasAndQuotes)
{
    const QString file = WriteFile({{"Visa, \"gold\"", 500, 50, 50, 12, 12, 1}});
    const CliRun run = RunCli({"schedule", file, "--method", "2", "--format", "csv", "--start-month", "1",
                                "--start-year", "2027"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out.substr(0, run.Out.find('\n')), "name,month,payment,interest,balance");
    EXPECT_NE(run.Out.find("\n\"Visa, \"\"gold\"\"\",1,50,4.5,454.5\n"), std::string::npos) << run.Out;
}

TEST_F(CliCommands, TableUsesTheProgramsMoneyAndMonthTexts)
{
    const CliRun run = RunCli({"results", WriteFile({{"Card", 1000, 100, 100, 12, 12, 1}}), "--start-month",
                                "1", "--start-year", "2027"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Out.find("Highest rate first"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("11 months or 0.9 years"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("$1,047.94"), std::string::npos) << run.Out;
}

} // namespace
