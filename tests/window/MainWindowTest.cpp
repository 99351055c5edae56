// The main window's start, its stored settings and its recalculation flow.
#include <QCheckBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>

#include "DebtPage.h"
#include "GraphsPage.h"
#include "MaskedLineEdit.h"
#include "VetoTabWidget.h"
#include "PickOnlyCombo.h"
#include "ReportsPage.h"
#include "SavingsPage.h"
#include "SummaryPage.h"
#include "OverviewBand.h"
#include "UserInfoPage.h"
#include "WindowSettings.h"
#include "WindowFixture.h"

class MainWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    MessageLog m_log;
    QString documentPath() const { return m_dir.filePath("debt.pqd"); }

    void clickTab(MainWindow &w, int index)
    {
        QTabBar *bar = w.PageControl2->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

private slots:
    void init()
    {
        QSettings().clear();
        QFile::remove(documentPath());
        m_log = MessageLog{};
        m_log.install();
    }
    void cleanup() { Seams::setMessageResponder({}); }

    void firstRunShowsTodayAndFundDefaults()
    {
        auto w = showWindow(documentPath());
        const QDate today = QDate::currentDate();
        QCOMPARE(w->debtPage->cbMonthFrom->currentIndex(), today.month() - 1);
        QCOMPARE(w->debtPage->edYearFrom->text(), QString::number(today.year()));
        QCOMPARE(w->savingsPage->RxSpinEdit2->value(), 12.0);
        QCOMPARE(w->savingsPage->Edit6->text(), QString("1"));
        QVERIFY(w->isMaximized());
        QCOMPARE(w->RecalculateCount, 1);
        QVERIFY(w->Ready);
        QVERIFY(!w->Changed);
        QCOMPARE(w->Panel2->ComboBox2->count(), 12);
        QCOMPARE(w->reportsPage->ComboBox5->currentIndex(), 0);
        QVERIFY(m_log.messages.isEmpty());
    }

    void layoutAndCommandStates()
    {
        auto w = showWindow(documentPath());
        QStringList tabs;
        for (int i = 0; i < w->PageControl2->count(); ++i)
            tabs << w->PageControl2->tabText(i);
        QCOMPARE(tabs, QStringList({"Debt", "Strategies Summary", "Savings Plan", "Graphs", "User Info", "Reports"}));
        QCOMPARE(w->debtPage->cbMonthFrom->count(), 12);
        QCOMPARE(w->debtPage->cbMonthFrom->itemText(8), QString("Cep"));
        QCOMPARE(w->userInfoPage->ComboBox3->count(), 52);
        QCOMPARE(w->userInfoPage->ComboBox3->itemText(38), QString("Outside US"));
        // Greyed for good: Open, Save as, Settings and the "New" menu item.
        for (QAction *a : {w->Open1, w->ToolButton4, w->Saveas1, w->ToolButton5, w->Settings1, w->ToolButton6, w->New1})
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        for (QAction *a : {w->ToolButton3, w->Save1, w->ToolButton2, w->Import1, w->ToolButton9, w->Close1, w->About1, w->ToolButton7})
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        // No debt shown: Edit, Delete and What If are off; reports too.
        QVERIFY(!w->debtPage->SpeedButton2->isEnabled());
        QVERIFY(!w->debtPage->SpeedButton3->isEnabled());
        QVERIFY(!w->debtPage->BitBtn6->isEnabled());
        clickTab(*w, 5);
        QVERIFY(!w->reportsPage->Button2->isEnabled());
        QVERIFY(!w->reportsPage->BitBtn1->isEnabled());
    }

    void storedMonthSelectsItsItem_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("Cep is September") << "Cep" << 8;
        QTest::newRow("Jan is January") << "Jan" << 0;
        QTest::newRow("Dec is December") << "Dec" << 11;
        QTest::newRow("unknown text gives today's month") << "Sep" << QDate::currentDate().month() - 1;
    }
    void storedMonthSelectsItsItem()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        QSettings().setValue("frmMain/cbMonthFrom.Text", stored);
        auto w = showWindow(documentPath());
        QCOMPARE(w->debtPage->cbMonthFrom->currentIndex(), index);
        QCOMPARE(int(w->Debts().StartMonth), index + 1);
    }

    void settingsSurviveRestart()
    {
        int band = 0;
        {
            auto w = showWindow(documentPath());
            w->debtPage->cbMonthFrom->setCurrentIndex(8);
            w->debtPage->edYearFrom->setText("2031");
            w->savingsPage->RxSpinEdit2->setValue(6.5);
            w->summaryPage->ckAprDaily->setChecked(true);
            w->Panel2->CheckBox4->setChecked(false);
            w->graphsPage->CheckBox2->setChecked(false);
            w->reportsPage->ComboBox5->setCurrentIndex(3);
            w->setWindowState(Qt::WindowNoState);
            w->setGeometry(40, 50, 900, 640);
            w->BandSplitter->setSizes({250, 1000});
            w->Panel2->SetGroupBox4Width(300);
            QApplication::processEvents();
            band = w->Panel2->height();
            QVERIFY(band != WindowSettings().Panel2Height);
            QVERIFY(w->close());
        }
        QSettings stored;
        QCOMPARE(stored.value("frmMain/cbMonthFrom.Text").toString(), QString("Cep"));
        auto w = showWindow(documentPath());
        QCOMPARE(w->debtPage->cbMonthFrom->currentIndex(), 8);
        QCOMPARE(w->debtPage->edYearFrom->text(), QString("2031"));
        QCOMPARE(w->savingsPage->RxSpinEdit2->value(), 6.5);
        QCOMPARE(w->savingsPage->Edit6->text(), QString(".54"));
        QVERIFY(w->summaryPage->ckAprDaily->isChecked());
        QVERIFY(w->Debts().AprDaily);
        QVERIFY(!w->Panel2->CheckBox4->isChecked());
        QVERIFY(!w->graphsPage->CheckBox2->isChecked());
        QCOMPARE(w->reportsPage->ComboBox5->currentIndex(), 3);
        QVERIFY(!w->isMaximized());
        QCOMPARE(w->size(), QSize(900, 640));
        QCOMPARE(w->Panel2->height(), band);
        QCOMPARE(w->Panel2->GroupBox4->width(), 300);
    }

    void extraPaymentNotANumberWarnsAndRefusesPageSwitch()
    {
        auto w = showWindow(documentPath());
        QTest::mouseClick(w->debtPage->CheckBox1, Qt::LeftButton);
        QVERIFY(w->debtPage->CheckBox1->isChecked());
        m_log.messages.clear();
        w->debtPage->Edit1->selectAll();
        QTest::keyClick(w->debtPage->Edit1, Qt::Key_Backspace);
        QCOMPARE(w->debtPage->Edit1->text(), QString());
        QCOMPARE(m_log.texts(), QStringList{"Invalid number."});
        QCOMPARE(m_log.messages.first().kind, MessageKind::Warning);

        m_log.messages.clear();
        const int runs = w->RecalculateCount;
        clickTab(*w, 3);
        QCOMPARE(w->PageControl2->currentIndex(), 0);
        QCOMPARE(m_log.texts(), QStringList{"Invalid number."});
        QCOMPARE(w->RecalculateCount, runs);

        // Corrected, the switch goes through.
        QTest::keyClicks(w->debtPage->Edit1, "25");
        m_log.messages.clear();
        clickTab(*w, 3);
        QCOMPARE(w->PageControl2->currentIndex(), 3);
        QVERIFY(m_log.messages.isEmpty());
    }

    void pageSwitchAfterChangeRecalculatesOnce_data()
    {
        QTest::addColumn<bool>("typeExtra");
        QTest::newRow("User Info box edited") << false;
        QTest::newRow("extra payment typed") << true;
    }
    void pageSwitchAfterChangeRecalculatesOnce()
    {
        QFETCH(bool, typeExtra);
        auto w = showWindow(documentPath());
        clickTab(*w, 3);
        QCOMPARE(w->RecalculateCount, 1);  // nothing changed yet
        clickTab(*w, 0);
        if (typeExtra) {
            QTest::keyClicks(w->debtPage->Edit1, "5");
            QVERIFY(w->PlanChanged);
        } else {
            QTest::keyClicks(w->userInfoPage->Edit2, "Jane");
            QVERIFY(w->Changed);
        }
        const int runs = w->RecalculateCount;
        QStringList trace;
        w->Trace = &trace;
        clickTab(*w, 3);
        QCOMPARE(w->PageControl2->currentIndex(), 3);
        QCOMPARE(w->RecalculateCount, runs + 1);
        QCOMPARE(trace, QStringList({"Recalculate", "ShowSummaryTable", "ShowGraph", "ShowSavingGrid"}));
        clickTab(*w, 0);
        QCOMPARE(w->RecalculateCount, runs + 1);
        w->Trace = nullptr;
    }

    void inputsRunTheirRefreshSteps_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("steps");
        const QStringList full{"Recalculate", "ShowSummPmt", "ShowSummaryTable", "ShowChGrid", "ShowSavingGrid", "ShowGraph"};
        QTest::newRow("year typed") << "year" << full;
        QTest::newRow("month picked") << "month" << full;
        QTest::newRow("fund APR stepped") << "fund" << full;
        QTest::newRow("APR Daily clicked") << "daily"
                                           << QStringList{"Recalculate", "ShowSummaryTable", "ShowGraph", "ShowChGrid", "ShowSavingGrid"};
    }
    void inputsRunTheirRefreshSteps()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, steps);
        auto w = showWindow(documentPath());
        QStringList trace;
        w->Trace = &trace;
        if (input == "year") {
            w->debtPage->edYearFrom->setText("2030");
        } else if (input == "month") {
            w->debtPage->cbMonthFrom->setCurrentIndex((w->debtPage->cbMonthFrom->currentIndex() + 1) % 12);
        } else if (input == "fund") {
            QTest::keyClick(w->savingsPage->RxSpinEdit2, Qt::Key_Up);
        } else {
            QTest::mouseClick(w->summaryPage->ckAprDaily, Qt::LeftButton);
            QVERIFY(w->Debts().AprDaily);
        }
        QCOMPARE(trace, steps);
        w->Trace = nullptr;
    }

    void startYearNotAnIntegerKeepsResults()
    {
        auto w = showWindow(documentPath());
        w->Debts().AddDebt("Visa", 1, 1000, 50, 40, 18, 10, 15);
        w->UpdateAll();
        const int runs = w->RecalculateCount;
        const std::vector<MethodResult> before = w->Debts().Summary;
        QCOMPARE(before.size(), std::size_t(13));
        m_log.messages.clear();
        w->debtPage->edYearFrom->setText("abc");
        QCOMPARE(m_log.texts(), QStringList{"'abc' is not a valid integer value"});
        QCOMPARE(m_log.messages.first().kind, MessageKind::Error);
        QCOMPARE(w->RecalculateCount, runs);
        QCOMPARE(w->Debts().Summary.size(), before.size());
        QCOMPARE(w->Debts().Summary.front().Months, before.front().Months);

        // Leaving the box brings the user back to it on the "Debt" page.
        w->PageControl2->setActivePage(4);
        m_log.messages.clear();
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w->debtPage->edYearFrom, &leave);
        QCOMPARE(m_log.texts(), QStringList{"Invalid number. Please correct."});
        QCOMPARE(w->PageControl2->currentIndex(), 0);
    }

    // Switching pages with a bad start year in focus: leaving the box brings
    // the user back to "Debt", and the switch then recalculates nothing, as
    // the page shown is "Debt" again.
    void leavingBadYearByPageSwitchEndsOnDebtWithoutRecalculation()
    {
        auto w = showWindow(documentPath());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClicks(w->userInfoPage->Edit2, "Jane");
        QVERIFY(w->Changed);
        w->debtPage->edYearFrom->setFocus();
        QVERIFY(w->debtPage->edYearFrom->hasFocus());
        w->debtPage->edYearFrom->setText("abc");
        const int runs = w->RecalculateCount;
        m_log.messages.clear();
        clickTab(*w, 3);
        QCoreApplication::processEvents();
        QCOMPARE(m_log.texts(), QStringList{"Invalid number. Please correct."});
        QCOMPARE(w->PageControl2->currentIndex(), 0);
        QCOMPARE(w->PageControl2->currentWidget(), static_cast<QWidget *>(w->debtPage));
        QVERIFY(w->debtPage->isVisible());
        QVERIFY(!w->graphsPage->isVisible());
        QCOMPARE(w->RecalculateCount, runs);
        QVERIFY(w->debtPage->edYearFrom->hasFocus());
    }

    void monthComboIgnoresTyping()
    {
        auto w = showWindow(documentPath());
        PickOnlyCombo *month = w->debtPage->cbMonthFrom;
        month->setCurrentIndex(2);
        QTest::keyClicks(month, "sdNJ");
        QCOMPARE(month->currentIndex(), 2);
        QTest::keyClick(month, Qt::Key_Down);
        QCOMPARE(month->currentIndex(), 3);
    }

    void plusKeyAddsAndStillTypes()
    {
        auto w = showWindow(documentPath());
        int dialogs = 0;
        Seams::setDialogResponder([&](QDialog *) { ++dialogs; return 0; });
        QTest::keyClicks(w->userInfoPage->Edit4, "A+B");
        Seams::setDialogResponder({});
        QCOMPARE(dialogs, 1);
        QCOMPARE(w->userInfoPage->Edit4->text(), QString("A+B"));
    }

    void minusKeyDeletesOnlyWhenDeleteIsEnabled_data()
    {
        QTest::addColumn<bool>("withDebt");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("debtsAfter");
        QTest::newRow("no debt: nothing asked") << false << int(MessageAnswer::Yes) << 0;
        QTest::newRow("debt shown, answered No") << true << int(MessageAnswer::No) << 1;
        QTest::newRow("debt shown, answered Yes") << true << int(MessageAnswer::Yes) << 0;
    }
    void minusKeyDeletesOnlyWhenDeleteIsEnabled()
    {
        QFETCH(bool, withDebt);
        QFETCH(int, answer);
        QFETCH(int, debtsAfter);
        if (withDebt)
            writeDataFile(documentPath(), {{"Visa", 1000, 50, 40, 18, 10, 1, 15}}, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        QCOMPARE(w->debtPage->SpeedButton3->isEnabled(), withDebt);
        m_log.messages.clear();
        m_log.answer = MessageAnswer(answer);
        const QString city = w->userInfoPage->Edit5->text();
        QTest::keyClicks(w->userInfoPage->Edit5, "-");
        QCOMPARE(w->userInfoPage->Edit5->text(), city + "-");
        QCOMPARE(m_log.texts(), withDebt ? QStringList{"Are you sure you want to delete this Debt?"} : QStringList{});
        QCOMPARE(w->Debts().DebtCount(), debtsAfter);
        QCOMPARE(w->debtPage->SpeedButton3->isEnabled(), debtsAfter > 0);
        w->Changed = false;
    }

    void whatIfEndsWithAFullRecalculation()
    {
        writeDataFile(documentPath(), {{"Visa", 1000, 50, 40, 18, 10, 1, 15}}, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        QVERIFY(w->debtPage->BitBtn6->isEnabled());
        Seams::setDialogResponder([](QDialog *) { return 0; });  // the user cancels
        const int runs = w->RecalculateCount;
        QTest::mouseClick(w->debtPage->BitBtn6, Qt::LeftButton);
        Seams::setDialogResponder({});
        QCOMPARE(w->RecalculateCount, runs + 1);
    }

    void neverEndingPlanIsReportedOncePerSetOfDebts()
    {
        // Loaded from a file, so no dialog checked the payments: 10 a month
        // never covers 30 % on 10000.
        writeDataFile(documentPath(), {{"Visa", 1000, 50, 40, 18, 10, 1, 15}, {"Loan shark", 10000, 10, 10, 30, 30, 2, 1}},
                      sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        QCOMPARE(m_log.messages.size(), 1);
        QCOMPARE(m_log.messages.first().kind, MessageKind::Warning);
        QVERIFY2(m_log.messages.first().text.contains("Loan shark"), qPrintable(m_log.messages.first().text));
        QVERIFY(!m_log.messages.first().text.contains("Visa"));
        const int runs = w->RecalculateCount;
        QTest::keyClick(w->savingsPage->RxSpinEdit2, Qt::Key_Up);  // same debts stall again
        w->debtPage->cbMonthFrom->setCurrentIndex((w->debtPage->cbMonthFrom->currentIndex() + 1) % 12);
        QCOMPARE(w->RecalculateCount, runs + 2);
        QCOMPARE(m_log.messages.size(), 1);
        QVERIFY(w->Ready);
    }

    void userInfoBoxesKeepTheirForms()
    {
        auto w = showWindow(documentPath());
        UserInfoPage *page = w->userInfoPage;
        QCOMPARE(page->MaskEdit1->storedText(), QString("     -    "));
        QCOMPARE(page->MaskEdit2->storedText(), QString("(   )   -    "));
        QCOMPARE(page->Edit2->maxLength(), 35);
        QCOMPARE(page->Edit4->maxLength(), 255);
        QCOMPARE(page->Edit10->maxLength(), 255);
        QTest::keyClicks(page->MaskEdit2, "217x5550134");
        QCOMPARE(page->MaskEdit2->storedText(), QString("(217)555-0134"));
        page->MaskEdit1->setStoredText("627 1-    ");
        QCOMPARE(page->MaskEdit1->storedText(), QString("627 1-    "));
        QVERIFY(w->Changed);
    }
};

PAYQUELL_WINDOW_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
