// payquell-cli's report, calendar and curve commands on the sample plan: the
// PDF files come out whole with the pages the reports lay out, the calendar
// gives the printed calendar's days in every format (the .ics read back with
// the strict parser), and the curve is the engine's own.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <string>
#include <vector>

#include "core/engine/ExtraPaymentCurve.h"
#include "reports/calendar/CalendarExport.h"
#include "tests/cli/CliHarness.h"
#include "tests/export/StrictIcsParser.h"

namespace {

const QStringList kPlan = {"--start-month", "3", "--start-year", "2026", "--extra", "50"};

// The number of pages of a whole PDF file, or -1 when it is none.
int pdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-") || !bytes.right(32).contains("%%EOF"))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int count = 0;
    for (QRegularExpressionMatchIterator it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next())
        ++count;
    return count;
}

// The sample plan with the inputs of kPlan, in the order the command line
// puts it in before it computes.
Plan samplePlan()
{
    Plan plan;
    UserInfoRecord info;
    EXPECT_TRUE(loadDataFile(PAYQUELL_SAMPLE_PLAN, plan, info).ok);
    plan.setInputs(PlanInputs{3, 2026, 50, false, 1});
    plan.sortInUserOrder();
    return plan;
}

// The sample plan's results as the command line recalculates them with kPlan.
const PlanResults &sampleResults()
{
    static const PlanResults results = [] {
        PlanResults r;
        r.recalculate(samplePlan());
        return r;
    }();
    return results;
}

struct ReportCase {
    const char *name;
    QStringList arguments;
    int pages;
};

void PrintTo(const ReportCase &c, std::ostream *os) { *os << c.name; }

class CliReports : public CliTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(CliReports, WriteWholePdfFilesWithTheReportsPages)
{
    const QString out = m_dir.filePath("report.pdf");
    // An older file of that name is replaced.
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a PDF");
    old.close();
    const CliRun run = runCli(QStringList{"report"} + GetParam().arguments + QStringList{"--pdf", out} + kPlan);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(pdfPages(out), GetParam().pages);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SamplePlan, CliReports,
    ::testing::Values(
        // 507 months of minimum payments on A4: 46 rows, eight pages of 52,
        // then 45 rows and the totals.
        ReportCase{"ScheduleOfAllDebts", {"schedule", PAYQUELL_SAMPLE_PLAN, "--method", "2"}, 10},
        // The dentist's 53 months: 46 rows and 7.
        ReportCase{"ScheduleOfOneDebt", {"schedule", PAYQUELL_SAMPLE_PLAN, "--method", "2", "--debt", "dentist"}, 2},
        // A page a month of "Highest rate first" (53 months); seven days
        // early, the first payments move into February and the last ones a
        // month earlier.
        ReportCase{"CalendarOnTheDueDay", {"calendar", PAYQUELL_SAMPLE_PLAN, "--method", "2", "--days-prior", "0"}, 53},
        ReportCase{"CalendarSevenDaysEarly", {"calendar", PAYQUELL_SAMPLE_PLAN, "--method", "2"}, 53},
        ReportCase{"CalendarOfBrellsMethod", {"calendar", PAYQUELL_SAMPLE_PLAN, "--method", "10", "--days-prior", "0"},
                   54}),
    [](const ::testing::TestParamInfo<ReportCase> &info) { return std::string(info.param.name); });
// clang-format on

class CliCalendar : public CliTest {};

// The lines of an .ics text without its DTSTAMP lines, the one part that
// changes from run to run.
std::string withoutStamps(const std::string &ics)
{
    std::string out;
    for (std::size_t pos = 0, end; (end = ics.find("\r\n", pos)) != std::string::npos; pos = end + 2)
        if (ics.compare(pos, 8, "DTSTAMP:") != 0)
            out += ics.substr(pos, end + 2 - pos);
    return out;
}

TEST_F(CliCalendar, IcsIsTheWindowsExportAndReadsBack)
{
    const QStringList args = QStringList{"calendar", PAYQUELL_SAMPLE_PLAN, "--method", "2", "--format", "ics"} + kPlan;
    const CliRun first = runCli(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    IcsComponent calendar;
    try {
        calendar = parseStrictIcs(first.out);
    } catch (const IcsError &e) {
        FAIL() << e.what();
    }
    const std::vector<CalendarPage> pages =
        paymentCalendarPages(sampleResults(), 3, 2026, PayoffMethod::HighestRateFirst, 7);
    std::size_t days = 0;
    for (const CalendarPage &page : pages)
        days += page.days.size();
    EXPECT_EQ(calendar.childrenNamed("VEVENT").size(), days);

    // What the window writes for the same file, and the same again on a
    // second run: the same events with the same UIDs.
    const std::string window = paymentCalendarIcsFile(sampleResults(), 3, 2026, PayoffMethod::HighestRateFirst, 7,
                                                      PAYQUELL_SAMPLE_PLAN, calendarStampNow());
    EXPECT_EQ(withoutStamps(first.out), withoutStamps(window));
    EXPECT_EQ(withoutStamps(runCli(args).out), withoutStamps(first.out));
}

TEST_F(CliCalendar, JsonAndCsvHoldThePrintedCalendarsPayments)
{
    const QStringList args =
        QStringList{"calendar", PAYQUELL_SAMPLE_PLAN, "--method", "2", "--days-prior", "3"} + kPlan;
    const QJsonObject json = parsedJson(runCli(args + QStringList{"--format", "json"})).object();
    EXPECT_EQ(json["method"].toInt(), 2);
    EXPECT_EQ(json["days_prior"].toInt(), 3);
    std::vector<std::string> expected;
    for (const CalendarPage &page : paymentCalendarPages(sampleResults(), 3, 2026, PayoffMethod::HighestRateFirst, 3))
        for (const CalendarDay &day : page.days)
            for (const ShownPaymentOn &payment : day.payments)
                expected.push_back(QString::asprintf("%04d-%02d-%02d,", page.year, page.month, day.day).toStdString() +
                                   payment.creditor.toStdString() + "," + std::to_string(payment.amount));
    std::vector<std::string> fromJson;
    for (const QJsonValue &day : json["days"].toArray()) {
        double total = 0;
        for (const QJsonValue &payment : day["payments"].toArray()) {
            fromJson.push_back(day["date"].toString().toStdString() + "," +
                               payment["creditor"].toString().toStdString() + "," +
                               std::to_string(payment["amount"].toDouble()));
            total += payment["amount"].toDouble();
        }
        EXPECT_EQ(day["total"].toDouble(), total);
    }
    EXPECT_EQ(fromJson, expected);

    const CliRun csv = runCli(args + QStringList{"--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.out.substr(0, csv.out.find("\r\n")), "date,creditor,amount");
    EXPECT_EQ(static_cast<std::size_t>(std::count(csv.out.begin(), csv.out.end(), '\n')), expected.size() + 1);
}

// A debt paid in two payments, due on the 1st from March, shown 29 days
// early: $100 on January 31 and $50 on March 3, a month after "January 31
// plus one month". Both are in every form of the calendar.
TEST_F(CliCalendar, EveryPaymentIsOnTheCalendarHoweverEarly)
{
    const QString file = m_dir.filePath("two.pqd");
    const CliRun added = runCli(
        {"add", file, "--name", "Visa", "--balance", "150", "--min-payment", "100", "--apr", "0", "--pay-day", "1"});
    ASSERT_EQ(added.exitCode, 0) << added.err;
    const QStringList args = {"calendar",      file, "--method",     "2",   "--days-prior", "29",
                              "--start-month", "3",  "--start-year", "2025"};

    const QJsonArray days = parsedJson(runCli(args + QStringList{"--format", "json"})).object()["days"].toArray();
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0]["date"].toString(), "2025-01-31");
    EXPECT_EQ(days[0]["total"].toDouble(), 100);
    EXPECT_EQ(days[1]["date"].toString(), "2025-03-03");
    EXPECT_EQ(days[1]["payments"][0]["amount"].toDouble(), 50);

    const CliRun csv = runCli(args + QStringList{"--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_NE(csv.out.find("2025-03-03,Visa,50"), std::string::npos) << csv.out;

    IcsComponent calendar;
    try {
        calendar = parseStrictIcs(runCli(args + QStringList{"--format", "ics"}).out);
    } catch (const IcsError &e) {
        FAIL() << e.what();
    }
    const std::vector<const IcsComponent *> events = calendar.childrenNamed("VEVENT");
    ASSERT_EQ(events.size(), std::size_t(2));
    EXPECT_EQ(events[1]->property("DTSTART").value, "20250303");
    EXPECT_EQ(events[1]->property("SUMMARY").value, "50-Visa ($50)");

    // January, an empty February and March.
    const QString pdf = m_dir.filePath("calendar.pdf");
    QStringList report = args;
    report.prepend("report");
    const CliRun printed = runCli(report + QStringList{"--pdf", pdf});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(pdfPages(pdf), 3);
}

TEST_F(CliCalendar, CurveIsTheEnginesBitForBit)
{
    const QJsonObject json = parsedJson(runCli(QStringList{"curve", PAYQUELL_SAMPLE_PLAN, "--method", "10", "--steps",
                                                           "20", "--format", "json"} +
                                               kPlan))
                                 .object();
    const ExtraPaymentCurve curve = computeExtraPaymentCurve(samplePlan(), PayoffMethod::LowestPaymentRatioFirst, 20);
    const QJsonArray points = json["points"].toArray();
    ASSERT_EQ(points.size(), static_cast<qsizetype>(curve.points.size()));
    ASSERT_EQ(points.size(), 21);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const ExtraPaymentPoint &want = curve.points[static_cast<std::size_t>(i)];
        EXPECT_EQ(points[i]["extra"].toDouble(), want.extra);
        EXPECT_EQ(points[i]["months"].toInt(), want.months);
        EXPECT_EQ(points[i]["total_paid"].toDouble(), want.totalPaid);
        EXPECT_EQ(points[i]["interest_paid"].toDouble(), want.interestPaid);
        EXPECT_EQ(points[i]["paid_off"].toBool(), want.paidOff);
    }
}

}  // namespace
