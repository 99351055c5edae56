// The payment calendar: the days payments are shown on, the pages, the texts
// of a day with payments, the grid's rows, and the painted page and PDF.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "reports/calendar/CalendarPlan.h"
#include "reports/calendar/CalendarReport.h"
#include "reports/calendar/CalendarSource.h"
#include "reports/layer/NumberText.h"
#include "reports/layer/ReportRendering.h"
#include "reports/pdf/ReportPdf.h"
#include "tests/fixtures/PlanFixtures.h"
#include "tests/reports/ReportTestUtil.h"

namespace {

// One debt with the given number of payments of 120 each, one a month from the given month on. The
// parentheses in the vector's constructor matter: they ask for that many copies of 120, and 0
// payments gives an empty vector.
CalendarInput oneDebt(int payDay, int month, int year, int daysPrior, int payments)
{
    CalendarInput input;
    input.planMonth = month;
    input.planYear = year;
    input.daysPrior = daysPrior;
    input.debts.push_back(CalendarDebt{QStringLiteral("Visa"), payDay, std::vector<double>(payments, 120)});
    return input;
}

// Flattens the pages to full dates in page order, so a comparison also checks the order. A page
// without payments adds nothing here and shows up only in titles().
QList<QDate> shownDates(const std::vector<CalendarPage> &pages)
{
    QList<QDate> dates;
    for (const CalendarPage &page : pages)
        for (const CalendarDay &day : page.days)
            dates << QDate(page.year, page.month, day.day);
    return dates;
}

QStringList titles(const std::vector<CalendarPage> &pages)
{
    QStringList list;
    for (const CalendarPage &page : pages)
        list << page.title;
    return list;
}

// At 254 dpi a millimetre is ten pixels: the grid starts at (100, 250),
// cells are 270 x 430.
constexpr double kDpi = 254;
// Rows and columns count from 0: row 1, column 4 starts at (100 + 4 * 270, 250 + 430) = (1180,
// 680).
QPoint cellOrigin(int row, int column) { return QPoint(100 + 270 * column, 250 + 430 * row); }

}  // namespace

// Qt Test runs the private slots in the order they are declared, and runs a slot once for each row
// of the slot that has its name plus _data.
class CalendarTest : public QObject {
    Q_OBJECT
private slots:
    void paymentDaysAndPages_data();
    void paymentDaysAndPages();
    void twoPaymentsOnOneDay();
    void daysPriorMustNotBeNegative();
    void monthRows_data();
    void monthRows();
    void readsTheChosenMethodsPayments();
    void runThatNeverEndsSaysSoOnEveryPage();
    void writesARealPdf();
};

// Dates follow from two steps: the due day is placed in its month, then daysPrior days are taken
// off. The titles are checked apart from the dates because a month between two payments gets its
// page even when no payment shows in it.
void CalendarTest::paymentDaysAndPages_data()
{
    // clang-format off
    QTest::addColumn<int>("payDay");
    // Only the month and year of this date are used; the day of the first payment comes from
    // payDay.
    QTest::addColumn<QDate>("planStart");
    QTest::addColumn<int>("daysPrior");
    QTest::addColumn<int>("payments");
    QTest::addColumn<QList<QDate>>("shown");
    QTest::addColumn<QStringList>("pages");

    // The months are counted from the first due date, not from the one before: going on from
    // February 29 would give March 29, not 31.
    QTest::newRow("day 31 from January 2004: the last day of each month")
        << 31 << QDate(2004, 1, 1) << 0 << 3 << QList<QDate>{{2004, 1, 31}, {2004, 2, 29}, {2004, 3, 31}}
        << QStringList{"January, 2004", "February, 2004", "March, 2004"};
    // April has no 31st, so the first due date becomes April 30, and the later ones keep day 30
    // although May has 31 days.
    QTest::newRow("day 31 from April: the lowered first day stays lowered")
        << 31 << QDate(2023, 4, 1) << 0 << 3 << QList<QDate>{{2023, 4, 30}, {2023, 5, 30}, {2023, 6, 30}}
        << QStringList{"April, 2023", "May, 2023", "June, 2023"};
    // The due dates are March 5, April 5 and May 5. Seven days back from March 5 crosses the end
    // of a 28-day February to the 26th; with the leap day of the next row it is the 27th.
    QTest::newRow("7 days before March 5: a February page first")
        << 5 << QDate(2023, 3, 1) << 7 << 3 << QList<QDate>{{2023, 2, 26}, {2023, 3, 29}, {2023, 4, 28}}
        << QStringList{"February, 2023", "March, 2023", "April, 2023"};
    QTest::newRow("7 days before March 5 in a leap year")
        << 5 << QDate(2024, 3, 1) << 7 << 2 << QList<QDate>{{2024, 2, 27}, {2024, 3, 29}}
        << QStringList{"February, 2024", "March, 2024"};
    QTest::newRow("December start wraps into the next year")
        << 10 << QDate(2026, 12, 1) << 0 << 2 << QList<QDate>{{2026, 12, 10}, {2027, 1, 10}}
        << QStringList{"December, 2026", "January, 2027"};
    // Every payment is on a page, however far before its due day it shows:
    // the calendar ends with the month of the latest payment.
    QTest::newRow("29 days before March 1: the second payment on March 3")
        << 1 << QDate(2025, 3, 1) << 29 << 2 << QList<QDate>{{2025, 1, 31}, {2025, 3, 3}}
        << QStringList{"January, 2025", "February, 2025", "March, 2025"};
    // March 10 less 100 days is November 30, and June 10 less 100 is March 2. The payments due in
    // between show on December 31 and January 30, so February has a page but no payment.
    QTest::newRow("100 days prior")
        << 10 << QDate(2025, 3, 1) << 100 << 4
        << QList<QDate>{{2024, 11, 30}, {2024, 12, 31}, {2025, 1, 30}, {2025, 3, 2}}
        << QStringList{"November, 2024", "December, 2024", "January, 2025", "February, 2025", "March, 2025"};
    // The due dates April 5 and May 5, 2025 go back 400 days to March 1 and March 31, 2024, so one
    // debt can have two days on one page. February and April stay empty.
    QTest::newRow("400 days prior: two payments in March, none in February")
        << 5 << QDate(2025, 3, 1) << 400 << 4
        << QList<QDate>{{2024, 1, 30}, {2024, 3, 1}, {2024, 3, 31}, {2024, 5, 1}}
        << QStringList{"January, 2024", "February, 2024", "March, 2024", "April, 2024", "May, 2024"};
    QTest::newRow("no payments, no pages") << 5 << QDate(2025, 3, 1) << 7 << 0 << QList<QDate>{} << QStringList{};
    // clang-format on
}

void CalendarTest::paymentDaysAndPages()
{
    QFETCH(int, payDay);
    QFETCH(QDate, planStart);
    QFETCH(int, daysPrior);
    QFETCH(int, payments);
    QFETCH(QList<QDate>, shown);
    QFETCH(QStringList, pages);
    const std::vector<CalendarPage> plan =
        planCalendar(oneDebt(payDay, planStart.month(), planStart.year(), daysPrior, payments), NumberText());
    QCOMPARE(shownDates(plan), shown);
    QCOMPARE(titles(plan), pages);
    QCOMPARE(CalendarReport(plan).pageCount(), pages.size());
}

// Payments of different debts that fall on the same day share one CalendarDay, with a line for
// each and a common total.
void CalendarTest::twoPaymentsOnOneDay()
{
    CalendarInput input = oneDebt(12, 6, 2025, 0, 2);
    // Two payments are kept for this debt so that the plan has a July page, where it is the only
    // debt still paying.
    input.debts[0].payments = {250, 250};
    input.debts.push_back(CalendarDebt{QStringLiteral("Store card"), 12, {99.5}});
    input.debts.push_back(CalendarDebt{QStringLiteral("Dentist"), 20, {60}});
    const std::vector<CalendarPage> plan = planCalendar(input, NumberText());

    const CalendarDay *twelfth = plan[0].paymentsOn(12);
    QVERIFY(twelfth);
    // The lines stand in the order of input.debts, the amount before the name. The amounts have no
    // padding zeros: 250 and 99.5, together 349.5.
    QCOMPARE(twelfth->lines, QStringList({"250-Visa", "99.5-Store card"}));
    QCOMPARE(twelfth->total, 349.5);
    QCOMPARE(twelfth->totalText, QStringLiteral("($349.5)"));
    QCOMPARE(plan[0].paymentsOn(20)->lines, QStringList({"60-Dentist"}));
    // A day without payments gives a null pointer, so the pointer has to be checked before it is
    // used.
    QVERIFY(!plan[0].paymentsOn(13));
    QCOMPARE(plan[1].paymentsOn(12)->lines, QStringList({"250-Visa"}));

    // June 2025 starts on a Sunday: the 12th is row 1, column 4, the 13th
    // beside it. A day with payments has a black corner box and its lines
    // 4 mm apart from 5 mm down, under the box; a day without has a silver box.
    const QImage page = renderReportPage(CalendarReport(plan), 0, kDpi);
    // With June 1 in column 0, the 12th is cell 11 counted from 0: 11 / 7 = 1 is the row and 11 %
    // 7 = 4 the column.
    const QPoint paid = cellOrigin(1, 4);
    const QPoint unpaid = cellOrigin(1, 5);
    QCOMPARE(qGray(page.pixel(paid + QPoint(270 - 8, 40))), 0);
    QCOMPARE(QColor(page.pixel(unpaid + QPoint(270 - 8, 40))), QColor(192, 192, 192));
    // The three strips are 40 pixels apart, the 4 mm between lines, so the third lies where
    // another payment's line would be.
    QVERIFY(hasInk(page, QRect(paid + QPoint(10, 45), QSize(150, 30))));    // "250-Visa"
    QVERIFY(hasInk(page, QRect(paid + QPoint(10, 85), QSize(150, 30))));    // "99.5-Store card"
    QVERIFY(!hasInk(page, QRect(paid + QPoint(10, 125), QSize(150, 30))));  // no third line
    QVERIFY(hasInk(page, QRect(paid + QPoint(10, 5), QSize(120, 30))));     // "($349.5)"
    QVERIFY(!hasInk(page, QRect(unpaid + QPoint(10, 5), QSize(120, 120))));
}

// Both ends of the range, 0 and kMaxDaysPrior, are valid. Outside it planCalendar throws, while
// writePaymentCalendarPdf returns false and puts the message in error.
void CalendarTest::daysPriorMustNotBeNegative()
{
    QVERIFY(!isValidDaysPrior(-1));
    QVERIFY(isValidDaysPrior(0));
    QVERIFY(isValidDaysPrior(kMaxDaysPrior));
    QVERIFY(!isValidDaysPrior(kMaxDaysPrior + 1));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, planCalendar(oneDebt(5, 3, 2023, -1, 3), NumberText()));

    Plan plan;
    plan.addDebt({"Visa", 4200, 120, 95, 18.9, 9.5, 1, 15});
    const PlanResults results = resultsOf(plan, PlanInputs{3, 2023, 0, false, 1});
    QTemporaryDir dir;
    QString error;
    QVERIFY(!writePaymentCalendarPdf(results, 3, 2023, PayoffMethod::HighestRateFirst, -1, dir.filePath("refused.pdf"),
                                     &error));
    QCOMPARE(error, QString::fromLatin1(kDaysPriorRangeMessage));
    // A refused call must not leave a file behind, not even an empty one.
    QVERIFY(!QFile::exists(dir.filePath("refused.pdf")));
    QVERIFY(writePaymentCalendarPdf(results, 3, 2023, PayoffMethod::HighestRateFirst, 0, dir.filePath("calendar.pdf"),
                                    &error));
    // With 0 days prior each payment shows in the month it is due, so the single debt gives one
    // page for each month until it is paid off.
    QCOMPARE(pdfPageCount(fileBytes(dir.filePath("calendar.pdf"))),
             results.monthsToPayOff(PayoffMethod::HighestRateFirst));
}

// Columns count from Sunday as 0. The rows needed are firstColumn + days, divided by 7 and rounded
// up: March 2025 has 6 + 31 = 37 cells, which takes 6 rows.
void CalendarTest::monthRows_data()
{
    // clang-format off
    QTest::addColumn<QDate>("month");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("rows");
    QTest::newRow("31 days starting on a Saturday use 6 rows") << QDate(2025, 3, 1) << 6 << 6;
    QTest::newRow("a 28-day February starting on a Sunday uses 4 rows") << QDate(2015, 2, 1) << 0 << 4;
    // 5 + 30 = 35 cells fill five rows exactly, so a sixth must not be started.
    QTest::newRow("30 days starting on a Saturday use 5 rows") << QDate(2023, 9, 1) << 5 << 5;
    QTest::newRow("29-day February starting on a Thursday") << QDate(2024, 2, 1) << 4 << 5;
    // clang-format on
}

void CalendarTest::monthRows()
{
    QFETCH(QDate, month);
    QFETCH(int, firstColumn);
    QFETCH(int, rows);
    const MonthGrid grid = monthGrid(month.month(), month.year());
    QCOMPARE(grid.firstColumn, firstColumn);
    QCOMPARE(grid.rows, rows);

    // Only the rows used are drawn: the left edge of the first column (black
    // or, before the 1st, silver) runs down each of them and stops under
    // the last.
    const std::vector<CalendarPage> plan = planCalendar(oneDebt(1, month.month(), month.year(), 0, 1), NumberText());
    const QImage page = renderReportPage(CalendarReport(plan), 0, kDpi);
    // Goes through all six rows a month can need, so that the rows past the last one are checked
    // to be blank.
    for (int r = 0; r < 6; ++r)
        QCOMPARE(hasInk(page, QRect(cellOrigin(r, 0) + QPoint(0, 200), QSize(1, 30)), 250), r < rows);
    // The last row's cells after the last day keep their right edge only.
    const int lastColumn = (grid.firstColumn + grid.days - 1) % 7;
    if (lastColumn < 6) {
        const QPoint after = cellOrigin(rows - 1, lastColumn + 1);
        QVERIFY(hasInk(page, QRect(after + QPoint(270, 200), QSize(2, 30)), 250));
        QVERIFY(!hasInk(page, QRect(after + QPoint(240, 4), QSize(20, 40)), 250));  // no corner box
    }
}

void CalendarTest::readsTheChosenMethodsPayments()
{
    Plan debts;
    debts.addDebt({"Visa", 4200, 120, 95, 18.9, 9.5, 1, 15});
    debts.addDebt({"Car loan", 11800, 310, 280, 6.4, 5.9, 2, 3});
    const PlanResults results = resultsOf(debts, PlanInputs{11, 2024, 100, false, 1});

    const CalendarInput input = calendarInput(results, 11, 2024, 7, PayoffMethod::HighestRateFirst);
    // A failed QCOMPARE returns from the test, so the loop below never indexes past the end of
    // input.debts.
    QCOMPARE(static_cast<int>(input.debts.size()), 2);
    const MethodSchedules &schedules = results.schedules(PayoffMethod::HighestRateFirst);
    for (std::size_t i = 0; i < 2; ++i) {
        const Debt &debt = *results.plan().debtAt(static_cast<int>(i));
        QCOMPARE(input.debts[i].name, QString::fromStdString(debt.name));
        QCOMPARE(input.debts[i].payDay, debt.payDay);
        // The number of payments and the last one are compared together, so a schedule that is cut
        // short or taken from the other debt is noticed.
        QCOMPARE(input.debts[i].payments.size(), schedules[i].size());
        QCOMPARE(input.debts[i].payments.back(), schedules[i].back().payment);
    }
    // The car loan's first payment, due November 3, shows on October 27.
    const std::vector<CalendarPage> plan = planCalendar(input, NumberText());
    QCOMPARE(plan.front().title, QStringLiteral("October, 2024"));
    QCOMPARE(plan.front().days.front().day, 27);
}

// A run stopped at the month limit is no plan that ends: its pages say why
// the payments stop, and the title stays where it is.
void CalendarTest::runThatNeverEndsSaysSoOnEveryPage()
{
    Plan plan;
    fillNeverEndingPlan(plan);
    const CalendarInput input =
        calendarInput(resultsOf(plan, PlanInputs{1, 2027, 0, false, 1}), 1, 2027, 7, PayoffMethod::HighestRateFirst);
    QVERIFY(!input.paidOff);
    const std::vector<CalendarPage> pages = planCalendar(input, NumberText());
    // More than a year of pages also makes sure that the first and last page compared below are
    // different ones.
    QVERIFY(pages.size() > 12);
    for (const CalendarPage &page : {pages.front(), pages.back()})
        QCOMPARE(page.notice, QString::fromLatin1(kUnfinishedCalendarNotice));
    // A report of the first page alone is enough to look at the drawing, which saves building one
    // of the whole run.
    const CalendarReport report(std::vector<CalendarPage>{pages.front()});
    const QImage drawn = renderReportPage(report, 0, kDpi);
    QVERIFY(hasInk(drawn, QRect(500, 152, 1100, 24)));       // the notice's line, under the title
    // The notice has to end above y = 185, since the weekday bar starts near 192.
    QVERIFY(!hasInk(drawn, QRect(500, 185, 1100, 4), 250));  // clear of the weekday bar

    // The counterpart: a plan that pays off, with the same start and days prior, must carry no
    // notice.
    Plan ending;
    ending.addDebt({"Visa", 4200, 120, 95, 18.9, 9.5, 1, 15});
    const CalendarInput paid =
        calendarInput(resultsOf(ending, PlanInputs{1, 2027, 0, false, 1}), 1, 2027, 7, PayoffMethod::HighestRateFirst);
    QVERIFY(paid.paidOff);
    QVERIFY(planCalendar(paid, NumberText()).front().notice.isEmpty());
}

void CalendarTest::writesARealPdf()
{
    const CalendarReport report(planCalendar(oneDebt(31, 1, 2004, 0, 3), NumberText()));
    QTemporaryDir dir;
    const QString path = dir.filePath("calendar.pdf");
    QString error;
    QVERIFY2(writeReportPdf(report, path, &error), qPrintable(error));
    QCOMPARE(pdfPageCount(fileBytes(path)), 3);

    // Title, weekday bar and page number on each page.
    const QImage page = renderReportPage(report, 2, kDpi);
    QVERIFY(hasInk(page, QRect(900, 103, 300, 50)));  // "March, 2004"
    QVERIFY(hasBlackRule(page, 192, 199, 101, 369));  // the weekday bar above "Sunday"
    QVERIFY(hasInk(page, QRect(101, 2836, 30, 30)));  // "3"
}

// The texts compared above, such as "June, 2023" and "99.5", are in US English and depend on this
// setup. The .moc file is included below because the Q_OBJECT class is defined in a .cpp file.
PAYQUELL_QTEST_WITH_SETUP(CalendarTest, testsupport::useProgramSettingsInUsEnglish)
#include "CalendarTest.moc"
