// The main window's start, its stored settings and its recalculation flow.
#include <QCheckBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>

#include "app/SaveFileSeam.h"
#include "app/WindowSettings.h"
#include "app/pages/CreditorsView.h"
#include "app/pages/DebtPage.h"
#include "app/pages/GraphsPage.h"
#include "app/pages/OverviewBand.h"
#include "app/pages/ReportsPage.h"
#include "app/pages/SavingsPage.h"
#include "app/pages/SummaryPage.h"
#include "app/pages/UserInfoPage.h"
#include "app/widgets/MaskedLineEdit.h"
#include "app/widgets/PickOnlyCombo.h"
#include "app/widgets/VetoTabWidget.h"
#include "tests/window/WindowFixture.h"

// Drives the main window through simulated mouse, keyboard and settings input, then checks the
// widgets, the calculated plan and the stored settings. A typical test prepares the settings or
// the debt file first, opens the window with showWindow(), acts on it, and compares recalculation
// counts or the traced refresh steps. Tests share one temporary folder, the application's settings
// store and the message log, so init() empties them before each run. Child widgets are looked up
// by object name, which ties the tests to those names. Responders stand in for message boxes and
// dialogs, so a test can go on without a person to answer.
class MainWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Collects the messages the window raises and supplies the answer to them. Tests clear its
    // list just before the action they watch, so that messages from opening the window don't
    // count.
    MessageLog m_log;
    // The path is the same for the whole run, so a file written by one test would be opened by the
    // next if init() did not remove it. A test that writes nothing here starts without a debt
    // file.
    QString documentPath() const { return m_dir.filePath("debt.pqd"); }

    // Clicks the middle of the tab as a user would, so the focus change and a refusal to leave the
    // page take part in the switch; setActivePage() is used where a test wants the page changed
    // directly. Indexes follow the tab order checked in layoutAndCommandStates(): 0 is "Debt", 3
    // "Graphs", 4 "User Info", 5 "Reports".
    void clickTab(MainWindow &w, int index)
    {
        QTabBar *bar = child<VetoTabWidget>(w, "pages")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

private slots:
    // Qt Test calls this before each test function, and before each data row of one, so rows do
    // not see each other's settings, file or messages. The log is replaced before it is installed,
    // which also resets an answer set by an earlier test.
    void init()
    {
        QSettings().clear();
        QFile::remove(documentPath());
        m_log = MessageLog{};
        m_log.install();
    }
    // Qt Test calls this after a failed row too. File and dialog responders are instead taken back
    // inside the tests, right after the action and before the results are checked, as most of them
    // capture local variables.
    void cleanup() { Seams::setMessageResponder({}); }

    // With the store empty and no file, the window has to fall back on its defaults. The combo
    // counts months from 0 while QDate counts from 1, so in March the expected index is 2.
    void firstRunShowsTodayAndFundDefaults()
    {
        auto w = showWindow(documentPath());
        const QDate today = QDate::currentDate();
        QCOMPARE(child<PickOnlyCombo>(*w, "startMonthCombo")->currentIndex(), today.month() - 1);
        QCOMPARE(child<QLineEdit>(*w, "startYearEdit")->text(), QString::number(today.year()));
        QCOMPARE(child<QDoubleSpinBox>(*w, "yearlyFundRateSpin")->value(), 12.0);
        // The monthly rate follows from the yearly one: 12 / 12 = 1, shown without decimals.
        QCOMPARE(child<QLineEdit>(*w, "monthlyFundRateEdit")->text(), QString("1"));
        QVERIFY(w->isMaximized());
        // Opening the window calculates once. pageSwitchAfterChangeRecalculatesOnce() builds on
        // this count.
        QCOMPARE(w->recalculationCount(), 1);
        QVERIFY(w->isReady());
        QVERIFY(!w->isDocumentModified());
        QCOMPARE(child<PickOnlyCombo>(*w, "chartMethodCombo")->count(), 12);
        QCOMPARE(child<PickOnlyCombo>(*w, "scheduleMethodCombo")->currentIndex(), 0);
        QVERIFY(m_log.messages.isEmpty());
    }

    void layoutAndCommandStates()
    {
        auto w = showWindow(documentPath());
        QStringList tabs;
        for (int i = 0; i < child<VetoTabWidget>(*w, "pages")->count(); ++i)
            tabs << child<VetoTabWidget>(*w, "pages")->tabText(i);
        // The order matters beyond this test, as clickTab() and setActivePage() address pages by
        // these positions.
        QCOMPARE(tabs, QStringList({"Debt", "Strategies Summary", "Savings Plan", "Graphs", "User Info", "Reports",
                                    "This Month"}));
        QCOMPARE(child<PickOnlyCombo>(*w, "startMonthCombo")->count(), 12);
        QCOMPARE(child<PickOnlyCombo>(*w, "startMonthCombo")->itemText(8), QString("Sep"));
        QCOMPARE(child<QComboBox>(*w, "stateCombo")->count(), 52);
        QCOMPARE(child<QComboBox>(*w, "stateCombo")->itemText(38), QString("Outside US"));
        // Settings alone has no command; every file command works, from the
        // menu and from the tool bar.
        for (QAction *a : {child<QAction>(*w, "settingsAction"), child<QAction>(*w, "settingsTool")})
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        for (QAction *a :
             {child<QAction>(*w, "newAction"), child<QAction>(*w, "newTool"), child<QAction>(*w, "openAction"),
              child<QAction>(*w, "openTool"), child<QAction>(*w, "saveAction"), child<QAction>(*w, "saveTool"),
              child<QAction>(*w, "saveAsAction"), child<QAction>(*w, "saveAsTool"), child<QAction>(*w, "importAction"),
              child<QAction>(*w, "importTool"), child<QAction>(*w, "closeAction"), child<QAction>(*w, "aboutAction"),
              child<QAction>(*w, "aboutTool")})
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        // No debt shown: Edit, Delete and What If are off; reports too.
        QVERIFY(!child<QPushButton>(*w, "editButton")->isEnabled());
        QVERIFY(!child<QPushButton>(*w, "deleteButton")->isEnabled());
        QVERIFY(!child<QPushButton>(*w, "whatIfButton")->isEnabled());
        clickTab(*w, 5);
        QVERIFY(!child<QPushButton>(*w, "schedulePreviewButton")->isEnabled());
        QVERIFY(!child<QPushButton>(*w, "printSummaryButton")->isEnabled());
    }

    // The File menu's commands carry the platform's standard shortcuts, and
    // a shortcut pressed in the window runs its command; every menu entry
    // has a mnemonic.
    void fileCommandsHaveStandardShortcuts_data()
    {
        // clang-format off
        QTest::addColumn<QString>("action");
        // The standard key travels as a plain int column and is cast back to
        // QKeySequence::StandardKey in the test.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("fallback");  // where the platform has no standard one
        QTest::addColumn<QString>("asks");  // the file dialog the command opens; empty: none
        QTest::newRow("New") << "newAction" << int(QKeySequence::New) << "" << "";
        QTest::newRow("Open...") << "openAction" << int(QKeySequence::Open) << "" << "Open";
        QTest::newRow("Save") << "saveAction" << int(QKeySequence::Save) << "" << "";
        QTest::newRow("Save As...") << "saveAsAction" << int(QKeySequence::SaveAs) << "Ctrl+Shift+S" << "Save As";
        QTest::newRow("Close") << "closeAction" << int(QKeySequence::Quit) << "Ctrl+Q" << "";
        // clang-format on
    }
    // Checks the shortcut itself, then presses it and looks at what the command did. The
    // responders note the caption of a file dialog, so a command that opens none leaves the noted
    // text empty, as the New, Save and Close rows expect.
    void fileCommandsHaveStandardShortcuts()
    {
        QFETCH(QString, action);
        QFETCH(int, key);
        QFETCH(QString, fallback);
        QFETCH(QString, asks);
        // New needs something to discard: the plan starts with one debt, and a count of 0
        // afterwards shows that the command ran.
        writeDataFile(documentPath(), {{"Visa", 1000, 50, 40, 18, 10, 1, 15}}, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        // Qt runs a window's shortcuts while that window is active, so a key pressed earlier could
        // be lost.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // A platform may bind several sequences to a standard key, or none. The first is the one
        // expected on the action; for an empty list, as for Save As on Windows, the row's fallback
        // is expected instead.
        const QList<QKeySequence> standard = QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(key));
        const QKeySequence shortcut = standard.isEmpty() ? QKeySequence(fallback) : standard.first();
        QVERIFY(!shortcut.isEmpty());
        QCOMPARE(child<QAction>(*w, qPrintable(action))->shortcut(), shortcut);
        for (QAction *a : w->menuBar()->actions()) {
            QVERIFY2(a->text().contains('&'), qPrintable(a->text()));
            // Menu bar entries without a menu have no entries to look at, and separators are let
            // through because they carry no text to mark.
            if (a->menu())
                for (QAction *entry : a->menu()->actions())
                    QVERIFY2(entry->isSeparator() || entry->text().contains('&'), qPrintable(entry->text()));
        }
        QString asked;
        // Returning an empty name is what a cancelled file dialog gives, so the command ends
        // without opening or writing a chosen file.
        Seams::setFileResponder([&](const QString &caption, const QString &) {
            asked = caption;
            return QString();
        });
        Seams::setSaveFileResponder([&](const QString &caption, const QString &, const QString &) {
            asked = caption;
            return QString();
        });
        // The key goes to the creditors list, not to the menu, to show that the shortcut also
        // works from a widget inside the window. A sequence can hold several combinations; its
        // first is pressed, with its own modifiers.
        QTest::keyClick(child<QWidget>(*w, "creditorsGrid"), shortcut[0].key(), shortcut[0].keyboardModifiers());
        Seams::setFileResponder({});
        Seams::setSaveFileResponder({});
        QCOMPARE(asked, asks);
        if (action == "newAction")
            QCOMPARE(w->plan().debtCount(), 0);
        if (action == "closeAction")
            QVERIFY(!w->isVisible());
        // Clears the modified flag so that the window goes away with no change pending.
        w->setDocumentModified(false);
    }

    void storedMonthSelectsItsItem_data()
    {
        // clang-format off
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("Sep is September") << "Sep" << 8;
        QTest::newRow("Cep, as earlier versions stored it, is September") << "Cep" << 8;
        QTest::newRow("Jan is January") << "Jan" << 0;
        QTest::newRow("Dec is December") << "Dec" << 11;
        // "Sept" is close to a month's name but is not one of the combo's texts, so it must not be
        // matched by its beginning. The expected index is worked out when the rows are built.
        QTest::newRow("unknown text gives today's month") << "Sept" << QDate::currentDate().month() - 1;
        // clang-format on
    }
    void storedMonthSelectsItsItem()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        // Has to be stored before the window is opened, because the window takes the month from
        // the settings as it starts.
        QSettings().setValue("MainWindow/startMonth", stored);
        auto w = showWindow(documentPath());
        QCOMPARE(child<PickOnlyCombo>(*w, "startMonthCombo")->currentIndex(), index);
        // The plan counts months from 1 and the combo from 0: "Sep" is item 8 and month 9. This
        // shows that the restored choice reached the calculation as well as the box.
        QCOMPARE(w->results().plan().inputs().startMonth, index + 1);
    }

    // Opens two windows one after the other on the same settings and file. The first changes the
    // settings away from their defaults and is closed; the second must show them and plan with
    // them.
    void settingsSurviveRestart()
    {
        // The order in the file (Visa, Car loan, Dentist) and the order by name (Car loan,
        // Dentist, Visa) both differ from the order by minimum payment, 200, 40, 25. The names
        // read at the end can therefore come from the restored sort alone.
        writeDataFile(documentPath(),
                      {{"Visa", 1000, 50, 40, 18, 10, 1, 15},
                       {"Car loan", 8000, 250, 200, 7.5, 5, 2, 3},
                       {"Dentist", 300, 25, 25, 0, 0, 3, 9}},
                      UserInfoRecord{});
        // Kept outside the inner block because these sizes are measured in the first window and
        // compared in the second.
        int band = 0;
        QList<int> widths;
        {
            auto w = showWindow(documentPath());
            // The extra payment, the list's column widths and its sort.
            child<QCheckBox>(*w, "extraPaymentCheck")->setChecked(true);
            child<QLineEdit>(*w, "extraPaymentEdit")->setText("125.5");
            auto *creditors = child<CreditorsView>(*w, "creditors");
            child<CaptionedGrid>(*w, "creditorsGrid")->horizontalHeader()->resizeSection(0, 150);
            creditors->setSort(2, true);
            creditors->sortDebts();
            widths = creditors->columnWidths();
            QCOMPARE(widths.value(0), 149);  // the section less its grid line
            child<PickOnlyCombo>(*w, "startMonthCombo")->setCurrentIndex(8);
            child<QLineEdit>(*w, "startYearEdit")->setText("2031");
            child<QDoubleSpinBox>(*w, "yearlyFundRateSpin")->setValue(6.5);
            child<QCheckBox>(*w, "aprDailyCheck")->setChecked(true);
            child<QCheckBox>(*w, "chart3dCheck")->setChecked(false);
            child<QCheckBox>(*w, "graphs3dCheck")->setChecked(false);
            child<PickOnlyCombo>(*w, "scheduleMethodCombo")->setCurrentIndex(3);
            // The window starts maximized on a first run. It has to leave that state first, or the
            // geometry set next would not become its actual size.
            w->setWindowState(Qt::WindowNoState);
            w->setGeometry(40, 50, 900, 640);
            // The two sizes add up to more than the window's 640 pixels of height, so the splitter
            // scales them to the room it has. That is why the band's height is measured below
            // instead of being written down as 250.
            child<QSplitter>(*w, "bandSplitter")->setSizes({250, 1000});
            child<OverviewBand>(*w, "overviewBand")->setComparisonWidth(300);
            // Lets the pending resize and layout events run, so that the height read next is the
            // final one.
            QApplication::processEvents();
            band = child<OverviewBand>(*w, "overviewBand")->height();
            // Guards the test itself: if the measured height equalled the default, the comparison
            // after the restart would pass even with nothing stored.
            QVERIFY(band != WindowSettings().overviewBandHeight);
            // The close must be accepted, and the block then ends the first window's life before
            // the settings are read and the second window is opened.
            QVERIFY(w->close());
        }
        QSettings stored;
        QCOMPARE(stored.value("MainWindow/startMonth").toString(), QString("Sep"));
        auto w = showWindow(documentPath());
        QCOMPARE(child<PickOnlyCombo>(*w, "startMonthCombo")->currentIndex(), 8);
        QCOMPARE(child<QLineEdit>(*w, "startYearEdit")->text(), QString("2031"));
        QCOMPARE(child<QDoubleSpinBox>(*w, "yearlyFundRateSpin")->value(), 6.5);
        // 6.5 / 12 = 0.5416..., shown with two decimals and no leading zero.
        QCOMPARE(child<QLineEdit>(*w, "monthlyFundRateEdit")->text(), QString(".54"));
        QVERIFY(child<QCheckBox>(*w, "aprDailyCheck")->isChecked());
        QVERIFY(w->results().plan().inputs().dailyInterest);
        QVERIFY(!child<QCheckBox>(*w, "chart3dCheck")->isChecked());
        QVERIFY(!child<QCheckBox>(*w, "graphs3dCheck")->isChecked());
        QCOMPARE(child<PickOnlyCombo>(*w, "scheduleMethodCombo")->currentIndex(), 3);
        QVERIFY(!w->isMaximized());
        QCOMPARE(w->size(), QSize(900, 640));
        QCOMPARE(child<OverviewBand>(*w, "overviewBand")->height(), band);
        QCOMPARE(child<QGroupBox>(*w, "comparisonGroup")->width(), 300);
        QVERIFY(child<QCheckBox>(*w, "extraPaymentCheck")->isChecked());
        QCOMPARE(child<QLineEdit>(*w, "extraPaymentEdit")->text(), QString("125.5"));
        QCOMPARE(w->results().plan().inputs().extraPayment, 125.5);
        QVERIFY(!w->isPlanChanged());  // restored, not typed
        auto *creditors = child<CreditorsView>(*w, "creditors");
        QCOMPARE(creditors->columnWidths(), widths);
        QCOMPARE(creditors->sortColumn(), 2);
        QVERIFY(creditors->isSortDescending());
        const auto *grid = child<CaptionedGrid>(*w, "creditorsGrid");
        // Row 0 of the grid holds the captions, so the debts start at row 1.
        QStringList names;
        for (int row = 1; row < grid->rowCount(); ++row)
            names << grid->cellText(0, row);
        QCOMPARE(names, QStringList({"Car loan", "Visa", "Dentist"}));  // by minimum payment, largest first
    }

    // A settings file as the last build before the keys were renamed wrote
    // it through its window, every setting under the name of the box that
    // showed it: every value is kept, the window shows it, and the former
    // keys are gone once read. A value already under its new key wins.
    void settingsOfEarlierVersionsCarryOver_data()
    {
        // clang-format off
        QTest::addColumn<QString>("newerYear");  // already under the new key; empty: none
        QTest::newRow("only the former keys") << QString();
        QTest::newRow("a value under the new key wins") << "2040";
        // clang-format on
    }
    // Puts a prepared settings file in the place of the application's own, opens the window on it,
    // and checks the values twice: in the widgets while the window is open, and in the store after
    // it has closed.
    void settingsOfEarlierVersionsCarryOver()
    {
        QFETCH(QString, newerYear);
        const QString file = QSettings().fileName();
        // QFile::copy() does not overwrite, so a file already there must go first. The folder is
        // made as well, since it may not exist before settings have been written.
        QFile::remove(file);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QVERIFY(QFile::copy(PAYQUELL_WINDOW_TEST_DIR "/settings-before-key-rename.conf", file));
        // The copy takes over the permissions of its source, which may be read-only. The window
        // has to write to this file to move the values to their new keys.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Gives one setting both a former and a new key before the window reads them. With "2040"
        // here, the 2031 of the prepared file must lose.
        if (!newerYear.isEmpty())
            QSettings().setValue("MainWindow/startYear", newerYear);
        const QString year = newerYear.isEmpty() ? QString("2031") : newerYear;
        const QString lastOpened = "/tmp/payquell-fixture/plan.pqd";
        const QString scheduleMethod = "Smallest minimum pmt first";
        {
            auto w = showWindow(documentPath());
            QCOMPARE(child<PickOnlyCombo>(*w, "startMonthCombo")->currentIndex(), 8);
            QCOMPARE(child<QLineEdit>(*w, "startYearEdit")->text(), year);
            QCOMPARE(child<QDoubleSpinBox>(*w, "yearlyFundRateSpin")->value(), 6.5);
            QCOMPARE(child<QLineEdit>(*w, "monthlyFundRateEdit")->text(), QString(".54"));
            QVERIFY(child<QCheckBox>(*w, "aprDailyCheck")->isChecked());
            QVERIFY(!child<QCheckBox>(*w, "chart3dCheck")->isChecked());
            QVERIFY(!child<QCheckBox>(*w, "graphs3dCheck")->isChecked());
            QCOMPARE(child<PickOnlyCombo>(*w, "scheduleMethodCombo")->currentText(), scheduleMethod);
            QVERIFY(!w->isMaximized());
            QCOMPARE(w->geometry(), QRect(40, 50, 900, 640));
            QCOMPARE(child<OverviewBand>(*w, "overviewBand")->height(), 250);
            QCOMPARE(child<QGroupBox>(*w, "comparisonGroup")->width(), 300);
            QCOMPARE(w->lastOpenedFile(), lastOpened);
            // Read while the window is still open: the former groups must be gone as soon as the
            // settings have been read, not just after closing.
            QSettings store;
            QCOMPARE(store.childGroups(), QStringList({"Documents", "MainWindow"}));
            QVERIFY(w->close());
        }
        QSettings store;
        store.beginGroup("MainWindow");
        QCOMPARE(store.value("startMonth").toString(), QString("Sep"));
        QCOMPARE(store.value("startYear").toString(), year);
        QCOMPARE(store.value("fundYearlyRate").toDouble(), 6.5);
        QCOMPARE(store.value("aprDaily").toBool(), true);
        QCOMPARE(store.value("chart3dLook").toBool(), false);
        QCOMPARE(store.value("graphs3dLook").toBool(), false);
        QCOMPARE(store.value("scheduleMethod").toString(), scheduleMethod);
        QCOMPARE(store.value("lastOpenedFile").toString(), lastOpened);
        QCOMPARE(store.value("normalGeometry").toRect(), QRect(40, 50, 900, 640));
        QCOMPARE(store.value("maximized").toBool(), false);
        QCOMPARE(store.value("overviewBandHeight").toInt(), 250);
        QCOMPARE(store.value("comparisonWidth").toInt(), 300);
        // childGroups() looks inside the current group, so "MainWindow" must be left before the
        // top-level groups can be listed.
        store.endGroup();
        QCOMPARE(store.childGroups(), QStringList({"Documents", "MainWindow"}));
    }

    // Regression: every keystroke that left the extra payment or the start
    // year invalid popped up a message, and the box lost what was typed
    // meanwhile ("1e308" became "1e"). The box is marked in place while it
    // is typed, the status bar says why, and one message comes only when the
    // user leaves the page with the value still wrong.
    void invalidPlanInputIsMarkedInPlace_data()
    {
        // clang-format off
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");  // after emptying the box
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<double>("planned");  // the extra payment planned with; -1: not checked
        // An invalid amount is planned as 0, so the results do not keep an amount that is no
        // longer in the box.
        QTest::newRow("extra payment emptied") << "extraPaymentEdit" << "" << true << 0.0;
        QTest::newRow("extra payment 1e308 typed whole") << "extraPaymentEdit" << "1e308" << true << 0.0;
        QTest::newRow("extra payment negative") << "extraPaymentEdit" << "-5" << true << 0.0;
        QTest::newRow("extra payment not a number") << "extraPaymentEdit" << "12a" << true << 0.0;
        // The currency sign and the thousands separator are skipped when the text is read:
        // "$1,250.50" plans with 1250.5.
        QTest::newRow("extra payment with sign and separator") << "extraPaymentEdit" << "$1,250.50" << false << 1250.5;
        // One thousand million is still accepted, while the 1e308 row, though a valid double, is
        // not; the two rows bracket the upper limit.
        QTest::newRow("extra payment of 1,000,000,000") << "extraPaymentEdit" << "1000000000" << false << 1e9;
        QTest::newRow("start year emptied") << "startYearEdit" << "" << true << -1.0;
        QTest::newRow("start year 0") << "startYearEdit" << "0" << true << -1.0;
        QTest::newRow("start year 2030") << "startYearEdit" << "2030" << false << -1.0;
        // clang-format on
    }
    // Types into one box key by key, checks the marking while the focus is still there, then tries
    // to leave the page. An invalid value keeps the user on "Debt" with one warning; a valid one
    // lets "Graphs" open.
    void invalidPlanInputIsMarkedInPlace()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, invalid);
        QFETCH(double, planned);
        auto w = showWindow(documentPath());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The payment counts when its box is ticked. Without this, the planned amount would not
        // tell a refused value from an ignored one.
        QTest::mouseClick(child<QCheckBox>(*w, "extraPaymentCheck"), Qt::LeftButton);
        QVERIFY(child<QCheckBox>(*w, "extraPaymentCheck")->isChecked());
        auto *edit = child<QLineEdit>(*w, qPrintable(box));
        edit->setFocus();
        m_log.messages.clear();
        // Emptying the box first makes it invalid for a moment in each row, even in those that end
        // valid. The empty log afterwards thus covers the steps in between too, and the mark must
        // be gone again for a valid end value.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        QVERIFY(m_log.messages.isEmpty());
        QCOMPARE(edit->property("invalid").toBool(), invalid);
        QCOMPARE(child<QLabel>(*w, "inputProblemLabel")->text().isEmpty(), !invalid);
        // The start year rows carry -1, which is no possible payment, to skip this check.
        if (planned >= 0)
            QCOMPARE(w->results().plan().inputs().extraPayment, planned);

        // Counted after the typing, as keystrokes may recalculate by themselves. What is measured
        // is the attempt to switch pages.
        const int runs = w->recalculationCount();
        clickTab(*w, 3);
        QCOMPARE(child<VetoTabWidget>(*w, "pages")->currentIndex(), invalid ? 0 : 3);
        QCOMPARE(m_log.texts(), invalid ? QStringList{"Invalid number. Please correct."} : QStringList{});
        // A refused switch must leave the results alone and hand the focus back to the wrong box,
        // so that the user can correct it at once.
        if (invalid) {
            QCOMPARE(m_log.messages.first().kind, MessageKind::Warning);
            QCOMPARE(w->recalculationCount(), runs);
            QVERIFY(edit->hasFocus());
        }
    }

    void pageSwitchAfterChangeRecalculatesOnce_data()
    {
        // clang-format off
        QTest::addColumn<bool>("typeExtra");
        QTest::newRow("User Info box edited") << false;
        QTest::newRow("extra payment typed") << true;
        // clang-format on
    }
    // An edit in either kind of box marks something as changed, and the next page switch must then
    // calculate once and refresh the result pages. Moving between pages with nothing changed must
    // not calculate, before the edit or after it has been dealt with.
    void pageSwitchAfterChangeRecalculatesOnce()
    {
        QFETCH(bool, typeExtra);
        auto w = showWindow(documentPath());
        clickTab(*w, 3);
        QCOMPARE(w->recalculationCount(), 1);  // nothing changed yet
        clickTab(*w, 0);
        if (typeExtra) {
            QTest::keyClicks(child<QLineEdit>(*w, "extraPaymentEdit"), "5");
            QVERIFY(w->isPlanChanged());
        } else {
            QTest::keyClicks(child<QLineEdit>(*w, "firstNameEdit"), "Jane");
            QVERIFY(w->isDocumentModified());
        }
        // Taken after the edit, so that a recalculation set off by the typing is not charged to
        // the page switch.
        const int runs = w->recalculationCount();
        QStringList trace;
        // The window writes the names of its refresh steps into this list through the pointer. The
        // list is attached after the edit, so it holds the steps of the switch alone.
        w->setRefreshTrace(&trace);
        clickTab(*w, 3);
        QCOMPARE(child<VetoTabWidget>(*w, "pages")->currentIndex(), 3);
        QCOMPARE(w->recalculationCount(), runs + 1);
        QCOMPARE(trace, QStringList({"recalculate", "summaryTable", "graphs", "savingsGrid"}));
        // The switch has used up the change: going back to "Debt" adds no further run.
        clickTab(*w, 0);
        QCOMPARE(w->recalculationCount(), runs + 1);
        // The list is declared after the window and so is destroyed before it. The pointer must be
        // taken back first, or the window would be left holding the address of a list that is
        // gone.
        w->setRefreshTrace(nullptr);
    }

    void inputsRunTheirRefreshSteps_data()
    {
        // clang-format off
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("steps");
        // The order counts as well as the names, since the whole list is compared. The
        // recalculation stands first because the later steps show its results.
        const QStringList full{"recalculate", "totalPayment", "summaryTable", "strategyList", "savingsGrid", "graphs"};
        QTest::newRow("year typed") << "year" << full;
        QTest::newRow("month picked") << "month" << full;
        QTest::newRow("fund APR stepped") << "fund" << full;
        // The two check boxes leave out the total payment, which the way interest is charged does
        // not alter, and their remaining steps run in another order than the full list.
        QTest::newRow("APR Daily clicked") << "daily"
                                           << QStringList{"recalculate", "summaryTable", "graphs", "strategyList", "savingsGrid"};
        QTest::newRow("lenders' interest clicked") << "lenders"
                                                   << QStringList{"recalculate", "summaryTable", "graphs", "strategyList", "savingsGrid"};
        QTest::newRow("plan change added") << "change" << full;
        // clang-format on
    }
    // Makes one change through the control named by the row and compares the complete trace, so a
    // missing, extra or repeated step fails. The "daily" row has no branch of its own name; it is
    // the last else.
    void inputsRunTheirRefreshSteps()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, steps);
        auto w = showWindow(documentPath());
        QStringList trace;
        w->setRefreshTrace(&trace);
        if (input == "year") {
            // setText() changes the text in one go. Typed key by key, "2", "20", "203" and "2030"
            // would be four changes and could each leave steps in the trace.
            child<QLineEdit>(*w, "startYearEdit")->setText("2030");
        } else if (input == "month") {
            // The selected month depends on today's date, so the next one is taken, with 11
            // wrapping round to 0. Choosing a fixed month would change nothing, and trace nothing,
            // in that month of the year.
            child<PickOnlyCombo>(*w, "startMonthCombo")
                ->setCurrentIndex((child<PickOnlyCombo>(*w, "startMonthCombo")->currentIndex() + 1) % 12);
        } else if (input == "fund") {
            QTest::keyClick(child<QDoubleSpinBox>(*w, "yearlyFundRateSpin"), Qt::Key_Up);
        } else if (input == "lenders") {
            QTest::mouseClick(child<QCheckBox>(*w, "lendersInterestCheck"), Qt::LeftButton);
            QVERIFY(w->results().plan().inputs().lendersInterest);
        } else if (input == "change") {
            // Filling in the amount must not refresh anything by itself: a step from here would
            // make the trace longer than the expected list.
            child<QLineEdit>(*w, "changeAmountEdit")->setText("100");
            QTest::mouseClick(child<QPushButton>(*w, "addChangeButton"), Qt::LeftButton);
            QCOMPARE(w->results().plan().inputs().changes.oneTimePayments.size(), std::size_t(1));
        } else {
            QTest::mouseClick(child<QCheckBox>(*w, "aprDailyCheck"), Qt::LeftButton);
            QVERIFY(w->results().plan().inputs().dailyInterest);
        }
        QCOMPARE(trace, steps);
        w->setRefreshTrace(nullptr);
    }

    // A start year that cannot be read must not throw away the last good results. The second half
    // checks the way back to the box when it loses the focus while another page is shown.
    void startYearNotAnIntegerKeepsResults()
    {
        auto w = showWindow(documentPath());
        // The debt goes straight into the plan, past the window's own commands, so refreshAll() is
        // needed before there are results for it.
        w->plan().addDebt({"Visa", 1000, 50, 40, 18, 10, 1, 15});
        w->refreshAll();
        const int runs = w->recalculationCount();
        // A copy, so that later changes to the window's results cannot alter what they are
        // compared with.
        const std::vector<MethodResult> before = w->results().rows();
        QCOMPARE(before.size(), std::size_t(13));
        m_log.messages.clear();
        child<QLineEdit>(*w, "startYearEdit")->setText("abc");
        QVERIFY(m_log.messages.isEmpty());
        QVERIFY(child<QLabel>(*w, "inputProblemLabel")->text().startsWith("Start year"));
        QCOMPARE(w->recalculationCount(), runs);
        QCOMPARE(w->results().rows().size(), before.size());
        QCOMPARE(w->results().rows().front().months, before.front().months);

        // Leaving the box brings the user back to it on the "Debt" page.
        child<VetoTabWidget>(*w, "pages")->setActivePage(4);
        m_log.messages.clear();
        // The event is made by hand because the box's page has been switched away by now, so the
        // box could not lose the focus in the ordinary way. sendEvent() delivers it before
        // returning, and the message can be checked at once.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(child<QLineEdit>(*w, "startYearEdit"), &leave);
        QCOMPARE(m_log.texts(), QStringList{"Invalid number. Please correct."});
        QCOMPARE(child<VetoTabWidget>(*w, "pages")->currentIndex(), 0);
    }

    // Switching pages with a bad start year in focus: leaving the box brings
    // the user back to "Debt", and the switch then recalculates nothing, as
    // the page shown is "Debt" again.
    void leavingBadYearByPageSwitchEndsOnDebtWithoutRecalculation()
    {
        auto w = showWindow(documentPath());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The change to the document matters: it is what would make an accepted page switch
        // recalculate, as the "User Info box edited" row shows. Without it the unchanged count at
        // the end would prove nothing.
        QTest::keyClicks(child<QLineEdit>(*w, "firstNameEdit"), "Jane");
        QVERIFY(w->isDocumentModified());
        child<QLineEdit>(*w, "startYearEdit")->setFocus();
        QVERIFY(child<QLineEdit>(*w, "startYearEdit")->hasFocus());
        // Set in one step while the box has the focus, so the click on the tab is what makes the
        // user leave it with a wrong value.
        child<QLineEdit>(*w, "startYearEdit")->setText("abc");
        const int runs = w->recalculationCount();
        m_log.messages.clear();
        clickTab(*w, 3);
        // Lets posted events run before the page is checked, so that a switch completed late would
        // be noticed.
        QCoreApplication::processEvents();
        QCOMPARE(m_log.texts(), QStringList{"Invalid number. Please correct."});
        QCOMPARE(child<VetoTabWidget>(*w, "pages")->currentIndex(), 0);
        // The index alone is not enough here. The page shown could differ from the selected tab,
        // so the current widget and the visibility of both pages are checked as well.
        QCOMPARE(child<VetoTabWidget>(*w, "pages")->currentWidget(),
                 static_cast<QWidget *>(child<DebtPage>(*w, "debtPage")));
        QVERIFY(child<DebtPage>(*w, "debtPage")->isVisible());
        QVERIFY(!child<GraphsPage>(*w, "graphsPage")->isVisible());
        QCOMPARE(w->recalculationCount(), runs);
        QVERIFY(child<QLineEdit>(*w, "startYearEdit")->hasFocus());
    }

    void monthComboIgnoresTyping()
    {
        auto w = showWindow(documentPath());
        PickOnlyCombo *month = child<PickOnlyCombo>(*w, "startMonthCombo");
        month->setCurrentIndex(2);
        // In an ordinary combo box these letters would select entries by their first letter, such
        // as "Sep", "Dec", "Nov" and "Jan". The arrow key below must still move the choice, from 2
        // to 3.
        QTest::keyClicks(month, "sdNJ");
        QCOMPARE(month->currentIndex(), 2);
        QTest::keyClick(month, Qt::Key_Down);
        QCOMPARE(month->currentIndex(), 3);
    }

    // "+", "-" and Delete are the creditors list's keys: they act only while
    // the list has the focus, once per press. Typed into a box they are just
    // text, and a focused button (which ignores them) passes them on to no one.
    void listKeysActOnlyInTheList_data()
    {
        // clang-format off
        QTest::addColumn<QString>("target");  // "added": a box added to the window later; "other": another window
        QTest::addColumn<QString>("keys");    // "Delete": the Delete key
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("debtsAfter");
        QTest::newRow("Jean-Pierre in First Name") << "firstNameEdit" << "Jean-Pierre" << "Jean-Pierre" << 0 << false << 3;
        QTest::newRow("A+B in Address") << "addressEdit" << "A+B" << "A+B" << 0 << false << 3;
        QTest::newRow("jl+ in E-mail") << "emailEdit" << "jl+" << "jl+" << 0 << false << 3;
        QTest::newRow("+ in City") << "cityEdit" << "+" << "+" << 0 << false << 3;
        // The box holds "0" at the start and the cursor stands behind it, hence "0-".
        QTest::newRow("- in the extra payment box") << "extraPaymentEdit" << "-" << "0-" << 0 << false << 3;
        QTest::newRow("+ in a box added to the window later") << "added" << "+" << "+" << 0 << false << 3;
        QTest::newRow("+ in a box of another window") << "other" << "+" << "+" << 0 << false << 3;
        QTest::newRow("- with What If... focused") << "whatIfButton" << "-" << "" << 0 << false << 3;
        QTest::newRow("+ with Add focused") << "addButton" << "+" << "" << 0 << false << 3;
        QTest::newRow("+ in the list opens one dialog") << "creditorsGrid" << "+" << "" << 1 << false << 3;
        QTest::newRow("- in the list deletes one debt") << "creditorsGrid" << "-" << "" << 0 << true << 2;
        QTest::newRow("Delete in the list deletes one debt") << "creditorsGrid" << "Delete" << "" << 0 << true << 2;
        // clang-format on
    }
    // Sends the keys to one widget and counts what came of them: dialogs opened, questions asked,
    // debts left. With three debts loaded, a key handled twice would show as two dialogs or as one
    // debt left instead of two.
    void listKeysActOnlyInTheList()
    {
        QFETCH(QString, target);
        QFETCH(QString, keys);
        QFETCH(QString, textAfter);
        QFETCH(int, dialogs);
        QFETCH(bool, asked);
        QFETCH(int, debtsAfter);
        writeDataFile(documentPath(),
                      {{"Visa", 1000, 50, 40, 18, 10, 1, 15},
                       {"Car loan", 8000, 250, 200, 7.5, 5, 2, 3},
                       {"Dentist", 300, 25, 25, 0, 0, 3, 9}},
                      UserInfoRecord{});
        auto w = showWindow(documentPath());
        QLineEdit other;
        // The added box sits in a new, nameless widget inside the page, created after the window
        // was set up, and belongs to the page through its parent. The other box has no parent, so
        // it is a window of its own.
        QWidget *typedInto = target == "added"   ? new QLineEdit(new QWidget(child<UserInfoPage>(*w, "userInfoPage")))
                             : target == "other" ? &other
                                                 : child<QWidget>(*w, qPrintable(target));
        m_log.messages.clear();
        // Answering Yes turns a wrongly handled "-" into a real deletion, which the debt count
        // would show.
        m_log.answer = MessageAnswer::Yes;
        int shown = 0;
        // Returning 0 is what a rejected dialog gives. The "+" in the list therefore opens its
        // dialog but adds nothing, and the count stays at 3.
        Seams::setDialogResponder([&](QDialog *) {
            ++shown;
            return 0;
        });
        if (keys == "Delete")
            QTest::keyClick(typedInto, Qt::Key_Delete);
        else
            QTest::keyClicks(typedInto, keys);
        Seams::setDialogResponder({});
        QCOMPARE(shown, dialogs);
        // The list shows its debts by name; its first row is current.
        QCOMPARE(m_log.texts(),
                 asked ? QStringList{"Are you sure you want to delete the debt \"Car loan\"?"} : QStringList{});
        QCOMPARE(w->plan().debtCount(), debtsAfter);
        // Buttons and the grid have no text to compare, so their rows are left out here.
        if (auto *box = qobject_cast<QLineEdit *>(typedInto))
            QCOMPARE(box->text(), textAfter);
        w->setDocumentModified(false);
    }

    void minusKeyDeletesOnlyWhenDeleteIsEnabled_data()
    {
        // clang-format off
        QTest::addColumn<bool>("withDebt");
        // The answer travels as an int and is turned back into a MessageAnswer in the test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("debtsAfter");
        QTest::newRow("no debt: nothing asked") << false << int(MessageAnswer::Yes) << 0;
        QTest::newRow("debt shown, answered No") << true << int(MessageAnswer::No) << 1;
        QTest::newRow("debt shown, answered Yes") << true << int(MessageAnswer::Yes) << 0;
        // clang-format on
    }
    // The key must follow the state of the Delete button. The button is checked before and after
    // the key, as deleting the last debt has to turn it off again.
    void minusKeyDeletesOnlyWhenDeleteIsEnabled()
    {
        QFETCH(bool, withDebt);
        QFETCH(int, answer);
        QFETCH(int, debtsAfter);
        // Without a file the window opens with no debt, so there is nothing to delete and nothing
        // may be asked, even though Yes stands ready as the answer.
        if (withDebt)
            writeDataFile(documentPath(), {{"Visa", 1000, 50, 40, 18, 10, 1, 15}}, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        QCOMPARE(child<QPushButton>(*w, "deleteButton")->isEnabled(), withDebt);
        m_log.messages.clear();
        m_log.answer = MessageAnswer(answer);
        QTest::keyClicks(child<QWidget>(*w, "creditorsGrid"), "-");
        QCOMPARE(m_log.texts(),
                 withDebt ? QStringList{"Are you sure you want to delete the debt \"Visa\"?"} : QStringList{});
        QCOMPARE(w->plan().debtCount(), debtsAfter);
        QCOMPARE(child<QPushButton>(*w, "deleteButton")->isEnabled(), debtsAfter > 0);
        w->setDocumentModified(false);
    }

    void whatIfEndsWithAFullRecalculation()
    {
        writeDataFile(documentPath(), {{"Visa", 1000, 50, 40, 18, 10, 1, 15}}, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        QVERIFY(child<QPushButton>(*w, "whatIfButton")->isEnabled());
        // Cancelling is the harder case: the plan has to be calculated again even though nothing
        // was accepted from the dialog.
        Seams::setDialogResponder([](QDialog *) { return 0; });  // the user cancels
        const int runs = w->recalculationCount();
        QTest::mouseClick(child<QPushButton>(*w, "whatIfButton"), Qt::LeftButton);
        Seams::setDialogResponder({});
        QCOMPARE(w->recalculationCount(), runs + 1);
    }

    // The interest alone is 10000 x 30 % / 12 = 250 a month against a payment of 10, so the debt
    // grows without end. Visa costs 1000 x 18 % / 12 = 15 a month, which its payment covers, so
    // the warning must not name it.
    void neverEndingPlanIsReportedOncePerSetOfDebts()
    {
        // Loaded from a file, so no dialog checked the payments: 10 a month
        // never covers 30 % on 10000.
        writeDataFile(documentPath(),
                      {{"Visa", 1000, 50, 40, 18, 10, 1, 15}, {"Loan shark", 10000, 10, 10, 30, 30, 2, 1}},
                      sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        QCOMPARE(m_log.messages.size(), 1);
        QCOMPARE(m_log.messages.first().kind, MessageKind::Warning);
        QVERIFY2(m_log.messages.first().text.contains("Loan shark"), qPrintable(m_log.messages.first().text));
        QVERIFY(!m_log.messages.first().text.contains("Visa"));
        const int runs = w->recalculationCount();
        // Changing the rate and then the month calculates twice more, and the same debt stalls in
        // both runs. The message count must stay at 1, as the set of debts it reported is
        // unchanged.
        QTest::keyClick(child<QDoubleSpinBox>(*w, "yearlyFundRateSpin"), Qt::Key_Up);  // same debts stall again
        child<PickOnlyCombo>(*w, "startMonthCombo")
            ->setCurrentIndex((child<PickOnlyCombo>(*w, "startMonthCombo")->currentIndex() + 1) % 12);
        QCOMPARE(w->recalculationCount(), runs + 2);
        QCOMPARE(m_log.messages.size(), 1);
        QVERIFY(w->isReady());
    }

    // Regression: "Займ" and "Долг" were kept, saved as "????" and came back
    // as two debts of one name. Characters the file cannot store are refused
    // as they are typed, with a line naming them; the box keeps what it had.
    void userInfoRefusesCharactersTheFileCannotStore_data()
    {
        // clang-format off
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        const QString cyrillic = QString::fromUtf8("The data file cannot store \"З\". Please use other characters.");
        // The four letters are refused one at a time and the line names the latest, which is why
        // "м" is expected and not "З". The box stays empty.
        QTest::newRow("Займ in First Name") << "firstNameEdit" << QString::fromUtf8("Займ") << "" << QString::fromUtf8("The data file cannot store \"м\". Please use other characters.");
        // The accepted part stays, and the refused letter does not take anything away from it.
        QTest::newRow("Jean-Pierre then a Cyrillic letter in Last Name") << "lastNameEdit" << QString::fromUtf8("Jean-PierreЗ") << "Jean-Pierre" << cyrillic;
        QTest::newRow("a CJK city") << "cityEdit" << QString::fromUtf8("東京") << "" << QString::fromUtf8("The data file cannot store \"京\". Please use other characters.");
        QTest::newRow("Latin-1 in Address is stored") << "addressEdit" << QString::fromUtf8("Straße 5, Zoë") << QString::fromUtf8("Straße 5, Zoë") << "";
        // clang-format on
    }
    // Types one text and checks what the box kept, the line that names the refused character, and
    // the modified flag. Refused characters must not count as a change, so the document is
    // modified exactly when some text was kept.
    void userInfoRefusesCharactersTheFileCannotStore()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        auto w = showWindow(documentPath());
        typeText(child<QLineEdit>(*w, qPrintable(box)), typed);
        QCOMPARE(child<QLineEdit>(*w, qPrintable(box))->text(), kept);
        QCOMPARE(child<QLabel>(*w, "refusedTextLabel")->text(), message);
        QCOMPARE(w->isDocumentModified(), !kept.isEmpty());
        QVERIFY(m_log.messages.isEmpty());  // no box pops up over the typing
        // The next accepted keystroke clears the line.
        QTest::keyClicks(child<QLineEdit>(*w, qPrintable(box)), "x");
        QCOMPARE(child<QLabel>(*w, "refusedTextLabel")->text(), QString());
        w->setDocumentModified(false);
    }

    // Regression: at 800 x 600 the bar under the list showed "Extra paym", a
    // total without its "$" and the year "026". The window has a minimum
    // size, no higher than 600, and at any size down to it every control of
    // the bar is whole: inside the page, as wide as it asks, clear of the
    // others, its text shown in full.
    void barControlsStayWholeDownToTheMinimumSize_data()
    {
        // clang-format off
        QTest::addColumn<QSize>("size");  // empty: the minimum
        QTest::newRow("minimum size") << QSize();
        QTest::newRow("900 x 600") << QSize(900, 600);
        QTest::newRow("1024 x 720") << QSize(1024, 720);
        // clang-format on
    }
    // Gives the window one size per row, fills in a payment so the total has its longest text in
    // this test, then measures the controls against the page, their own needs and each other.
    void barControlsStayWholeDownToTheMinimumSize()
    {
        QFETCH(QSize, size);
        writeDataFile(documentPath(),
                      {{"Visa", 4200, 120, 95, 18.9, 9.5, 1, 15}, {"Car loan", 11800, 310, 280, 6.4, 5.9, 2, 3}},
                      UserInfoRecord{});
        // Stored before opening, so that the window does not come up maximized, a state in which a
        // resize would not settle its size.
        QSettings().setValue("MainWindow/maximized", false);
        auto w = showWindow(documentPath());
        QVERIFY(w->minimumHeight() <= 600);
        // QSize() is not valid and stands for the minimum: asking for 1 x 1 makes Qt stop at the
        // window's minimum size, which the next line then compares with.
        w->resize(size.isValid() ? size : QSize(1, 1));
        QCOMPARE(w->size(), size.isValid() ? size : w->minimumSize());
        QTest::mouseClick(child<QCheckBox>(*w, "extraPaymentCheck"), Qt::LeftButton);
        child<QLineEdit>(*w, "extraPaymentEdit")->clear();
        QTest::keyClicks(child<QLineEdit>(*w, "extraPaymentEdit"), "25");
        QApplication::processEvents();

        auto *page = child<DebtPage>(*w, "debtPage");
        QList<QWidget *> controls;
        // Looked up under the page, not the window, as the positions below are converted to the
        // page's coordinates and that works for widgets inside it.
        for (const char *name : {"addButton", "editButton", "deleteButton", "whatIfButton", "extraPaymentCheck",
                                 "extraPaymentEdit", "totalPaymentEdit", "startMonthCombo", "startYearEdit"})
            controls << child<QWidget>(*page, name);
        for (const char *group : {"totalPaymentGroup", "startGroup"})
            for (QLabel *label : child<QWidget>(*page, group)->findChildren<QLabel *>())
                controls << label;
        // Nine named controls and two labels. Should a group lose its label, the loop below would
        // simply have less to measure, so the count is checked first.
        QCOMPARE(controls.size(), 11);
        for (QWidget *c : controls) {
            // The controls sit in different groups, each with its own origin. In the page's
            // coordinates their rectangles can be compared with the page and with each other.
            const QRect at(c->mapTo(page, QPoint(0, 0)), c->size());
            QVERIFY2(c->isVisible() && page->rect().contains(at), qPrintable(c->objectName()));
            // A line edit's size hint does not follow its text, so the text is measured in the
            // box's own font, with 8 pixels added for the frame and margins. For the others the
            // size hint already covers their text.
            if (auto *edit = qobject_cast<QLineEdit *>(c))
                QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) + 8 <= edit->width(),
                         qPrintable(edit->text()));
            else
                QVERIFY2(c->width() >= c->sizeHint().width(), qPrintable(c->objectName()));
            for (QWidget *other : controls)
                if (other != c)
                    QVERIFY2(!at.intersects(QRect(other->mapTo(page, QPoint(0, 0)), other->size())),
                             qPrintable(c->objectName() + " and " + other->objectName()));
        }
        // 120 + 310 from the two debts plus the extra 25 gives 455.
        QCOMPARE(child<QLineEdit>(*w, "totalPaymentEdit")->text(), QString("$455"));
        // The list keeps room for its rows above the bar.
        QVERIFY(child<QWidget>(*w, "creditorsGrid")->height() >= 40);

        // Pictures are saved when the environment variable names a folder; left unset, it reads as
        // empty and the test writes nothing. The row for 900 x 600 gives window-900x600.png.
        const QString shots = qEnvironmentVariable("PAYQUELL_SHOT_DIR");
        if (!shots.isEmpty())
            QVERIFY(w->grab().save(shots + (size.isValid()
                                                ? QString("/window-%1x%2.png").arg(size.width()).arg(size.height())
                                                : QString("/window-minimum.png"))));
        w->setDocumentModified(false);
    }

    void userInfoBoxesKeepTheirForms()
    {
        auto w = showWindow(documentPath());
        auto *zip = child<MaskedLineEdit>(*w, "zipEdit");
        auto *phone = child<MaskedLineEdit>(*w, "phoneEdit");
        // An empty masked box still stores its full form, with blanks where the digits go, so the
        // stored length does not depend on how much was filled in.
        QCOMPARE(zip->storedText(), QString("     -    "));
        QCOMPARE(phone->storedText(), QString("(   )   -    "));
        QCOMPARE(child<QLineEdit>(*w, "firstNameEdit")->maxLength(), 35);
        QCOMPARE(child<QLineEdit>(*w, "addressEdit")->maxLength(), 255);
        QCOMPARE(child<QLineEdit>(*w, "emailEdit")->maxLength(), 255);
        // The "x" does not fit the form and is dropped without using up a place; the ten digits
        // fill the blanks in order.
        QTest::keyClicks(phone, "217x5550134");
        QCOMPARE(phone->storedText(), QString("(217)555-0134"));
        // A stored value with a gap must come back as it was. Closing the gap would move the 1 to
        // another place and change the value.
        zip->setStoredText("627 1-    ");
        QCOMPARE(zip->storedText(), QString("627 1-    "));
        QVERIFY(w->isDocumentModified());
    }

    // Regression: Tab went from "City" to "E-mail", then back up to "State".
    // It walks the boxes top to bottom as they stand on the page, and
    // Shift+Tab walks back the same way.
    void userInfoTabFollowsTheBoxesOnScreen()
    {
        // Compares the order of the boxes on the page with the order the Tab key takes, forwards
        // and then backwards. The positions are checked first, so that moving a box on the page
        // also shows up as a failure here.
        auto w = showWindow(documentPath());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        clickTab(*w, 4);
        auto *page = child<QWidget>(*w, "userInfoPage");
        const QStringList onScreen = {"firstNameEdit", "lastNameEdit", "addressEdit", "cityEdit", "stateCombo",
                                      "zipEdit",       "phoneEdit",    "faxEdit",     "emailEdit"};
        // The boxes really stand in this order, one under the other.
        for (qsizetype i = 1; i < onScreen.size(); ++i)
            QVERIFY2(child<QWidget>(*page, qPrintable(onScreen[i - 1]))->mapTo(page, QPoint(0, 0)).y() <
                         child<QWidget>(*page, qPrintable(onScreen[i]))->mapTo(page, QPoint(0, 0)).y(),
                     qPrintable(onScreen[i]));
        // The focus may be on an inner widget without a name, so the search climbs to the first
        // parent that has one. If the focus is nowhere, the result is empty and matches none of
        // the expected names.
        const auto focused = [] {
            QWidget *f = QApplication::focusWidget();
            // The state box's line edit has the combo as its focus proxy.
            while (f && f->objectName().isEmpty())
                f = f->parentWidget();
            return f ? f->objectName() : QString();
        };
        child<QWidget>(*page, "firstNameEdit")->setFocus();
        QCOMPARE(focused(), onScreen.first());
        for (qsizetype i = 1; i < onScreen.size(); ++i) {
            // Sent to whichever widget has the focus now, so each step starts from where the
            // previous one really ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focused(), onScreen[i]);
        }
        // The forward walk ended on the last box, so the way back expects the one before it first
        // and runs down to index 0.
        for (qsizetype i = onScreen.size() - 2; i >= 0; --i) {
            // Shift+Tab reaches a Qt widget as Key_Backtab with Shift held, not as Key_Tab.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(focused(), onScreen[i]);
        }
    }
};

// The tests create QSettings without arguments, which relies on the application-wide names, so
// those must be in place before the first init() clears the store.
PAYQUELL_QTEST_WITH_SETUP(MainWindowTest, testsupport::useProgramSettings)
#include "MainWindowTest.moc"
