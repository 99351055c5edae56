// The creditors list and the debt dialog, driven through the real widgets
// offscreen; the dialog and every message go through the seam.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "DebtDialog.h"
#include "PayoffEngine.h"
#include "CreditorsView.h"
#include "Seams.h"

namespace {

using DialogFill = QStringList;  // the eight boxes in tab order: name .. pay date

void typeInto(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void fill(DebtDialog *dlg, const DialogFill &texts)
{
    const QList<QLineEdit *> boxes = {dlg->Edit1, dlg->Edit2, dlg->Edit3, dlg->Edit4,
                                      dlg->Edit5, dlg->Edit8, dlg->Edit6, dlg->Edit7};
    for (int i = 0; i < boxes.size(); ++i)
        typeInto(boxes[i], texts.value(i));
}

// The boxes of a debt named `name` with balance and payments that pass.
DialogFill debtNamed(const QString &name, const QString &balance = "1000", const QString &order = "3")
{
    return {name, balance, "30", "25", "18", "9", order, "15"};
}

QStringList column(const CaptionedGrid *grid, int col)
{
    QStringList texts;
    for (int r = 1; r < grid->rowCount(); ++r)
        texts << grid->cellText(col, r);
    return texts;
}

}  // namespace

class CreditorsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogChecks_data();
    void dialogChecks();
    void enterAndEscapeInDialog_data();
    void enterAndEscapeInDialog();
    void addEditDeleteChangeGrid();
    void deleteAnsweredNoKeepsDebt();
    void deleteOnlyDebtLeavesBlankRow();
    void redrawWithNoDebtsLeavesNoStaleRow();
    void headerClicksSortBalance();
    void clickOnBorderOrBelowHeaderDoesNotSort_data();
    void clickOnBorderOrBelowHeaderDoesNotSort();
    void rowOpensEditDialog_data();
    void rowOpensEditDialog();
    void columnsKeepMinimumWidth();
    void columnsNarrowerThanTheirMinimumAtStartAreWidened();
    void screenshots();

private:
    // Runs one command with the dialog answered by `respond`.
    void withDialog(const std::function<void(DebtDialog *)> &respond);
    void clickHeader(int x, int y = 8);
    void selectDebt(const QString &name);
    void showView();

    std::unique_ptr<PayoffEngine> m_debts;
    std::unique_ptr<CreditorsView> m_view;
    QStringList m_messages;
    MessageAnswer m_answer = MessageAnswer::Yes;
};

void CreditorsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationName("Payquell");
}

void CreditorsTest::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_messages.clear();
    m_answer = MessageAnswer::Yes;
    Seams::setMessageResponder([this](const MessageRequest &m) {
        m_messages << m.text;
        return m.buttons == MessageButtons::Ok ? MessageAnswer::Ok : m_answer;
    });
    m_debts = std::make_unique<PayoffEngine>();
    m_debts->AddDebt("Visa", 1, 1000, 30, 25, 18, 9, 15);
    m_debts->AddDebt("Mastercard", 2, 500, 20, 15, 12, 6, 1);
    m_view = std::make_unique<CreditorsView>(*m_debts);
    m_view->SortGrid();
}

void CreditorsTest::cleanup()
{
    Seams::setMessageResponder({});
    Seams::setDialogResponder({});
    m_view.reset();
    m_debts.reset();
}

void CreditorsTest::showView()
{
    m_view->resize(760, 260);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void CreditorsTest::withDialog(const std::function<void(DebtDialog *)> &respond)
{
    Seams::setDialogResponder([respond](QDialog *d) {
        auto *dlg = qobject_cast<DebtDialog *>(d);
        if (!dlg)
            return int(QDialog::Rejected);
        respond(dlg);
        return dlg->result();
    });
}

void CreditorsTest::clickHeader(int x, int y)
{
    QPoint local;
    QWidget *target = m_view->CreditorsGrid->widgetAt(QPoint(x, y), &local);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
}

void CreditorsTest::selectDebt(const QString &name)
{
    const int row = int(column(m_view->CreditorsGrid, 0).indexOf(name)) + 1;
    QVERIFY(row > 0);
    m_view->CreditorsGrid->setCurrentRow(row);
}

void CreditorsTest::dialogChecks_data()
{
    QTest::addColumn<bool>("edit");  // false: "Add"; true: "Edit" of Visa
    QTest::addColumn<QString>("locale");
    QTest::addColumn<DialogFill>("boxes");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<QString>("focus");

    const QString us = "en_US";
    const QString mustFill = "You must fill in thise field.";
    const QString badValue = "Please enter a valid value.";
    const QString minLow = "The minimum payment is too low.\rYou would not be able to pay off your debt.\r"
                           "Please try monthly payments higher then: ";
    const QString consLow = "The debt consolidation is too low.\rYou would not be able to pay off your debt.\r"
                            "Please try monthly payments higher then: ";
    const QString payDay = "Please enter number between 1 and 31.\rThis is a day of the month when your payment is due.";

    QTest::newRow("add: valid debt") << false << us << debtNamed("Amex") << "" << "";
    QTest::newRow("add: visa while Visa exists")
        << false << us << debtNamed("visa") << "'visa' is already in your creditors list. Please use different name"
        << "Edit1";
    QTest::newRow("add: empty name") << false << us << debtNamed("") << mustFill << "Edit1";
    QTest::newRow("add: empty consolidation APR comes before order")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "18", "", "", "15"} << mustFill << "Edit8";
    QTest::newRow("add: empty pay date beats a bad balance")
        << false << us << DialogFill{"Amex", "abc", "30", "25", "18", "9", "3", ""} << mustFill << "Edit7";
    QTest::newRow("add: balance not a number") << false << us << debtNamed("Amex", "12a") << badValue << "Edit2";
    QTest::newRow("add: thousands separator refused") << false << us << debtNamed("Amex", "1,000") << badValue << "Edit2";
    QTest::newRow("add: consolidation APR not a number")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "18", "x", "3", "15"} << badValue << "Edit8";
    QTest::newRow("add: order not an integer") << false << us << debtNamed("Amex", "1000", "1.5") << badValue << "Edit6";
    QTest::newRow("add: pay date 0")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "18", "9", "3", "0"} << payDay << "Edit7";
    QTest::newRow("add: pay date 32")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "18", "9", "3", "32"} << payDay << "Edit7";
    QTest::newRow("add: pay date 31")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "18", "9", "3", "31"} << "" << "";
    QTest::newRow("add: 1000 at 18 %, minimum 15 refused")
        << false << us << DialogFill{"Amex", "1000", "15", "25", "18", "9", "3", "15"} << minLow + "15.00" << "Edit3";
    QTest::newRow("add: 1000 at 18 %, minimum 15.01 passes")
        << false << us << DialogFill{"Amex", "1000", "15.01", "25", "18", "9", "3", "15"} << "" << "";
    QTest::newRow("add: consolidation 15 at 18 % refused")
        << false << us << DialogFill{"Amex", "1000", "30", "15", "18", "18", "3", "15"} << consLow + "15.00" << "Edit4";
    QTest::newRow("add: APR 0 passes any positive payment")
        << false << us << DialogFill{"Amex", "1000", "0.01", "0.01", "0", "0", "3", "15"} << "" << "";
    QTest::newRow("add: APR 0 refuses a payment of 0")
        << false << us << DialogFill{"Amex", "1000", "0", "25", "0", "0", "3", "15"} << minLow + "0.00" << "Edit3";
    QTest::newRow("add: APR -1200 refused")
        << false << us << DialogFill{"Amex", "1000", "30", "25", "-1200", "9", "3", "15"} << badValue << "Edit5";
    QTest::newRow("add, German locale: decimal comma")
        << false << "de_DE" << DialogFill{"Amex", "1000", "15,01", "25", "18", "9", "3", "15"} << "" << "";
    QTest::newRow("add, German locale: decimal point refused")
        << false << "de_DE" << DialogFill{"Amex", "1000", "15.01", "25", "18", "9", "3", "15"} << badValue << "Edit3";
    QTest::newRow("add, German locale: amount with a comma")
        << false << "de_DE" << DialogFill{"Amex", "1000", "15", "25", "18", "9", "3", "15"} << minLow + "15,00" << "Edit3";
    QTest::newRow("edit: unchanged keeps its name") << true << us << DialogFill{} << "" << "";
    QTest::newRow("edit: Visa to VISA refused")
        << true << us << debtNamed("VISA") << "'VISA' is already in your creditors list. Please use different name"
        << "Edit1";
    QTest::newRow("edit: renamed to another debt")
        << true << us << debtNamed("mastercard")
        << "'mastercard' is already in your creditors list. Please use different name" << "Edit1";
    QTest::newRow("edit: renamed to a new name") << true << us << debtNamed("Visa Gold") << "" << "";
}

void CreditorsTest::dialogChecks()
{
    QFETCH(bool, edit);
    QFETCH(QString, locale);
    QFETCH(DialogFill, boxes);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QLocale::setDefault(QLocale(locale));
    showView();

    QString focused;
    QString title;
    bool shownOnce = false;
    withDialog([&](DebtDialog *dlg) {
        shownOnce = true;
        title = dlg->windowTitle();
        if (!boxes.isEmpty())
            fill(dlg, boxes);
        QTest::mouseClick(dlg->SpeedButton1, Qt::LeftButton);
        if (dlg->focusWidget())
            focused = dlg->focusWidget()->objectName();
    });
    QSignalSpy changed(m_view.get(), &CreditorsView::documentChanged);
    QSignalSpy finished(m_view.get(), &CreditorsView::commandFinished);
    if (edit) {
        selectDebt("Visa");
        m_view->DoEdit();
    } else {
        m_view->SpeedButton1Click();
    }

    QVERIFY(shownOnce);
    QCOMPARE(title, edit ? QStringLiteral("Edit") : QStringLiteral("Add"));
    QCOMPARE(m_messages.value(0), message);
    QCOMPARE(m_messages.size(), message.isEmpty() ? 0 : 1);
    QCOMPARE(finished.count(), 1);
    if (message.isEmpty()) {
        QCOMPARE(changed.count(), 1);
        const QString name = boxes.isEmpty() ? QStringLiteral("Visa") : boxes[0];
        QVERIFY(column(m_view->CreditorsGrid, 0).contains(name));
        QCOMPARE(m_view->CreditorsGrid->cellText(0, m_view->CreditorsGrid->currentRow()), name);
        QCOMPARE(m_debts->DebtCount(), edit ? 2 : 3);
    } else {
        QCOMPARE(focused, focus);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(column(m_view->CreditorsGrid, 0), (QStringList{"Mastercard", "Visa"}));
    }
}

void CreditorsTest::enterAndEscapeInDialog_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("debts");
    QTest::newRow("Enter in a box is Ok") << int(Qt::Key_Return) << 3;
    QTest::newRow("Escape is Cancel") << int(Qt::Key_Escape) << 2;
}

void CreditorsTest::enterAndEscapeInDialog()
{
    QFETCH(int, key);
    QFETCH(int, debts);
    withDialog([&](DebtDialog *dlg) {
        fill(dlg, debtNamed("Amex"));
        QTest::keyClick(dlg->Edit4, Qt::Key(key));
    });
    m_view->SpeedButton1Click();
    QCOMPARE(m_debts->DebtCount(), debts);
    QVERIFY(m_messages.isEmpty());
}

void CreditorsTest::addEditDeleteChangeGrid()
{
    showView();
    QSignalSpy changed(m_view.get(), &CreditorsView::documentChanged);
    CaptionedGrid *grid = m_view->CreditorsGrid;

    withDialog([](DebtDialog *dlg) {
        fill(dlg, {"Amex", "2500.5", "60", "50", "21.9", "9.5", "1", "20"});
        QTest::mouseClick(dlg->SpeedButton1, Qt::LeftButton);
    });
    m_view->SpeedButton1Click();
    QCOMPARE(column(grid, 0), (QStringList{"Amex", "Mastercard", "Visa"}));
    QCOMPARE(grid->currentRow(), 1);
    QStringList amex;
    for (int c = 0; c < 8; ++c)
        amex << grid->cellText(c, 1);
    QCOMPARE(amex, (QStringList{"Amex", "$2,500.5", "$60", "$50", "21.9", "9.5", "1", "20"}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_view->Label4->text(), QStringLiteral("(3 Debts)"));
    QCOMPARE(m_view->Label5->text(), QStringLiteral("4,000.5"));

    // The edit dialog opens with the debt's values, "#0.##".
    QStringList opened;
    withDialog([&](DebtDialog *dlg) {
        for (QLineEdit *b : {dlg->Edit1, dlg->Edit2, dlg->Edit3, dlg->Edit4, dlg->Edit5, dlg->Edit8, dlg->Edit6,
                             dlg->Edit7})
            opened << b->text();
        typeInto(dlg->Edit1, "Amex Blue");
        typeInto(dlg->Edit2, "1234.567");
        QTest::mouseClick(dlg->SpeedButton1, Qt::LeftButton);
    });
    selectDebt("Amex");
    m_view->DoEdit();
    QCOMPARE(opened, (QStringList{"Amex", "2500.5", "60", "50", "21.9", "9.5", "1", "20"}));
    QCOMPARE(column(grid, 0), (QStringList{"Amex Blue", "Mastercard", "Visa"}));
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("$1,234.57"));
    QCOMPARE(changed.count(), 2);

    selectDebt("Mastercard");
    m_view->SpeedButton3Click();
    QCOMPARE(m_messages, QStringList{"Are you sure you want to delete this Debt?"});
    QCOMPARE(column(grid, 0), (QStringList{"Amex Blue", "Visa"}));
    QCOMPARE(m_debts->IndexOfDebt("Mastercard"), -1);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(m_view->Label4->text(), QStringLiteral("(2 Debts)"));
}

void CreditorsTest::deleteAnsweredNoKeepsDebt()
{
    m_answer = MessageAnswer::No;
    QSignalSpy changed(m_view.get(), &CreditorsView::documentChanged);
    selectDebt("Visa");
    m_view->SpeedButton3Click();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(column(m_view->CreditorsGrid, 0), (QStringList{"Mastercard", "Visa"}));
    QCOMPARE(m_debts->DebtCount(), 2);
    QCOMPARE(changed.count(), 0);
}

void CreditorsTest::deleteOnlyDebtLeavesBlankRow()
{
    m_debts->DeleteDebt("Mastercard");
    m_view->RedrawGrid();
    QSignalSpy finished(m_view.get(), &CreditorsView::commandFinished);
    m_view->SpeedButton3Click();
    QCOMPARE(m_debts->DebtCount(), 0);
    QCOMPARE(m_view->CreditorsGrid->rowCount(), 2);
    QCOMPARE(m_view->CreditorsGrid->cellText(0, 0), QStringLiteral("   Debt Name"));
    for (int c = 0; c < 8; ++c)
        QCOMPARE(m_view->CreditorsGrid->cellText(c, 1), QString());
    QVERIFY(!m_view->ShowsDebt());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_view->Label4->text(), QStringLiteral("(0 Debt)"));
    QCOMPARE(m_view->Label5->text(), QStringLiteral("0"));

    // Nothing left to delete or edit: no question, no dialog.
    m_messages.clear();
    bool dialog = false;
    Seams::setDialogResponder([&](QDialog *) { dialog = true; return 0; });
    m_view->SpeedButton3Click();
    m_view->DoEdit();
    QVERIFY(m_messages.isEmpty());
    QVERIFY(!dialog);
}

void CreditorsTest::redrawWithNoDebtsLeavesNoStaleRow()
{
    m_debts->ClearDebts();
    m_view->RedrawGrid();
    QCOMPARE(m_view->CreditorsGrid->rowCount(), 2);
    QCOMPARE(m_view->CreditorsGrid->cellText(0, 1), QString());
    QVERIFY(!m_view->ShowsDebt());
}

void CreditorsTest::headerClicksSortBalance()
{
    m_debts->AddDebt("Amex", 3, 2500, 60, 50, 21, 9, 20);
    m_debts->AddDebt("Discover", 4, 50, 15, 10, 15, 9, 5);
    m_view->SortGrid();
    showView();
    CaptionedGrid *grid = m_view->CreditorsGrid;
    const int middleOfBalance = grid->cellWidth(0) + 1 + grid->cellWidth(1) / 2;
    const QImage down = QImage(":/ADOWN.png").convertToFormat(QImage::Format_ARGB32);
    const QImage up = QImage(":/AUP.png").convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!down.isNull() && !up.isNull());
    QVERIFY(down != up);
    const auto arrowAt = [&](int col, const QImage &arrow) {
        const QImage header = grid->horizontalHeader()->viewport()->grab().toImage();
        const QPoint at(CreditorsView::GetLeftCol(grid, col) - 1, 5);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (qAlpha(arrow.pixel(x, y)) == 255 && header.pixel(at + QPoint(x, y)) != arrow.pixel(x, y))
                    return false;
        return true;
    };
    QVERIFY(arrowAt(0, down));

    clickHeader(middleOfBalance);
    QCOMPARE(m_view->SortCol, 1);
    QCOMPARE(m_view->SortDescending, false);
    QCOMPARE(column(grid, 1), (QStringList{"$50", "$500", "$1,000", "$2,500"}));
    QTRY_VERIFY(arrowAt(1, down));
    QVERIFY(!arrowAt(0, down));

    clickHeader(middleOfBalance);
    QCOMPARE(m_view->SortDescending, true);
    QCOMPARE(column(grid, 1), (QStringList{"$2,500", "$1,000", "$500", "$50"}));
    QTRY_VERIFY(arrowAt(1, up));
}

void CreditorsTest::clickOnBorderOrBelowHeaderDoesNotSort_data()
{
    QTest::addColumn<int>("dx");  // from the border between columns 0 and 1
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("sortCol");
    QTest::newRow("on the border") << 0 << 8 << 0;
    QTest::newRow("2 px left of it") << -2 << 8 << 0;
    QTest::newRow("2 px right of it") << 2 << 8 << 0;
    QTest::newRow("3 px right of it sorts") << 3 << 8 << 1;
    QTest::newRow("below the header") << 20 << 30 << 0;
}

void CreditorsTest::clickOnBorderOrBelowHeaderDoesNotSort()
{
    QFETCH(int, dx);
    QFETCH(int, y);
    QFETCH(int, sortCol);
    showView();
    const int border = m_view->CreditorsGrid->cellWidth(0) + 1;
    clickHeader(border + dx, y);
    QCOMPARE(m_view->SortCol, sortCol);
    QCOMPARE(m_view->SortDescending, false);
}

void CreditorsTest::rowOpensEditDialog_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Enter on the row") << false;
    QTest::newRow("double click on the row") << true;
}

void CreditorsTest::rowOpensEditDialog()
{
    QFETCH(bool, doubleClick);
    showView();
    QString opened;
    withDialog([&](DebtDialog *dlg) {
        opened = dlg->Edit1->text();
        QTest::mouseClick(dlg->SpeedButton2, Qt::LeftButton);
    });
    CaptionedGrid *grid = m_view->CreditorsGrid;
    const QPoint visaRow(40, grid->cellHeight(0) + 1 + grid->cellHeight(1) + 1 + 8);  // row 2
    QPoint local;
    QWidget *target = grid->widgetAt(visaRow, &local);
    if (doubleClick) {
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
        QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    } else {
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
        QTest::keyClick(grid, Qt::Key_Return);
    }
    QCOMPARE(grid->currentRow(), 2);
    QCOMPARE(opened, QStringLiteral("Visa"));
    QCOMPARE(m_debts->GetDebt(m_debts->IndexOfDebt("Visa"))->Balance, 1000.0);
}

void CreditorsTest::columnsKeepMinimumWidth()
{
    CaptionedGrid *grid = m_view->CreditorsGrid;
    grid->horizontalHeader()->resizeSection(1, 20);
    QCOMPARE(grid->cellWidth(1), 61);
    grid->horizontalHeader()->resizeSection(7, 5);
    QCOMPARE(grid->cellWidth(7), 4);  // the last column has no minimum
}

// "Current APR" (84) and "Order" (53) start narrower than their minimums
// (88 and 64); the first showing already shows them widened.
void CreditorsTest::columnsNarrowerThanTheirMinimumAtStartAreWidened()
{
    showView();
    QList<int> widths;
    for (int c = 0; c < 8; ++c)
        widths << m_view->CreditorsGrid->cellWidth(c);
    QCOMPARE(widths, QList<int>({94, 67, 110, 113, 88, 107, 64, 64}));
}

// Pictures for the documentation, written only when PAYQUELL_SHOT_DIR names a folder.
void CreditorsTest::screenshots()
{
    const QString dir = qEnvironmentVariable("PAYQUELL_SHOT_DIR");
    if (dir.isEmpty())
        QSKIP("PAYQUELL_SHOT_DIR not set");
    m_debts->AddDebt("Amex", 3, 2500, 60, 50, 21.9, 9.5, 20);
    m_debts->AddDebt("Discover", 4, 750.25, 25, 20, 15.5, 9, 5);
    m_view->SortCol = 1;
    m_view->SortDescending = true;
    m_view->SortGrid();
    showView();
    QVERIFY(m_view->grab().save(dir + "/creditors.png"));

    // The refused minimum payment: the dialog with the focus in its box, and
    // the message as the warning box shows it.
    Seams::setMessageResponder([&](const MessageRequest &m) {
        QMessageBox box(QMessageBox::Warning, "Payquell", QString(m.text).replace('\r', '\n'), QMessageBox::Ok);
        box.show();
        if (QTest::qWaitForWindowExposed(&box))
            box.grab().save(dir + "/message.png");
        return MessageAnswer::Ok;
    });
    withDialog([&](DebtDialog *dlg) {
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        fill(dlg, {"Store card", "1000", "15", "25", "18", "9", "5", "15"});
        QTest::mouseClick(dlg->SpeedButton1, Qt::LeftButton);
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        QVERIFY(dlg->grab().save(dir + "/adddebt.png"));
    });
    m_view->SpeedButton1Click();
}

QTEST_MAIN(CreditorsTest)
#include "CreditorsTest.moc"
