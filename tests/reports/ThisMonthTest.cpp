// "This Month": what to pay each creditor in the current month and the next
// two, for a plan of three debts worked out by hand, before the plan's start
// and after its end; its CSV file, its printed pages, and the page itself
// with its buttons answered through the seams.
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>

#include "app/SaveFileSeam.h"
#include "app/Seams.h"
#include "app/pages/ThisMonthPage.h"
#include "app/printing/ReportPreviewWindow.h"
#include "core/engine/MethodCatalogue.h"
#include "grid/CaptionedGrid.h"
#include "reports/calendar/CalendarExport.h"
#include "reports/layer/NumberText.h"
#include "reports/layer/ReportRendering.h"
#include "reports/thismonth/ThisMonthCsv.h"
#include "reports/thismonth/ThisMonthReport.h"
#include "reports/thismonth/ThisMonthSource.h"
#include "tests/reports/ReportTestUtil.h"
#include "tests/reports/TextRecordingDevice.h"

namespace {

// Start March 2027, no extra payment, "Highest rate first": Visa (24 %) is
// the target. The dentist's 150 at 0 % pays 100 and then 50 (paid off in
// month 2, its last 50 of the budget going to Visa), so every month pays
// 350. Interest is charged on what is left after the payment: Visa 1000 -
// 50 = 950 + 19 = 969, 969 - 100 + 17.38 = 886.38, 886.38 - 150 + 14.7276;
// the car 5000 - 200 + 24 = 4824, 4624 + 23.12, 4447.12 + 22.2356.
PlanResults threeDebts()
{
    Plan plan;
    plan.addDebt({"Dentist", 150, 100, 100, 0, 0, 1, 31});
    plan.addDebt({"Visa", 1000, 50, 50, 24, 24, 2, 15});
    plan.addDebt({"Car loan", 5000, 200, 200, 6, 6, 3, 3});
    PlanInputs inputs;
    inputs.startMonth = 3;
    inputs.startYear = 2027;
    return resultsOf(plan, inputs);
}

ThisMonthPlan planOn(const PlanResults &results, const QDate &today)
{
    return thisMonthPlan(thisMonthInput(results, PayoffMethod::HighestRateFirst, today), today, NumberText());
}

QStringList linesOf(const ThisMonthPlan &plan)
{
    QStringList lines;
    for (const ThisMonthLine &l : plan.lines) {
        QStringList cells{l.creditor, l.due, l.payment, l.balance};
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        lines << cells.join(" | ");
    }
    return lines;
}

const QStringList kMarchToMay = {
    "March, 2027 (this month)",
    "Car loan | Mar 3 | $200 | $4,824",
    "Visa | Mar 15 | $50 | $969",
    "Dentist | Mar 31 | $100 | $50",
    "Total |  | $350",
    "April, 2027",
    "Car loan | Apr 3 | $200 | $4,647.12",
    "Visa | Apr 15 | $100 | $886.38",
    "Dentist | Apr 30 | $50 | paid off",
    "Total |  | $350",
    "May, 2027",
    "Car loan | May 3 | $200 | $4,469.36",
    "Visa | May 15 | $150 | $751.11",
    "Total |  | $350",
};

}  // namespace

class ThisMonthTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void cleanup();

    void threeMonthsOfThreeDebts();
    void monthsBeforeTheStartAndAfterTheEnd();
    void csvHoldsOnePaymentARecord();
    void printedPagesShowEveryLine();
    void pageShowsTheLinesAndFollowsTheMethod();
    void pageButtonsPreviewAndExport();
    void planChangesReachTheCalendarAndThisMonth();
    void screenshots();
};

void ThisMonthTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationName("Payquell");
    QVERIFY(m_dir.isValid());
}

void ThisMonthTest::cleanup()
{
    Seams::setMessageResponder({});
    Seams::setDialogResponder({});
    Seams::setSaveFileResponder({});
}

// The due dates are the pay days of each month (31 lowered to April's 30),
// the rows go by due date, the dentist's last payment says so and it is gone
// from May, and each month has its total.
void ThisMonthTest::threeMonthsOfThreeDebts()
{
    const PlanResults results = threeDebts();
    const ThisMonthPlan plan = planOn(results, QDate(2027, 3, 20));
    QCOMPARE(linesOf(plan), kMarchToMay);
    QCOMPARE(plan.title, QStringLiteral("What to pay under \"Highest rate first\""));
    QCOMPARE(plan.subtitle, QStringLiteral("March, 2027 to May, 2027"));
    QVERIFY(plan.notice.isEmpty());
    QCOMPARE(plan.sections.size(), std::size_t(3));
    QCOMPARE(plan.sections[1].payments.back().dueDate, QDate(2027, 4, 30));
    QVERIFY(plan.sections[1].payments.back().lastPayment);
}

// Before the plan's first month nothing is planned, and the plan's months
// come in as they start; after its last payment nothing is left.
void ThisMonthTest::monthsBeforeTheStartAndAfterTheEnd()
{
    const PlanResults results = threeDebts();
    const QStringList beforeStart = linesOf(planOn(results, QDate(2027, 1, 31)));
    QCOMPARE(
        beforeStart.mid(0, 5),
        (QStringList{"January, 2027 (this month)", "The plan starts in Mar 2027; nothing is planned before it.",
                     "February, 2027", "The plan starts in Mar 2027; nothing is planned before it.", "March, 2027"}));
    QCOMPARE(beforeStart.mid(5), kMarchToMay.mid(1, 4));

    const int months = results.monthsToPayOff(PayoffMethod::HighestRateFirst);
    const QDate last = QDate(2027, 3, 1).addMonths(months - 1);
    const ThisMonthPlan after = planOn(results, last.addMonths(1));
    const QString nothing =
        QStringLiteral("Nothing left to pay after the last payment in %1.").arg(last.toString("MMM yyyy"));
    QCOMPARE(linesOf(after).mid(1, 1), QStringList{nothing});
    QCOMPARE(after.sections.back().state, ThisMonthSection::State::AfterEnd);
    // In its last month the plan pays only the car loan, its last payment.
    const ThisMonthPlan lastMonth = planOn(results, last);
    QCOMPARE(lastMonth.sections.front().payments.size(), std::size_t(1));
    QVERIFY(lastMonth.sections.front().payments.front().lastPayment);
}

void ThisMonthTest::csvHoldsOnePaymentARecord()
{
    const std::string csv = thisMonthCsv(planOn(threeDebts(), QDate(2027, 3, 20)));
    QCOMPARE(QString::fromStdString(csv), QStringLiteral("Month,Due date,Creditor,Payment,Balance after\r\n"
                                                         "2027-03,2027-03-03,Car loan,200.00,4824.00\r\n"
                                                         "2027-03,2027-03-15,Visa,50.00,969.00\r\n"
                                                         "2027-03,2027-03-31,Dentist,100.00,50.00\r\n"
                                                         "2027-04,2027-04-03,Car loan,200.00,4647.12\r\n"
                                                         "2027-04,2027-04-15,Visa,100.00,886.38\r\n"
                                                         "2027-04,2027-04-30,Dentist,50.00,0.00\r\n"
                                                         "2027-05,2027-05-03,Car loan,200.00,4469.36\r\n"
                                                         "2027-05,2027-05-15,Visa,150.00,751.11\r\n"));
}

// One page holding every line's texts, no two of them overlapping; a long
// list of debts runs on to more pages with every line once.
void ThisMonthTest::printedPagesShowEveryLine()
{
    const ThisMonthReport report(planOn(threeDebts(), QDate(2027, 3, 20)));
    QCOMPARE(report.pageCount(), 1);
    TextRecordingDevice device(QSizeF(210, 297));
    {
        QPainter painter(&device);
        report.paintPage(painter, 0);
    }
    QStringList painted;
    for (const RecordedText &t : device.texts())
        painted << t.text;
    for (const char *expected : {"What to pay under \"Highest rate first\"", "March, 2027 to May, 2027",
                                 "Balance after", "April, 2027", "Dentist", "Apr 30", "paid off", "$4,469.36"})
        QVERIFY2(painted.contains(expected), qPrintable(expected));
    QCOMPARE(painted.count("Total"), 3);
    const std::vector<RecordedText> &texts = device.texts();
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!texts[i].rectMm.adjusted(0.1, 0.1, -0.1, -0.1).intersects(texts[j].rectMm),
                     qPrintable(texts[i].text + " / " + texts[j].text));

    Plan many;
    fillRealisticPlan(many, 120);
    PlanInputs inputs;
    inputs.startMonth = 3;
    inputs.startYear = 2027;
    const PlanResults manyResults = resultsOf(many, inputs);
    const ThisMonthReport long_(planOn(manyResults, QDate(2027, 3, 1)));
    QVERIFY(long_.pageCount() > 1);
    std::size_t placed = 0;
    for (const BandPage &page : long_.pages())
        for (const PlacedBand &band : page)
            if (band.kind == ThisMonthReport::LineBand)
                placed += long_.plan().lines[std::size_t(band.index)].kind == ThisMonthLine::Kind::Heading ? 2 : 1;
    QCOMPARE(placed, long_.plan().lines.size());
    const QString pdf = m_dir.filePath("this-month.pdf");
    QVERIFY(writeReportPdf(long_, pdf));
    QCOMPARE(pdfPageCount(fileBytes(pdf)), long_.pageCount());
}

// The grid shows the lines; the page shows the method it is told to (the
// comparison chart's), and the user's own pick in its list.
void ThisMonthTest::pageShowsTheLinesAndFollowsTheMethod()
{
    const PlanResults results = threeDebts();
    ThisMonthPage page(results);
    page.setToday([] { return QDate(2027, 3, 20); });
    QStringList methods;
    for (int position = 1; position <= 12; ++position)
        methods << QString::fromStdString(methodName(*methodAtPosition(position)));
    page.setMethods(methods);
    page.resize(800, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const auto *grid = page.findChild<CaptionedGrid *>("thisMonthGrid");
    QStringList shown;
    for (int row = 1; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << grid->cellText(c, row);
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        shown << cells.join(" | ");
    }
    QCOMPARE(shown, kMarchToMay);
    QVERIFY(page.findChild<QPushButton *>("thisMonthCsvButton")->isEnabled());
    // Under "Highest balance first" (position 3) the car loan is the target
    // and takes the 50 the dentist leaves in April.
    page.showMethod(3);
    QCOMPARE(page.method(), std::optional(PayoffMethod::HighestBalanceFirst));
    QCOMPARE(page.shownPlan().title, QStringLiteral("What to pay under \"Highest balance first\""));
    QCOMPARE(grid->cellText(2, 7), QStringLiteral("$250"));
    QCOMPARE(grid->cellText(2, 8), QStringLiteral("$50"));
}

void ThisMonthTest::pageButtonsPreviewAndExport()
{
    const PlanResults results = threeDebts();
    ThisMonthPage page(results);
    page.setToday([] { return QDate(2027, 3, 20); });
    page.setMethods(QStringList{QString::fromStdString(methodName(*methodAtPosition(1)))});
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    int previewPages = 0;
    Seams::setDialogResponder([&](QDialog *d) {
        if (auto *preview = qobject_cast<ReportPreviewWindow *>(d))
            previewPages = preview->report().pageCount();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(page.findChild<QPushButton *>("thisMonthPreviewButton"), Qt::LeftButton);
    QCOMPARE(previewPages, 1);

    QString suggested;
    const QString path = m_dir.filePath("payments");
    Seams::setSaveFileResponder([&](const QString &, const QString &, const QString &proposed) {
        suggested = QFileInfo(proposed).fileName();
        return path;
    });
    QTest::mouseClick(page.findChild<QPushButton *>("thisMonthCsvButton"), Qt::LeftButton);
    QCOMPARE(suggested, QStringLiteral("This Month - Highest rate first - 2027-03.csv"));
    QCOMPARE(fileBytes(path + ".csv"), QByteArray::fromStdString(thisMonthCsv(page.shownPlan())));
}

// The calendar, its iCalendar file and "This Month" take the payments from
// the method's schedules, so a one-time payment and a changed extra payment
// show in their months: one debt of 2,000 at 0 % paying 100, due on the
// 10th, with 300 more in March 2027 and an extra of 50 from May 2027 on.
void ThisMonthTest::planChangesReachTheCalendarAndThisMonth()
{
    Plan plan;
    plan.addDebt({"Visa", 2000, 100, 100, 0, 0, 1, 10});
    PlanInputs inputs;
    inputs.startMonth = 1;
    inputs.startYear = 2027;
    inputs.changes.oneTimePayments.push_back(OneTimePayment{PlanMonth{2027, 3}, 300});
    inputs.changes.extraChanges.push_back(ExtraChange{PlanMonth{2027, 5}, 50});
    const PlanResults results = resultsOf(plan, inputs);
    const PayoffMethod method = PayoffMethod::HighestRateFirst;

    const std::vector<CalendarPage> pages = paymentCalendarPages(results, 1, 2027, method, 0);
    QStringList shown;
    for (const CalendarPage &page : pages)
        for (const CalendarDay &day : page.days)
            shown << QStringLiteral("%1 %2: %3").arg(page.month).arg(day.day).arg(day.lines.join(", "));
    QCOMPARE(shown.mid(0, 6), (QStringList{"1 10: 100-Visa", "2 10: 100-Visa", "3 10: 400-Visa", "4 10: 100-Visa",
                                           "5 10: 150-Visa", "6 10: 150-Visa"}));
    const std::string ics =
        paymentCalendarIcsFile(results, 1, 2027, method, 0, m_dir.filePath("plan.pqd"), std::chrono::sys_seconds{});
    QVERIFY(QString::fromStdString(ics).contains(QStringLiteral("400-Visa")));

    const ThisMonthPlan march = planOn(results, QDate(2027, 3, 1));
    QCOMPARE(linesOf(march).mid(0, 3),
             (QStringList{"March, 2027 (this month)", "Visa | Mar 10 | $400 | $1,400", "Total |  | $400"}));
    QCOMPARE(linesOf(march).value(7), QStringLiteral("Visa | May 10 | $150 | $1,150"));
}

// A picture of the page and its printed page as PDF, written only when
// PAYQUELL_SHOT_DIR names a folder.
void ThisMonthTest::screenshots()
{
    const QString dir = qEnvironmentVariable("PAYQUELL_SHOT_DIR");
    if (dir.isEmpty())
        QSKIP("PAYQUELL_SHOT_DIR not set");
    const PlanResults results = threeDebts();
    ThisMonthPage page(results);
    page.setToday([] { return QDate(2027, 3, 20); });
    page.setMethods(QStringList{QString::fromStdString(methodName(*methodAtPosition(1)))});
    page.resize(720, 420);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.grab().save(dir + "/this-month-page.png"));
    QVERIFY(writeReportPdf(ThisMonthReport(page.shownPlan()), dir + "/this-month.pdf"));
    ReportPreviewWindow preview(std::make_unique<ThisMonthReport>(page.shownPlan()));
    preview.resize(760, 900);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QApplication::processEvents();
    QVERIFY(preview.grab().save(dir + "/this-month-preview.png"));
}

PAYQUELL_QTEST(ThisMonthTest)
#include "ThisMonthTest.moc"
