// The amortization schedule: its rows, end markers, totals and title from
// plain schedules and from a plan's results, its pages, and its PDF.
#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "reports/layer/NumberText.h"
#include "reports/layer/ReportRendering.h"
#include "reports/schedule/AmortizationCsv.h"
#include "reports/schedule/AmortizationReport.h"
#include "reports/schedule/AmortizationRows.h"
#include "reports/schedule/AmortizationSource.h"
#include "tests/reports/ReportTestUtil.h"
#include "tests/reports/TextRecordingDevice.h"

namespace {

// The two month counts set how long the left side (yourPlan) and the right side (chosenPlan) run,
// and 0 gives a side without months. The creditor's name is left unset.
AmortizationInput oneDebt(int yourMonths, int chosenMonths, int startMonth = 1, int startYear = 2027)
{
    AmortizationInput input;
    input.startMonth = startMonth;
    input.startYear = startYear;
    input.methodName = QStringLiteral("Highest rate first");
    input.debts.push_back(DebtMonths{scheduleOf(5000, yourMonths, 0.015), scheduleOf(5000, chosenMonths, 0.01)});
    return input;
}

bool allFilled(const AmortizationCells &c)
{
    return !c.balance.isEmpty() && !c.payment.isEmpty() && !c.interest.isEmpty() && !c.remaining.isEmpty();
}

// Not the opposite of allFilled(): the row with the "***" marker has one cell filled and three
// empty, and satisfies neither.
bool allEmpty(const AmortizationCells &c)
{
    return c.balance.isEmpty() && c.payment.isEmpty() && c.interest.isEmpty() && c.remaining.isEmpty();
}

// What a side of row `row` must show when its schedule lasts `months`:
// figures while it runs, "***" in the month after, nothing from then on.
void checkSide(const AmortizationCells &cells, int row, int months, const char *side)
{
    const QByteArray where = QByteArray(side) + " side, row " + QByteArray::number(row + 1);
    // Rows count from 0. A side of 24 months has figures in rows 0 to 23, "***" in row 24 and
    // nothing from row 25 on. When the schedule ends with the side's last month, the marker has no
    // row and does not appear.
    if (row < months) {
        QVERIFY2(allFilled(cells), where);
    } else if (row == months) {
        QCOMPARE(cells.balance, QStringLiteral("***"));
        QVERIFY2(cells.payment.isEmpty() && cells.interest.isEmpty() && cells.remaining.isEmpty(), where);
    } else {
        QVERIFY2(allEmpty(cells), where);
    }
}

}  // namespace

// Most tests build their input by hand, so the expected figures follow from numbers in the test
// itself. oneCreditorOrAll and sideThatWasNeverPaidOffHasNoTotals go through a plan's results
// instead, and so cover the step from the engine to the input as well.
class AmortizationTest : public QObject {
    Q_OBJECT
private slots:
    void rowsEndWhenBothSidesArePaidOff_data();
    void rowsEndWhenBothSidesArePaidOff();
    void monthsWrapIntoTheNextYear();
    void totalsSumOnlyThePrintedRows();
    void totalTexts_data();
    void totalTexts();
    void oneCreditorOrAll_data();
    void oneCreditorOrAll();
    void bandsAreStackedOnPages_data();
    void bandsAreStackedOnPages();
    void writesARealPdf();
    void textsNeverRunTogether_data();
    void textsNeverRunTogether();
    void csvHoldsWhatTheReportShows_data();
    void csvHoldsWhatTheReportShows();
    void sideThatWasNeverPaidOffHasNoTotals();
};

void AmortizationTest::rowsEndWhenBothSidesArePaidOff_data()
{
    // clang-format off
    QTest::addColumn<int>("yourMonths");
    QTest::addColumn<int>("chosenMonths");
    QTest::addColumn<int>("rows");
    // The longer side sets the number of rows. Here the left side fills all 60 and gets no marker,
    // while the right side shows "***" in the 25th row and is empty for the other 35.
    QTest::newRow("chosen plan 24 months, minimum payments 60") << 60 << 24 << 60;
    QTest::newRow("both end in the same month") << 12 << 12 << 12;
    QTest::newRow("chosen plan longer than minimum payments") << 10 << 15 << 15;
    // The longer side has 0 months, yet one row is built; it is the row after the last month for
    // both sides, so both show "***".
    QTest::newRow("nothing owed: one row of end markers") << 0 << 0 << 1;
    // clang-format on
}

void AmortizationTest::rowsEndWhenBothSidesArePaidOff()
{
    QFETCH(int, yourMonths);
    QFETCH(int, chosenMonths);
    QFETCH(int, rows);
    const AmortizationSchedule s = buildAmortizationSchedule(oneDebt(yourMonths, chosenMonths), NumberText());
    QCOMPARE(static_cast<int>(s.rows.size()), rows);
    for (int i = 0; i < rows; ++i) {
        checkSide(s.rows[static_cast<std::size_t>(i)].yourPlan, i, yourMonths, "left");
        checkSide(s.rows[static_cast<std::size_t>(i)].chosenPlan, i, chosenMonths, "right");
    }
}

void AmortizationTest::monthsWrapIntoTheNextYear()
{
    // Four months against three give four rows, so the dates cross from December to January and
    // the year must move on with them.
    const AmortizationSchedule s = buildAmortizationSchedule(oneDebt(4, 3, 11, 2024), NumberText());
    QStringList dates;
    for (const AmortizationRow &row : s.rows)
        dates << row.month + ' ' + row.year;
    QCOMPARE(dates, QStringList({"November 2024", "December 2024", "January 2025", "February 2025"}));
}

// Two debts: the right side runs two months for the first debt and one for
// the second, so its "***" row and the empty row after it come while the
// left side still runs.
void AmortizationTest::totalsSumOnlyThePrintedRows()
{
    AmortizationInput input;
    input.methodName = QStringLiteral("Lowest balance first");
    // A month is its payment, its interest and the balance left after it. The printed balance is
    // the one before the payment, worked back from these: 910 + 100 - 10 = 1000 in the first
    // month. The months must chain, so the second gives 819.1 + 100 - 9.1 = 910.
    input.debts.push_back(DebtMonths{{{100, 10, 910}, {100, 9.1, 819.1}, {100, 8.19, 727.29}, {735, 7.71, 0}},
                                     {{600, 10, 410}, {420, 10, 0}}});
    input.debts.push_back(
        DebtMonths{{{50, 2, 152}, {50, 1.52, 103.52}, {50, 1.04, 54.56}, {55.11, 0.55, 0}}, {{202.5, 2.5, 0}}});
    const AmortizationSchedule s = buildAmortizationSchedule(input, NumberText());

    QCOMPARE(static_cast<int>(s.rows.size()), 4);
    QCOMPARE(s.rows[0].chosenPlan.balance, QStringLiteral("$1,200"));  // 410 + 600 - 10 plus 0 + 202.5 - 2.5
    // The second debt is paid off after one month, so the second row holds the first debt's 420
    // alone.
    QCOMPARE(s.rows[1].chosenPlan.payment, QStringLiteral("$420"));
    QCOMPARE(s.rows[2].chosenPlan.balance, QStringLiteral("***"));
    QVERIFY(allEmpty(s.rows[3].chosenPlan));
    // The months add up to 802.5 + 420 = 1222.5 for the payments and 12.5 + 10 = 22.5 for the
    // interest; the marker row and the empty row add nothing.
    QCOMPARE(s.chosenPlan.payment, (600.0 + 202.5) + 420.0);
    QCOMPARE(s.chosenPlan.interest, (10.0 + 2.5) + 10.0);
    // Totals are worded differently from the cells of the rows: "1222.5" has no dollar sign and no
    // thousands separator, where a row prints "$1,200".
    QCOMPARE(s.chosenPlan.paymentText, QStringLiteral("1222.5"));
    QCOMPARE(s.chosenPlan.interestText, QStringLiteral("22.5"));
    // The left side goes on after the right one has ended, and its total takes in all four rows: 3
    // * 150 + 790.11 = 1240.11.
    QCOMPARE(s.yourPlan.payment, (100.0 + 50) + (100.0 + 50) + (100.0 + 50) + (735.0 + 55.11));
}

void AmortizationTest::totalTexts_data()
{
    // clang-format off
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("interest");
    QTest::addColumn<QString>("paymentText");
    QTest::addColumn<QString>("interestText");
    QTest::newRow("interest-free debt: a zero total prints empty") << 500.0 << 0.0 << "500" << "";
    QTest::newRow("no dollar sign, no thousands separator") << 12345.5 << 34.5 << "12345.5" << "34.5";
    // The interest of 0.004 rounds to zero cents and then prints empty like a true zero, while
    // 100.006 rounds up to 100.01.
    QTest::newRow("rounded to the cent") << 100.006 << 0.004 << "100.01" << "";
    // clang-format on
}

void AmortizationTest::totalTexts()
{
    QFETCH(double, payment);
    QFETCH(double, interest);
    QFETCH(QString, paymentText);
    QFETCH(QString, interestText);
    AmortizationInput input = oneDebt(1, 0);
    // Replaces the left schedule by a single month, so the side's totals are exactly the figures
    // of the table row.
    input.debts[0].yourPlan = {{payment, interest, 0}};
    const AmortizationSchedule s = buildAmortizationSchedule(input, NumberText());
    QCOMPARE(s.yourPlan.paymentText, paymentText);
    QCOMPARE(s.yourPlan.interestText, interestText);
    QCOMPARE(s.chosenPlan.paymentText, QString());  // the side that has no months at all
}

void AmortizationTest::oneCreditorOrAll_data()
{
    // clang-format off
    QTest::addColumn<QString>("creditor");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstBalance");
    // The name is matched without regard to letter case, and the report shows the plan's spelling:
    // "visa" finds and prints "Visa".
    QTest::newRow("one creditor, named in other letter case") << "visa" << "Credit Payoff Schedule for" << "Visa"
                                                             << "$4,200";
    QTest::newRow("all debts") << "" << "" << "" << "$5,150";
    // A name that matches no debt is not an error: it gives the same report as no name, with both
    // debts' balances, 4200 + 950 = 5150, and no creditor line.
    QTest::newRow("an unknown name reports all debts") << "Nobody" << "" << "" << "$5,150";
    // clang-format on
}

void AmortizationTest::oneCreditorOrAll()
{
    QFETCH(QString, creditor);
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(QString, firstBalance);
    Plan plan;
    plan.addDebt({"Visa", 4200, 120, 95, 18.9, 9.5, 1, 15});
    plan.addDebt({"Store card", 950, 40, 30, 24.99, 12, 2, 28});
    const PlanResults results = resultsOf(plan, PlanInputs{3, 2027, 50, false, 1});

    const AmortizationInput input = amortizationInput(results, 3, 2027, creditor, PayoffMethod::HighestRateFirst);
    const AmortizationSchedule s = buildAmortizationSchedule(input, NumberText());
    QCOMPARE(s.title, QStringLiteral("Amortization schedule"));
    QCOMPARE(s.creditorLabel, label);
    QCOMPARE(s.creditorName, name);
    QCOMPARE(s.chosenHeading, QStringLiteral("Highest rate first Plan"));
    QCOMPARE(s.rows.front().month, QStringLiteral("March"));
    QCOMPARE(s.rows.front().yourPlan.balance, firstBalance);
    // The first row's balance is the one before any payment, so both sides start from the same
    // figure however much their plans pay.
    QCOMPARE(s.rows.front().chosenPlan.balance, firstBalance);

    // Every figure is that of the debts reported, in their schedules' order.
    double minimumPaid = 0;
    for (const DebtMonths &debt : input.debts)
        for (const MonthFigures &m : debt.yourPlan)
            minimumPaid += m.payment;
    // -1 stands for all debts in the loop below; otherwise it is the position of the one reported,
    // which is also the index of its schedule in the results.
    const int reported = name.isEmpty() ? -1 : results.plan().indexOfDebt(name.toStdString());
    const MethodSchedules &minimumOnly = results.schedules(PayoffMethod::MinimumOnly);
    double expected = 0;
    for (std::size_t i = 0; i < minimumOnly.size(); ++i)
        if (reported < 0 || int(i) == reported)
            for (const ScheduleEntry &m : minimumOnly[i])
                expected += m.payment;
    // Compared in whole cents, so that the order in which the payments were added cannot matter.
    // This first comparison covers the choice of debts in the input, the next one the total built
    // from it.
    QCOMPARE(qRound64(minimumPaid * 100), qRound64(expected * 100));
    QCOMPARE(qRound64(s.yourPlan.payment * 100), qRound64(expected * 100));
}

void AmortizationTest::bandsAreStackedOnPages_data()
{
    // clang-format off
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("rowsOnFirstPage");
    // Bands fill the 277 mm between the 10 mm margins of A4. The title band takes 28.6 mm and a
    // row 5.3 mm: 28.6 + 46 * 5.3 = 272.4 fits, and a 47th row would end at 277.7. The other 14
    // rows go to page two.
    QTest::newRow("60 rows on A4") << 60 << int(QPageSize::A4) << 2 << 46;
    // Letter is 279.4 mm high, which leaves 259.4 mm: 28.6 + 43 * 5.3 = 256.5 fits, and a 44th row
    // would end at 261.8.
    QTest::newRow("60 rows on Letter") << 60 << int(QPageSize::Letter) << 2 << 43;
    // A page without the title holds 52 rows, 275.6 of 277 mm. 46 + 52 = 98 rows fill two pages
    // exactly, and the totals have to move to a third.
    QTest::newRow("totals pushed onto a page of their own") << 98 << int(QPageSize::A4) << 3 << 46;
    QTest::newRow("everything on one page") << 20 << int(QPageSize::A4) << 1 << 20;
    // clang-format on
}

void AmortizationTest::bandsAreStackedOnPages()
{
    QFETCH(int, months);
    QFETCH(int, paper);
    QFETCH(int, pages);
    QFETCH(int, rowsOnFirstPage);
    // The right side runs half as long, so the left side alone sets the number of rows.
    AmortizationReport report(buildAmortizationSchedule(oneDebt(months, months / 2), NumberText()),
                              QPageSize(QPageSize::PageSizeId(paper)));
    QCOMPARE(report.pageCount(), pages);

    int nextRow = 0;
    for (int p = 0; p < report.pageCount(); ++p) {
        const BandPage &page = report.pages()[static_cast<std::size_t>(p)];
        int rowsHere = 0;
        for (const PlacedBand &band : page) {
            // The addresses are compared, not the contents: the title must be the first band of
            // the first page and must appear nowhere else.
            QCOMPARE(band.kind == AmortizationReport::TitleBand, p == 0 && &band == &page.front());
            if (band.kind == AmortizationReport::RowBand) {
                // nextRow runs on across the pages, so a row that is skipped, repeated or out of
                // order at a page break fails here.
                QCOMPARE(band.index, nextRow++);
                ++rowsHere;
            }
        }
        if (p == 0)
            QCOMPARE(rowsHere, rowsOnFirstPage);
        // topMm counts from the top of the printable area, whose height is the paper's less two
        // margins of 10 mm. Bands are stacked downwards, so checking the last one covers the page;
        // 1e-6 allows for rounding. The totals band is exempt because 5.3 mm is the height of a
        // row, not its own.
        QVERIFY(page.back().topMm + 5.3 <= report.pageLayout().fullRect().height() - 20 + 1e-6 ||
                page.back().kind == AmortizationReport::TotalsBand);
    }
    // Catches rows missing at the end, which the running index above cannot notice.
    QCOMPARE(nextRow, months);
    QCOMPARE(report.pages().back().back().kind, int(AmortizationReport::TotalsBand));
}

void AmortizationTest::writesARealPdf()
{
    // Sixty rows split 46 and 14, so the file must have two pages, and the second has space for
    // the totals below its rows.
    AmortizationReport report(buildAmortizationSchedule(oneDebt(60, 24), NumberText()));
    QTemporaryDir dir;
    const QString path = dir.filePath("schedule.pdf");
    QString error;
    QVERIFY2(writeReportPdf(report, path, &error), qPrintable(error));
    QCOMPARE(pdfPageCount(fileBytes(path)), 2);
    // A missing folder is not created: the call returns false and sets a message that names the
    // path.
    QVERIFY(!writeReportPdf(report, dir.filePath("no such folder/schedule.pdf"), &error));
    QVERIFY2(error.startsWith("Cannot write \"") && error.contains("no such folder"), qPrintable(error));

    // At 254 dpi a millimetre is ten pixels. The first page has the title
    // and the heavy rule under the title band (28.6 mm down), then the rows;
    // the second page only rows, and the totals band after the 14th row
    // with the heavy rule at its top.
    const QImage first = renderReportPage(report, 0, 254);
    QVERIFY(hasInk(first, QRect(700, 100, 700, 50)));  // "Amortization schedule"
    // The rule is looked for between 37.5 and 39 mm down, around the 10 mm margin plus the 28.6 mm
    // title band, and from 10 to 199 mm across.
    QVERIFY(hasBlackRule(first, 375, 390, 100, 1990));
    QVERIFY(hasInk(first, QRect(100, 395, 190, 40)));  // "January" of the first row
    const QImage last = renderReportPage(report, 1, 254);
    // The 10 mm margin and 14 rows of 5.3 mm, in pixels: 100 + 742 = 842.
    const int totalsTop = 100 + 14 * 53;
    // The first scan stops five pixels short of the totals band, so it proves that the rows have
    // no heavy rule; the second looks just around the band's top edge.
    QVERIFY(!hasBlackRule(last, 100, totalsTop - 5, 100, 1990));
    QVERIFY(hasBlackRule(last, totalsTop - 2, totalsTop + 6, 100, 1990));
    QVERIFY(hasInk(last, QRect(350, totalsTop + 20, 230, 50)));  // "Total Payment:"
}

void AmortizationTest::textsNeverRunTogether_data()
{
    // clang-format off
    QTest::addColumn<double>("balance");
    QTest::addColumn<QString>("creditor");
    QTest::addColumn<double>("leastPoints");
    QTest::addColumn<double>("mostPoints");
    QTest::addColumn<int>("dotsPerInch");  // 600 as in a PDF, 96 as on a preview at 100 %
    QString words;
    // Adds whole phrases until the text is long enough; cutting it afterwards gives exactly 200
    // characters, perhaps in the middle of a word.
    while (words.size() < 200)
        words += QStringLiteral("Northwestern Consolidated Mortgage Bank of Springfield ");
    words.truncate(200);
    QTest::newRow("balances of $50,000,000, a 200-character name") << 5e7 << words << 7.0 << 9.0 << 600;
    QTest::newRow("the same on the preview") << 5e7 << words << 7.0 << 9.0 << 96;
    // A single word has no space to break at, so it must be split between letters to stay inside
    // the printable area.
    QTest::newRow("balances of $50,000,000, a 200-character word") << 5e7 << QString(200, QLatin1Char('W')) << 7.0
                                                                  << 9.0 << 600;
    QTest::newRow("the widest figure, $99,999,999.99, all debts") << 99999999.99 << QString() << 7.0 << 9.0 << 600;
    QTest::newRow("the widest figure on the preview") << 99999999.99 << QString() << 7.0 << 9.0 << 96;
    // The least and the most are equal here: the figures must not shrink at all, whereas the rows
    // above let them go down to 7 points.
    QTest::newRow("six-figure balances stay at 9 pt") << 172678.52 << QStringLiteral("Mortgage") << 9.0 << 9.0
                                                           << 600;
    // clang-format on
}

// Every text painted on every page, as rectangles: none crosses another or
// the printable area, texts side by side keep a visible gap (a space's width
// or more; the layout leaves 1.5 mm, which a screen's whole pixels can
// narrow a little), and nothing of the schedule is left out.
void AmortizationTest::textsNeverRunTogether()
{
    QFETCH(double, balance);
    QFETCH(QString, creditor);
    QFETCH(double, leastPoints);
    QFETCH(double, mostPoints);
    QFETCH(int, dotsPerInch);
    AmortizationInput input;
    // Month 9 prints as "September", the longest of the English month names.
    input.startMonth = 9;
    input.methodName = QStringLiteral("Debt Consolidation Largest Pmt First");
    input.creditorName = creditor;
    input.debts.push_back(DebtMonths{scheduleOf(balance, 60, 0.006), scheduleOf(balance, 30, 0.0049)});
    const AmortizationReport report(buildAmortizationSchedule(input, NumberText()));
    QVERIFY2(report.figurePointSize() >= leastPoints && report.figurePointSize() <= mostPoints,
             qPrintable(QString::number(report.figurePointSize())));

    constexpr double kMargin = 10;
    const QSizeF paper = report.pageLayout().fullRect(QPageLayout::Millimeter).size();
    // On A4 this is an area of 190 by 277 mm. The device records its rectangles in millimetres
    // too, so the same limits hold at 600 and at 96 dots per inch.
    const QRectF printable(kMargin, kMargin, paper.width() - 2 * kMargin, paper.height() - 2 * kMargin);
    TextRecordingDevice device(paper, dotsPerInch);
    QSet<QString> painted;
    QString title;
    for (int page = 0; page < report.pageCount(); ++page) {
        // The rectangles of one page must not be compared with those of another, where the same
        // places are used again.
        device.clear();
        {
            // The inner block ends the painter before the texts are read and before the next page
            // starts another painter on the same device.
            QPainter painter(&device);
            report.paintPage(painter, page);
        }
        const std::vector<RecordedText> &texts = device.texts();
        QVERIFY(!texts.empty());
        // The title and the creditor's lines are all the texts above the boxes.
        double boxesTop = 0;
        // On a page that does not paint "Your Plan" this stays 0. No text inside the printable
        // area lies above 0, so such a page adds nothing to the title.
        for (const RecordedText &text : texts)
            if (text.text == QStringLiteral("Your Plan"))
                boxesTop = text.rectMm.top();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const RecordedText &a = texts[i];
            painted.insert(a.text);
            const QString where = QStringLiteral("page %1: \"%2\" at %3, %4 to %5, %6")
                                      .arg(page + 1)
                                      .arg(a.text)
                                      .arg(a.rectMm.left())
                                      .arg(a.rectMm.top())
                                      .arg(a.rectMm.right())
                                      .arg(a.rectMm.bottom());
            // Grown by a hundredth of a millimetre, so that a text ending exactly on the margin
            // does not fail through rounding.
            QVERIFY2(printable.adjusted(-0.01, -0.01, 0.01, 0.01).contains(a.rectMm), qPrintable(where));
            if (a.rectMm.top() < boxesTop)
                title += a.text;
            // Starting after i compares each pair once and no text with itself.
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const RecordedText &b = texts[j];
                const QRectF common = a.rectMm.intersected(b.rectMm);
                // Rectangles that do not meet have an empty intersection, so the product is 0. A
                // sliver below 0.0001 square millimetres is put down to rounding.
                QVERIFY2(common.width() * common.height() < 1e-4, qPrintable(where + " and \"" + b.text + '"'));
                // True when the two texts share some height on the page; the gap matters for
                // those, while texts above one another may touch.
                const bool sideBySide = a.rectMm.top() < b.rectMm.bottom() && b.rectMm.top() < a.rectMm.bottom();
                // Whichever text is on the left, the larger difference is the gap. With one from
                // 10 to 30 mm and the other from 31.5 to 40, the two are 1.5 and -30, so the gap
                // is 1.5.
                const double gap = std::max(b.rectMm.left() - a.rectMm.right(), a.rectMm.left() - b.rectMm.right());
                QVERIFY2(!sideBySide || gap >= 0.75,
                         qPrintable(where + " and \"" + b.text + "\" " + QString::number(gap) + " mm apart"));
            }
        }
    }
    // The painted set holds whole texts, so a figure that was shortened to fit would be missing
    // from it. Empty cells paint nothing and are passed over.
    for (const AmortizationRow &row : report.schedule().rows)
        for (const AmortizationCells *cells : {&row.yourPlan, &row.chosenPlan})
            for (const QString &text : {cells->balance, cells->payment, cells->interest, cells->remaining})
                QVERIFY2(text.isEmpty() || painted.contains(text), qPrintable(text));
    // A long name is painted in several pieces, and the space at a line break belongs to none of
    // them; both sides are therefore compared without spaces. The text is taken by value because
    // remove() changes it in place.
    const auto withoutSpaces = [](QString text) { return text.remove(QLatin1Char(' ')); };
    QCOMPARE(withoutSpaces(title),
             withoutSpaces(QStringLiteral("Amortization schedule") +
                           (creditor.isEmpty() ? QString() : "Credit Payoff Schedule for") + creditor));
    QVERIFY(painted.contains(QStringLiteral("Interest")));
    QVERIFY(!painted.contains(QStringLiteral("Apr")));
}

void AmortizationTest::csvHoldsWhatTheReportShows_data()
{
    // clang-format off
    QTest::addColumn<int>("startMonth");
    QTest::addColumn<QString>("firstDate");
    QTest::addColumn<QString>("lastDate");
    QTest::newRow("24 against 60 months from January") << 1 << "2027-01" << "2031-12";
    // Sixty months from November 2027 end 59 months later, in October 2032.
    QTest::newRow("a November start wraps the year") << 11 << "2027-11" << "2032-10";
    // clang-format on
}

// A record per row of the report, a side's cells empty from its "***" row
// on, and every figure the row's own to the cent.
void AmortizationTest::csvHoldsWhatTheReportShows()
{
    QFETCH(int, startMonth);
    QFETCH(QString, firstDate);
    QFETCH(QString, lastDate);
    const AmortizationInput input = oneDebt(60, 24, startMonth);
    const AmortizationSchedule schedule = buildAmortizationSchedule(input, NumberText());
    // The last record ends in CRLF as well, so the split leaves one empty string after it: 62
    // parts for a header and 60 rows.
    const QStringList records = QString::fromStdString(amortizationScheduleCsv(schedule)).split("\r\n");
    QCOMPARE(records.size(), 1 + 60 + 1);  // the header, the rows, and nothing after the last CRLF
    QCOMPARE(records.last(), QString());
    QCOMPARE(records[0], QStringLiteral("Month,Date,Your Plan: Balance,Your Plan: Payment,Your Plan: Interest,"
                                        "Your Plan: Remaining Balance,Highest rate first Plan: Balance,"
                                        "Highest rate first Plan: Payment,Highest rate first Plan: Interest,"
                                        "Highest rate first Plan: Remaining Balance"));
    const auto cents = [](double value) { return QString::number(value, 'f', 2); };
    for (int row = 0; row < 60; ++row) {
        // Splitting at plain commas relies on figures without a thousands separator; one in a
        // figure would raise the count above ten.
        const QStringList cells = records[row + 1].split(QLatin1Char(','));
        QCOMPARE(cells.size(), 10);
        QCOMPARE(cells[0], QString::number(row + 1));
        const MonthFigures &your = input.debts[0].yourPlan[std::size_t(row)];
        QCOMPARE(cells[3], cents(your.payment));
        QCOMPARE(cells[4], cents(your.interest));
        QCOMPARE(cells[5], cents(your.balance));
        // The balance column is the one before the payment, worked back from the balance after it,
        // as in the printed row.
        QCOMPARE(cells[2], cents(your.balance + your.payment - your.interest));
        if (row < 24) {
            const MonthFigures &chosen = input.debts[0].chosenPlan[std::size_t(row)];
            QCOMPARE(cells[7], cents(chosen.payment));
            QCOMPARE(cells[9], cents(chosen.balance));
        } else {  // row 25 printed "***", the rows after it nothing
            // Cells 6 to 9 are the right side. The "***" marker is not carried over to the CSV, so
            // the 25th record is as empty there as those after it.
            QCOMPARE(cells.mid(6), QStringList(4, QString()));
        }
    }
    // Record 0 is the header, so records 1 and 60 are the first and the last month; field 1 is the
    // date.
    QCOMPARE(records[1].section(QLatin1Char(','), 1, 1), firstDate);
    QCOMPARE(records[60].section(QLatin1Char(','), 1, 1), lastDate);
    // The month that pays the debt off keeps its zero as "0.00", which tells it apart from the
    // empty cells of the months after.
    QCOMPARE(records[24].section(QLatin1Char(','), 9, 9), QStringLiteral("0.00"));
}

// The .moc include below needs the class declaration above it but not the function bodies, so a
// test may still be defined after it, as the last one is.
PAYQUELL_QTEST_WITH_SETUP(AmortizationTest, testsupport::useProgramSettingsInUsEnglish)
#include "AmortizationTest.moc"

// A side whose run stopped at the month limit with money owed shows its
// months, no end marker, and words instead of totals; the other side is
// as usual. Built from the results of the plan whose minimum-only run is too
// slow to end.
void AmortizationTest::sideThatWasNeverPaidOffHasNoTotals()
{
    Plan plan;
    // A twelfth of 18.9 % of 4200 is 66.15, one cent less than the payment of 66.16.
    plan.addDebt({"Visa", 4200, 66.16, 66.16, 18.9, 18.9, 1, 15});
    PlanInputs inputs;
    inputs.startMonth = 1;
    inputs.startYear = 2027;
    const AmortizationInput input =
        amortizationInput(resultsOf(plan, inputs), 1, 2027, -1, PayoffMethod::HighestRateFirst);
    // These two make sure the plan really gives the case under test, one side unfinished and the
    // other paid off, before the schedule is looked at.
    QVERIFY(!input.yourPlanPaidOff);
    QVERIFY(input.chosenPlanPaidOff);
    const AmortizationSchedule s = buildAmortizationSchedule(input, NumberText());
    // One row more than the months of the left side. Its cells there are empty, where a side that
    // was paid off would show "***".
    QCOMPARE(int(s.rows.size()), kMonthLimit + 1);
    for (const AmortizationRow &row : s.rows)
        QVERIFY(row.yourPlan.balance != QStringLiteral("***"));
    // The last month before the limit still has its figures: the side stops after a full row, not
    // in the middle of one.
    QVERIFY(allFilled(s.rows[kMonthLimit - 1].yourPlan));
    QVERIFY(allEmpty(s.rows[kMonthLimit].yourPlan));
    QVERIFY(!s.yourPlan.paidOff);
    // The words come as two separate lines, and on the side that was paid off this list is empty.
    QCOMPARE(s.yourPlan.unfinishedText, QStringList({"Not paid off within 500 years:", "no totals."}));
    QVERIFY(s.chosenPlan.paidOff);
    QVERIFY(s.chosenPlan.unfinishedText.isEmpty());
    QVERIFY(!s.chosenPlan.paymentText.isEmpty());

    // The words stand where the left totals would, on the last page.
    AmortizationReport report(s);
    const int lastPage = report.pageCount() - 1;
    const QImage last = renderReportPage(report, lastPage, 254);
    // With the variable set, the page is also saved as a picture in the folder it names; no check
    // depends on that.
    if (!qEnvironmentVariableIsEmpty("PAYQUELL_SHOTS"))
        last.save(QDir(qEnvironmentVariable("PAYQUELL_SHOTS")).filePath("schedule-unfinished-totals.png"));
    QVERIFY(hasInk(last, QRect(100, 0, 900, last.height())));
}
