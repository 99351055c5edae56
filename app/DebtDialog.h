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

    bool isEditMode() const { return m_editMode; }
    // The name box's text when the dialog was shown (or filled for editing).
    const QString &nameAtOpening() const { return m_nameAtOpening; }

    // Fills the boxes from a debt for editing: amounts and rates "#0.##".
    void fillFrom(const Debt &debt);
    // The eight boxes converted; meaningful once "Ok" has passed.
    DebtRecord values() const;

    // True when `payment`, paid on the first day of a 31-day month with daily
    // interest at `apr`, does not bring `balance` below where it started.
    static bool failsToReduceBalance(double payment, double balance, double apr);
    // The largest whole-dollar step from about one month's interest that
    // still fails failsToReduceBalance; a payment must be greater than this.
    static double largestFailingPayment(double balance, double apr);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // "Ok": accepts the dialog once every check has passed.
    void acceptIfValid();
    bool checkFilled(QLineEdit *box);
    bool checkNumber(QLineEdit *box);
    bool checkInteger(QLineEdit *box);
    bool checkPaymentsAboveInterest();
    bool checkPaymentAboveInterest(QLineEdit *aprBox, QLineEdit *paymentBox, const char *message);
    // Shows `message` and moves the focus to `box` unless `ok`; returns `ok`.
    bool check(bool ok, QLineEdit *box, const QString &message);

    const PayoffEngine &m_debts;
    bool m_editMode;
    QString m_nameAtOpening;

    QLineEdit *m_nameEdit = nullptr;                  // "Debt Name:"
    QLineEdit *m_balanceEdit = nullptr;               // "Balance:"
    QLineEdit *m_minPaymentEdit = nullptr;            // "Current Min.Pmt.:"
    QLineEdit *m_consolidationPaymentEdit = nullptr;  // "Debt Consolidation Pmt.:"
    QLineEdit *m_aprEdit = nullptr;                   // "Current APR:"
    QLineEdit *m_consolidationAprEdit = nullptr;      // "Debt Consolidation APR:"
    QLineEdit *m_orderEdit = nullptr;                 // "Order:"
    QLineEdit *m_payDayEdit = nullptr;                // "Pay Date:"
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
