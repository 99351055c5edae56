// The "Terms" section of the debt dialog, driven through the real widgets
// offscreen: the terms go into the list's debt and come back when it is
// edited, a wrong box is refused with the shared checks' message and the
// focus in it, and the section keeps the dialog's keyboard and size sound.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/Seams.h"
#include "app/dialogs/DebtDialog.h"
#include "app/pages/CreditorsView.h"
#include "core/engine/Debt.h"
#include "core/engine/Plan.h"
#include "grid/CaptionedGrid.h"
#include "tests/creditors/DebtDialogResponder.h"
#include "tests/support/QtTestMain.h"

namespace {

template<typename W> W *child(QWidget *dialog, const char *name)
{
    auto *w = dialog->findChild<W *>(name);
    if (!w)
        qFatal("no %s in the debt dialog", name);
    return w;
}

QLineEdit *edit(QWidget *dialog, const char *name) { return child<QLineEdit>(dialog, name); }

void fillNewDebt(DebtDialog *dlg)
{
    const std::pair<const char *, const char *> boxes[] = {
        {"nameEdit", "Store card"}, {"balanceEdit", "2400"}, {"minPaymentEdit", "200"}, {"aprEdit", "19.99"}};
    for (const auto &[name, text] : boxes)
        edit(dlg, name)->setText(text);
}

// Installment, 0 % through June 2027 with deferred interest, a 3 % fee.
DebtTerms storeCardTerms()
{
    DebtTerms terms;
    terms.kind = DebtKind::Installment;
    terms.hasIntro = true;
    terms.intro = IntroRate{0, PlanMonth{2027, 6}, true};
    terms.feePercent = 3;
    return terms;
}

}  // namespace

class DebtTermsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void termsTypedIntoAddGoToTheDebt();
    void editOpensTheSectionAndKeepsTheTerms();
    void defaultTermsStayClosedAndDefault();
    void refusals_data();
    void refusals();
    void introBoxesCountOnlyWhileTicked();
    void tabOrderRunsThroughTheSection();
    void enterOnTermsOpensItInsteadOfOk();
    void dialogGrowsAndShrinksWithTheSection();
    void screenshots();

private:
    void withDialog(const std::function<void(DebtDialog *)> &respond);
    void editVisa();

    std::unique_ptr<Plan> m_debts;
    std::unique_ptr<CreditorsView> m_view;
    QStringList m_messages;
};

void DebtTermsDialogTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationName("Payquell");
}

void DebtTermsDialogTest::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_messages.clear();
    Seams::setMessageResponder([this](const MessageRequest &m) {
        m_messages << m.text;
        return MessageAnswer::Ok;
    });
    m_debts = std::make_unique<Plan>();
    PlanInputs inputs;
    inputs.startMonth = 3;
    inputs.startYear = 2026;
    m_debts->setInputs(inputs);
    m_debts->addDebt({"Visa", 1000, 30, 25, 18, 9, 1, 15});
    m_view = std::make_unique<CreditorsView>(*m_debts);
    m_view->sortDebts();
}

void DebtTermsDialogTest::cleanup()
{
    Seams::setMessageResponder({});
    Seams::setDialogResponder({});
    m_view.reset();
    m_debts.reset();
}

void DebtTermsDialogTest::withDialog(const std::function<void(DebtDialog *)> &respond) { answerDebtDialogs(respond); }

void DebtTermsDialogTest::editVisa()
{
    m_view->findChild<CaptionedGrid *>("creditorsGrid")->setCurrentRow(1);
    m_view->editSelectedDebt();
}

void DebtTermsDialogTest::termsTypedIntoAddGoToTheDebt()
{
    withDialog([](DebtDialog *dlg) {
        QVERIFY(!dlg->isTermsShown());
        fillNewDebt(dlg);
        QTest::mouseClick(child<QToolButton>(dlg, "termsToggle"), Qt::LeftButton);
        QVERIFY(dlg->isTermsShown());
        child<QComboBox>(dlg, "paymentKindCombo")->setCurrentIndex(1);
        child<QCheckBox>(dlg, "introRateCheck")->setChecked(true);
        // A year of the plan, which starts in March 2026, is offered.
        QCOMPARE(child<QComboBox>(dlg, "introLastMonth")->currentText(), QStringLiteral("Feb"));
        QCOMPARE(edit(dlg, "introLastYear")->text(), QStringLiteral("2027"));
        edit(dlg, "introAprEdit")->setText("0");
        child<QComboBox>(dlg, "introLastMonth")->setCurrentIndex(5);
        child<QCheckBox>(dlg, "deferredInterestCheck")->setChecked(true);
        edit(dlg, "feeEdit")->setText("3");
        QTest::mouseClick(child<QPushButton>(dlg, "okButton"), Qt::LeftButton);
    });
    m_view->addDebt();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
    const int index = m_debts->indexOfDebt("Store card");
    QVERIFY(index >= 0);
    QVERIFY(m_debts->debtAt(index)->terms == storeCardTerms());
}

// A debt with terms of its own opens with the section open and its values
// in the boxes; "Ok" without a change gives the same terms back.
void DebtTermsDialogTest::editOpensTheSectionAndKeepsTheTerms()
{
    m_debts->debtAt(0)->terms = storeCardTerms();
    bool shown = false;
    QStringList boxes;
    withDialog([&](DebtDialog *dlg) {
        shown = dlg->isTermsShown();
        boxes << child<QComboBox>(dlg, "paymentKindCombo")->currentText() << edit(dlg, "introAprEdit")->text()
              << child<QComboBox>(dlg, "introLastMonth")->currentText() << edit(dlg, "introLastYear")->text()
              << edit(dlg, "feeEdit")->text();
        QTest::mouseClick(child<QPushButton>(dlg, "okButton"), Qt::LeftButton);
    });
    editVisa();
    QVERIFY(shown);
    QCOMPARE(boxes, (QStringList{"Installment", "0", "Jun", "2027", "3"}));
    QVERIFY(m_messages.isEmpty());
    QVERIFY(m_debts->debtAt(0)->terms == storeCardTerms());
}

void DebtTermsDialogTest::defaultTermsStayClosedAndDefault()
{
    bool shown = true;
    withDialog([&](DebtDialog *dlg) {
        shown = dlg->isTermsShown();
        QTest::mouseClick(child<QPushButton>(dlg, "okButton"), Qt::LeftButton);
    });
    editVisa();
    QVERIFY(!shown);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(m_debts->debtAt(0)->terms.isDefault());
}

void DebtTermsDialogTest::refusals_data()
{
    // clang-format off
    QTest::addColumn<QString>("introApr");   // with the introductory rate ticked
    QTest::addColumn<QString>("introYear");
    QTest::addColumn<QString>("fee");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no intro APR") << "" << "2027" << "0" << "You must fill in this field." << "introAprEdit";
    QTest::newRow("intro APR no number") << "zero" << "2027" << "0" << "Please enter a valid value." << "introAprEdit";
    QTest::newRow("negative intro APR") << "-1" << "2027" << "0" << "The introductory APR must be between 0 and 1,000,000,000." << "introAprEdit";
    QTest::newRow("no year") << "0" << "" << "0" << "You must fill in this field." << "introLastYear";
    QTest::newRow("year no number") << "0" << "twenty" << "0" << "Please enter a valid value." << "introLastYear";
    QTest::newRow("year 0") << "0" << "0" << "0" << "The last month of the introductory rate is not valid: The year must be between 1 and 9999." << "introLastYear";
    QTest::newRow("fee no number") << "0" << "2027" << "3 %" << "Please enter a valid value." << "feeEdit";
    QTest::newRow("fee above 100") << "0" << "2027" << "100.5" << "The fee must be between 0 and 100 percent of the balance." << "feeEdit";
    QTest::newRow("negative fee") << "0" << "2027" << "-2" << "The fee must be between 0 and 100 percent of the balance." << "feeEdit";
    // clang-format on
}

// The first wrong box is named with the shared checks' words and has the
// focus; the section is opened for it even when the user had closed it, and
// the dialog stays open with the debt list as it was.
void DebtTermsDialogTest::refusals()
{
    QFETCH(QString, introApr);
    QFETCH(QString, introYear);
    QFETCH(QString, fee);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QString focused;
    bool shownAfter = false;
    withDialog([&](DebtDialog *dlg) {
        dlg->show();
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        fillNewDebt(dlg);
        child<QCheckBox>(dlg, "introRateCheck")->setChecked(true);
        edit(dlg, "introAprEdit")->setText(introApr);
        edit(dlg, "introLastYear")->setText(introYear);
        edit(dlg, "feeEdit")->setText(fee);
        dlg->setTermsShown(false);
        QTest::mouseClick(child<QPushButton>(dlg, "okButton"), Qt::LeftButton);
        focused = dlg->focusWidget() ? dlg->focusWidget()->objectName() : QString();
        shownAfter = dlg->isTermsShown();
        QVERIFY(dlg->isVisible());
        dlg->reject();
    });
    m_view->addDebt();
    QCOMPARE(m_messages, QStringList{message});
    QCOMPARE(focused, focus);
    QVERIFY(shownAfter);
    QCOMPARE(m_debts->debtCount(), 1);
}

// Unticked, the rate's boxes are neither read nor checked, and the debt
// gets no introductory rate; its boxes are disabled meanwhile.
void DebtTermsDialogTest::introBoxesCountOnlyWhileTicked()
{
    bool aprEnabled = true;
    withDialog([&](DebtDialog *dlg) {
        fillNewDebt(dlg);
        auto *check = child<QCheckBox>(dlg, "introRateCheck");
        check->setChecked(true);
        edit(dlg, "introAprEdit")->setText("nonsense");
        edit(dlg, "introLastYear")->setText("");
        child<QCheckBox>(dlg, "deferredInterestCheck")->setChecked(true);
        check->setChecked(false);
        aprEnabled = edit(dlg, "introAprEdit")->isEnabled();
        QTest::mouseClick(child<QPushButton>(dlg, "okButton"), Qt::LeftButton);
    });
    m_view->addDebt();
    QVERIFY(m_messages.isEmpty());
    QVERIFY(!aprEnabled);
    QVERIFY(m_debts->debtAt(m_debts->indexOfDebt("Store card"))->terms.isDefault());
}

// Tab runs through the eight boxes, "Terms", the open section's boxes top
// to bottom (the disabled ones of an unticked rate left out), then "Ok" and
// "Cancel"; with the section closed it goes from "Terms" to "Ok".
void DebtTermsDialogTest::tabOrderRunsThroughTheSection()
{
    QStringList closed, open, ticked;
    withDialog([&](DebtDialog *dlg) {
        dlg->show();
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        const auto walk = [dlg](QStringList &names) {
            edit(dlg, "payDayEdit")->setFocus();
            for (int i = 0; i < 10; ++i) {
                QTest::keyClick(dlg->focusWidget(), Qt::Key_Tab);
                names << dlg->focusWidget()->objectName();
                if (names.last() == "cancelButton")
                    break;
            }
        };
        walk(closed);
        dlg->setTermsShown(true);
        walk(open);
        child<QCheckBox>(dlg, "introRateCheck")->setChecked(true);
        walk(ticked);
        dlg->reject();
    });
    m_view->addDebt();
    QCOMPARE(closed, (QStringList{"termsToggle", "okButton", "cancelButton"}));
    QCOMPARE(open,
             (QStringList{"termsToggle", "paymentKindCombo", "introRateCheck", "feeEdit", "okButton", "cancelButton"}));
    QCOMPARE(ticked, (QStringList{"termsToggle", "paymentKindCombo", "introRateCheck", "introAprEdit", "introLastMonth",
                                  "introLastYear", "deferredInterestCheck", "feeEdit", "okButton", "cancelButton"}));
}

void DebtTermsDialogTest::enterOnTermsOpensItInsteadOfOk()
{
    bool shown = false;
    bool stillOpen = false;
    withDialog([&](DebtDialog *dlg) {
        dlg->show();
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        auto *toggle = child<QToolButton>(dlg, "termsToggle");
        toggle->setFocus();
        QTest::keyClick(toggle, Qt::Key_Return);
        shown = dlg->isTermsShown();
        stillOpen = dlg->isVisible() && dlg->result() == QDialog::Rejected;
        dlg->reject();
    });
    m_view->addDebt();
    QVERIFY(shown);
    QVERIFY(stillOpen);
    QVERIFY(m_messages.isEmpty());
}

// The dialog keeps a fixed size that holds every shown widget whole: it
// grows when the section opens and goes back when it closes.
void DebtTermsDialogTest::dialogGrowsAndShrinksWithTheSection()
{
    QSize closed, open, closedAgain;
    bool fits = true;
    withDialog([&](DebtDialog *dlg) {
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        closed = dlg->size();
        dlg->setTermsShown(true);
        QApplication::processEvents();
        open = dlg->size();
        for (QWidget *w : dlg->findChildren<QWidget *>())
            if (w->isVisible() && w->parentWidget() == dlg &&
                !dlg->rect().contains(QRect(w->mapTo(dlg, QPoint(0, 0)), w->size())))
                fits = false;
        dlg->setTermsShown(false);
        QApplication::processEvents();
        closedAgain = dlg->size();
        dlg->reject();
    });
    m_view->addDebt();
    QVERIFY(open.height() > closed.height() + 100);
    QVERIFY(fits);
    QCOMPARE(closedAgain, closed);
}

// Pictures of the dialog, closed and open, written only when
// PAYQUELL_SHOT_DIR names a folder.
void DebtTermsDialogTest::screenshots()
{
    const QString dir = qEnvironmentVariable("PAYQUELL_SHOT_DIR");
    if (dir.isEmpty())
        QSKIP("PAYQUELL_SHOT_DIR not set");
    m_debts->debtAt(0)->terms = storeCardTerms();
    withDialog([&](DebtDialog *dlg) {
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        QVERIFY(dlg->grab().save(dir + "/debt-dialog-terms-open.png"));
        dlg->setTermsShown(false);
        QApplication::processEvents();
        QVERIFY(dlg->grab().save(dir + "/debt-dialog-terms-closed.png"));
        dlg->reject();
    });
    editVisa();
}

PAYQUELL_QTEST(DebtTermsDialogTest)
#include "DebtTermsDialogTest.moc"
