// The plan's inputs as the pages edit and show them, on a document of their
// own: every edit of a box is one set of the document's inputs (one
// notification), with the two newer inputs riding along untouched; a box
// holding a wrong value leaves the last good value in the document; and a
// page's refresh() shows the document's inputs without writing them back.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>

#include "app/pages/DebtPage.h"
#include "app/pages/SavingsPage.h"
#include "app/pages/SummaryPage.h"
#include "app/pages/UserInfoPage.h"
#include "app/widgets/PickOnlyCombo.h"
#include "core/storage/PlanDocument.h"
#include "tests/window/WindowFixture.h"

class PlanInputsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<PlanDocument> m_document;
    PlanResults m_results;
    int m_told = 0;  // notifications since the pages were made
    std::unique_ptr<QWidget> m_pages;
    DebtPage *m_debtPage = nullptr;
    SummaryPage *m_summaryPage = nullptr;
    SavingsPage *m_savingsPage = nullptr;

    template<typename T> T *widget(const char *name) const { return child<T>(*m_pages, name); }
    const PlanInputs &inputs() const { return m_document->inputs(); }

private slots:
    void init()
    {
        m_document = std::make_unique<PlanDocument>();
        // Set elsewhere: the pages never touch them.
        PlanInputs kept;
        kept.lendersInterest = true;
        kept.changes.extraChanges.push_back({PlanMonth{2027, 4}, 80});
        m_document->setInputs(kept);
        m_pages = std::make_unique<QWidget>();
        m_debtPage = new DebtPage(*m_document, m_pages.get());
        m_summaryPage = new SummaryPage(m_results, *m_document, m_pages.get());
        m_savingsPage = new SavingsPage(m_results, *m_document, m_pages.get());
        m_document->setInputsListener([this](const PlanInputs &) { ++m_told; });
        m_told = 0;
    }
    void cleanup()
    {
        m_pages.reset();
        m_document.reset();
    }

    // The pages' boxes as they start are the document's inputs.
    void pagesWriteWhatTheyStartWith()
    {
        QCOMPARE(inputs().extraPayment, 0.0);
        QCOMPARE(inputs().dailyInterest, false);
        QCOMPARE(inputs().fundRate, 1.0);  // 12 % a year
        QCOMPARE(widget<QLineEdit>("monthlyFundRateEdit")->text(), QString("1"));
        QVERIFY(inputs().lendersInterest);
    }

    void eachEditIsOneNotification_data()
    {
        // clang-format off
        QTest::addColumn<QString>("edit");
        QTest::newRow("start month picked") << "month";
        QTest::newRow("start year typed") << "year";
        QTest::newRow("start year wrong") << "wrong year";
        QTest::newRow("extra payment switched on") << "switch";
        QTest::newRow("extra payment typed") << "extra";
        QTest::newRow("extra payment wrong") << "wrong extra";
        QTest::newRow("extra payment restored") << "restore";
        QTest::newRow("APR Daily clicked") << "daily";
        QTest::newRow("fund APR stepped") << "fund";
        // clang-format on
    }
    void eachEditIsOneNotification()
    {
        QFETCH(QString, edit);
        auto *month = widget<PickOnlyCombo>("startMonthCombo");
        auto *year = widget<QLineEdit>("startYearEdit");
        auto *extraSwitch = widget<QCheckBox>("extraPaymentCheck");
        auto *extra = widget<QLineEdit>("extraPaymentEdit");
        month->setCurrentIndex(2);
        year->setText("2030");
        extraSwitch->setChecked(true);
        extra->setText("40");
        m_told = 0;
        QSignalSpy edited(m_debtPage, &DebtPage::extraPaymentEdited);
        if (edit == "month") {
            month->setCurrentIndex(7);
            QCOMPARE(inputs().startMonth, 8);
        } else if (edit == "year") {
            year->setText("2031");
            QCOMPARE(inputs().startYear, 2031);
        } else if (edit == "wrong year") {
            year->setText("20x1");
            QCOMPARE(inputs().startYear, 2030);  // the last good year
            QVERIFY(!m_debtPage->isStartValid());
        } else if (edit == "switch") {
            extraSwitch->setChecked(false);
            QCOMPARE(inputs().extraPayment, 0.0);
            QCOMPARE(extra->text(), QString("40"));
        } else if (edit == "extra") {
            QTest::keyClick(extra, Qt::Key_5);
            QCOMPARE(inputs().extraPayment, 405.0);
        } else if (edit == "wrong extra") {
            extra->setText("4o");
            QCOMPARE(inputs().extraPayment, 0.0);  // planned as 0
            QCOMPARE(extra->text(), QString("4o"));
        } else if (edit == "restore") {
            m_debtPage->restoreExtraPayment(false, "250");
            QCOMPARE(inputs().extraPayment, 0.0);
            m_debtPage->restoreExtraPayment(true, "250");
            QCOMPARE(inputs().extraPayment, 250.0);
            QCOMPARE(m_told, 2);  // one for each, the switch and the box together
            m_told = 1;
        } else if (edit == "daily") {
            QTest::mouseClick(widget<QCheckBox>("aprDailyCheck"), Qt::LeftButton);
            QVERIFY(inputs().dailyInterest);
        } else {
            QTest::keyClick(widget<QDoubleSpinBox>("yearlyFundRateSpin"), Qt::Key_Up);
            QCOMPARE(inputs().fundRate, 12.01 / 12);
            QCOMPARE(widget<QLineEdit>("monthlyFundRateEdit")->text(), QString("1"));
        }
        QCOMPARE(m_told, 1);
        // Only what the user does to the extra payment counts as its edit.
        const bool userEditedExtra = edit == "switch" || edit == "extra" || edit == "wrong extra";
        QCOMPARE(edited.count(), userEditedExtra ? 1 : 0);
        QVERIFY(inputs().lendersInterest);
        QCOMPARE(inputs().changes.extraChanges.size(), std::size_t(1));
    }

    // Inputs set in the document from elsewhere show on the pages at their
    // refresh, which writes nothing back; a box holding a wrong value keeps
    // what the user typed.
    void refreshShowsTheDocumentsInputs()
    {
        auto *year = widget<QLineEdit>("startYearEdit");
        auto *extra = widget<QLineEdit>("extraPaymentEdit");
        widget<PickOnlyCombo>("startMonthCombo")->setCurrentIndex(2);
        year->setText("2030");
        PlanInputs set = inputs();
        set.startMonth = 11;
        set.startYear = 2035;
        set.extraPayment = 71;
        set.dailyInterest = true;
        set.fundRate = 0.5;
        m_document->setInputs(set);
        m_told = 0;
        QSignalSpy edited(m_debtPage, &DebtPage::extraPaymentEdited);
        m_debtPage->refresh();
        m_summaryPage->refresh();
        m_savingsPage->refresh();
        QCOMPARE(m_told, 0);
        QCOMPARE(edited.count(), 0);
        QCOMPARE(widget<PickOnlyCombo>("startMonthCombo")->currentIndex(), 10);
        QCOMPARE(year->text(), QString("2035"));
        QVERIFY(widget<QCheckBox>("extraPaymentCheck")->isChecked());
        QCOMPARE(extra->text(), QString("71"));
        QCOMPARE(widget<QLineEdit>("totalPaymentEdit")->text(), QString("$71"));
        QVERIFY(widget<QCheckBox>("aprDailyCheck")->isChecked());
        QCOMPARE(m_savingsPage->yearlyFundRate(), 6.0);
        QCOMPARE(widget<QLineEdit>("monthlyFundRateEdit")->text(), QString(".5"));
        QCOMPARE(inputs().startYear, 2035);

        year->setText("abc");
        extra->setText("7x");
        set = inputs();
        set.startYear = 2040;
        set.extraPayment = 90;
        m_document->setInputs(set);
        m_told = 0;
        m_debtPage->refresh();
        QCOMPARE(m_told, 0);
        QCOMPARE(year->text(), QString("abc"));
        QCOMPARE(extra->text(), QString("7x"));
    }

    // The User Info page writes what the user types into the document, and
    // its refresh shows the document's record without an edit.
    void userInfoGoesIntoTheDocument()
    {
        UserInfoPage page(*m_document);
        QSignalSpy changed(&page, &UserInfoPage::userInfoChanged);
        const UserInfoRecord before = m_document->userInfo();
        QCOMPARE(before.zip, std::string());  // the boxes' empty forms are no edit
        QTest::keyClicks(child<QLineEdit>(page, "firstNameEdit"), "Jo");
        QCOMPARE(changed.count(), 2);
        QCOMPARE(m_document->userInfo().firstName, std::string("Jo"));

        UserInfoRecord loaded;
        loaded.firstName = "Ann";
        loaded.city = "Springfield";
        m_document->setUserInfo(loaded);
        changed.clear();
        page.refresh();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(child<QLineEdit>(page, "firstNameEdit")->text(), QString("Ann"));
        QCOMPARE(child<QLineEdit>(page, "cityEdit")->text(), QString("Springfield"));
        QCOMPARE(m_document->userInfo().city, std::string("Springfield"));
    }
};

PAYQUELL_QTEST_WITH_SETUP(PlanInputsTest, testsupport::useProgramSettings)
#include "PlanInputsTest.moc"
