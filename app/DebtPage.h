// The "Debt" page: the creditors list on top and the bar under it with the
// debt commands, the extra payment, the total monthly payment and the plan's
// start month and year. The page runs its own list commands; the window
// follows it through its signals and reads the plan inputs through its
// getters.
#pragma once

#include <QWidget>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class PayoffEngine;
class CreditorsView;
class PickOnlyCombo;

class DebtPage : public QWidget {
    Q_OBJECT
public:
    DebtPage(PayoffEngine &debts, QWidget *parent = nullptr);

    // The list commands; the "+" and "-" keys of the window come here too.
    void addDebt();
    // Does nothing while "Delete" is disabled.
    void deleteSelectedDebt();
    // "Edit", "Delete" and "What If..." are enabled while the list shows a debt.
    void updateCommandStates();
    // Rewrites the list from the debts, in list order / sorted as the user chose.
    void redrawCreditors();
    void sortCreditors();

    // The extra payment to plan with: 0 while its switch is off. With the
    // switch on and no number in the box, warns "Invalid number.", puts the
    // focus in the box and returns nothing.
    std::optional<double> extraPayment();
    // The switch off and the box at "0".
    void resetExtraPayment();
    // The extra payment's box as typed, whether or not its switch is on.
    QString extraPaymentText() const;
    // The switch on and `amount` in the box, as if typed (no signal).
    void setExtraPayment(double amount);
    // "What If..." stays disabled while a what-if question is answered.
    void setWhatIfBusy(bool busy);
    // Shows the extra payment plus the debts' minimum payments.
    void showTotalPayment(double extra);

    // The start month, 1 to 12; 0 while none is chosen.
    int startMonth() const;
    void setStartMonth(int month);
    // The start month as stored: its English item text ("Sep"); empty for
    // none. The "Cep" of earlier versions also means September; any other
    // unknown text chooses no month.
    QString startMonthKey() const;
    void setStartMonthKey(const QString &key);
    // The start year as typed, not checked.
    QString startYearText() const;
    void setStartYearText(const QString &text);
    void focusStartYear();

signals:
    void whatIfRequested();
    // A debt was added, edited or deleted.
    void documentChanged();
    // A list command has ended, whatever it did.
    void debtCommandFinished();
    // The extra payment's switch or box changed.
    void extraPaymentChanged();
    // The start month was picked or the start year edited.
    void startChanged();
    // The focus left the start year box for another box of the window.
    void startYearLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CreditorsView *m_creditors = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_whatIfButton = nullptr;
    QCheckBox *m_extraPaymentCheck = nullptr;  // "Extra payment:"
    QLineEdit *m_extraPaymentEdit = nullptr;
    QLineEdit *m_totalPaymentEdit = nullptr;   // "Total Mo. Pmt", read-only
    PickOnlyCombo *m_startMonthCombo = nullptr;
    QLineEdit *m_startYearEdit = nullptr;      // free text
    PayoffEngine &m_debts;
};
