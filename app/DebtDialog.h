// The add/edit dialog of one debt (DebtDialog). Its "Ok" runs the checks
// that keep bad entries away from the engine: a duplicate name, empty boxes,
// numbers, the pay date and, last, a payment too small ever to pay the
// balance off. The creditors list reads the boxes after the dialog closed.
#pragma once

#include <QDialog>
#include <string>

#include "DataFile.h"

class QLineEdit;
class QPushButton;
class PayoffEngine;
class Debt;

class DebtDialog : public QDialog {
    Q_OBJECT
public:
    // `editMode` is false for "Add".
    DebtDialog(const PayoffEngine &debts, bool editMode, QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;  // "Debt Name:"
    QLineEdit *Edit2 = nullptr;  // "Balance:"
    QLineEdit *Edit3 = nullptr;  // "Current Min.Pmt.:"
    QLineEdit *Edit4 = nullptr;  // "Debt Consolidation Pmt.:"
    QLineEdit *Edit5 = nullptr;  // "Current APR:"
    QLineEdit *Edit8 = nullptr;  // "Debt Consolidation APR:"
    QLineEdit *Edit6 = nullptr;  // "Order:"
    QLineEdit *Edit7 = nullptr;  // "Pay Date:"
    QPushButton *SpeedButton1 = nullptr;  // "Ok"
    QPushButton *SpeedButton2 = nullptr;  // "Cancel"

    bool EditMode() const { return editMode_; }
    // The name box's text when the dialog was shown (or filled for editing).
    const QString &NameAtOpening() const { return nameAtOpening_; }

    // Fills the boxes from a debt for editing: amounts and rates "#0.##".
    void FillFrom(const Debt &debt);
    // The eight boxes converted; meaningful once "Ok" has passed.
    DebtRecord Values() const;

    void SpeedButton1Click();  // "Ok"
    void SpeedButton2Click();  // "Cancel"

    bool TestEdit(QLineEdit *box);
    bool TestReal(QLineEdit *box);
    bool TestInt(QLineEdit *box);
    bool TestARP();
    // True when `payment`, paid on the first day of a 31-day month with daily
    // interest at `apr`, does not bring `balance` below where it started.
    static bool BadPayMin(double payment, double balance, double apr);
    // The largest whole-dollar step from about one month's interest that
    // still fails BadPayMin; a payment must be greater than this.
    static double LargestFailingPayment(double balance, double apr);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    bool TestTerms(QLineEdit *aprBox, QLineEdit *paymentBox, const char *message);
    // Shows `message` and moves the focus to `box` unless `ok`; returns `ok`.
    bool Check(bool ok, QLineEdit *box, const char *message);

    const PayoffEngine &debts_;
    bool editMode_;
    QString nameAtOpening_;
};
