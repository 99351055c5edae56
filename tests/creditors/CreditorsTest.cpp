// The creditors list and the debt dialog, driven through the real widgets
// offscreen; the dialog and every message go through the seam.
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "app/Seams.h"
#include "app/dialogs/DebtDialog.h"
#include "app/pages/CreditorsView.h"
#include "app/widgets/LocaleText.h"
#include "core/engine/Debt.h"
#include "core/engine/Plan.h"
#include "tests/support/QtTestMain.h"

namespace {

using DialogFill = QStringList;  // the eight boxes in tab order: name .. pay date
// Object names of the boxes in the order of a DialogFill. fill() pairs the two by index and
// several tests compare lists of box texts in this order, so a new box has to be added to both at
// the same place.
const QStringList kBoxNames = {"nameEdit", "balanceEdit",          "minPaymentEdit", "consolidationPaymentEdit",
                               "aprEdit",  "consolidationAprEdit", "orderEdit",      "payDayEdit"};

// A box that is not found ends the whole test program with its name in the message, which is
// easier to trace than a null pointer used later. The names are the widgets' object names, so
// renaming a widget means changing kBoxNames too.
QLineEdit *box(DebtDialog *dialog, const QString &name)
{
    auto *box = dialog->findChild<QLineEdit *>(name);
    if (!box)
        qFatal("no box %s in the debt dialog", qPrintable(name));
    return box;
}

// Presses the real button, so the dialog's own checks run. A refused "Ok" leaves the dialog open,
// and a test may correct a box and press again within the same responder.
void clickOk(DebtDialog *dialog) { QTest::mouseClick(dialog->findChild<QPushButton *>("okButton"), Qt::LeftButton); }
// Leaves the dialog without applying it. Tests also use it after a refused "Ok", to end the
// command with the list unchanged.
void clickCancel(DebtDialog *dialog)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>("cancelButton"), Qt::LeftButton);
}

// Key by key; QTest::keyClicks types ASCII only.
void typeInto(QLineEdit *box, const QString &text)
{
    // Empties the box first, so an empty text leaves it empty; the rows that expect "You must fill
    // in this field." depend on this. Key events count as editing by the user, which QLineEdit
    // reports differently from setText.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        // Characters outside ASCII have no key code here and go as Key_unknown. The line edit
        // inserts the text of the event, so "З" or "€" arrives all the same.
        QKeyEvent press(QEvent::KeyPress, c.unicode() < 128 ? QTest::asciiToKey(char(c.unicode())) : Qt::Key_unknown,
                        Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
        // Delivered straight to the box, so typing works while the dialog is neither shown nor
        // active.
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

// Replaces the text of all eight boxes. value() gives an empty string past the end of the list, so
// a short list clears the remaining boxes and does not leave them alone.
void fill(DebtDialog *dlg, const DialogFill &texts)
{
    for (int i = 0; i < kBoxNames.size(); ++i)
        typeInto(box(dlg, kBoxNames[i]), texts.value(i));
}

// The boxes of a debt named `name` with balance and payments that pass.
DialogFill debtNamed(const QString &name, const QString &balance = "1000", const QString &order = "3")
{
    // The defaults pass on purpose of the checks: 1000 at 18 % costs 15 a month against a payment
    // of 30, and at 9 % it costs 7.50 against 25. A test that swaps in one bad value therefore
    // gets the message for that value.
    return {name, balance, "30", "25", "18", "9", order, "15"};
}

// The texts as the grid holds them, without the caption in row 0. Entry i of the result is grid
// row i + 1, which is why callers add 1 to what indexOf returns.
QStringList column(const CaptionedGrid *grid, int col)
{
    QStringList texts;
    for (int r = 1; r < grid->rowCount(); ++r)
        texts << grid->cellText(col, r);
    return texts;
}

}  // namespace

// Tests the list and its dialog on a plan of two debts that init() builds anew for each test and
// data row. A command of the view runs to its end inside the call: the responder set by
// withDialog() works the dialog, the message responder collects texts in m_messages, and the
// checks follow once the command has returned.
class CreditorsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogChecks_data();
    void dialogChecks();
    void moneyBoxesReadWhatTheListShows_data();
    void moneyBoxesReadWhatTheListShows();
    void enterAndEscapeInDialog_data();
    void enterAndEscapeInDialog();
    void addDialogStartsWithNewDebtDefaults_data();
    void addDialogStartsWithNewDebtDefaults();
    void editDialogKeepsTheDebtsOwnTerms();
    void unitsStandBesideTheirBoxes();
    void addEditDeleteChangeGrid();
    void deleteAnsweredNoKeepsDebt();
    void deleteOnlyDebtLeavesBlankRow();
    void redrawWithNoDebtsLeavesNoStaleRow();
    void debtWithAnEmptyNameIsARow();
    void headerClicksSortBalance();
    void clickOnBorderOrBelowHeaderDoesNotSort_data();
    void clickOnBorderOrBelowHeaderDoesNotSort();
    void dragOnTheHeaderNeverSorts_data();
    void dragOnTheHeaderNeverSorts();
    void rowOpensEditDialog_data();
    void rowOpensEditDialog();
    void doubleClickOffTheRowsOpensNothing_data();
    void doubleClickOffTheRowsOpensNothing();
    void rowsCarryTheirDebtsIndex_data();
    void rowsCarryTheirDebtsIndex();
    void tabLeavesTheList();
    void wideTextsEndInAnEllipsis();
    void namesWithControlCharacters();
    void loadedDebtWithNegativeAmountsOpensAndIsCorrected();
    void columnsKeepMinimumWidth();
    void columnsStartWideEnoughForMinimumAndCaption_data();
    void columnsStartWideEnoughForMinimumAndCaption();
    void screenshots();

private:
    // Runs one command with the dialog answered by `respond`.
    void withDialog(const std::function<void(DebtDialog *)> &respond);
    // The point is in the grid's coordinates; the default y of 8 lies within the caption row.
    void clickHeader(int x, int y = 8);
    void selectDebt(const QString &name);
    void showView();
    // Looked up at each use, because cleanup() destroys the view together with its grid.
    CaptionedGrid *grid() const { return m_view->findChild<CaptionedGrid *>("creditorsGrid"); }
    QString label(const char *name) const { return m_view->findChild<QLabel *>(name)->text(); }

    // Declared before the view, which works on this very plan: members are destroyed in reverse
    // order, so the view goes first.
    std::unique_ptr<Plan> m_debts;
    std::unique_ptr<CreditorsView> m_view;
    // The texts shown since init(), oldest first. A test that runs several commands clears the
    // list between them when it wants to judge one alone.
    QStringList m_messages;
    // The reply to messages that offer more than "Ok", such as the question before a delete. A
    // test sets it to No to decline.
    MessageAnswer m_answer = MessageAnswer::Yes;
};

void CreditorsTest::initTestCase()
{
    // Sends Qt's standard paths to test locations, so running the tests does not touch the user's
    // own settings or data.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationName("Payquell");
}

void CreditorsTest::init()
{
    // Some data rows switch the default locale to German or Swiss. Setting it here keeps that from
    // reaching the next row, whose amounts are written the American way.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_messages.clear();
    m_answer = MessageAnswer::Yes;
    // Stands in for the message boxes, which would otherwise wait for a user. Messages with just
    // an "Ok" get that answer, and questions get m_answer as it is at that moment, so a test can
    // change it after init().
    Seams::setMessageResponder([this](const MessageRequest &m) {
        m_messages << m.text;
        return m.buttons == MessageButtons::Ok ? MessageAnswer::Ok : m_answer;
    });
    m_debts = std::make_unique<Plan>();
    // The values follow the order of the dialog's boxes: name, balance, minimum payment,
    // consolidation payment, APR, consolidation APR, order and pay day.
    m_debts->addDebt({"Visa", 1000, 30, 25, 18, 9, 1, 15});
    m_debts->addDebt({"Mastercard", 500, 20, 15, 12, 6, 2, 1});
    m_view = std::make_unique<CreditorsView>(*m_debts);
    // Fills the grid sorted by name, so Mastercard is row 1 and Visa row 2 although Visa was added
    // first. Tests that click by position count on this.
    m_view->sortDebts();
}

void CreditorsTest::cleanup()
{
    // Both responders may hold this fixture or local variables of a finished test by reference, so
    // they are dropped before anything else is torn down.
    Seams::setMessageResponder({});
    Seams::setDialogResponder({});
    // The view refers to the plan and has to go before it.
    m_view.reset();
    m_debts.reset();
}

void CreditorsTest::showView()
{
    m_view->resize(760, 260);
    m_view->show();
    // Positions and colours are reliable only once the window is exposed. A failure here returns
    // from this helper, not from the test that called it, which then runs on but is reported as
    // failed.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// A pasted name with a tab or a line break is refused with the shared
// checks' message; a debt that already holds one (from a file) shows it as a
// space in the list and in the edit dialog.
void CreditorsTest::namesWithControlCharacters()
{
    showView();
    const struct {
        QString name;
        QString message;
    } pasted[] = {
        {"Car\tloan", "A debt name cannot hold a tab. Please remove it."},
        {"Car\nloan\r", "A debt name cannot hold a line break. Please remove it."},
    };
    for (const auto &p : pasted) {
        m_messages.clear();
        QString focused;
        withDialog([&](DebtDialog *dlg) {
            // Fills the boxes with values that pass, so the name put in next is the one fault left
            // to find.
            fill(dlg, debtNamed("x"));
            box(dlg, "nameEdit")->setText(p.name);  // as a paste puts it there
            clickOk(dlg);
            // Read before "Cancel" closes the dialog, since the focus after a refusal is what
            // tells the user which box to correct.
            focused = dlg->focusWidget() ? dlg->focusWidget()->objectName() : QString();
            clickCancel(dlg);
        });
        m_view->addDebt();
        // The second name holds two line breaks, a line feed and a carriage return, and still
        // gives one message. Comparing the whole list proves that.
        QCOMPARE(m_messages, QStringList{p.message});
        QCOMPARE(focused, QStringLiteral("nameEdit"));
        QCOMPARE(m_debts->debtCount(), 2);
    }

    m_debts->addDebt({"Old\tcard\n", 100, 10, 10, 0, 0, 3, 5});  // as a file written before the checks holds it
    m_view->sortDebts();
    // The tab and the final line feed each turn into a space, so the shown name ends in a blank.
    // selectDebt() below has to search for this shown text and not for the stored one.
    QVERIFY(column(grid(), 0).contains("Old card "));
    QString shownInDialog;
    withDialog([&](DebtDialog *dlg) {
        shownInDialog = box(dlg, "nameEdit")->text();
        clickCancel(dlg);
    });
    selectDebt("Old card ");
    m_view->editSelectedDebt();
    QCOMPARE(shownInDialog, QStringLiteral("Old card "));
}

// A debt loaded with a negative balance and payment and an order below 1 is
// listed as it is, opens in the dialog with its values, and "Ok" refuses the
// negative amount until it is corrected.
void CreditorsTest::loadedDebtWithNegativeAmountsOpensAndIsCorrected()
{
    m_debts->addDebt({"Overpaid", -120.5, -15, 10, 5, 5, -2, 9});
    m_view->sortDebts();
    showView();
    // A name that is missing gives -1 and so row 0, the captions; the check that follows catches
    // this.
    const int row = int(column(grid(), 0).indexOf("Overpaid")) + 1;
    QVERIFY(row > 0);
    QVERIFY(grid()->cellText(1, row).contains("120.5"));
    QCOMPARE(grid()->cellText(6, row), QStringLiteral("-2"));

    QStringList shown;
    QString focused;
    // One visit to the dialog with two presses of "Ok". The first is refused, both amounts are
    // then corrected, and the second is accepted without opening the dialog again.
    withDialog([&](DebtDialog *dlg) {
        for (const QString &name : kBoxNames)
            shown << box(dlg, name)->text();
        clickOk(dlg);
        focused = dlg->focusWidget() ? dlg->focusWidget()->objectName() : QString();
        typeInto(box(dlg, "balanceEdit"), "120.5");
        typeInto(box(dlg, "minPaymentEdit"), "15");
        clickOk(dlg);
    });
    selectDebt("Overpaid");
    m_view->editSelectedDebt();
    QCOMPARE(shown, (QStringList{"Overpaid", "-120.5", "-15", "10", "5", "5", "-2", "9"}));
    // The minimum payment is negative as well, yet there is one message: the checks stop at the
    // first fault, and the balance comes before the payment.
    QCOMPARE(m_messages, QStringList{"\"Balance\" cannot be negative."});
    QCOMPARE(focused, QStringLiteral("balanceEdit"));
    const Debt *debt = m_debts->debtAt(m_debts->indexOfDebt("Overpaid"));
    QCOMPARE(debt->balance, 120.5);
    QCOMPARE(debt->minPayment, 15.0);
    // The order of -2 goes through "Ok" unchanged; only the amounts have to be corrected.
    QCOMPARE(debt->order, -2);
}

// Sets the answer without opening a dialog; the command called afterwards does that. The responder
// stays until another one replaces it or cleanup() runs, and variables it captures by reference
// must live through the command.
void CreditorsTest::withDialog(const std::function<void(DebtDialog *)> &respond)
{
    Seams::setDialogResponder([respond](QDialog *d) {
        // A dialog of another kind is answered as cancelled, so the test fails on its own checks
        // and not on a bad pointer.
        auto *dlg = qobject_cast<DebtDialog *>(d);
        if (!dlg)
            return int(QDialog::Rejected);
        respond(dlg);
        // Reports what the clicks led to. After a refused "Ok" nothing has closed the dialog, so
        // the result is still that of a rejected one and the command changes nothing.
        return dlg->result();
    });
}

// Captions and cells belong to different child widgets. widgetAt() finds the one under the grid
// point and converts the point to its coordinates, which is what a simulated click needs.
void CreditorsTest::clickHeader(int x, int y)
{
    QPoint local;
    QWidget *target = grid()->widgetAt(QPoint(x, y), &local);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
}

// Takes the name as the list shows it. If it is not there, the check ends this helper alone and
// the current row stays where it was.
void CreditorsTest::selectDebt(const QString &name)
{
    const int row = int(column(grid(), 0).indexOf(name)) + 1;
    QVERIFY(row > 0);
    grid()->setCurrentRow(row);
}

void CreditorsTest::dialogChecks_data()
{
    // clang-format off
    QTest::addColumn<bool>("edit");  // false: "Add"; true: "Edit" of Visa
    QTest::addColumn<QString>("locale");
    // An empty list leaves the boxes as the dialog opened them; otherwise all eight are typed
    // over.
    QTest::addColumn<DialogFill>("boxes");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<QString>("focus");

    const QString us = "en_US";
    const QString mustFill = "You must fill in this field.";
    const QString badValue = "Please enter a valid value.";
    // A month's interest is the limit, balance times APR divided by 12: 1000 at 18 % gives 180 a
    // year and 15.00 a month. The rows append this amount with two decimals in the notation of
    // their locale.
    const QString minLow = "The minimum payment is too low.\nYou would not be able to pay off your debt.\n"
                           "Please try monthly payments higher than: ";
    const QString consLow = "The debt consolidation is too low.\nYou would not be able to pay off your debt.\n"
                            "Please try monthly payments higher than: ";
    const QString payDay = "Please enter number between 1 and 31.\nThis is a day of the month when your payment is due.";

    QTest::newRow("add: valid debt") << false << us << debtNamed("Amex") << "" << "";
    // The clash is found in spite of the letter case, and the message quotes the name as typed,
    // not as the list has it.
    QTest::newRow("add: visa while Visa exists")
        << false << us << debtNamed("visa") << "'visa' is already in your creditors list. Please use different name"
        << "nameEdit";
    QTest::newRow("add: empty name") << false << us << debtNamed("") << mustFill << "nameEdit";
    QTest::newRow("add: Cyrillic the file cannot store")
        << false << us << debtNamed(QString::fromUtf8("Займ"))
        << QString::fromUtf8("The data file cannot store \"З\", \"а\", \"й\", \"м\". Please use other characters.")
        << "nameEdit";
    QTest::newRow("add: Latin-1 and the euro sign are stored")
        << false << us << debtNamed(QString::fromUtf8("Crédit € Über")) << "" << "";
    QTest::newRow("edit: renamed to a name the file cannot store")
        << true << us << debtNamed(QString::fromUtf8("Visa 日本")) << QString::fromUtf8("The data file cannot store \"日\", \"本\". Please use other characters.")
        << "nameEdit";
    // The order box is empty too. The focus goes to the consolidation APR because it comes earlier
    // in the tab order.
    QTest::newRow("add: empty consolidation APR comes before order")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "18", "", "", "15"} << mustFill << "consolidationAprEdit";
    // Empty boxes are looked for in the whole dialog before a value is read, so the missing pay
    // date wins over "abc" although the balance is the earlier box.
    QTest::newRow("add: empty pay date beats a bad balance")
        << false << us << DialogFill{"Amex", "abc", "30", "25", "18", "9", "3", ""} << mustFill << "payDayEdit";
    QTest::newRow("add: balance not a number") << false << us << debtNamed("Amex", "12a") << badValue << "balanceEdit";
    // Regression: the dialog refused "$4,200", the very text the list shows.
    QTest::newRow("add: $4,200 as the list shows it")
        << false << us << DialogFill{"Amex", "$4,200", "$120", "$95", "18.9", "9.5", "3", "15"} << "" << "";
    QTest::newRow("add: thousands separator") << false << us << debtNamed("Amex", "1,000") << "" << "";
    QTest::newRow("add: payments as the list shows them")
        << false << us << DialogFill{"Amex", "$1,250,000.55", "$30,000", "$25,000.5", "18", "9", "3", "15"} << "" << "";
    // A separator must have three digits after it. Reading "1,00" as 100 would turn a mistyped
    // decimal comma into an amount a hundred times too large.
    QTest::newRow("add: a separator out of place refused") << false << us << debtNamed("Amex", "1,00") << badValue << "balanceEdit";
    QTest::newRow("add: the sign alone refused") << false << us << debtNamed("Amex", "$") << badValue << "balanceEdit";
    // The currency sign belongs to the money boxes; in a rate it makes the value unreadable.
    QTest::newRow("add: a rate takes no currency sign")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "$18", "9", "3", "15"} << badValue << "aprEdit";
    QTest::newRow("add, German locale: 4.200,50 €")
        << false << "de_DE" << DialogFill{"Amex", QString::fromUtf8("4.200,50 €"), "120", "95", "18,9", "9,5", "3", "15"} << "" << "";
    QTest::newRow("add: consolidation APR not a number")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "18", "x", "3", "15"} << badValue << "consolidationAprEdit";
    QTest::newRow("add: order not an integer") << false << us << debtNamed("Amex", "1000", "1.5") << badValue << "orderEdit";
    QTest::newRow("add: pay date 0")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "18", "9", "3", "0"} << payDay << "payDayEdit";
    QTest::newRow("add: pay date 32")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "18", "9", "3", "32"} << payDay << "payDayEdit";
    QTest::newRow("add: pay date 31")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "18", "9", "3", "31"} << "" << "";
    // A payment equal to the interest is refused: 1000 grows by 15 and loses 15, so the balance
    // would stand still. One cent more, in the next row, is enough.
    QTest::newRow("add: 1000 at 18 %, minimum 15 refused")
        << false << us << DialogFill{"Amex", "1000", "15", "25", "18", "9", "3", "15"} << minLow + "15.00" << "minPaymentEdit";
    QTest::newRow("add: 1000 at 18 %, minimum 15.01 passes")
        << false << us << DialogFill{"Amex", "1000", "15.01", "25", "18", "9", "3", "15"} << "" << "";
    // The consolidation payment is measured against the consolidation APR. The minimum of 30
    // passes, so the message is about the second pair.
    QTest::newRow("add: consolidation 15 at 18 % refused")
        << false << us << DialogFill{"Amex", "1000", "30", "15", "18", "18", "3", "15"} << consLow + "15.00" << "consolidationPaymentEdit";
    QTest::newRow("add: APR 0 passes any positive payment")
        << false << us << DialogFill{"Amex", "1000", "0.01", "0.01", "0", "0", "3", "15"} << "" << "";
    // With no interest the limit is 0.00, and the payment must be above the limit, not equal to
    // it. The 0.01 of the row before therefore passes.
    QTest::newRow("add: APR 0 refuses a payment of 0")
        << false << us << DialogFill{"Amex", "1000", "0", "25", "0", "0", "3", "15"} << minLow + "0.00" << "minPaymentEdit";
    QTest::newRow("add: APR -1200 refused")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "-1200", "9", "3", "15"} << "\"Current APR\" cannot be negative." << "aprEdit";
    // Values that make no sense are refused, naming the box.
    QTest::newRow("add: negative balance")
        << false << us << debtNamed("Amex", "-5") << "\"Balance\" cannot be negative." << "balanceEdit";
    // The minus stands before the currency sign, as the list writes a negative amount. It is read
    // as a number first and then refused for its sign, not as unreadable text.
    QTest::newRow("add: negative balance as money")
        << false << us << debtNamed("Amex", "-$5") << "\"Balance\" cannot be negative." << "balanceEdit";
    QTest::newRow("add: negative minimum payment")
        << false << us << DialogFill{"Amex", "1000", "-30", "25", "18", "9", "3", "15"} << "\"Current Min.Pmt.\" cannot be negative." << "minPaymentEdit";
    QTest::newRow("add: negative consolidation payment")
        << false << us << DialogFill{"Amex", "1000", "30", "-25", "18", "9", "3", "15"} << "\"Debt Consolidation Pmt.\" cannot be negative." << "consolidationPaymentEdit";
    QTest::newRow("add: negative consolidation APR")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "18", "-9", "3", "15"} << "\"Debt Consolidation APR\" cannot be negative." << "consolidationAprEdit";
    // 1e308 is a number that a double can hold, so it is refused by the upper limit and not as an
    // invalid value.
    QTest::newRow("add: balance 1e308")
        << false << us << debtNamed("Amex", "1e308") << "\"Balance\" cannot be more than 1,000,000,000." << "balanceEdit";
    QTest::newRow("add: APR above 1,000,000,000")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "2000000000", "9", "3", "15"} << "\"Current APR\" cannot be more than 1,000,000,000." << "aprEdit";
    // The limit itself is allowed. The rates are 0 so that payments of 1 pass against a balance
    // this large.
    QTest::newRow("add: balance of 1,000,000,000 passes")
        << false << us << DialogFill{"Amex", "1,000,000,000", "1", "1", "0", "0", "3", "15"} << "" << "";
    // The order has no range: files of earlier versions hold 0 and below.
    QTest::newRow("add: order 0") << false << us << debtNamed("Amex", "1000", "0") << "" << "";
    QTest::newRow("add: negative order") << false << us << debtNamed("Amex", "1000", "-3") << "" << "";
    // The smallest value of a signed 32-bit integer, so the whole range below zero has to be
    // readable.
    QTest::newRow("add: lowest order") << false << us << debtNamed("Amex", "1000", "-2147483648") << "" << "";
    // Blanks are trimmed before the test for an empty box, so this counts as nothing typed.
    QTest::newRow("add: a name of blanks only") << false << us << debtNamed("   ") << mustFill << "nameEdit";
    // Trimming also comes before the search for duplicates, and the message quotes the trimmed
    // name.
    QTest::newRow("add: Visa with trailing blanks is Visa")
        << false << us << debtNamed("Visa  ") << "'Visa' is already in your creditors list. Please use different name" << "nameEdit";
    QTest::newRow("add: blanks around a name are trimmed") << false << us << debtNamed("  Amex Gold  ") << "" << "";
    // Regression: 66.01 passed for 4200 at 18.9 %, whose month's interest is
    // 66.15, and the plan then never ended. The higher amount is named.
    QTest::newRow("add: 4200 at 18.9 %, 66.01 refused")
        << false << us << DialogFill{"Amex", "4200", "66.01", "95", "18.9", "9.5", "3", "15"} << minLow + "66.15" << "minPaymentEdit";
    // 4200 at 18.9 % is 793.80 a year and 66.15 a month. The exact amount is refused like any
    // payment equal to the interest, and 66.16 passes below.
    QTest::newRow("add: 4200 at 18.9 %, 66.15 refused")
        << false << us << DialogFill{"Amex", "4200", "66.15", "95", "18.9", "9.5", "3", "15"} << minLow + "66.15" << "minPaymentEdit";
    QTest::newRow("add: 4200 at 18.9 %, 66.16 passes")
        << false << us << DialogFill{"Amex", "4200", "66.16", "95", "18.9", "9.5", "3", "15"} << "" << "";
    // The same limit for the consolidation pair, whose rate is raised to 18.9 here; at the 9.5 of
    // the rows above 66.01 would pass, as the interest is then 33.25.
    QTest::newRow("add: consolidation 4200 at 18.9 %, 66.01 refused")
        << false << us << DialogFill{"Amex", "4200", "120", "66.01", "18.9", "18.9", "3", "15"} << consLow + "66.15" << "consolidationPaymentEdit";
    QTest::newRow("add, German locale: decimal comma")
        << false << "de_DE" << DialogFill{"Amex", "1000", "15,01", "25", "18", "9", "3", "15"} << "" << "";
    // In German the point separates thousands, and with two digits after it "15.01" is no number.
    // Taking it as 1501 would be worse than refusing it.
    QTest::newRow("add, German locale: decimal point refused")
        << false << "de_DE" << DialogFill{"Amex", "1000", "15.01", "25", "18", "9", "3", "15"} << badValue << "minPaymentEdit";
    QTest::newRow("add, German locale: amount with a comma")
        << false << "de_DE" << DialogFill{"Amex", "1000", "15", "25", "18", "9", "3", "15"} << minLow + "15,00" << "minPaymentEdit";
    // The debt meets its own name in the list here, which must not count as a duplicate.
    QTest::newRow("edit: unchanged keeps its name") << true << us << DialogFill{} << "" << "";
    // Regression: a debt's own name in other letter case was refused as a
    // duplicate of itself.
    QTest::newRow("edit: Visa to VISA is a rename") << true << us << debtNamed("VISA") << "" << "";
    QTest::newRow("edit: renamed to another debt")
        << true << us << debtNamed("mastercard")
        << "'mastercard' is already in your creditors list. Please use different name" << "nameEdit";
    QTest::newRow("edit: renamed to a new name") << true << us << debtNamed("Visa Gold") << "" << "";
    // clang-format on
}

void CreditorsTest::dialogChecks()
{
    QFETCH(bool, edit);
    QFETCH(QString, locale);
    QFETCH(DialogFill, boxes);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // Set before the command runs, so the dialog is created, read and answered in the row's
    // locale.
    QLocale::setDefault(QLocale(locale));
    showView();

    QString focused;
    QString title;
    // Guards against a command that opens no dialog, for which the rows expecting no message could
    // otherwise seem to pass.
    bool shownOnce = false;
    withDialog([&](DebtDialog *dlg) {
        shownOnce = true;
        title = dlg->windowTitle();
        if (!boxes.isEmpty())
            fill(dlg, boxes);
        clickOk(dlg);
        if (dlg->focusWidget())
            focused = dlg->focusWidget()->objectName();
    });
    // Both spies start after the setup, so they count the signals of the one command below.
    QSignalSpy changed(m_view.get(), &CreditorsView::documentChanged);
    QSignalSpy finished(m_view.get(), &CreditorsView::commandFinished);
    if (edit) {
        selectDebt("Visa");
        m_view->editSelectedDebt();
    } else {
        m_view->addDebt();
    }

    QVERIFY(shownOnce);
    QCOMPARE(title, edit ? QStringLiteral("Edit") : QStringLiteral("Add"));
    // value(0) is an empty string when no message came, which matches the empty text of the
    // accepted rows. The size check after it rules out a second message.
    QCOMPARE(m_messages.value(0), message);
    QCOMPARE(m_messages.size(), message.isEmpty() ? 0 : 1);
    // commandFinished comes once whether the dialog was accepted or left refused, while
    // documentChanged is expected only for an accepted one. Whoever listens can rely on the first
    // to know that the command is over.
    QCOMPARE(finished.count(), 1);
    if (message.isEmpty()) {
        QCOMPARE(changed.count(), 1);
        const QString name = boxes.isEmpty() ? QStringLiteral("Visa") : boxes[0].trimmed();
        QVERIFY(column(grid(), 0).contains(name));
        // After the list is sorted again the current row has to follow the debt to its new place,
        // and must not stay at the old row number.
        QCOMPARE(grid()->cellText(0, grid()->currentRow()), name);
        QCOMPARE(m_debts->debtCount(), edit ? 2 : 3);
    } else {
        QCOMPARE(focused, focus);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(column(grid(), 0), (QStringList{"Mastercard", "Visa"}));
    }
}

// The amounts the money boxes take, as the debt then holds them: the list's
// own texts read back to their values in the user's locale.
void CreditorsTest::moneyBoxesReadWhatTheListShows_data()
{
    // clang-format off
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<double>("value");
    QTest::newRow("$4,200") << "en_US" << "$4,200" << 4200.0;
    QTest::newRow("$1,250,000.55") << "en_US" << "$1,250,000.55" << 1250000.55;
    QTest::newRow("plain 4200.5") << "en_US" << "4200.5" << 4200.5;
    QTest::newRow("blanks around $ 4,200") << "en_US" << " $ 4,200 " << 4200.0;
    QTest::newRow("German 4.200,50 €") << "de_DE" << QString::fromUtf8("4.200,50 €") << 4200.5;
    QTest::newRow("German as the list shows it, $4.200,5") << "de_DE" << "$4.200,5" << 4200.5;
    QTest::newRow("Swiss, the list's stand-in separator, $4,200.5") << "de_CH" << "$4,200.5" << 4200.5;
    // clang-format on
}

void CreditorsTest::moneyBoxesReadWhatTheListShows()
{
    QFETCH(QString, locale);
    QFETCH(QString, balance);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    // Lets one expression give "1000.5" or "1000,5", so the minimum payment can be typed correctly
    // in each row's locale.
    const QString point = QLocale().decimalPoint();
    withDialog([&](DebtDialog *dlg) {
        // Rates of 0 keep the interest check out of the way, so the payments need not grow with a
        // balance of more than a million.
        fill(dlg, {"Amex", balance, "1000" + point + "5", "900", "0", "0", "3", "15"});
        clickOk(dlg);
    });
    m_view->addDebt();
    QCOMPARE(m_messages, QStringList{});
    const Debt *amex = m_debts->debtAt(m_debts->indexOfDebt("Amex"));
    QVERIFY(amex);
    QCOMPARE(amex->balance, value);
    QCOMPARE(amex->minPayment, 1000.5);
    // What the list shows for it reads back to the same amount.
    const int row = int(column(grid(), 0).indexOf("Amex")) + 1;
    // The round trip: the three amounts are taken from the grid as text and typed into a new debt.
    // Its name and order differ from the first, so the amounts are what is tested.
    withDialog([&](DebtDialog *dlg) {
        fill(dlg, {"Amex 2", grid()->cellText(1, row), grid()->cellText(2, row), grid()->cellText(3, row), "0", "0",
                   "4", "15"});
        clickOk(dlg);
    });
    m_view->addDebt();
    QCOMPARE(m_messages, QStringList{});
    // The list shows at most two decimals, so the amount that comes back is the original rounded
    // to cents.
    QCOMPARE(m_debts->debtAt(m_debts->indexOfDebt("Amex 2"))->balance, std::round(value * 100) / 100);
}

void CreditorsTest::enterAndEscapeInDialog_data()
{
    // clang-format off
    QTest::addColumn<QString>("focus");  // the box or button the key goes to
    QTest::addColumn<int>("key");
    // The number of debts afterwards tells the outcome: 3 when the key acted as "Ok" and added
    // one, 2 when it acted as "Cancel".
    QTest::addColumn<int>("debts");
    QTest::newRow("Enter in a box is Ok") << "consolidationPaymentEdit" << int(Qt::Key_Return) << 3;
    QTest::newRow("keypad Enter in a box is Ok") << "nameEdit" << int(Qt::Key_Enter) << 3;
    QTest::newRow("Escape is Cancel") << "consolidationPaymentEdit" << int(Qt::Key_Escape) << 2;
    // Regression: Enter on a focused "Cancel" applied the dialog.
    QTest::newRow("Enter on a focused Cancel is Cancel") << "cancelButton" << int(Qt::Key_Return) << 2;
    QTest::newRow("Enter on a focused Ok is Ok") << "okButton" << int(Qt::Key_Return) << 3;
    // clang-format on
}

void CreditorsTest::enterAndEscapeInDialog()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, debts);
    withDialog([&](DebtDialog *dlg) {
        fill(dlg, debtNamed("Amex"));
        dlg->show();
        // Unlike typing with sent events, moving the focus needs an active window. A failure in
        // this responder leaves the responder alone; the command then goes on with the dialog's
        // result.
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        auto *target = dlg->findChild<QWidget *>(focus);
        target->setFocus();
        QCOMPARE(dlg->focusWidget(), target);
        QTest::keyClick(target, Qt::Key(key));
        dlg->hide();
    });
    m_view->addDebt();
    QCOMPARE(m_debts->debtCount(), debts);
    QVERIFY(m_messages.isEmpty());
}

void CreditorsTest::addDialogStartsWithNewDebtDefaults_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("orders");  // the list's orders before adding
    QTest::addColumn<QString>("order");      // the order box's first text
    QTest::newRow("after the last, 1 and 2") << QList<int>{1, 2} << "3";
    // The new order comes from the largest one in use, 7, and not from the number of debts or the
    // last one added, which would give 3.
    QTest::newRow("after the largest, not the last added") << QList<int>{7, 2} << "8";
    QTest::newRow("empty list") << QList<int>{} << "1";
    // The largest order is 0 here and gives 1. For a list of negative orders alone this row makes
    // no statement.
    QTest::newRow("orders of 0 and below") << QList<int>{-2, 0} << "1";
    // There is no larger 32-bit integer, so the proposal stays at the maximum and does not
    // overflow into a negative order.
    QTest::newRow("the largest order") << QList<int>{std::numeric_limits<std::int32_t>::max()} << "2147483647";
    // clang-format on
}

// As payquell-cli add does: the consolidation terms follow the current ones
// until typed into, the order comes after the last, the payment is due on
// the 1st; "Ok" with only name, balance, payment and APR typed adds the debt.
void CreditorsTest::addDialogStartsWithNewDebtDefaults()
{
    QFETCH(QList<int>, orders);
    QFETCH(QString, order);
    m_debts->clearDebts();
    // Adding renumbers the orders at or above the new one; each debt then
    // takes its own back.
    for (int i = 0; i < orders.size(); ++i)
        m_debts->addDebt({"Debt " + std::to_string(i), 1000, 30, 25, 18, 9, orders[i], 15});
    for (int i = 0; i < orders.size(); ++i)
        m_debts->debtAt(m_debts->indexOfDebt("Debt " + std::to_string(i)))->order = orders[i];
    m_view->redraw();
    QStringList first, afterTyping;
    // Reads the boxes twice, before and after typing into four of them, so the defaults and the
    // following of the consolidation boxes are checked in one visit.
    withDialog([&](DebtDialog *dlg) {
        for (const QString &name : kBoxNames)
            first << box(dlg, name)->text();
        typeInto(box(dlg, "nameEdit"), "Amex");
        typeInto(box(dlg, "balanceEdit"), "2500");
        typeInto(box(dlg, "minPaymentEdit"), "60");
        typeInto(box(dlg, "aprEdit"), "21.9");
        for (const QString &name : kBoxNames)
            afterTyping << box(dlg, name)->text();
        clickOk(dlg);
    });
    m_view->addDebt();
    QCOMPARE(first, (QStringList{"", "", "", "", "", "", order, "1"}));
    // The payment of 60 and the rate of 21.9 each appear twice: the consolidation boxes were not
    // typed into and took over the current terms.
    QCOMPARE(afterTyping, (QStringList{"Amex", "2500", "60", "60", "21.9", "21.9", order, "1"}));
    QVERIFY(m_messages.isEmpty());
    const int added = m_debts->indexOfDebt("Amex");
    QVERIFY(added >= 0);
    const Debt &d = *m_debts->debtAt(added);
    QCOMPARE(d.consolidationPayment, 60.0);
    QCOMPARE(d.consolidationApr, 21.9);
    QCOMPARE(d.order, order.toInt());
    QCOMPARE(d.payDay, 1);
}

void CreditorsTest::editDialogKeepsTheDebtsOwnTerms()
{
    // Typed into, a consolidation box stops following; in the edit dialog
    // none follows: the debt's own terms stay as they are.
    QStringList added;
    // The order of typing is the test. The payment goes to 60, the consolidation payment gets its
    // own 45, and the payment then becomes 70; a box that still followed would show 70. For the
    // rates the own value comes first of all.
    withDialog([&](DebtDialog *dlg) {
        typeInto(box(dlg, "minPaymentEdit"), "60");
        typeInto(box(dlg, "consolidationPaymentEdit"), "45");
        typeInto(box(dlg, "minPaymentEdit"), "70");
        typeInto(box(dlg, "consolidationAprEdit"), "9.5");
        typeInto(box(dlg, "aprEdit"), "21.9");
        added << box(dlg, "consolidationPaymentEdit")->text() << box(dlg, "consolidationAprEdit")->text();
        clickCancel(dlg);
    });
    m_view->addDebt();
    QCOMPARE(added, (QStringList{"45", "9.5"}));

    selectDebt("Visa");
    QStringList edited;
    // The payment goes from 25's neighbour 30 to 40 and the rate from 18 to 20, while the
    // consolidation values must still read 25 and 9 as the debt holds them.
    withDialog([&](DebtDialog *dlg) {
        edited << box(dlg, "orderEdit")->text() << box(dlg, "payDayEdit")->text();
        typeInto(box(dlg, "minPaymentEdit"), "40");
        typeInto(box(dlg, "aprEdit"), "20");
        edited << box(dlg, "consolidationPaymentEdit")->text() << box(dlg, "consolidationAprEdit")->text();
        clickCancel(dlg);
    });
    m_view->editSelectedDebt();
    QCOMPARE(edited, (QStringList{"1", "15", "25", "9"}));
}

void CreditorsTest::unitsStandBesideTheirBoxes()
{
    // Built directly and not through a command, because the layout is examined while the dialog is
    // simply open; no responder takes part.
    DebtDialog dlg(*m_debts, false);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QMap<QString, QString> units = {{"balanceEdit", "$"},
                                          {"minPaymentEdit", "$"},
                                          {"consolidationPaymentEdit", "$"},
                                          {"aprEdit", "%"},
                                          {"consolidationAprEdit", "%"}};
    for (const QString &name : kBoxNames) {
        QLineEdit *edit = box(&dlg, name);
        auto *unit = dlg.findChild<QLabel *>(name + "Unit");
        // Covers both kinds of box. One without a unit has no label and no entry in the map, so
        // two empty strings are compared; a label that appears without an entry fails.
        QCOMPARE(unit ? unit->text() : QString(), units.value(name));
        // Every box starts and ends where the others do.
        QCOMPARE(edit->geometry().left(), box(&dlg, "nameEdit")->geometry().left());
        QCOMPARE(edit->geometry().right(), box(&dlg, "nameEdit")->geometry().right());
        if (!unit)
            continue;
        const QRect at = unit->geometry();
        // The middle of the label has to lie within the height of its box, which allows for labels
        // that are lower or taller than the box.
        QVERIFY2(at.center().y() >= edit->geometry().top() && at.center().y() <= edit->geometry().bottom(),
                 qPrintable(name));
        // The dollar sign stands left of its box and the percent sign right of it, each less than
        // 16 pixels away and not overlapping it.
        if (unit->text() == "$")
            QVERIFY2(at.right() < edit->geometry().left() && edit->geometry().left() - at.right() < 16,
                     qPrintable(name));
        else
            QVERIFY2(at.left() > edit->geometry().right() && at.left() - edit->geometry().right() < 16,
                     qPrintable(name));
        QVERIFY(unit->isVisible());
    }
    // Saves a picture for the documentation when the variable is set; an ordinary run writes
    // nothing.
    const QString dir = qEnvironmentVariable("PAYQUELL_SHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(dlg.grab().save(dir + "/adddebt-defaults.png"));
}

void CreditorsTest::addEditDeleteChangeGrid()
{
    showView();
    QSignalSpy changed(m_view.get(), &CreditorsView::documentChanged);
    CaptionedGrid *grid = this->grid();

    withDialog([](DebtDialog *dlg) {
        // An order of 1 is already Visa's, yet the row below still shows 1 for Amex: the new debt
        // keeps the order that was typed.
        fill(dlg, {"Amex", "2500.5", "60", "50", "21.9", "9.5", "1", "20"});
        clickOk(dlg);
    });
    m_view->addDebt();
    QCOMPARE(column(grid, 0), (QStringList{"Amex", "Mastercard", "Visa"}));
    QCOMPARE(grid->currentRow(), 1);
    QStringList amex;
    for (int c = 0; c < 8; ++c)
        amex << grid->cellText(c, 1);
    // Amounts carry the sign and the separators, rates and orders are plain, and decimals appear
    // only as far as needed: $2,500.5 but $60.
    QCOMPARE(amex, (QStringList{"Amex", "$2,500.5", "$60", "$50", "21.9", "9.5", "1", "20"}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(label("debtCountLabel"), QStringLiteral("(3 Debts)"));
    // 1000 + 500 + 2500.5. The totals have no currency sign, unlike the cells above them.
    QCOMPARE(label("balanceTotalLabel"), QStringLiteral("4,000.5"));

    // The edit dialog opens with the debt's values, "#0.##".
    QStringList opened;
    withDialog([&](DebtDialog *dlg) {
        for (const QString &name : kBoxNames)
            opened << box(dlg, name)->text();
        typeInto(box(dlg, "nameEdit"), "Amex Blue");
        // Three decimals are accepted in the box; the list then shows them rounded, as $1,234.57.
        typeInto(box(dlg, "balanceEdit"), "1234.567");
        clickOk(dlg);
    });
    selectDebt("Amex");
    m_view->editSelectedDebt();
    QCOMPARE(opened, (QStringList{"Amex", "2500.5", "60", "50", "21.9", "9.5", "1", "20"}));
    QCOMPARE(column(grid, 0), (QStringList{"Amex Blue", "Mastercard", "Visa"}));
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("$1,234.57"));
    // The spy is not reset, so the count grows by one with each of the three commands: 1 after the
    // add, 2 after the edit and 3 after the delete.
    QCOMPARE(changed.count(), 2);

    selectDebt("Mastercard");
    m_view->deleteSelectedDebt();
    // The question is answered with Yes, the default of m_answer, so the delete goes ahead.
    QCOMPARE(m_messages, QStringList{"Are you sure you want to delete the debt \"Mastercard\"?"});
    QCOMPARE(column(grid, 0), (QStringList{"Amex Blue", "Visa"}));
    QCOMPARE(m_debts->indexOfDebt("Mastercard"), -1);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(label("debtCountLabel"), QStringLiteral("(2 Debts)"));
}

void CreditorsTest::deleteAnsweredNoKeepsDebt()
{
    // Takes effect although init() has already set the responder, which reads the member at the
    // time of the question.
    m_answer = MessageAnswer::No;
    QSignalSpy changed(m_view.get(), &CreditorsView::documentChanged);
    selectDebt("Visa");
    m_view->deleteSelectedDebt();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(column(grid(), 0), (QStringList{"Mastercard", "Visa"}));
    QCOMPARE(m_debts->debtCount(), 2);
    QCOMPARE(changed.count(), 0);
}

void CreditorsTest::deleteOnlyDebtLeavesBlankRow()
{
    m_debts->deleteDebt("Mastercard");
    m_view->redraw();
    showView();
    // The colour in the middle of row 1's name cell, as the user sees it.
    const auto rowOneColor = [this] {
        // Takes a pixel at three quarters of the cell's width and converts it from the grid's
        // viewport to the view, since the picture is of the whole view.
        const QRect cell = grid()->cellArea(0, 1);
        return m_view->grab().toImage().pixelColor(grid()->viewport()->mapTo(m_view.get(), cell.center()) +
                                                   QPoint(cell.width() / 4, 0));
    };
    QCOMPARE(rowOneColor(), QColor(55, 83, 254));  // the one debt, selected
    QCOMPARE(label("debtCountLabel"), QStringLiteral("(1 Debt)"));

    QSignalSpy finished(m_view.get(), &CreditorsView::commandFinished);
    m_view->deleteSelectedDebt();
    QCOMPARE(m_debts->debtCount(), 0);
    // The captions and one blank row. The grid keeps that row for an empty list, so the row count
    // cannot tell an empty list from one with a single debt; showsDebt() can.
    QCOMPARE(grid()->rowCount(), 2);
    QCOMPARE(grid()->cellText(0, 0), QStringLiteral("   Debt Name"));
    for (int c = 0; c < 8; ++c)
        QCOMPARE(grid()->cellText(c, 1), QString());
    QVERIFY(!m_view->showsDebt());
    QCOMPARE(finished.count(), 1);
    // Regression: the empty list showed a selected blue row, "(0 Debt)" and
    // three zeros under it.
    QCOMPARE(rowOneColor(), grid()->palette().color(QPalette::Base));
    QCOMPARE(label("debtCountLabel"), QStringLiteral("(0 Debts)"));
    for (const char *sum : {"balanceTotalLabel", "minPaymentTotalLabel", "consolidationTotalLabel"})
        QCOMPARE(label(sum), QString());

    // Nothing left to delete or edit: no question, no dialog.
    m_messages.clear();
    bool dialog = false;
    // Answers every kind of dialog, unlike withDialog(), so whatever the two commands might open
    // would be noticed.
    Seams::setDialogResponder([&](QDialog *) {
        dialog = true;
        return 0;
    });
    m_view->deleteSelectedDebt();
    m_view->editSelectedDebt();
    QVERIFY(m_messages.isEmpty());
    QVERIFY(!dialog);
}

void CreditorsTest::redrawWithNoDebtsLeavesNoStaleRow()
{
    m_debts->clearDebts();
    m_view->redraw();
    // The view had two debts before, so this shows that their rows are gone and that the blank one
    // holds no old text.
    QCOMPARE(grid()->rowCount(), 2);
    QCOMPARE(grid()->cellText(0, 1), QString());
    QVERIFY(!m_view->showsDebt());
}

// Regression: the list counted as empty while its first cell was, so a debt
// whose name is empty (only from a file) sorted first could be neither
// edited nor deleted, nor the list sorted. It is a row like any other.
void CreditorsTest::debtWithAnEmptyNameIsARow()
{
    m_debts->addDebt({"", 700, 30, 25, 18, 9, 3, 15});
    m_view->sortDebts();
    // An empty name sorts before the others and looks just like the blank row of an empty list, so
    // the text of the cell cannot decide whether there is a debt. The next check asks the view
    // instead.
    QCOMPARE(grid()->cellText(0, 1), QString());
    QVERIFY(m_view->showsDebt());
    grid()->setCurrentRow(1);
    m_view->deleteSelectedDebt();
    QCOMPARE(m_messages, QStringList{"Are you sure you want to delete the debt \"\"?"});
    QCOMPARE(m_debts->debtCount(), 2);
    QCOMPARE(m_debts->indexOfDebt(""), -1);
}

void CreditorsTest::headerClicksSortBalance()
{
    // With these two the order by balance differs from that by name. It also differs from sorting
    // the shown texts, where "$1,000" would come before "$50".
    m_debts->addDebt({"Amex", 2500, 60, 50, 21, 9, 3, 20});
    m_debts->addDebt({"Discover", 50, 15, 10, 15, 9, 4, 5});
    m_view->sortDebts();
    showView();
    CaptionedGrid *grid = this->grid();
    // The first column, one pixel for the line between the columns, and half of the second: well
    // away from the border, where a press would not count as a click on the caption.
    const int middleOfBalance = grid->cellWidth(0) + 1 + grid->cellWidth(1) / 2;
    const QImage down = QImage(":/sort-arrow-down.png").convertToFormat(QImage::Format_ARGB32);
    const QImage up = QImage(":/sort-arrow-up.png").convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!down.isNull() && !up.isNull());
    QVERIFY(down != up);
    // Compares the header as painted with the arrow's 8 by 8 pixels. Only fully opaque ones count,
    // because the others let the header's background through and would differ without the arrow
    // being wrong.
    const auto arrowAt = [&](int col, const QImage &arrow) {
        const QImage header = grid->horizontalHeader()->viewport()->grab().toImage();
        const QPoint at(CreditorsView::columnContentLeft(grid, col) - 1, 5);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (qAlpha(arrow.pixel(x, y)) == 255 && header.pixel(at + QPoint(x, y)) != arrow.pixel(x, y))
                    return false;
        return true;
    };
    QVERIFY(arrowAt(0, down));

    clickHeader(middleOfBalance);
    QCOMPARE(m_view->sortColumn(), 1);
    QCOMPARE(m_view->isSortDescending(), false);
    QCOMPARE(column(grid, 1), (QStringList{"$50", "$500", "$1,000", "$2,500"}));
    // Retries for a while, since the header may be repainted a little after the click. The check
    // that the old arrow is gone can then be made at once.
    QTRY_VERIFY(arrowAt(1, down));
    QVERIFY(!arrowAt(0, down));

    // A second click on the sorted column turns the direction; the first click on a new column
    // starts ascending.
    clickHeader(middleOfBalance);
    QCOMPARE(m_view->isSortDescending(), true);
    QCOMPARE(column(grid, 1), (QStringList{"$2,500", "$1,000", "$500", "$50"}));
    QTRY_VERIFY(arrowAt(1, up));
}

void CreditorsTest::clickOnBorderOrBelowHeaderDoesNotSort_data()
{
    // clang-format off
    QTest::addColumn<int>("dx");  // from the border between columns 0 and 1
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("sortCol");
    QTest::newRow("on the border") << 0 << 8 << 0;
    // Two pixels on either side of the border still belong to it, for resizing; the row with 3 is
    // the first position that counts as the caption of Balance.
    QTest::newRow("2 px left of it") << -2 << 8 << 0;
    QTest::newRow("2 px right of it") << 2 << 8 << 0;
    QTest::newRow("3 px right of it sorts") << 3 << 8 << 1;
    QTest::newRow("below the header") << 20 << 30 << 0;
    // clang-format on
}

void CreditorsTest::clickOnBorderOrBelowHeaderDoesNotSort()
{
    QFETCH(int, dx);
    QFETCH(int, y);
    QFETCH(int, sortCol);
    showView();
    const int border = grid()->cellWidth(0) + 1;
    // The view starts sorted by column 0, so a result of 0 means that the click was ignored and 1
    // that it sorted by Balance.
    clickHeader(border + dx, y);
    QCOMPARE(m_view->sortColumn(), sortCol);
    QCOMPARE(m_view->isSortDescending(), false);
}

// Regression: releasing a column-border drag inside a caption sorted as if
// the caption had been clicked. Only a press and release on one caption,
// without a drag in between, sorts.
void CreditorsTest::dragOnTheHeaderNeverSorts_data()
{
    // clang-format off
    QTest::addColumn<int>("pressDx");  // from the border between columns 0 and 1
    QTest::addColumn<int>("releaseDx");
    QTest::addColumn<int>("sortCol");
    QTest::newRow("border dragged right into Balance") << 0 << 40 << 0;
    QTest::newRow("border dragged left into Debt Name") << 1 << -30 << 0;
    // Press and release are both on the same caption here, so it is the distance in between that
    // makes this a drag.
    QTest::newRow("pressed in Balance, dragged 30 px inside it") << 10 << 40 << 0;
    QTest::newRow("pressed in Debt Name, released in Balance") << -20 << 20 << 0;
    // A hand rarely holds quite still, so a move of one pixel between press and release has to
    // count as a click.
    QTest::newRow("pressed and released in Balance sorts") << 20 << 21 << 1;
    // clang-format on
}

void CreditorsTest::dragOnTheHeaderNeverSorts()
{
    QFETCH(int, pressDx);
    QFETCH(int, releaseDx);
    QFETCH(int, sortCol);
    showView();
    const int border = grid()->cellWidth(0) + 1;
    QPoint from, to;
    // Both points are taken on the caption row, so they are in the coordinates of the same header
    // widget and can be used for one gesture.
    QWidget *header = grid()->widgetAt(QPoint(border + pressDx, 8), &from);
    grid()->widgetAt(QPoint(border + releaseDx, 8), &to);
    QTest::mousePress(header, Qt::LeftButton, {}, from);
    // Moves in four equal steps, as a hand would, so the header sees the drag going on and not
    // just a release at another place.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(header, from + (to - from) * step / 4);
    QTest::mouseRelease(header, Qt::LeftButton, {}, to);
    QCOMPARE(m_view->sortColumn(), sortCol);
    QCOMPARE(m_view->isSortDescending(), false);
}

void CreditorsTest::rowOpensEditDialog_data()
{
    // clang-format off
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Enter on the row") << false;
    QTest::newRow("double click on the row") << true;
    // clang-format on
}

void CreditorsTest::rowOpensEditDialog()
{
    QFETCH(bool, doubleClick);
    showView();
    QString opened;
    withDialog([&](DebtDialog *dlg) {
        opened = box(dlg, "nameEdit")->text();
        clickCancel(dlg);
    });
    CaptionedGrid *grid = this->grid();
    // Below the captions and row 1, each followed by a line of one pixel, and 8 pixels into row 2,
    // which holds Visa.
    const QPoint visaRow(40, grid->cellHeight(0) + 1 + grid->cellHeight(1) + 1 + 8);  // row 2
    QPoint local;
    QWidget *target = grid->widgetAt(visaRow, &local);
    if (doubleClick) {
        // A real double click begins with an ordinary one, which makes the row current; the second
        // press then opens the dialog.
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
        QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    } else {
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
        QTest::keyClick(grid, Qt::Key_Return);
    }
    QCOMPARE(grid->currentRow(), 2);
    QCOMPARE(opened, QStringLiteral("Visa"));
    QCOMPARE(m_debts->debtAt(m_debts->indexOfDebt("Visa"))->balance, 1000.0);
}

// Regression: a double click on the empty area below the rows edited the
// current debt. Only a row opens its debt; the header does not either.
void CreditorsTest::doubleClickOffTheRowsOpensNothing_data()
{
    // clang-format off
    QTest::addColumn<int>("y");  // in the grid
    QTest::newRow("below the rows") << 200;
    QTest::newRow("on the header") << 8;
    // clang-format on
}

void CreditorsTest::doubleClickOffTheRowsOpensNothing()
{
    QFETCH(int, y);
    showView();
    // Gives the view a current debt, so a double click that is wrongly accepted would have
    // something to open and be noticed.
    selectDebt("Visa");
    bool opened = false;
    Seams::setDialogResponder([&](QDialog *) {
        opened = true;
        return 0;
    });
    QPoint local;
    QWidget *target = grid()->widgetAt(QPoint(40, y), &local);
    QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    QVERIFY(!opened);
}

// Regression: a command found the debt of a row by the name in its cell, so
// of two names that differ only in letter case, or in a control character
// the list shows as a space (both only from a file), it always edited or
// deleted the first in the list. Each row carries its debt's index, through
// a sort by a column and through a reorder of the list made elsewhere (a
// recalculation puts it in user order).
void CreditorsTest::rowsCarryTheirDebtsIndex_data()
{
    // clang-format off
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("reorderedElsewhere");  // after the sort by "Balance"
    QTest::newRow("Edit after a sort") << "edit" << false;
    QTest::newRow("double click after a sort") << "double click" << false;
    QTest::newRow("Delete after a sort") << "delete" << false;
    QTest::newRow("Edit after a reorder elsewhere") << "edit" << true;
    QTest::newRow("double click after a reorder elsewhere") << "double click" << true;
    QTest::newRow("Delete after a reorder elsewhere") << "delete" << true;
    // clang-format on
}

void CreditorsTest::rowsCarryTheirDebtsIndex()
{
    QFETCH(QString, command);
    QFETCH(bool, reorderedElsewhere);
    // Each debt is told by its balance; the grid shows them by balance.
    const std::vector<std::pair<std::string, double>> debts = {
        {"Visa", 1000}, {"visa", 100}, {"Car\tloan", 300}, {"Car loan", 200}};
    // Sorted, so the comparison at the end does not depend on the order the plan happens to be in
    // after the command.
    const auto balances = [this] {
        QList<double> all;
        for (int i = 0; i < m_debts->debtCount(); ++i)
            all << m_debts->debtAt(i)->balance;
        std::sort(all.begin(), all.end());
        return all;
    };
    // Takes "visa", the tab name and "Visa" in turn. A search by name would find "Visa" for the
    // first of these, so a command that goes by the name would change the wrong balance.
    for (const std::size_t t : {std::size_t(1), std::size_t(2), std::size_t(0)}) {
        const double target = debts[t].second;
        // Each round starts from the four original debts, because the round before has edited or
        // deleted one.
        m_debts->clearDebts();
        int order = 1;
        for (const auto &[name, balance] : debts)
            m_debts->addDebt({name, balance, 30, 25, 18, 9, order++, 15});
        // Back to ascending by name. Otherwise the list would still be sorted by Balance from the
        // round before, and the click below would turn it to descending.
        m_view->setSort(0, false);
        m_view->sortDebts();
        showView();
        clickHeader(grid()->cellWidth(0) + 1 + grid()->cellWidth(1) / 2);
        QCOMPARE(column(grid(), 1), (QStringList{"$100", "$200", "$300", "$1,000"}));
        if (reorderedElsewhere) {
            // The plan is put in user order, and the result of that sort is passed on so the view
            // can adjust its indexes. The rows stay sorted by balance: row 4 still shows $1,000
            // although that debt is now at index 0.
            m_view->followReorder(m_debts->sortInUserOrder());
            QCOMPARE(m_debts->debtAt(0)->balance, 1000.0);
        }
        // Compares the debt behind each row with the text in it. If the indexes had not followed
        // the reorder, the rows would point at debts with other balances.
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(formatMaskText(m_debts->debtAt(m_view->debtIndexAt(row))->balance, "$#0.##,"),
                     grid()->cellText(1, row));
        // The caption row and a row past the end belong to no debt.
        QCOMPARE(m_view->debtIndexAt(0), -1);
        QCOMPARE(m_view->debtIndexAt(5), -1);

        const int row = int(column(grid(), 1).indexOf(formatMaskText(target, "$#0.##,"))) + 1;
        grid()->setCurrentRow(row);
        // Used by the two editing commands. A delete asks through a message, which is answered
        // with Yes, and leaves this unused.
        withDialog([](DebtDialog *dlg) {
            typeInto(box(dlg, "balanceEdit"), "777");
            clickOk(dlg);
        });
        if (command == "edit") {
            m_view->editSelectedDebt();
        } else if (command == "double click") {
            QPoint local;
            // The row's top is the caption height plus its line and, for each row above, a height
            // plus one pixel; 8 more pixels lead into the row.
            QWidget *rowWidget = grid()->widgetAt(
                QPoint(40, grid()->cellHeight(0) + 1 + (row - 1) * (grid()->cellHeight(1) + 1) + 8), &local);
            QTest::mouseClick(rowWidget, Qt::LeftButton, {}, local);
            QTest::mouseDClick(rowWidget, Qt::LeftButton, {}, local);
        } else {
            m_view->deleteSelectedDebt();
        }
        // The balances of the debts that must be untouched, plus 777 for an edit. If the wrong
        // debt were changed, the target's old balance would still be there and another would be
        // missing.
        QList<double> expected;
        for (const auto &debt : debts)
            if (debt.second != target)
                expected << debt.second;
        if (command != "delete")
            expected << 777;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(balances(), expected);
        // The edited debt keeps its name, as the file holds it.
        for (int i = 0; i < m_debts->debtCount(); ++i)
            if (m_debts->debtAt(i)->balance == 777)
                QCOMPARE(m_debts->debtAt(i)->toRecord().name, debts[t].first);
    }
}

// Tab moves on to the next control instead of walking the list's cells.
void CreditorsTest::tabLeavesTheList()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // The layout works on children of the window, so the view moves there for this test although
    // m_view goes on owning it.
    m_view->setParent(&window);
    layout->addWidget(m_view.get());
    auto *next = new QLineEdit(&window);
    next->setObjectName("next");
    layout->addWidget(next);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    grid()->setFocus();
    QVERIFY(grid()->hasFocus());
    const int col = grid()->currentColumn();
    QTest::keyClick(grid(), Qt::Key_Tab);
    // The focus must land on the box after the list, and the current column must be the same as
    // before: a grid that used Tab for its cells would fail one of the two.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(next));
    QCOMPARE(grid()->currentColumn(), col);
    // Takes the view out of the window before the window is destroyed. A parent deletes its
    // children, and m_view would then delete the view a second time.
    m_view->setParent(nullptr);
}

// Regression: "$1,250,000.55" in a narrow column showed ":50,000.55". An
// amount keeps its right end and loses its left digits to "…", a name keeps
// its start; the tooltip shows either whole, and a text that fits has none.
void CreditorsTest::wideTextsEndInAnEllipsis()
{
    const QString longName = "Consolidated student loan of the first university";
    m_debts->addDebt({longName.toStdString(), 1250000.55, 30000, 25000, 9, 8, 3, 5});
    m_view->sortDebts();
    showView();
    CaptionedGrid *grid = this->grid();
    // Both columns are made too narrow for their texts; 61 is the smallest width the Balance
    // column allows.
    grid->setCellWidth(0, 80);
    grid->setCellWidth(1, 61);
    const int row = int(column(grid, 0).indexOf(longName)) + 1;
    // The cell still holds the whole amount. The shortening happens in shownCellText(), so
    // commands and sorting are not affected by the width.
    QCOMPARE(grid->cellText(1, row), QString("$1,250,000.55"));

    const QString amount = grid->shownCellText(1, row);
    // Without its first character, the ellipsis, the shown text has to be the end of the full
    // amount.
    QVERIFY2(amount.startsWith(QChar(0x2026)) && QString("$1,250,000.55").endsWith(amount.mid(1)), qPrintable(amount));
    // Rules out a bare ellipsis with a digit or two, which would satisfy the check above and tell
    // the user nothing.
    QVERIFY(amount.size() > 3);
    const QString name = grid->shownCellText(0, row);
    // For names it is the other way round: without the last character, the text has to be the
    // beginning of the name.
    QVERIFY2(name.endsWith(QChar(0x2026)) && longName.startsWith(name.chopped(1)), qPrintable(name));
    QCOMPARE(grid->shownCellText(0, int(column(grid, 0).indexOf("Visa")) + 1), QString("Visa"));

    // Sends the event that resting the mouse over the middle of a cell would cause, and gives an
    // empty string when no tooltip is visible afterwards.
    const auto toolTipAt = [&](int col, int r) {
        const QRect cell = grid->cellArea(col, r);
        QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Asked first, because toolTipAt() reads whatever tip is visible: one left over from another
    // cell would be taken for this cell's.
    QCOMPARE(toolTipAt(2, row), QString());  // "$30,000" fits
    QCOMPARE(toolTipAt(1, row), QString("$1,250,000.55"));
    QCOMPARE(toolTipAt(0, row), longName);
}

void CreditorsTest::columnsKeepMinimumWidth()
{
    CaptionedGrid *grid = this->grid();
    // Resizes through the header, as dragging the border does, so the minimum is shown to hold for
    // the user's own changes too.
    grid->horizontalHeader()->resizeSection(1, 20);
    QCOMPARE(grid->cellWidth(1), 61);
    grid->horizontalHeader()->resizeSection(7, 5);
    QCOMPARE(grid->cellWidth(7), 42);  // "Due Day" too
}

// Each column starts at its start width, widened to its minimum where it
// starts narrower ("Current APR", 84 to 88; "Order", 53 to 64), and widened
// further where its caption, drawn bold in the grid's font with the cell's
// 2-pixel insets, would not fit: no caption is cut off in the user's font.
void CreditorsTest::columnsStartWideEnoughForMinimumAndCaption_data()
{
    // clang-format off
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("atLeast");  // the start width, or the minimum when larger
    QTest::newRow("Debt Name") << 0 << 94;
    QTest::newRow("Balance") << 1 << 67;
    QTest::newRow("Current Min.Pmt.") << 2 << 110;
    QTest::newRow("Debt Cons. Pmt.") << 3 << 113;
    QTest::newRow("Current APR: 84 widened to its minimum") << 4 << 88;
    QTest::newRow("Debt Cons. APR") << 5 << 107;
    QTest::newRow("Order: 53 widened to its minimum") << 6 << 64;
    QTest::newRow("Due Day") << 7 << 64;
    // clang-format on
}

void CreditorsTest::columnsStartWideEnoughForMinimumAndCaption()
{
    QFETCH(int, col);
    QFETCH(int, atLeast);
    showView();
    QFont headerFont = grid()->font();
    headerFont.setBold(true);
    // Read from the grid, so blanks at the start of a caption count towards the width, as in "
    // Debt Name".
    const QString caption = grid()->cellText(col, 0);
    const int captionWidth = QFontMetrics(headerFont).horizontalAdvance(caption) + 2 * 2;
    // Exact equality: the column may not be wider than needed either. Which of the two values wins
    // depends on the font of the machine, so both are worked out here.
    QCOMPARE(grid()->cellWidth(col), std::max(atLeast, captionWidth));
}

// Pictures for the documentation, written only when PAYQUELL_SHOT_DIR names a folder.
void CreditorsTest::screenshots()
{
    const QString dir = qEnvironmentVariable("PAYQUELL_SHOT_DIR");
    if (dir.isEmpty())
        QSKIP("PAYQUELL_SHOT_DIR not set");
    m_debts->addDebt({"Amex", 2500, 60, 50, 21.9, 9.5, 3, 20});
    m_debts->addDebt({"Discover", 750.25, 25, 20, 15.5, 9, 4, 5});
    m_view->setSort(1, true);
    m_view->sortDebts();
    showView();
    QVERIFY(m_view->grab().save(dir + "/creditors.png"));

    // The refused minimum payment: the dialog with the focus in its box, and
    // the message as the warning box shows it.
    Seams::setMessageResponder([&](const MessageRequest &m) {
        QMessageBox box(QMessageBox::Warning, "Payquell", m.text, QMessageBox::Ok);
        box.show();
        if (QTest::qWaitForWindowExposed(&box))
            box.grab().save(dir + "/message.png");
        return MessageAnswer::Ok;
    });
    withDialog([&](DebtDialog *dlg) {
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        // 1000 at 18 % costs 15 a month, so a minimum payment of 15 is just refused and the
        // message appears.
        fill(dlg, {"Store card", "1000", "15", "25", "18", "9", "5", "15"});
        clickOk(dlg);
        // The message box has taken the activation. The dialog gets it back before the picture is
        // taken, so that the focus is visible in the box to be corrected.
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        QVERIFY(dlg->grab().save(dir + "/adddebt.png"));
    });
    m_view->addDebt();
}

PAYQUELL_QTEST(CreditorsTest)
#include "CreditorsTest.moc"
