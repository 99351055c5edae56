// The preview window: it opens at once with its first page, draws later
// pages only when they are shown, navigates, zooms, prints through the
// platform's print dialog and saves a PDF, every dialog answered through the
// seams. And printing on the default printer when there is none.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/SaveFileSeam.h"
#include "app/Seams.h"
#include "app/printing/ReportCommands.h"
#include "app/printing/ReportPreviewWindow.h"
#include "app/printing/ReportPrinting.h"
#include "reports/calendar/CalendarPlan.h"
#include "reports/calendar/CalendarReport.h"
#include "reports/layer/NumberText.h"
#include "reports/schedule/AmortizationReport.h"
#include "tests/reports/ReportTestUtil.h"

namespace {

// One debt paid in `months` months from January 2030: a page per month.
std::unique_ptr<CalendarReport> calendarOf(int months)
{
    CalendarInput input;
    input.planMonth = 1;
    input.planYear = 2030;
    // With no days prior, each payment stays in the month it is due, so no page is added in front
    // and calendarOf(50) has exactly 50 pages.
    input.daysPrior = 0;
    // The parentheses pick the count-and-value constructor: calendarOf(3) pays {120, 120, 120},
    // one payment for each month.
    input.debts.push_back(CalendarDebt{QStringLiteral("Visa"), 15, std::vector<double>(months, 120)});
    return std::make_unique<CalendarReport>(planCalendar(input, NumberText()));
}

// One debt with two schedules of different length, the second half as long by integer division: 92
// gives 92 and 46 months. The table has a row for each month of the longer one, so `months` is
// also the number of rows.
std::unique_ptr<AmortizationReport> scheduleReportOf(int months)
{
    AmortizationInput input;
    input.methodName = QStringLiteral("Highest rate first");
    input.debts.push_back(DebtMonths{scheduleOf(9000, months, 0.01), scheduleOf(9000, months / 2, 0.01)});
    return std::make_unique<AmortizationReport>(buildAmortizationSchedule(input, NumberText()));
}

// Records each message and answers it at once, for as long as the object lives. The responder
// holds `this`, so the object must stay where it was built, and the destructor has to remove the
// responder because cleanup() resets only the other two seams. A failed check returns early from a
// test, and the destructor still runs then.
struct Messages {
    QList<MessageRequest> shown;
    Messages()
    {
        Seams::setMessageResponder([this](const MessageRequest &m) {
            shown << m;
            return m.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
        });
    }
    ~Messages() { Seams::setMessageResponder({}); }
};

// Looks through all descendants for one with both this object name and the type T. A miss, which
// includes a widget of another type under that name, ends the program, so callers use the result
// without a null check.
template<typename T> T *child(QWidget &window, const char *name)
{
    T *widget = window.findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

}  // namespace

// Each test builds its own window and report; what the tests share is the set of responders in
// Seams, which is global and must be emptied between them.
class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void opensWithItsFirstPageOnly();
    void navigates_data();
    void navigates();
    void zooms();
    void savesAsPdf();
    void printsThroughTheDialog_data();
    void printsThroughTheDialog();
    void printingWithoutAPrinterSaysSo();
    void reportsPageCommands_data();
    void reportsPageCommands();
    void windowsOpenedFromItDrawTheirBackground();
};

// Qt Test calls this after every test function and every data row, failed ones included. The
// responders capture local variables of the tests by reference, so none may stay installed once
// its test has returned.
void PreviewTest::cleanup()
{
    Seams::setDialogResponder({});
    Seams::setSaveFileResponder({});
}

void PreviewTest::opensWithItsFirstPageOnly()
{
    // The starting values all fail the checks below, so the test cannot pass if the responder is
    // never called with a preview.
    int drawnWhenOpened = -1;
    int pageWhenOpened = -1;
    bool canGoBack = true;
    QString countText;
    // The responder stands in for showing the dialog and only notes what it sees. The checks wait
    // until previewReport() has returned, because QCOMPARE and QVERIFY leave with a plain return,
    // which a lambda returning int does not allow.
    Seams::setDialogResponder([&](QDialog *dialog) {
        auto *preview = qobject_cast<ReportPreviewWindow *>(dialog);
        if (!preview)
            return int(QDialog::Rejected);
        drawnWhenOpened = preview->pagesDrawn();
        pageWhenOpened = preview->currentPage();
        countText = child<QLabel>(*preview, "pageCountLabel")->text();
        canGoBack = child<QToolButton>(*preview, "previousPageButton")->isEnabled();
        return int(QDialog::Accepted);
    });
    previewReport(nullptr, calendarOf(500));
    QCOMPARE(countText, QStringLiteral("of 500"));
    QCOMPARE(pageWhenOpened, 0);
    QVERIFY(!canGoBack);
    // At least the first page must be drawn by now; the upper bound leaves room for one more, far
    // from the 500 of the report.
    QVERIFY2(drawnWhenOpened >= 1 && drawnWhenOpened <= 2, qPrintable(QString::number(drawnWhenOpened)));

    // Shown and idle, it draws the next page ahead and no more.
    ReportPreviewWindow window(calendarOf(500));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Keeps the event loop running for a moment so that drawing done when idle gets its chance;
    // without the wait the limit below would prove little.
    QTest::qWait(50);
    QVERIFY2(window.pagesDrawn() <= 4, qPrintable(QString::number(window.pagesDrawn())));
}

void PreviewTest::navigates_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("clicks");
    // Counted from 0, while the page box counts from 1: the last of 50 pages is 49, and typing 25
    // leads to 24.
    QTest::addColumn<int>("page");
    QTest::newRow("next") << QStringList{"nextPageButton"} << 1;
    QTest::newRow("last") << QStringList{"lastPageButton"} << 49;
    QTest::newRow("last, then previous") << QStringList{"lastPageButton", "previousPageButton"} << 48;
    QTest::newRow("next at the end stays") << QStringList{"lastPageButton", "nextPageButton"} << 49;
    QTest::newRow("last, then first") << QStringList{"lastPageButton", "firstPageButton"} << 0;
    QTest::newRow("page typed") << QStringList{"type 25"} << 24;
    // clang-format on
}

void PreviewTest::navigates()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, page);
    ReportPreviewWindow window(calendarOf(50));
    window.show();
    for (const QString &click : clicks) {
        if (click.startsWith("type ")) {
            auto *spin = child<QSpinBox>(window, "pageSpin");
            // The box already shows 1; selecting it makes the typed digits replace that number
            // instead of joining it.
            spin->selectAll();
            // "type " is five characters long, so "type 25" leaves "25" to be typed.
            QTest::keyClicks(spin, click.mid(5));
            // Return ends the edit, so the box takes over the typed number before the page is
            // checked.
            QTest::keyClick(spin, Qt::Key_Return);
        } else {
            auto *button = child<QToolButton>(window, click.toLatin1().constData());
            // In the row "next at the end stays" the button is already off after the jump to page
            // 49, so the click is left out and the page must still be 49.
            if (button->isEnabled())
                QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    QCOMPARE(window.currentPage(), page);
    QCOMPARE(child<QSpinBox>(window, "pageSpin")->value(), page + 1);
    QCOMPARE(child<QToolButton>(window, "nextPageButton")->isEnabled(), page < 49);
    QCOMPARE(child<QToolButton>(window, "firstPageButton")->isEnabled(), page > 0);
}

void PreviewTest::zooms()
{
    ReportPreviewWindow window(calendarOf(3));
    window.show();
    auto *zoom = child<QComboBox>(window, "zoomCombo");
    QWidget *pageView = child<QWidget>(window, "pageView");
    zoom->setCurrentText("100 %");
    QCOMPARE(window.zoom(), 1.0);
    // Must be read before the zoom changes, since the same widget is resized for 200 %.
    const int actualSize = pageView->width();
    zoom->setCurrentText("200 %");
    QCOMPARE(window.zoom(), 2.0);
    // The margin does not grow with the zoom, so it comes off both widths first. A page 800 wide
    // gives 824 and then 1624: 1600 - 2 * 800 is 0, whereas the raw widths would be 24 apart. The
    // 2 pixels allow for rounding.
    QVERIFY(qAbs((pageView->width() - 24) - 2 * (actualSize - 24)) <= 2);  // 12 pixels of desk each side
    zoom->setCurrentText("Fit width");
    // An upper limit only: the page view may be narrower than the area that holds it, but not
    // wider.
    QVERIFY(pageView->width() <= child<QWidget>(window, "pageArea")->width());
}

void PreviewTest::savesAsPdf()
{
    QTemporaryDir dir;
    QString suggested;
    Seams::setSaveFileResponder([&](const QString &, const QString &filter, const QString &suggestedPath) {
        suggested = suggestedPath;
        // The name is given without its ending and read back below as calendar.pdf, so the test
        // also covers the added suffix. With another filter the path is empty, no such file
        // appears and the page count is -1.
        return filter.contains("*.pdf") ? dir.filePath("calendar") : QString();
    });
    ReportPreviewWindow window(calendarOf(3));
    QTest::mouseClick(child<QPushButton>(window, "savePdfButton"), Qt::LeftButton);
    QVERIFY(suggested.endsWith("Payment Calendar.pdf"));
    QCOMPARE(pdfPageCount(fileBytes(dir.filePath("calendar.pdf"))), 3);
}

void PreviewTest::printsThroughTheDialog_data()
{
    // clang-format off
    QTest::addColumn<int>("paper");
    // -1 is what pdfPageCount() returns for the empty bytes of a file that was never written, as
    // after a cancelled dialog.
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("accepted");
    // 92 rows: 46 and 46 with the totals on A4, 43, 48 and 1 on Letter.
    QTest::newRow("the report's own paper") << int(QPageSize::A4) << 2 << true;
    // 92 rows fill two A4 pages exactly, but two Letter pages hold only 43 + 48 = 91, so the last
    // row needs a third page and shows that the layout was redone.
    QTest::newRow("other paper chosen: laid out again") << int(QPageSize::Letter) << 3 << true;
    QTest::newRow("cancelled") << int(QPageSize::A4) << -1 << false;
    // clang-format on
}

void PreviewTest::printsThroughTheDialog()
{
    QFETCH(int, paper);
    QFETCH(int, pages);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    const QString path = dir.filePath("printed.pdf");
    Seams::setDialogResponder([&](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        if (!print || !accepted)
            return int(QDialog::Rejected);
        // Turns the dialog's own printer into a PDF writer, so the test needs no real printer and
        // can count the pages in the file.
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(path);
        print->printer()->setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        return int(QDialog::Accepted);
    });
    ReportPreviewWindow window(scheduleReportOf(92));
    // The layout before printing, so that 3 pages afterwards can only come from the paper chosen
    // in the dialog.
    QCOMPARE(window.report().pageCount(), 2);
    QTest::mouseClick(child<QPushButton>(window, "printButton"), Qt::LeftButton);
    QCOMPARE(pdfPageCount(fileBytes(path)), pages);
    // The preview follows the layout that was printed: after Letter its label reads "of 3".
    if (accepted)
        QCOMPARE(child<QLabel>(window, "pageCountLabel")->text(), QStringLiteral("of %1").arg(pages));
}

void PreviewTest::printingWithoutAPrinterSaysSo()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer; the test would print on it");
    Messages messages;
    auto report = scheduleReportOf(12);
    QVERIFY(!printReportOnDefaultPrinter(nullptr, *report));
    // Comes before the look at shown[0]: a failed check returns, so the list is never indexed
    // while empty.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, MessageKind::Error);
    QCOMPARE(messages.shown[0].text, QString::fromUtf8(kNoPrinterMessage));
}

void PreviewTest::reportsPageCommands_data()
{
    // clang-format off
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("withDebts");
    QTest::addColumn<int>("daysPrior");
    // An empty title means that no preview may open, and an empty message that none may be shown.
    // With no debts both are empty: the command does nothing, silently.
    QTest::addColumn<QString>("previewTitle");
    QTest::addColumn<QString>("message");
    QTest::newRow("schedule for one creditor") << "schedule" << true << 0 << "Amortization schedule" << "";
    QTest::newRow("calendar") << "calendar" << true << 7 << "Payment Calendar" << "";
    QTest::newRow("calendar with no days prior") << "calendar" << true << 0 << "Payment Calendar" << "";
    QTest::newRow("negative days prior refused") << "calendar" << true << -1 << ""
                                                 << QString::fromLatin1(kDaysPriorRangeMessage);
    QTest::newRow("no debts: no schedule") << "schedule" << false << 0 << "" << "";
    QTest::newRow("no debts: no calendar") << "calendar" << false << 7 << "" << "";
    // clang-format on
}

void PreviewTest::reportsPageCommands()
{
    QFETCH(QString, report);
    QFETCH(bool, withDebts);
    QFETCH(int, daysPrior);
    QFETCH(QString, previewTitle);
    QFETCH(QString, message);
    Plan plan;
    if (withDebts) {
        plan.addDebt({"Visa", 4200, 120, 95, 18.9, 9.5, 1, 15});
        plan.addDebt({"Car loan", 11800, 310, 280, 6.4, 5.9, 2, 3});
    }
    const PlanResults results = resultsOf(plan, PlanInputs{11, 2024, 100, false, 1});

    Messages messages;
    QString shownTitle;
    QString creditor;
    int pages = 0;
    Seams::setDialogResponder([&](QDialog *dialog) {
        if (auto *preview = qobject_cast<ReportPreviewWindow *>(dialog)) {
            shownTitle = preview->windowTitle();
            pages = preview->report().pageCount();
            // Only a schedule has a creditor to note; for a calendar the cast gives null and the
            // name stays empty.
            if (auto *schedule = dynamic_cast<AmortizationReport *>(&preview->report()))
                creditor = schedule->schedule().creditorName;
        }
        return int(QDialog::Accepted);
    });
    // The creditor is asked for as "car LOAN" and must come back below in the plan's own spelling,
    // so letter case does not matter in the search. The calendar command returns false only when
    // it refuses with a message; with no debts it still returns true, although nothing opens.
    if (report == "schedule")
        openAmortizationSchedule(nullptr, results,
                                 AmortizationRequest{11, 2024, PayoffMethod::HighestRateFirst, "car LOAN"},
                                 ReportDestination::Preview);
    else
        QCOMPARE(openPaymentCalendar(nullptr, results,
                                     CalendarRequest{11, 2024, PayoffMethod::HighestRateFirst, daysPrior},
                                     ReportDestination::Preview),
                 message.isEmpty());

    QCOMPARE(shownTitle, previewTitle);
    QCOMPARE(messages.shown.isEmpty(), message.isEmpty());
    // The check above has made sure that a message exists whenever one is expected, so shown[0] is
    // valid here.
    if (!message.isEmpty()) {
        QCOMPARE(messages.shown[0].kind, MessageKind::Warning);
        QCOMPARE(messages.shown[0].text, message);
    }
    if (report == "schedule" && withDebts)
        QCOMPARE(creditor, QStringLiteral("Car loan"));
    // A page per month of the plan: the car loan runs longest, and seven
    // days early its payments (due on the 3rd) all show a month earlier,
    // from October on.
    if (report == "calendar" && withDebts && daysPrior >= 0)
        QCOMPARE(pages, results.monthsToPayOff(PayoffMethod::HighestRateFirst));
}

// The zoom list, the save dialog and the print dialog are windows of their
// own, opened from the preview; each must paint its own opaque background,
// and nothing in the preview may be handed down to them that stops it (a
// translucent or background-less window, a style sheet).
void PreviewTest::windowsOpenedFromItDrawTheirBackground()
{
    ReportPreviewWindow preview(calendarOf(3));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QVERIFY(preview.styleSheet().isEmpty());

    // Returns a bool so that the caller's QVERIFY names the window that failed. The window must be
    // on screen, be a top-level window and have neither attribute that leaves out the background;
    // then its picture must be mostly light.
    const auto drawsItsBackground = [](QWidget *window) {
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        if (!window->isWindow() || window->testAttribute(Qt::WA_TranslucentBackground) ||
            window->testAttribute(Qt::WA_NoSystemBackground))
            return false;
        const QImage image = window->grab().toImage();
        qsizetype light = 0;
        qsizetype sampled = 0;
        // Every second pixel of every second row is enough: a 400 by 300 picture gives 200 * 150 =
        // 30000 samples, of which more than 15000 must be light. Unpainted, transparent black
        // pixels have grey 0 and count as dark.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2, ++sampled)
                light += qGray(image.pixel(x, y)) > 128;
        // The strict comparison also turns down an empty picture, where both counts are 0.
        return light * 2 > sampled;
    };
    QVERIFY(drawsItsBackground(&preview));

    auto *zoom = child<QComboBox>(preview, "zoomCombo");
    zoom->showPopup();
    // The view is only a child inside the popup, so window() is needed to reach the top-level
    // widget that paints the background.
    QVERIFY(drawsItsBackground(zoom->view()->window()));
    zoom->hidePopup();

    QFileDialog saveDialog(&preview, QStringLiteral("Save as PDF"));
    // A native dialog is drawn by the platform and grab() could not picture it; Qt's own is an
    // ordinary widget below the preview.
    saveDialog.setOption(QFileDialog::DontUseNativeDialog);
    // show() returns at once, where exec() would block until someone closed the dialog.
    saveDialog.show();
    QVERIFY(drawsItsBackground(&saveDialog));
    saveDialog.hide();

    // Declared before the dialog, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the printer outlives the dialog.
    QPrinter printer;
    QPrintDialog printDialog(&printer, &preview);
    printDialog.show();
    QVERIFY(drawsItsBackground(&printDialog));
    printDialog.hide();
}

// The tests compare shown texts such as "Fit width" and "of 500" and pick zoom items by their
// wording, so they depend on this US English setup.
PAYQUELL_QTEST_WITH_SETUP(PreviewTest, testsupport::useProgramSettingsInUsEnglish)
#include "PreviewTest.moc"
