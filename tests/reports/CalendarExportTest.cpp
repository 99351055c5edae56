// The payment calendar exported for the user's calendar program: the sample
// plan's .ics read back with the strict parser holds the printed calendar's
// days, texts and totals; the UIDs stay the same for the same plan file and
// differ for another; creditor names survive the escaping.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "core/engine/MethodCatalogue.h"
#include "core/storage/DataFile.h"
#include "reports/calendar/CalendarExport.h"
#include "reports/calendar/CalendarSource.h"
#include "reports/layer/NumberText.h"
#include "tests/export/StrictIcsParser.h"
#include "tests/reports/ReportTestUtil.h"

namespace {

using namespace std::chrono;

// Noon UTC on a fixed day, so no result depends on the clock; each event's DTSTAMP must read back
// as 20260301T120000Z.
constexpr sys_seconds kStamp = sys_days{2026y / March / 1} + hours{12};

// The sample plan's results from March 2026 with 50 a month extra.
PlanResults samplePlan()
{
    Plan plan;
    UserInfoRecord info;
    // Ends the run with qFatal because QVERIFY returns without a value and so cannot be used in a
    // function that returns results.
    if (!loadDataFile(PAYQUELL_SAMPLE_PLAN, plan, info).ok)
        qFatal("cannot read the sample plan");
    // The start month, 3 and 2026, must match the one the tests pass again to the export, to
    // calendarInput and to firstDueDate.
    return resultsOf(plan, PlanInputs{3, 2026, 50, false, 1});
}

// Turns a parse error into a fatal message that carries the parser's reason. Nothing is returned
// after the catch, as qFatal does not come back.
IcsComponent parsed(const std::string &ics)
{
    try {
        return parseStrictIcs(ics);
    } catch (const IcsError &e) {
        qFatal("not a valid calendar: %s", e.what());
    }
}

// Keeps the order of the events, so comparing two of these lists also compares which event has
// which UID.
QStringList uids(const IcsComponent &calendar)
{
    QStringList list;
    for (const IcsComponent *event : calendar.childrenNamed("VEVENT"))
        list << QString::fromStdString(event->property("UID").value);
    return list;
}

}  // namespace

// Qt Test runs the private slots as tests; one whose name ends in _data fills the rows for its
// namesake, which then runs once per row.
class CalendarExportTest : public QObject {
    Q_OBJECT
private slots:
    void eventsAreThePrintedDays_data();
    void eventsAreThePrintedDays();
    void uidsFollowThePlanFile();
    void creditorNamesSurvive_data();
    void creditorNamesSurvive();
    void nothingToExportIsRefused();
};

void CalendarExportTest::eventsAreThePrintedDays_data()
{
    // clang-format off
    QTest::addColumn<int>("method");
    // Large values push payments into earlier months or years: 400 days before a due date of 15
    // March 2026 is 8 February 2025.
    QTest::addColumn<int>("daysPrior");
    QTest::newRow("highest rate first, a week early") << 2 << 7;
    QTest::newRow("highest rate first, on the due day") << 2 << 0;
    QTest::newRow("Brell's method, 40 days early") << 10 << 40;
    QTest::newRow("highest rate first, 29 days early") << 2 << 29;
    QTest::newRow("lowest balance first, 100 days early") << 0 << 100;
    QTest::newRow("highest rate first, 400 days early") << 2 << 400;
    QTest::newRow("minimum payments only: 507 months") << 12 << 7;
    // clang-format on
}

void CalendarExportTest::eventsAreThePrintedDays()
{
    QFETCH(int, method);
    QFETCH(int, daysPrior);
    const PlanResults results = samplePlan();
    // Dereferenced unchecked, so a new row may only use an index that methodFromIndex knows.
    const PayoffMethod m = *methodFromIndex(method);
    const IcsComponent calendar =
        parsed(paymentCalendarIcsFile(results, 3, 2026, m, daysPrior, PAYQUELL_SAMPLE_PLAN, kStamp));
    const std::vector<const IcsComponent *> events = calendar.childrenNamed("VEVENT");

    // The pages the calendar report prints, with the US English texts.
    const std::vector<CalendarPage> pages = planCalendar(calendarInput(results, 3, 2026, daysPrior, m), NumberText());
    // One text per day: date, summary and description, parted by bars. The lines "100-Visa" and
    // "50-Car" with the total "($150)" give the summary "100-Visa, 50-Car ($150)"; the description
    // has the method's name, each line and the total on lines of their own.
    QStringList printed;
    for (const CalendarPage &page : pages)
        for (const CalendarDay &day : page.days)
            printed << QString::asprintf("%04d%02d%02d|", page.year, page.month, day.day) + day.lines.join(", ") +
                           QLatin1Char(' ') + day.totalText + QLatin1Char('|') + QString::fromStdString(methodName(m)) +
                           QLatin1Char('\n') + day.lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + day.totalText;
    QStringList exported;
    for (const IcsComponent *event : events) {
        QCOMPARE(event->property("DTSTAMP").value, std::string("20260301T120000Z"));
        QCOMPARE(event->childrenNamed("VALARM").size(), std::size_t(1));
        // Unescaped first, because the printed texts hold bare commas and real line breaks.
        exported << QString::fromStdString(event->property("DTSTART").value + "|" +
                                           unescapeIcsText(event->property("SUMMARY").value) + "|" +
                                           unescapeIcsText(event->property("DESCRIPTION").value));
    }
    QCOMPARE(exported.size(), printed.size());
    // The lists are compared unsorted, so the events must also come in the order of the printed
    // days.
    QCOMPARE(exported, printed);
    // Every payment of every schedule, once, on its day: the k-th payment
    // of a debt on its k-th due date less the days prior.
    const auto entry = [](const QDate &date, const QString &name, double amount) {
        // 17 significant digits tell any two doubles apart, so an amount that was rounded on the
        // way to the page fails the comparison.
        return date.toString(Qt::ISODate) + QLatin1Char(' ') + name + QLatin1Char('=') +
               QString::number(amount, 'g', 17);
    };
    QStringList onThePages;
    for (const CalendarPage &page : pages)
        for (const CalendarDay &day : page.days)
            for (const ShownPaymentOn &payment : day.payments)
                onThePages << entry(QDate(page.year, page.month, day.day), payment.creditor, payment.amount);
    QStringList scheduled;
    const Plan &plan = results.plan();
    for (int i = 0; i < plan.debtCount(); ++i) {
        const Debt &debt = *plan.debtAt(i);
        const QDate firstDue = firstDueDate(debt.payDay, 3, 2026);
        // Schedules are matched to debts by position: schedule i belongs to the plan's debt i.
        const PaymentSchedule &schedule = results.schedules(m)[std::size_t(i)];
        for (std::size_t k = 0; k < schedule.size(); ++k)
            scheduled << entry(paymentShownOn(firstDue, static_cast<int>(k), daysPrior),
                               QString::fromStdString(debt.name), schedule[k].payment);
    }
    // One list was gathered day by day, the other debt by debt, so both are sorted. Duplicates
    // stay, which means a payment shown twice fails just as a lost one does.
    onThePages.sort();
    scheduled.sort();
    QCOMPARE(onThePages, scheduled);
}

void CalendarExportTest::uidsFollowThePlanFile()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("plan.pqd");
    QVERIFY(QFile::copy(PAYQUELL_SAMPLE_PLAN, copy));
    QVERIFY(QFile::link(copy, dir.filePath("link.pqd")));
    const PlanResults results = samplePlan();
    // Plan results, start month and days prior are the same in each call; only path, method and
    // stamp can change the UIDs.
    const auto exported = [&](const QString &path, PayoffMethod method, sys_seconds stamp) {
        return uids(parsed(paymentCalendarIcsFile(results, 3, 2026, method, 7, path, stamp)));
    };
    const QStringList first = exported(copy, PayoffMethod::HighestRateFirst, kStamp);
    // The set drops repeats, so equal sizes mean that no two events of one export share a UID.
    QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), first.size());
    // Exported again later, or through another name of the same file.
    QCOMPARE(exported(copy, PayoffMethod::HighestRateFirst, kStamp + days{30}), first);
    QCOMPARE(exported(dir.filePath("link.pqd"), PayoffMethod::HighestRateFirst, kStamp), first);
    QCOMPARE(exported(dir.path() + "/./plan.pqd", PayoffMethod::HighestRateFirst, kStamp), first);
    // Another file or another method: none of the same UIDs.
    for (const QStringList &other : {exported(PAYQUELL_SAMPLE_PLAN, PayoffMethod::HighestRateFirst, kStamp),
                                     exported(copy, PayoffMethod::LowestBalanceFirst, kStamp)}) {
        const QSet<QString> mine(first.begin(), first.end());
        for (const QString &uid : other)
            QVERIFY2(!mine.contains(uid), qPrintable(uid));
    }
}

void CalendarExportTest::creditorNamesSurvive_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    // iCalendar text needs a backslash before commas and semicolons, which otherwise separate
    // values.
    QTest::newRow("comma and semicolon") << "Visa, Gold; joint";
    QTest::newRow("backslash") << "C:\\loans\\car";
    QTest::newRow("beyond ASCII") << QString::fromUtf8("Crédit Agricole €");
    // 92 bytes in UTF-8, beyond the 75 at which iCalendar lines are folded, so the name must be
    // joined again when read.
    QTest::newRow("long enough to fold") << QString(90, QLatin1Char('x')) + QString::fromUtf8("é");
    // clang-format on
}

void CalendarExportTest::creditorNamesSurvive()
{
    QFETCH(QString, name);
    Plan plan;
    // Due on the 15th and shown 0 days early in a plan from January 2027, the first payment falls
    // on 20270115.
    plan.addDebt({name.toStdString(), 1000, 100, 90, 12, 6, 1, 15});
    const IcsComponent calendar =
        parsed(paymentCalendarIcsFile(resultsOf(plan, PlanInputs{1, 2027, 0, false, 1}), 1, 2027,
                                      PayoffMethod::HighestRateFirst, 0, "plan.pqd", kStamp));
    // Refers to the component itself, not to the temporary list of pointers, so it stays valid
    // after this statement.
    const IcsComponent &first = *calendar.childrenNamed("VEVENT").front();
    QCOMPARE(first.property("DTSTART").value, std::string("20270115"));
    QCOMPARE(QString::fromStdString(unescapeIcsText(first.property("SUMMARY").value)), "100-" + name + " ($100)");
}

void CalendarExportTest::nothingToExportIsRefused()
{
    // Without a debt there is no payment to export.
    Plan plan;
    const PlanInputs inputs{1, 2027, 0, false, 1};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             paymentCalendarIcsFile(resultsOf(plan, inputs), 1, 2027, PayoffMethod::HighestRateFirst, 0,
                                                    "plan.pqd", kStamp));
    // With a debt added, the plan is no longer empty, so the refusal below can only come from the
    // negative days prior.
    plan.addDebt({"Visa", 1000, 100, 90, 12, 6, 1, 15});
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             paymentCalendarIcsFile(resultsOf(plan, inputs), 1, 2027, PayoffMethod::HighestRateFirst,
                                                    -1, "plan.pqd", kStamp));
}

// The setup selects US English, which expected texts such as "($100)" rely on.
PAYQUELL_QTEST_WITH_SETUP(CalendarExportTest, testsupport::useProgramSettingsInUsEnglish)
#include "CalendarExportTest.moc"
