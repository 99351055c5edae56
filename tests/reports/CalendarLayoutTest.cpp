// The printed calendar's payment lines: wrapped inside their cell, never cut,
// never over a neighbour, the corner box or the note; what does not fit goes
// on in the note under the grid of the same page; and the PDF holds every
// payment's amount and full name on the page of its day, as pdftotext reads
// it back.
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "core/storage/DataFile.h"
#include "reports/calendar/CalendarLayout.h"
#include "reports/calendar/CalendarReport.h"
#include "reports/calendar/CalendarSource.h"
#include "reports/layer/NumberText.h"
#include "reports/layer/ReportRendering.h"
#include "tests/reports/ReportTestUtil.h"

Q_DECLARE_METATYPE(CalendarInput)

namespace {

// Names of up to 60 characters: with spaces, with hyphens and commas, and
// one without a space that must be broken inside.
const QStringList kLongNames = {
    "First National Bank of Springfield Platinum Rewards Visa",
    "Student loan",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH",
    "Car loan from the dealership on Main Street, second vehicle",
    "Dentist",
    "Store card of the big department store at the mall downtown",
    "Credit union personal loan for the kitchen renovation 2024",
    "Medical bill of the county hospital emergency room visit",
    "Jean-Pierre's furniture shop instalment plan, living room",
    "Mortgage",
};

// `count` debts due on the 27th from March 2026, a week early, each paid in
// 14 months (so May and August 2026, six rows each, are among the pages).
CalendarInput debtsOnOneDay(int count)
{
    CalendarInput input;
    input.planMonth = 3;
    input.planYear = 2026;
    input.daysPrior = 7;
    for (int i = 0; i < count; ++i) {
        const QString name =
            kLongNames[i % kLongNames.size()] + (i < kLongNames.size() ? QString() : QString::number(i));
        input.debts.push_back(CalendarDebt{name.left(60), 27, std::vector<double>(14, 3735.95 + 111.11 * i)});
    }
    return input;
}

CalendarInput samplePlan(PayoffMethod method, int daysPrior)
{
    Plan plan;
    UserInfoRecord info;
    if (!loadDataFile(PAYQUELL_SAMPLE_PLAN, plan, info).ok)
        qFatal("cannot read the sample plan");
    return calendarInput(resultsOf(plan, PlanInputs{3, 2026, 50, false, 1}), 3, 2026, daysPrior, method);
}

// The sheets of month page `page`: its own and those its note runs on to.
std::vector<const CalendarSheet *> sheetsOf(const CalendarReport &report, int page)
{
    std::vector<const CalendarSheet *> found;
    for (const CalendarSheet &sheet : report.sheets())
        if (sheet.page == page)
            found.push_back(&sheet);
    return found;
}

// Every text of the report on its sheet: inside the part of the cell or
// note it belongs to, clear of the corner box and of every other text, at
// 6 pt or more; every note under the grid and above the page number; the
// grid and the page number on the paper, inside its 10 mm margins.
void checkTextsStayInside(const CalendarReport &report)
{
    const CalendarGeometry &geometry = report.geometry();
    const QSizeF paper = report.pageLayout().fullRect(QPageLayout::Millimeter).size();
    QVERIFY(geometry.gridLeft >= 10 && geometry.gridLeft + geometry.gridWidth() <= paper.width() - 10);
    QVERIFY(kGridTop + kMaxGridRows * geometry.fullCellHeight <= geometry.pageNumberTop);
    QVERIFY(geometry.pageNumberTop + 3 <= paper.height() - 10);
    for (std::size_t s = 0; s < report.sheets().size(); ++s) {
        const CalendarSheet &sheet = report.sheets()[s];
        const CalendarPage &page = report.pages()[static_cast<std::size_t>(sheet.page)];
        const MonthGrid grid = monthGrid(page.month, page.year);
        const QString where = page.title + QStringLiteral(", sheet %1: ").arg(s + 1);
        if (!sheet.noteArea.isEmpty()) {
            const double gridBottom = sheet.continued ? kGridTop : kGridTop + grid.rows * sheet.cellHeight;
            QVERIFY2(sheet.noteArea.top() >= gridBottom && sheet.noteArea.bottom() <= geometry.pageNumberTop &&
                         sheet.noteArea.left() >= geometry.gridLeft &&
                         sheet.noteArea.right() <= geometry.gridLeft + geometry.gridWidth(),
                     qPrintable(where + "the note is not under the grid"));
        }
        for (std::size_t i = 0; i < sheet.texts.size(); ++i) {
            const CalendarTextRun &text = sheet.texts[i];
            const QString what = where + '"' + text.text + '"';
            QVERIFY2(text.area.contains(text.box), qPrintable(what + " leaves its box"));
            QVERIFY2(text.pointSize >= kMinLineSize, qPrintable(what + " is too small"));
            if (text.day > 0) {
                QVERIFY2(!sheet.continued, qPrintable(what));
                const QRectF cell = calendarCell(grid, text.day, sheet.cellHeight, geometry);
                const QRectF corner(cell.right() - kCornerBox, cell.top(), kCornerBox, kCornerBox);
                QVERIFY2(cell.contains(text.area) && page.paymentsOn(text.day),
                         qPrintable(what + " is not in its cell"));
                QVERIFY2(!text.box.intersects(corner), qPrintable(what + " runs into the corner box"));
            } else {
                QVERIFY2(text.area == sheet.noteArea, qPrintable(what + " is outside the note"));
            }
            for (std::size_t j = i + 1; j < sheet.texts.size(); ++j)
                QVERIFY2(!text.box.intersects(sheet.texts[j].box),
                         qPrintable(what + " overlaps \"" + sheet.texts[j].text + '"'));
        }
    }
}

// Every payment line, whole, on the sheets of its month: in its day's cell
// or in the note, its amount unbroken in one text.
void checkEveryPaymentIsShown(const CalendarReport &report)
{
    for (std::size_t p = 0; p < report.pages().size(); ++p) {
        const std::vector<const CalendarSheet *> sheets = sheetsOf(report, static_cast<int>(p));
        QString note;
        QStringList texts;
        for (const CalendarSheet *sheet : sheets)
            for (const CalendarTextRun &text : sheet->texts) {
                texts << text.text;
                if (text.day == 0)
                    note += text.text;
            }
        for (const CalendarDay &day : report.pages()[p].days) {
            QString cell;
            for (const CalendarTextRun &text : sheets.front()->texts)
                if (text.day == day.day)
                    cell += text.text;
            for (const QString &line : day.lines) {
                const QString what = report.pages()[p].title + QStringLiteral(", day %1: ").arg(day.day) + line;
                QVERIFY2(squeezed(cell).contains(squeezed(line)) || squeezed(note).contains(squeezed(line)),
                         qPrintable(what + " is missing"));
                const QString amount = line.section(QLatin1Char('-'), 0, 0) + QLatin1Char('-');
                QVERIFY2(std::any_of(texts.begin(), texts.end(), [&](const QString &t) { return t.contains(amount); }),
                         qPrintable(what + ": the amount is broken"));
            }
        }
    }
}

// The words pdftotext reads on each page, with their boxes in millimetres.
struct PdfWord {
    QString text;
    QRectF box;
};

QString unescaped(QString text)
{
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&#39;", "'");
    return text.replace("&amp;", "&");
}

std::vector<std::vector<PdfWord>> pdfWords(const QString &pdf)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        qFatal("pdftotext (poppler-utils) is needed: tools/deps.sh installs it");
    QProcess run;
    run.start(pdftotext, {"-bbox", pdf, "-"});
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        qFatal("pdftotext failed");
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    constexpr double mmPerPoint = 25.4 / 72;
    std::vector<std::vector<PdfWord>> pages;
    for (QRegularExpressionMatchIterator it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == "<page ") {
            pages.emplace_back();
            continue;
        }
        const QPointF topLeft(m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint);
        const QPointF bottomRight(m.captured(3).toDouble() * mmPerPoint, m.captured(4).toDouble() * mmPerPoint);
        if (!pages.empty())
            pages.back().push_back(PdfWord{unescaped(m.captured(5)), QRectF(topLeft, bottomRight)});
    }
    return pages;
}

// The words whose middle lies in `area`, in reading order, spaces dropped.
QString wordsIn(const std::vector<PdfWord> &words, const QRectF &area)
{
    std::vector<PdfWord> inside;
    for (const PdfWord &word : words)
        if (area.contains(word.box.center()))
            inside.push_back(word);
    std::stable_sort(inside.begin(), inside.end(), [](const PdfWord &a, const PdfWord &b) {
        return std::abs(a.box.top() - b.box.top()) > 0.5 ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
    });
    QString text;
    for (const PdfWord &word : inside)
        text += word.text;
    return squeezed(text);
}

}  // namespace

class CalendarLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void textsStayInTheirCells_data();
    void textsStayInTheirCells();
    void aLongNoteRunsOnToItsOwnSheets();
    void thePaperPlacesTheGrid();
    void anotherPaperLaysTheCalendarOutAgain();
    void thePdfHoldsEveryPaymentOnItsPage_data();
    void thePdfHoldsEveryPaymentOnItsPage();
};

void CalendarLayoutTest::textsStayInTheirCells_data()
{
    // clang-format off
    QTest::addColumn<CalendarInput>("input");
    QTest::addColumn<int>("paper");  // QPageSize::PageSizeId
    QTest::addColumn<bool>("notes");
    QTest::newRow("sample plan, highest rate first") << samplePlan(PayoffMethod::HighestRateFirst, 7) << int(QPageSize::A4) << false;
    QTest::newRow("sample plan, minimum payments only") << samplePlan(PayoffMethod::MinimumOnly, 0) << int(QPageSize::A4) << false;
    QTest::newRow("sample plan, Brell's method, 40 days early") << samplePlan(PayoffMethod::LowestPaymentRatioFirst, 40) << int(QPageSize::A4) << false;
    QTest::newRow("ten debts due the same day, names of 60 characters") << debtsOnOneDay(10) << int(QPageSize::A4) << true;
    QTest::newRow("three long names on one day") << debtsOnOneDay(3) << int(QPageSize::A4) << false;
    // Letter is wider and 17.6 mm shorter: the rows are shorter, the
    // cells as wide.
    QTest::newRow("Letter, sample plan, highest rate first") << samplePlan(PayoffMethod::HighestRateFirst, 7) << int(QPageSize::Letter) << false;
    QTest::newRow("Letter, sample plan, minimum payments only") << samplePlan(PayoffMethod::MinimumOnly, 0) << int(QPageSize::Letter) << false;
    QTest::newRow("Letter, ten debts due the same day") << debtsOnOneDay(10) << int(QPageSize::Letter) << true;
    QTest::newRow("Letter, three long names on one day") << debtsOnOneDay(3) << int(QPageSize::Letter) << false;
    // A5, which a print dialog may choose: narrower cells, shorter rows.
    QTest::newRow("A5, sample plan, highest rate first") << samplePlan(PayoffMethod::HighestRateFirst, 7) << int(QPageSize::A5) << false;
    // clang-format on
}

void CalendarLayoutTest::textsStayInTheirCells()
{
    QFETCH(CalendarInput, input);
    QFETCH(int, paper);
    QFETCH(bool, notes);
    const CalendarReport report(planCalendar(input, NumberText()), QPageSize(QPageSize::PageSizeId(paper)));
    QVERIFY(report.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::PageSizeId(paper))));
    checkTextsStayInside(report);
    checkEveryPaymentIsShown(report);

    // One sheet a month: a note is on the month's own page.
    QCOMPARE(report.pageCount(), static_cast<int>(report.pages().size()));
    for (const CalendarSheet &sheet : report.sheets()) {
        QCOMPARE(!sheet.noteArea.isEmpty(), notes);
        const MonthGrid grid = monthGrid(report.pages()[static_cast<std::size_t>(sheet.page)].month,
                                         report.pages()[static_cast<std::size_t>(sheet.page)].year);
        // Rows are shortened only to make room for a note under six of them.
        QCOMPARE(sheet.cellHeight < report.geometry().fullCellHeight, notes && grid.rows == 6);
        // The day's total stays at the top left of its cell, beside the
        // corner box.
        for (const CalendarTextRun &text : sheet.texts)
            if (text.text.startsWith("($")) {
                const QRectF cell = calendarCell(grid, text.day, sheet.cellHeight, report.geometry());
                QCOMPARE(text.box.topLeft(), cell.topLeft() + QPointF(1, 0.5));
            }
    }
}

// A hundred payments on one day do not fit under the grid: the note carries
// on over sheets of its own after the month's page, titled as continued.
void CalendarLayoutTest::aLongNoteRunsOnToItsOwnSheets()
{
    CalendarInput input = debtsOnOneDay(100);
    for (CalendarDebt &debt : input.debts)
        debt.payments.resize(2);
    const CalendarReport report(planCalendar(input, NumberText()));
    checkTextsStayInside(report);
    checkEveryPaymentIsShown(report);
    QCOMPARE(report.pages().size(), std::size_t(2));
    QVERIFY(report.pageCount() > 2);
    QCOMPARE(report.sheets().front().page, 0);
    QVERIFY(!report.sheets().front().continued);
    QVERIFY(report.sheets()[1].continued);
    QCOMPARE(report.sheets().back().page, 1);
    const QImage continued = renderReportPage(report, 1, 254);
    QVERIFY(hasInk(continued, QRect(0, 100, 2100, 60)));  // "March, 2026 (continued)"
}

// On A4 every position is exactly the one A4 has always had; Letter centres
// the 27 mm cells on its wider paper and shortens the rows to its height;
// A5 narrows the cells to its width.
void CalendarLayoutTest::thePaperPlacesTheGrid()
{
    const auto geometryOf = [](QPageSize::PageSizeId id) {
        return calendarGeometry(QPageSize(id).size(QPageSize::Millimeter));
    };
    const CalendarGeometry a4 = geometryOf(QPageSize::A4);
    const CalendarGeometry expected;
    for (const auto &[value, want] : {std::pair{a4.gridLeft, expected.gridLeft},
                                      {a4.cellWidth, expected.cellWidth},
                                      {a4.fullCellHeight, expected.fullCellHeight},
                                      {a4.minCellHeight, expected.minCellHeight},
                                      {a4.noteBottom, expected.noteBottom},
                                      {a4.pageNumberTop, expected.pageNumberTop}})
        QVERIFY2(value == want, qPrintable(QString::number(value, 'g', 17)));

    const CalendarGeometry letter = geometryOf(QPageSize::Letter);
    QCOMPARE(letter.cellWidth, kCellWidth);
    QVERIFY(std::abs(letter.gridLeft + letter.gridWidth() / 2 - (letter.paperWidth / 2 - 0.5)) < 1e-9);
    QVERIFY(letter.fullCellHeight < kFullCellHeight && letter.fullCellHeight > 40);
    QVERIFY(std::abs(letter.pageNumberTop - (279.4 - 13.4)) < 1e-9);

    const CalendarGeometry a5 = geometryOf(QPageSize::A5);
    QVERIFY(a5.cellWidth < kCellWidth);
    QVERIFY(std::abs(a5.gridLeft - kGridLeft) < 1e-9);
    QCOMPARE(a5.minCellHeight, a5.fullCellHeight);
}

// The paper a print dialog chooses: the calendar is laid out for it as if
// it had been made on it.
void CalendarLayoutTest::anotherPaperLaysTheCalendarOutAgain()
{
    const std::vector<CalendarPage> pages = planCalendar(debtsOnOneDay(10), NumberText());
    CalendarReport report(pages);
    QVERIFY(report.setPaperSize(QPageSize(QPageSize::Letter)));
    const CalendarReport letter(pages, QPageSize(QPageSize::Letter));
    QVERIFY(report.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
    QCOMPARE(report.pageCount(), letter.pageCount());
    for (std::size_t s = 0; s < letter.sheets().size(); ++s) {
        QCOMPARE(report.sheets()[s].cellHeight, letter.sheets()[s].cellHeight);
        QCOMPARE(report.sheets()[s].texts.size(), letter.sheets()[s].texts.size());
        QCOMPARE(report.sheets()[s].noteArea, letter.sheets()[s].noteArea);
    }
    checkTextsStayInside(report);
}

void CalendarLayoutTest::thePdfHoldsEveryPaymentOnItsPage_data()
{
    // clang-format off
    QTest::addColumn<CalendarInput>("input");
    QTest::addColumn<int>("paper");  // QPageSize::PageSizeId
    QTest::newRow("sample plan") << samplePlan(PayoffMethod::HighestRateFirst, 7) << int(QPageSize::A4);
    QTest::newRow("ten debts due the same day") << debtsOnOneDay(10) << int(QPageSize::A4);
    QTest::newRow("Letter, ten debts due the same day") << debtsOnOneDay(10) << int(QPageSize::Letter);
    // clang-format on
}

void CalendarLayoutTest::thePdfHoldsEveryPaymentOnItsPage()
{
    QFETCH(CalendarInput, input);
    QFETCH(int, paper);
    const CalendarReport report(planCalendar(input, NumberText()), QPageSize(QPageSize::PageSizeId(paper)));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("calendar.pdf");
    QString error;
    QVERIFY2(writeReportPdf(report, pdf, &error), qPrintable(error));
    const std::vector<std::vector<PdfWord>> pages = pdfWords(pdf);
    QCOMPARE(static_cast<int>(pages.size()), report.pageCount());

    int checked = 0;
    for (std::size_t s = 0; s < report.sheets().size(); ++s) {
        const CalendarSheet &sheet = report.sheets()[s];
        if (sheet.continued)
            continue;
        const CalendarPage &page = report.pages()[static_cast<std::size_t>(sheet.page)];
        const MonthGrid grid = monthGrid(page.month, page.year);
        const QString note = wordsIn(pages[s], sheet.noteArea);
        for (const CalendarDay &day : page.days) {
            const QString cell = wordsIn(pages[s], calendarCell(grid, day.day, sheet.cellHeight, report.geometry()));
            QVERIFY2(cell.startsWith(squeezed(day.totalText)), qPrintable(page.title + ": " + cell));
            for (const ShownPaymentOn &payment : day.payments) {
                const QString line = squeezed(NumberText().mask(payment.amount, "#.##") + '-' + payment.creditor);
                QVERIFY2(cell.contains(line) || note.contains(line),
                         qPrintable(page.title + QStringLiteral(", day %1: ").arg(day.day) + line));
                ++checked;
            }
        }
    }
    int payments = 0;
    for (const CalendarDebt &debt : input.debts)
        payments += static_cast<int>(debt.payments.size());
    QCOMPARE(checked, payments);
}

PAYQUELL_QTEST_WITH_SETUP(CalendarLayoutTest, testsupport::useProgramSettingsInUsEnglish)
#include "CalendarLayoutTest.moc"
