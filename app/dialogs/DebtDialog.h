// The add/edit dialog of one debt (DebtDialog). Its "Ok" runs the checks
// that keep bad entries out of the debt list (checkDebtEntry, shared with
// payquell-cli): a name the data file cannot store, a duplicate name, empty
// boxes, numbers, their ranges, the pay date and, last, a payment too small
// ever to pay the balance off. The creditors list reads the checked values
// after the dialog closed. "Add" starts with the defaults payquell-cli add
// takes; "$" and "%" stand beside the boxes of amounts and rates.
//
// Under the eight boxes, "Terms" opens the section of the lender's terms
// (DebtTermsSection): closed until used, and open from the start for a debt
// whose terms are not the default ones. Its boxes are checked after the
// eight, through the same message and focus.
#pragma once

#include <QDialog>
#include <string>

#include "core/engine/DebtField.h"
#include "core/engine/DebtRecord.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class DebtTermsSection;
class Debt;
class Plan;

class DebtDialog : public QDialog {
    Q_OBJECT
public:
    // `editMode` is false for "Add".
    DebtDialog(const Plan &debts, bool editMode, QWidget *parent = nullptr);

    bool isEditMode() const { return m_editMode; }
    // The name box's text when the dialog was shown (or filled for editing).
    const QString &nameAtOpening() const { return m_nameAtOpening; }

    // Fills the boxes from a debt for editing: amounts and rates "#0.##".
    void fillFrom(const Debt &debt);
    // The eight boxes as checked (the name trimmed) and the terms; meaningful
    // once "Ok" has passed.
    const DebtRecord &values() const { return m_values; }

    // The "Terms" section is open.
    bool isTermsShown() const;
    void setTermsShown(bool shown);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // "Ok": accepts the dialog once every check has passed.
    void acceptIfValid();
    // Add mode: the boxes a new debt starts with.
    void startWithNewDebtDefaults();
    void followUntilEdited(QLineEdit *source, QLineEdit *follower);
    QLineEdit *box(DebtField field) const;
    void setTabOrderThroughTerms();

    const Plan &m_debts;
    bool m_editMode;
    QString m_nameAtOpening;
    DebtRecord m_values;

    QLineEdit *m_nameEdit = nullptr;                  // "Debt Name:"
    QLineEdit *m_balanceEdit = nullptr;               // "Balance:"
    QLineEdit *m_minPaymentEdit = nullptr;            // "Current Min.Pmt.:"
    QLineEdit *m_consolidationPaymentEdit = nullptr;  // "Debt Consolidation Pmt.:"
    QLineEdit *m_aprEdit = nullptr;                   // "Current APR:"
    QLineEdit *m_consolidationAprEdit = nullptr;      // "Debt Consolidation APR:"
    QLineEdit *m_orderEdit = nullptr;                 // "Order:"
    QLineEdit *m_payDayEdit = nullptr;                // "Pay Date:"
    QToolButton *m_termsToggle = nullptr;             // "Terms", opens and closes the section
    DebtTermsSection *m_terms = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
