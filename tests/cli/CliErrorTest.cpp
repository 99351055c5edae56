// payquell-cli failures: one line on standard error naming the problem, a
// non-zero exit code and nothing on standard output.
#include <QFile>

#include <cmath>
#include <ostream>

#include "CliHarness.h"

namespace {

struct ErrorCase {
    const char *Name;
    QStringList Arguments;  // "FILE" stands for a good data file, "MISSING" for none
    const char *Fragment;   // must appear in the message
};

void PrintTo(const ErrorCase &c, std::ostream *os)
{
    *os << c.name;
}

class CliErrors : public CliTest, public ::testing::WithParamInterface<ErrorCase> {};

void ExpectFailure(const CliRun &run, const std::string &fragment)
{
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_EQ(run.Out, "");
    ASSERT_FALSE(run.Err.empty());
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "not one line: " << run.Err;
    EXPECT_NE(run.Err.find(fragment), std::string::npos) << run.Err;
}

TEST_P(CliErrors, FailWithOneLineAndNoOutput)
{
    QStringList args = GetParam().Arguments;
    const QString file = WriteFile(ThreeDebts());
    for (QString &arg : args) {
        if (arg == "FILE")
            arg = file;
        else if (arg == "MISSING")
            arg = dir_.filePath("nothing-here.pqd");
    }
    ExpectFailure(RunCli(args), GetParam().Fragment);
}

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
        ErrorCase{"OptionOfAnotherCommand", {"results", "FILE", "--method", "2"}, "--method"}),
    [](const ::testing::TestParamInfo<ErrorCase> &info) { return std::string(info.param.name); });

struct PeriodCase {
    const char *Name;
    int Years;
    int Months;
    bool Refused;
};

void PrintTo(const PeriodCase &c, std::ostream *os)
{
    *os << c.name;
}

class CliPeriods : public CliTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(CliPeriods, AreRefusedAsTheWhatIfDialogRefusesThem)
{
    const PeriodCase &c = GetParam();
    // Total balance 1234.5 + 100.25 shows as "1334.75" under "#0.##".
    const QString file = WriteFile({{"A", 1234.5, 100, 100, 12, 12, 1}, {"B", 100.25, 50, 50, 0, 0, 2}});
    const CliRun run = RunCli({"whatif", file, "--method", "2", "--years", QString::number(c.Years),
                                "--months", QString::number(c.months), "--format", "json"});
    if (c.Refused) {
        ExpectFailure(run, "To pay off your debt in 0 years and 0 months you need to have $1334.75. "
                           "If you do not have this money, please enter different time period.");
    } else {
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
    }
}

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

class CliBadFiles : public CliTest {};

TEST_F(CliBadFiles, NeverEndingPlanNamesItsDebts)
{
    // 24 % a year on 5000 is 100 a month; a minimum of 20 never pays it off.
    const QString file = WriteFile({{"Loan shark", 5000, 20, 20, 24, 24, 1}, {"Visa", 500, 50, 50, 12, 12, 2}});
    for (const char *command : {"results", "schedule", "whatif"}) {
        SCOPED_TRACE(command);
        QStringList args = {command, file};
        if (std::string(command) != "results")
            args << "--method" << "2";
        if (std::string(command) == "whatif")
            args << "--years" << "1" << "--months" << "0";
        ExpectFailure(RunCli(args), "\"Loan shark\"");
    }
}

TEST_F(CliBadFiles, PaymentThatCannotBeAppliedFailsTheCommand)
{
    const QString file = WriteFile({{"Broken", std::nan(""), 100, 100, 12, 12, 1}});
    ExpectFailure(RunCli({"results", file, "--start-month", "4", "--start-year", "2027"}),
                  "could not be applied (debt at list position 0, month 4, year 2027)");
}

TEST_F(CliBadFiles, TruncatedFileIsReportedNotShown)
{
    const QString path = WriteFile(ThreeDebts());
    QFile file(path);
    ASSERT_TRUE(file.resize(4 + 256 * 2 + 100));
    ExpectFailure(RunCli({"show", path, "--format", "json"}), "Read beyond end of file");
}

TEST_F(CliBadFiles, GarbageCountIsReportedNotAllocated)
{
    const QString path = dir_.filePath("garbage.pqd");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xff\xff\xff\x7f", 4) + QByteArray(300, 'x'));
    file.close();
    ExpectFailure(RunCli({"results", path}), "garbage.pqd");
}

} // namespace
