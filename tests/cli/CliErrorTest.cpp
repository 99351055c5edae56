// payquell-cli failures: one line on standard error naming the problem, a
// non-zero exit code and nothing on standard output.
#include <QDir>
#include <QFile>

#include <limits>
#include <ostream>

#include "tests/cli/CliHarness.h"

namespace {

// One faulty command line per row. The words in capitals are replaced in the test body, since the
// paths are known only once the test's folder exists.
struct ErrorCase {
    const char *name;
    // "FILE" stands for a good data file, "MISSING" for none, "OUT" for a
    // file in a folder that exists and "NOFOLDER" for one in a folder that
    // does not.
    QStringList arguments;
    // A part of the message is enough, often just the option's name, so the wording may change as
    // long as the error still points at the culprit.
    const char *fragment;  // must appear in the message
};

// Keeps GoogleTest's output to the case's name; without it a failing parameter would be printed as
// raw bytes.
void PrintTo(const ErrorCase &c, std::ostream *os) { *os << c.name; }

class CliErrors : public CliTest, public ::testing::WithParamInterface<ErrorCase> {};

// Shared by the tests that care about the form of an error more than its exact code. It returns
// void because the ASSERT below can be used only in such functions.
void expectFailure(const CliRun &run, const std::string &fragment)
{
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    // Has to stop here on empty text: find would give npos and size() - 1 would wrap round to the
    // same value, so the next check would pass.
    ASSERT_FALSE(run.err.empty());
    // The first line break must also be the last character, which allows exactly one line and
    // requires it to be ended.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line: " << run.err;
    EXPECT_NE(run.err.find(fragment), std::string::npos) << run.err;
}

TEST_P(CliErrors, FailWithOneLineAndNoOutput)
{
    // A copy, because the loop below overwrites the placeholders and the parameter is const.
    QStringList args = GetParam().arguments;
    // Written for each case, even those that name no file, so that the folder's expected content
    // at the end is the same for all.
    const QString file = writeFile(threeDebts());
    for (QString &arg : args) {
        // Only whole arguments are replaced, so a placeholder inside a longer argument would reach
        // the program as it stands.
        if (arg == "FILE")
            arg = file;
        else if (arg == "MISSING")
            arg = m_dir.filePath("nothing-here.pqd");
        else if (arg == "OUT")
            arg = m_dir.filePath("out.pdf");
        else if (arg == "NOFOLDER")
            arg = m_dir.filePath("no-such-folder/out.pdf");
    }
    expectFailure(runCli(args), GetParam().fragment);
    // A failed command writes no file, not even part of one.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("out.pdf")));
    // Looks at the whole folder, hidden files included, so a temporary file left behind by an
    // abandoned save or report also fails the case.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.pqd"});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cli, CliErrors,
    ::testing::Values(
        ErrorCase{"MissingFile", {"results", "MISSING"}, "File not found"},
        ErrorCase{"NoCommand", {}, "No command"},
        ErrorCase{"UnknownCommand", {"print", "FILE"}, "Unknown command \"print\""},
        ErrorCase{"NoFile", {"results"}, "No data file"},
        ErrorCase{"ExtraArgument", {"show", "FILE", "more"}, "Unexpected argument \"more\""},
        ErrorCase{"UnknownOption", {"show", "FILE", "--colour"}, "colour"},
        ErrorCase{"StartMonthTooBig", {"results", "FILE", "--start-month", "13"}, "--start-month"},
        ErrorCase{"StartYearNotANumber", {"results", "FILE", "--start-year", "20x7"}, "--start-year"},
        ErrorCase{"ExtraNotANumber", {"results", "FILE", "--extra", "abc"}, "--extra"},
        ErrorCase{"ExtraNegative", {"results", "FILE", "--extra", "-5"}, "--extra"},
        ErrorCase{"ExtraNotFinite", {"results", "FILE", "--extra", "inf"}, "--extra"},
        ErrorCase{"FundAprNegative", {"results", "FILE", "--fund-apr", "-1"}, "--fund-apr"},
        ErrorCase{"UnknownFormat", {"results", "FILE", "--format", "xml"}, "--format"},
        ErrorCase{"ScheduleWithoutMethod", {"schedule", "FILE"}, "--method"},
        ErrorCase{"ScheduleMethodOutOfRange", {"schedule", "FILE", "--method", "13"}, "--method"},
        ErrorCase{"ScheduleUnknownDebt", {"schedule", "FILE", "--method", "1", "--debt", "Boat"}, "Boat"},
        ErrorCase{"WhatIfMinimumOnly",
                   {"whatif", "FILE", "--method", "12", "--years", "1", "--months", "0"},
                   "--method"},
        ErrorCase{"WhatIfWithoutPeriod", {"whatif", "FILE", "--method", "2"}, "--years"},
        ErrorCase{"WhatIfMonthsAboveTwelve",
                   {"whatif", "FILE", "--method", "2", "--years", "0", "--months", "13"},
                   "--months"},
        ErrorCase{"OptionOfAnotherCommand", {"results", "FILE", "--method", "2"}, "--method"},
        ErrorCase{"ReportWithoutKind", {"report"}, "report needs schedule or calendar"},
        ErrorCase{"ReportOfUnknownKind", {"report", "pie", "FILE", "--method", "2", "--pdf", "OUT"},
                  "Unknown report \"pie\""},
        ErrorCase{"ReportWithoutFile", {"report", "calendar"}, "No data file given for report calendar"},
        ErrorCase{"ReportWithoutMethod", {"report", "schedule", "FILE", "--pdf", "OUT"}, "--method"},
        ErrorCase{"ReportWithoutPdf", {"report", "calendar", "FILE", "--method", "2"}, "--pdf"},
        ErrorCase{"ReportWithFormat", {"report", "schedule", "FILE", "--method", "2", "--pdf", "OUT", "--format",
                                       "csv"}, "--format"},
        ErrorCase{"ReportOfUnknownDebt",
                  {"report", "schedule", "FILE", "--method", "2", "--debt", "Boat", "--pdf", "OUT"}, "Boat"},
        ErrorCase{"ReportCalendarForOneDebt",
                  {"report", "calendar", "FILE", "--method", "2", "--debt", "Visa", "--pdf", "OUT"}, "--debt"},
        ErrorCase{"ReportScheduleDaysPrior",
                  {"report", "schedule", "FILE", "--method", "2", "--days-prior", "3", "--pdf", "OUT"},
                  "--days-prior"},
        ErrorCase{"ReportIntoMissingFolder", {"report", "calendar", "FILE", "--method", "2", "--pdf", "NOFOLDER"},
                  "Cannot write"},
        ErrorCase{"ReportCsvIntoMissingFolder",
                  {"report", "schedule", "FILE", "--method", "2", "--csv", "NOFOLDER"}, "Cannot write"},
        ErrorCase{"CalendarDaysPriorNegative", {"calendar", "FILE", "--method", "2", "--days-prior", "-1"},
                  "--days-prior"},
        ErrorCase{"CalendarDaysPriorTooMany", {"calendar", "FILE", "--method", "2", "--days-prior", "65536"},
                  "--days-prior"},
        ErrorCase{"CalendarWithoutMethod", {"calendar", "FILE"}, "--method"},
        ErrorCase{"IcsForAnotherCommand", {"schedule", "FILE", "--method", "2", "--format", "ics"}, "--format"},
        ErrorCase{"CurveStepsZero", {"curve", "FILE", "--method", "2", "--steps", "0"}, "--steps"},
        ErrorCase{"CurveStepsForAnotherCommand", {"calendar", "FILE", "--method", "2", "--steps", "5"},
                  "--steps"}),
    [](const ::testing::TestParamInfo<ErrorCase> &info) { return std::string(info.param.name); });
// clang-format on

struct PeriodCase {
    // Used as the test's name, so it must be unique within the table and free of spaces.
    const char *name;
    int years;
    int months;
    // True below two months in total and for a negative part on its own: 2 years and -1 months
    // would make 23 months but is refused.
    bool refused;
};

void PrintTo(const PeriodCase &c, std::ostream *os) { *os << c.name; }

class CliPeriods : public CliTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(CliPeriods, AreRefusedAsTheWhatIfDialogRefusesThem)
{
    const PeriodCase &c = GetParam();
    // Total balance 1234.5 + 100.25 shows as "1334.75" under "#0.##".
    const QString file = writeFile({{"A", 1234.5, 100, 100, 12, 12, 1}, {"B", 100.25, 50, 50, 0, 0, 2}});
    // A negative number follows its option as a separate argument, so "-1" has to be taken as the
    // value and not as an unknown option.
    const CliRun run = runCli({"whatif", file, "--method", "2", "--years", QString::number(c.years), "--months",
                               QString::number(c.months), "--format", "json"});
    if (c.refused) {
        // The text is the same in each refused case, with 0 years and 0 months whatever was asked
        // for. The amount is the total balance, which would have to be paid at once.
        expectFailure(run, "To pay off your debt in 0 years and 0 months you need to have $1334.75. "
                           "If you do not have this money, please enter different time period.");
    } else {
        // For accepted periods only success and a quiet standard error matter here; the computed
        // answer is not examined.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cli, CliPeriods,
                         ::testing::Values(PeriodCase{"NoMonths", 0, 0, true},
                                           PeriodCase{"OneMonth", 0, 1, true},
                                           PeriodCase{"NegativeYears", -1, 5, true},
                                           PeriodCase{"NegativeMonths", 2, -1, true},
                                           PeriodCase{"TwoMonths", 0, 2, false},
                                           PeriodCase{"OneYear", 1, 0, false}),
                         [](const ::testing::TestParamInfo<PeriodCase> &info) {
                             return std::string(info.param.name);
                         });
// clang-format on

class CliBadFiles : public CliTest {};

TEST_F(CliBadFiles, NeverEndingPlanNamesItsDebts)
{
    // 24 % a year on 5000 is 100 a month; a minimum of 20 never pays it off.
    const QString file = writeFile({{"Loan shark", 5000, 20, 20, 24, 24, 1}, {"Visa", 500, 50, 50, 12, 12, 2}});
    // All of these need a computed plan, so each one has to notice that it never ends. Show is not
    // among them, as it is not expected to fail here.
    for (const char *command : {"results", "schedule", "whatif", "calendar", "curve"}) {
        SCOPED_TRACE(command);
        QStringList args = {command, file};
        // results covers all methods and refuses --method, while the other commands cannot do
        // without it. Either mistake would fail for the wrong reason.
        if (std::string(command) != "results")
            args += {"--method", "2"};
        // Without a period, whatif would complain about --years before the debt's name could
        // appear.
        if (std::string(command) == "whatif")
            args += {"--years", "1", "--months", "0"};
        // The quotes belong to the fragment, so the debt has to be named in the message as a
        // quoted name.
        expectFailure(runCli(args), "\"Loan shark\"");
    }
    // "Visa" is not listed: 500 at 12 % costs 5 a month and its payment is 50. Only the debt that
    // stops the plan is named, with the reason.
    expectFailure(runCli({"results", file}),
                  "the plan never ends: under every method, \"Loan shark\" (its payment does not cover a month's "
                  "interest)");
}

// Every payment beats a month's interest, but the minimum-only payment shrinks
// with the balance: only that method never ends, and the message says so.
TEST_F(CliBadFiles, SlowMinimumOnlyPlanNamesTheMethodAndItsReason)
{
    // A month's interest is 4200 * 18.9 / 100 / 12 = 66.15, so this payment is a single cent above
    // it and passes the simple check that the previous test fails.
    const QString file = writeFile({{"Visa", 4200, 66.16, 66.16, 18.9, 18.9, 1}});
    // The start is given so that the result does not depend on the day the test runs.
    expectFailure(runCli({"results", file, "--start-month", "1", "--start-year", "2027"}),
                  ": the plan never ends: under \"Minimum payments only\", \"Visa\" (it is paid down too slowly "
                  "to end within 500 years)");
}

TEST_F(CliBadFiles, PaymentThatCannotBeAppliedFailsTheCommand)
{
    // Every value is one a file may hold, but a month's interest on the
    // largest balance at this rate is beyond the range of a double.
    const QString file = writeFile({{"Broken", 1e308, 100, 100, 1e300, 12, 1}});
    // The message repeats the month and year of the failure, so the start is fixed; the plan fails
    // in its very first month. The list position counts from 0.
    expectFailure(runCli({"results", file, "--start-month", "4", "--start-year", "2027"}),
                  "could not be applied (debt at list position 0, month 4, year 2027)");
}

TEST_F(CliBadFiles, TruncatedFileIsReportedNotShown)
{
    const QString path = writeFile(threeDebts());
    QFile file(path);
    // Leaves the 4-byte count, two whole records of 256 bytes and 100 bytes of the third, which is
    // why two of three are reported.
    ASSERT_TRUE(file.resize(4 + 256 * 2 + 100));
    // The two whole debts must not be printed either: expectFailure() also demands empty standard
    // output.
    expectFailure(runCli({"show", path, "--format", "json"}),
                  "The file \"" + path.toStdString() + "\" is incomplete: 2 of 3 debts could be read.");
}

TEST_F(CliBadFiles, GarbageCountIsReportedNotAllocated)
{
    const QString path = m_dir.filePath("garbage.pqd");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The count's bytes come lowest first, so this is 2147483647, the largest signed 32-bit value.
    // Only 300 bytes follow, while that many records of 256 bytes would need about 550 GB, so the
    // count must be checked against the file before memory is set aside.
    file.write(QByteArray("\xff\xff\xff\x7f", 4) + QByteArray(300, 'x'));
    // Closing writes out what is buffered; without it the command could find an empty or partial
    // file.
    file.close();
    expectFailure(runCli({"results", path}), "garbage.pqd");
}

// Files no version of the program writes, or whose values the engine cannot
// compute with, are refused by every command with the same line, and none of
// them is written to.
struct DamagedFileCase {
    // One kind of damage per row. The balance and due day go into the second debt; the other
    // fields change the encoded bytes afterwards.
    const char *name;
    double balance;
    std::int32_t payDay;
    QByteArray countBytes;  // replaces the first four bytes when not empty
    QByteArray trailing;    // appended
    // The middle of the message only: the test puts the file's path before it and the full stop
    // and closing sentence after it.
    const char *damage;
};

void PrintTo(const DamagedFileCase &c, std::ostream *os) { *os << c.name; }

class CliDamagedFiles : public CliTest, public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(CliDamagedFiles, AreRefusedByEveryCommandAndLeftAsTheyAre)
{
    const DamagedFileCase &c = GetParam();
    // The file is built in memory with the program's own encoder, so everything but the chosen
    // damage has the right format.
    Plan plan;
    // A sound first debt shows that one bad record refuses the whole file and that nothing is
    // shown of the good one.
    plan.addDebt({"Visa", 2500, 75, 60, 19.9, 9.5, 1, 15});
    // Second in the list, hence "debt 2" in the messages, which count from 1. The other values are
    // ordinary, so only the balance or the due day can be at fault.
    plan.addDebt({"Odd", c.balance, 100, 90, 18, 9, 2, c.payDay});
    std::vector<std::uint8_t> bytes = encodeDataFile(plan, {});
    // The size is passed because the data holds zero bytes, at which a plain C string would end.
    QByteArray data(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    // Replaces the count and also drops both records, 4 + 2 * 256 bytes in all, so the new count
    // is followed directly by what came after the debts. The bytes fe ff ff ff read as -2.
    if (!c.countBytes.isEmpty())
        data = c.countBytes + data.mid(4 + 2 * 256);
    data += c.trailing;
    const QString path = m_dir.filePath("odd.pqd");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();

    const QString out = m_dir.filePath("out.pdf");
    // Compared in full, unlike the fragments used elsewhere, because each command must give the
    // very same line.
    const std::string message =
        "payquell-cli: The file \"" + path.toStdString() + "\" is damaged: " + c.damage + ". Nothing was loaded.\n";
    // The arguments are complete and valid for each command, so none can fail before it reads the
    // file. Commands that would save are included, as they could do the most harm to a damaged
    // file.
    const QList<QStringList> commands = {
        {"show", path},
        {"results", path},
        {"schedule", path, "--method", "2"},
        {"whatif", path, "--method", "2", "--years", "1", "--months", "0"},
        {"calendar", path, "--method", "2"},
        {"curve", path, "--method", "2"},
        {"report", "schedule", path, "--method", "2", "--pdf", out},
        {"report", "calendar", path, "--method", "2", "--pdf", out},
        {"add", path, "--name", "Boat", "--balance", "10", "--min-payment", "5", "--apr", "0"},
        {"remove", path, "--debt", "Visa"},
        {"copy", path, m_dir.filePath("copy.pqd")},
    };
    for (const QStringList &args : commands) {
        // Names the command line in a failure, since the checks in the loop are the same for all
        // of them.
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message);
    }
    // Read again only after all commands have run and compared with the bytes put together above,
    // so a change made by any one of them is found.
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), data);
    // The reports and the copy must not leave a target behind, not even an empty one opened before
    // the plan was read.
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_FALSE(QFile::exists(m_dir.filePath("copy.pqd")));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cli, CliDamagedFiles, ::testing::Values(
    DamagedFileCase{"BalanceNotANumber", std::numeric_limits<double>::quiet_NaN(), 15, {}, {},
                    "debt 2 has a balance that is not a finite number"},
    DamagedFileCase{"InfiniteBalance", std::numeric_limits<double>::infinity(), 15, {}, {},
                    "debt 2 has a balance that is not a finite number"},
    DamagedFileCase{"DueDayZero", 1000, 0, {}, {}, "debt 2 has a due day of 0"},
    DamagedFileCase{"DueDay32", 1000, 32, {}, {}, "debt 2 has a due day of 32"},
    DamagedFileCase{"NegativeCount", 1000, 15, QByteArray("\xfe\xff\xff\xff", 4), {},
                    "its number of debts is -2"}),
    [](const ::testing::TestParamInfo<DamagedFileCase> &info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
