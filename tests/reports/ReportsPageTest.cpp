// The "Reports" page in the real window with the sample plan: which buttons
// are enabled, what each button builds (the preview window is handed the
// report through the seam), printing without a printer, the summary through
// a stand-in print command, and the two exports read back: the .ics with the
// strict parser, the CSV with Python's csv module.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/MainWindow.h"
#include "app/SaveFileSeam.h"
#include "app/Seams.h"
#include "app/printing/ReportExports.h"
#include "app/printing/ReportPreviewWindow.h"
#include "app/printing/ReportPrinting.h"
#include "app/printing/SummaryPrinting.h"
#include "app/widgets/PickOnlyCombo.h"
#include "app/widgets/VetoTabWidget.h"
#include "core/engine/MethodCatalogue.h"
#include "core/storage/DataFile.h"
#include "reports/calendar/CalendarPlan.h"
#include "reports/calendar/CalendarReport.h"
#include "reports/schedule/AmortizationReport.h"
#include "reports/summary/SummaryPrintCommand.h"
#include "reports/summary/SummaryReport.h"
#include "tests/export/StrictIcsParser.h"
#include "tests/reports/ReportTestUtil.h"

namespace {

constexpr int kReportsTab = 5;

template<typename T> T *child(const QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget named \"%s\"", name);
    return found;
}

// What a preview window was given.
struct Preview {
    bool opened = false;
    QString title;
    int pages = 0;
    QString creditor;        // the schedule's one creditor
    QString heading;         // the schedule's right-hand box
    int rows = 0;            // the schedule's rows
    QString firstPageTitle;  // the calendar's first month
    std::vector<CalendarPage> calendarPages;
    QString summaryText;         // the summary's text as shown
    bool savesRichText = false;  // the preview has "Save as RTF..."
    QPageSize paper;             // the paper the report is laid out on
};

const char *const kButtons[] = {"schedulePreviewButton", "schedulePrintButton",  "scheduleCsvButton",
                                "calendarPreviewButton", "calendarPrintButton",  "calendarIcsButton",
                                "printSummaryButton",    "summaryPreviewButton", "summaryRtfButton"};

// Python's csv module, strict, reads the file; the records come back as JSON.
QJsonArray pythonCsvRecords(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral(PAYQUELL_PYTHON), {"-c",
                                                   "import csv, json, sys\n"
                                                   "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                                   "    print(json.dumps(list(csv.reader(f, strict=True))))\n",
                                                   path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        qWarning("python: %s", python.readAllStandardError().constData());
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

}  // namespace

class ReportsPageTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QList<MessageRequest> m_messages;
    Preview m_preview;
    std::unique_ptr<MainWindow> m_window;

    QString documentPath() const { return m_dir.filePath("debt.pqd"); }

    // The window on a copy of the sample plan from March 2026, on the
    // Reports page.
    MainWindow &openSamplePlan(bool withDebts = true)
    {
        QFile::remove(documentPath());
        if (withDebts)
            QFile::copy(QStringLiteral(PAYQUELL_SAMPLE_PLAN), documentPath());
        m_window = std::make_unique<MainWindow>(documentPath());
        m_window->show();
        child<PickOnlyCombo>(*m_window, "startMonthCombo")->setCurrentIndex(2);
        child<QLineEdit>(*m_window, "startYearEdit")->setText("2026");
        QTabBar *bar = child<VetoTabWidget>(*m_window, "pages")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(kReportsTab).center());
        m_messages.clear();
        return *m_window;
    }

    void click(const char *button) { QTest::mouseClick(child<QPushButton>(*m_window, button), Qt::LeftButton); }

private slots:
    void init()
    {
        QSettings().clear();
        m_messages.clear();
        m_preview = Preview{};
        Seams::setMessageResponder([this](const MessageRequest &m) {
            m_messages << m;
            return m.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
        });
        Seams::setDialogResponder([this](QDialog *dialog) {
            auto *preview = qobject_cast<ReportPreviewWindow *>(dialog);
            if (!preview)
                return int(QDialog::Rejected);
            m_preview.opened = true;
            m_preview.title = preview->windowTitle();
            m_preview.pages = preview->report().pageCount();
            m_preview.paper = preview->report().pageLayout().pageSize();
            if (auto *schedule = dynamic_cast<AmortizationReport *>(&preview->report())) {
                m_preview.creditor = schedule->schedule().creditorName;
                m_preview.heading = schedule->schedule().chosenHeading;
                m_preview.rows = static_cast<int>(schedule->schedule().rows.size());
            }
            if (auto *calendar = dynamic_cast<CalendarReport *>(&preview->report())) {
                m_preview.firstPageTitle = calendar->pages().front().title;
                m_preview.calendarPages = calendar->pages();
            }
            if (auto *summary = dynamic_cast<SummaryReport *>(&preview->report()))
                m_preview.summaryText = summary->document().toPlainText();
            m_preview.savesRichText = preview->findChild<QPushButton *>("saveRtfButton") != nullptr;
            return int(QDialog::Accepted);
        });
    }
    void cleanup()
    {
        m_window.reset();
        Seams::setMessageResponder({});
        Seams::setDialogResponder({});
        Seams::setSaveFileResponder({});
    }

    void buttonsFollowTheDebtList_data();
    void buttonsFollowTheDebtList();
    void creditorListAndStartingValues();
    void previewBuildsTheChosenReport_data();
    void previewBuildsTheChosenReport();
    void oneCreditorIsTheDebtOfItsItem();
    void refusesWhatCannotMakeAReport_data();
    void refusesWhatCannotMakeAReport();
    void printingWithoutAPrinterSaysSo_data();
    void printingWithoutAPrinterSaysSo();
    void withoutAPrinterTheLocaleChoosesThePaper_data();
    void withoutAPrinterTheLocaleChoosesThePaper();
    void summaryGoesToThePrintCommand();
    void calendarExportReadsBack();
    void scheduleExportReadsBackAndRemembersItsFolder();
    void failedExportSaysWhyAndLeavesNoFile();
};

void ReportsPageTest::buttonsFollowTheDebtList_data()
{
    // clang-format off
    QTest::addColumn<bool>("withDebts");
    QTest::newRow("no debts: every report button off") << false;
    QTest::newRow("debts: every report button on") << true;
    // clang-format on
}

void ReportsPageTest::buttonsFollowTheDebtList()
{
    QFETCH(bool, withDebts);
    MainWindow &w = openSamplePlan(withDebts);
    for (const char *name : kButtons)
        QVERIFY2(child<QPushButton>(w, name)->isEnabled() == withDebts, name);
    // With no debts a press does nothing at all.
    if (!withDebts) {
        for (const char *name : kButtons)
            child<QPushButton>(w, name)->click();
        QVERIFY(!m_preview.opened);
        QVERIFY(m_messages.isEmpty());
    }
}

void ReportsPageTest::creditorListAndStartingValues()
{
    MainWindow &w = openSamplePlan();
    auto *creditors = child<PickOnlyCombo>(w, "creditorCombo");
    QStringList names;
    for (int i = 0; i < creditors->count(); ++i)
        names << creditors->itemText(i);
    QCOMPARE(names, QStringList({"Car loan", "Dentist", "Store card", "Student loan", "Visa"}));
    // The first debt of the list (ascending order) is selected.
    QCOMPARE(creditors->currentText(), QString::fromStdString(w.plan().debtAt(0)->name));
    QVERIFY(!creditors->isEnabled());
    child<QCheckBox>(w, "oneCreditorCheck")->setChecked(true);
    QVERIFY(creditors->isEnabled());

    QCOMPARE(child<QSpinBox>(w, "daysBeforeDueSpin")->value(), 7);
    QStringList groups;
    for (const QGroupBox *group : child<QWidget>(w, "reportsPage")->findChildren<QGroupBox *>())
        groups << group->title();
    QCOMPARE(groups, QStringList({"Amortization Schedule", "Payment Calendar", "Summary"}));
    QCOMPARE(child<PickOnlyCombo>(w, "calendarMethodCombo")->count(), 12);
}

void ReportsPageTest::previewBuildsTheChosenReport_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("methodItem");
    QTest::addColumn<QString>("creditor");  // ticks "Only for One Creditor"
    QTest::addColumn<int>("daysPrior");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");  // heading or first page's title
    QTest::addColumn<int>("pages");         // -1: as many as the method's months (58 and 59)

    // 507 months of minimum payments: 43 rows on the first Letter page
    // (US English, no printer), 48 on each further page, the totals on the
    // eleventh.
    QTest::newRow("schedule, all debts") << "schedulePreviewButton" << 0 << "" << 7 << "Amortization schedule"
                                         << "Highest rate first Plan" << 11;
    // The dentist's shrinking minimum payments take 53 months: 43 rows and 10.
    QTest::newRow("schedule, one creditor")
        << "schedulePreviewButton" << 1 << "Dentist" << 7 << "Amortization schedule"
        << "Lowest balance first Plan" << 2;
    // The student loan and the car loan are due on the 1st and the 3rd:
    // seven days early their first payments show in February, and the
    // student loan, paid off last, ends a month earlier too.
    QTest::newRow("calendar, 7 days prior") << "calendarPreviewButton" << 0 << "" << 7 << "Payment Calendar"
                                            << "February, 2026" << -1;
    QTest::newRow("calendar, highest balance first") << "calendarPreviewButton" << 1 << "" << 7
                                                     << "Payment Calendar" << "February, 2026" << -1;
    QTest::newRow("calendar, on the due day") << "calendarPreviewButton" << 0 << "" << 0 << "Payment Calendar"
                                              << "March, 2026" << -1;
    QTest::newRow("summary") << "summaryPreviewButton" << 0 << "" << 7 << "Summary"
                             << "Prepared for Alex Morgan" << 1;
    // clang-format on
}

void ReportsPageTest::previewBuildsTheChosenReport()
{
    QFETCH(QString, button);
    QFETCH(int, methodItem);
    QFETCH(QString, creditor);
    QFETCH(int, daysPrior);
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QFETCH(int, pages);
    MainWindow &w = openSamplePlan();
    child<PickOnlyCombo>(w, "scheduleMethodCombo")->setCurrentIndex(methodItem);
    child<PickOnlyCombo>(w, "calendarMethodCombo")->setCurrentIndex(methodItem);
    if (!creditor.isEmpty()) {
        child<QCheckBox>(w, "oneCreditorCheck")->setChecked(true);
        child<PickOnlyCombo>(w, "creditorCombo")->setCurrentText(creditor);
    }
    child<QSpinBox>(w, "daysBeforeDueSpin")->setValue(daysPrior);
    click(button.toLatin1().constData());

    QVERIFY(m_preview.opened);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_preview.title, title);
    const PayoffMethod method = *methodAtPosition(methodItem + 1);
    const int months = w.results().monthsToPayOff(method);
    QCOMPARE(m_preview.savesRichText, button.startsWith("summary"));
    if (button.startsWith("summary")) {
        QVERIFY(m_preview.summaryText.contains(expected));
        QVERIFY(m_preview.summaryText.contains("Total of all your debts\t$34,800"));
        QCOMPARE(m_preview.pages, pages);
    } else if (button.startsWith("schedule")) {
        QCOMPARE(m_preview.heading, expected);
        QCOMPARE(m_preview.creditor, creditor);
        // Minimum payments take longest: a row for each of their months.
        const PlanResults &results = w.results();
        const int index = creditor.isEmpty() ? -1 : results.plan().indexOfDebt(creditor.toStdString());
        QCOMPARE(m_preview.rows, index < 0
                                     ? results.monthsToPayOff(PayoffMethod::MinimumOnly)
                                     : int(results.schedules(PayoffMethod::MinimumOnly).at(std::size_t(index)).size()));
        QCOMPARE(m_preview.pages, pages);
    } else {
        QCOMPARE(m_preview.firstPageTitle, expected);
        QCOMPARE(m_preview.pages, months);
    }
}

// Regression: the schedule of one creditor found its debt by the item's
// text, so of two names that differ only in letter case, or in a control
// character shown as a space (both only from a file), it always showed the
// first. Each item reports its own debt.
void ReportsPageTest::oneCreditorIsTheDebtOfItsItem()
{
    Plan plan;
    plan.addDebt({"Visa", 1000, 50, 50, 18, 18, 1, 15});
    plan.addDebt({"visa", 100, 10, 10, 18, 18, 2, 15});
    plan.addDebt({"Car\tloan", 3000, 90, 90, 18, 18, 3, 15});
    plan.addDebt({"Car loan", 200, 20, 20, 18, 18, 4, 15});
    QVERIFY(saveDataFile(m_dir.filePath("twins.pqd").toStdString(), plan, UserInfoRecord{}).ok);
    m_window = std::make_unique<MainWindow>(m_dir.filePath("twins.pqd"));
    m_window->show();
    child<QLineEdit>(*m_window, "startYearEdit")->setText("2026");
    QTabBar *bar = child<VetoTabWidget>(*m_window, "pages")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(kReportsTab).center());
    auto *creditors = child<PickOnlyCombo>(*m_window, "creditorCombo");
    QCOMPARE(creditors->count(), 4);
    child<QCheckBox>(*m_window, "oneCreditorCheck")->setChecked(true);
    // Alphabetical, letter case ignored; names that compare the same in the
    // order of the list (user order): the debts of orders 3, 4, 1 and 2.
    const double balances[] = {3000, 200, 1000, 100};
    const PlanResults &results = m_window->results();
    QSet<int> rowCounts;
    for (int item = 0; item < 4; ++item) {
        creditors->setCurrentIndex(item);
        m_preview = Preview{};
        click("schedulePreviewButton");
        QVERIFY(m_preview.opened);
        QCOMPARE(m_preview.creditor, creditors->itemText(item));
        int debt = -1;
        for (int i = 0; i < results.plan().debtCount(); ++i)
            if (results.plan().debtAt(i)->balance == balances[item])
                debt = i;
        // A row for each month of the longer side: minimum payments or the
        // chosen method.
        const int rows = int(std::max(results.schedules(PayoffMethod::MinimumOnly).at(std::size_t(debt)).size(),
                                      results.schedules(PayoffMethod::HighestRateFirst).at(std::size_t(debt)).size()));
        QCOMPARE(m_preview.rows, rows);
        rowCounts << rows;
    }
    QCOMPARE(rowCounts.size(), 4);  // four different schedules
    QVERIFY(m_messages.isEmpty());
    m_window->setDocumentModified(false);
}

void ReportsPageTest::refusesWhatCannotMakeAReport_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("startYear");
    QTest::addColumn<int>("daysPrior");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    const QString range = QString::fromLatin1(kDaysPriorRangeMessage);
    const QString badYear = QStringLiteral("'20x6' is not a valid integer value");
    QTest::newRow("negative days prior: preview") << "calendarPreviewButton" << "2026" << -1
                                                  << int(MessageKind::Warning) << range;
    QTest::newRow("negative days prior: print") << "calendarPrintButton" << "2026" << -3
                                                << int(MessageKind::Warning) << range;
    QTest::newRow("negative days prior: export") << "calendarIcsButton" << "2026" << -1
                                                 << int(MessageKind::Warning) << range;
    QTest::newRow("too many days prior") << "calendarPreviewButton" << "2026" << 65536
                                         << int(MessageKind::Warning) << range;
    QTest::newRow("start year no integer: schedule") << "schedulePreviewButton" << "20x6" << 7
                                                     << int(MessageKind::Error) << badYear;
    QTest::newRow("start year no integer: calendar") << "calendarPreviewButton" << "20x6" << 7
                                                     << int(MessageKind::Error) << badYear;
    QTest::newRow("start year no integer: summary") << "printSummaryButton" << "20x6" << 7
                                                    << int(MessageKind::Error) << badYear;
    // clang-format on
}

void ReportsPageTest::refusesWhatCannotMakeAReport()
{
    QFETCH(QString, button);
    QFETCH(QString, startYear);
    QFETCH(int, daysPrior);
    QFETCH(int, kind);
    QFETCH(QString, message);
    MainWindow &w = openSamplePlan();
    child<QLineEdit>(w, "startYearEdit")->setText(startYear);
    child<QSpinBox>(w, "daysBeforeDueSpin")->setValue(daysPrior);
    bool asked = false;
    Seams::setSaveFileResponder([&](const QString &, const QString &, const QString &) {
        asked = true;
        return QString();
    });
    m_messages.clear();
    click(button.toLatin1().constData());
    QVERIFY(!m_preview.opened);
    QVERIFY(!asked);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(int(m_messages[0].kind), kind);
    QCOMPARE(m_messages[0].text, message);
}

void ReportsPageTest::printingWithoutAPrinterSaysSo_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::newRow("schedule") << "schedulePrintButton";
    QTest::newRow("calendar") << "calendarPrintButton";
    // clang-format on
}

void ReportsPageTest::printingWithoutAPrinterSaysSo()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer; the test would print on it");
    QFETCH(QString, button);
    openSamplePlan();
    click(button.toLatin1().constData());
    QVERIFY(!m_preview.opened);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, MessageKind::Error);
    QCOMPARE(m_messages[0].text, QString::fromUtf8(kNoPrinterMessage));
}

void ReportsPageTest::withoutAPrinterTheLocaleChoosesThePaper_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("paperLocale");  // LC_PAPER
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("paper");  // QPageSize::PageSizeId
    QTest::newRow("US English, schedule") << QByteArray("en_US.UTF-8") << "schedulePreviewButton" << int(QPageSize::Letter);
    QTest::newRow("US English, calendar") << QByteArray("en_US.UTF-8") << "calendarPreviewButton" << int(QPageSize::Letter);
    QTest::newRow("Canadian French, calendar") << QByteArray("fr_CA.UTF-8") << "calendarPreviewButton" << int(QPageSize::Letter);
    QTest::newRow("German, schedule") << QByteArray("de_DE.UTF-8") << "schedulePreviewButton" << int(QPageSize::A4);
    QTest::newRow("German, calendar") << QByteArray("de_DE.UTF-8") << "calendarPreviewButton" << int(QPageSize::A4);
    QTest::newRow("C, summary") << QByteArray("C") << "summaryPreviewButton" << int(QPageSize::A4);
    // clang-format on
}

void ReportsPageTest::withoutAPrinterTheLocaleChoosesThePaper()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer, whose paper comes first");
    QFETCH(QByteArray, paperLocale);
    QFETCH(QString, button);
    QFETCH(int, paper);
    const QByteArray before = qgetenv("LC_PAPER");
    qputenv("LC_PAPER", paperLocale);
    openSamplePlan();
    click(button.toLatin1().constData());
    qputenv("LC_PAPER", before);
    QVERIFY(m_preview.opened);
    QVERIFY2(m_preview.paper.isEquivalentTo(QPageSize(QPageSize::PageSizeId(paper))),
             qPrintable(m_preview.paper.name()));
}

// The sample plan's User Info and totals reach the print command's file.
void ReportsPageTest::summaryGoesToThePrintCommand()
{
    QTemporaryDir out;
    const QString printed = out.filePath("printed.rtf");
    {
        QSettings settings;
        setSummaryPrintCommand(settings, "cp %f \"" + printed + "\"");
    }
    MainWindow &w = openSamplePlan();
    child<QLineEdit>(w, "extraPaymentEdit")->setText("abc");  // not ticked: no warning, "0" in the summary
    click("printSummaryButton");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printed), 10000);
    QTRY_VERIFY(!fileBytes(printed).isEmpty());
    const QByteArray text = fileBytes(printed);
    QVERIFY(text.contains("Prepared for Alex Morgan\\par"));
    QVERIFY(text.contains("$34,800"));                  // the five balances
    QVERIFY(text.contains("each month\\tab $0\\par"));  // "abc" as extra payment
    QVERIFY(m_messages.isEmpty());

    // "Save as RTF..." writes the very document the command was given.
    Seams::setSaveFileResponder(
        [&](const QString &, const QString &, const QString &) { return out.filePath("kept.rtf"); });
    click("summaryRtfButton");
    QCOMPARE(fileBytes(out.filePath("kept.rtf")), text);
}

// The events are the printed calendar's payment days, with its texts.
void ReportsPageTest::calendarExportReadsBack()
{
    QTemporaryDir out;
    QString filter;
    Seams::setSaveFileResponder([&](const QString &, const QString &f, const QString &) {
        filter = f;
        return out.filePath("payments");
    });
    openSamplePlan();
    click("calendarIcsButton");
    QVERIFY(m_messages.isEmpty());
    QVERIFY(filter.contains("*.ics"));
    IcsComponent calendar;
    try {
        calendar = parseStrictIcs(fileBytes(out.filePath("payments.ics")).toStdString());
    } catch (const IcsError &e) {
        QFAIL(e.what());
    }

    click("calendarPreviewButton");
    QVERIFY(m_preview.opened);
    QStringList printed;
    for (const CalendarPage &page : m_preview.calendarPages)
        for (const CalendarDay &day : page.days)
            printed << QString::asprintf("%04d%02d%02d ", page.year, page.month, day.day) + day.lines.join(", ") +
                           QLatin1Char(' ') + day.totalText;
    QStringList exported;
    for (const IcsComponent *event : calendar.childrenNamed("VEVENT"))
        exported << QString::fromStdString(event->property("DTSTART").value + " " +
                                           unescapeIcsText(event->property("SUMMARY").value));
    QCOMPARE(exported.size(), printed.size());
    QCOMPARE(exported, printed);
    // The student loan is due on March 1: seven days earlier.
    QVERIFY(exported.front().startsWith("20260222 "));
}

void ReportsPageTest::scheduleExportReadsBackAndRemembersItsFolder()
{
    QTemporaryDir out;
    QStringList suggested;
    Seams::setSaveFileResponder([&](const QString &, const QString &, const QString &suggestedPath) {
        suggested << suggestedPath;
        return out.filePath("schedule");
    });
    MainWindow &w = openSamplePlan();
    click("scheduleCsvButton");
    QVERIFY(m_messages.isEmpty());
    const QJsonArray records = pythonCsvRecords(out.filePath("schedule.csv"));
    const int months = w.results().monthsToPayOff(PayoffMethod::MinimumOnly);
    QCOMPARE(records.size(), 1 + months);
    QCOMPARE(records[0].toArray().size(), 10);
    QCOMPARE(records[0].toArray()[6].toString(), QStringLiteral("Highest rate first Plan: Balance"));
    const QJsonArray first = records[1].toArray();
    QCOMPARE(first[0].toString(), QStringLiteral("1"));
    QCOMPARE(first[1].toString(), QStringLiteral("2026-03"));
    QCOMPARE(first[2].toString(), QStringLiteral("34800.00"));                     // every balance at the start
    QCOMPARE(records[months].toArray()[1].toString(), QStringLiteral("2068-05"));  // 507 months on
    QCOMPARE(records[months].toArray()[9].toString(), QString());                  // the chosen plan ended long before

    // The dialog starts in the folder of the last export, also after a restart.
    QVERIFY(suggested[0].endsWith("Amortization schedule - Highest rate first.csv"));
    m_window.reset();
    openSamplePlan();
    click("scheduleCsvButton");
    QCOMPARE(QFileInfo(suggested[1]).absolutePath(), QFileInfo(out.path()).absoluteFilePath());
}

void ReportsPageTest::failedExportSaysWhyAndLeavesNoFile()
{
    QTemporaryDir out;
    // A folder in the way of the file: the rename over it fails.
    QVERIFY(QDir(out.path()).mkdir("calendar.ics"));
    Seams::setSaveFileResponder(
        [&](const QString &, const QString &, const QString &) { return out.filePath("calendar.ics"); });
    openSamplePlan();
    click("calendarIcsButton");
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, MessageKind::Error);
    QVERIFY2(m_messages[0].text.startsWith("Cannot write \"" + out.filePath("calendar.ics") + "\": "),
             qPrintable(m_messages[0].text));
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"calendar.ics"});
}

PAYQUELL_QTEST_WITH_SETUP(ReportsPageTest, testsupport::useProgramSettingsInUsEnglish)
#include "ReportsPageTest.moc"
