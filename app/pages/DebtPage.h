// The "Debt" page: the creditors list on top and the bar under it with the
// debt commands, the extra payment, the total monthly payment and the plan's
// start month and year. The page runs its own list commands; the window
// follows it through its signals and reads the plan inputs through its
// getters.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "core/engine/DebtChecks.h"

class QCheckBox;
class AmountBox;
class QLineEdit;
class QPushButton;
class CreditorsView;
class PickOnlyCombo;
class Plan;

class DebtPage : public QWidget {
    Q_OBJECT
public:
    // `debts` is the document's plan, which the page's list commands edit.
    DebtPage(Plan &debts, QWidget *parent = nullptr);

    // "Edit", "Delete" and "What If..." are enabled while the list shows a debt.
    void updateCommandStates();
    // Rewrites the list from the debts, in list order / sorted as the user chose.
    void redrawCreditors();
    void sortCreditors();
    // The document's debt list was put in another order (see
    // CreditorsView::followReorder); the list's rows follow their debts.
    void followDebtOrder(const std::vector<int> &former);
    // The creditors list's column widths and sort, stored between runs; the
    // sort applies from the next sortCreditors().
    QList<int> creditorsColumnWidths() const;
    void setCreditorsColumnWidths(const QList<int> &widths);
    int creditorsSortColumn() const;
    bool isCreditorsSortDescending() const;
    void setCreditorsSort(int column, bool descending);

    // The extra payment to plan with: 0 while its switch is off; nothing
    // while the switch is on and the box holds no amount of money from 0 to
    // kMaxExtraPayment. Nothing is shown: the box itself is marked.
    std::optional<double> extraPayment() const;
    // The switch and the box as the user left them, stored between runs;
    // restoring them is no edit (extraPaymentChanged stays silent). The
    // box's text is as typed, whether or not its switch is on.
    bool isExtraPaymentOn() const;
    QString extraPaymentText() const;
    void restoreExtraPayment(bool on, const QString &text);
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
    // The start year, kFirstYear to kLastYear; nothing while the box holds
    // no such year.
    std::optional<int> startYear() const;
    // The start year as typed, not checked.
    QString startYearText() const;
    void setStartYearText(const QString &text);
    void focusStartYear();

    // What is wrong with the extra payment or the start year as typed, in a
    // line for the status bar; empty while both are fine.
    QString inputProblem() const;
    // Puts the focus into the first box whose value is wrong; false when
    // both are fine.
    bool focusInvalidInput();

    // The simulation counts years in 16 bits and a plan may run 500 years on.
    static constexpr int kFirstYear = 1;
    static constexpr int kLastYear = 9999;
    static constexpr double kMaxExtraPayment = kMaxDebtAmount;  // as any amount of a debt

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
    // inputProblem() has changed.
    void inputProblemChanged(const QString &problem);
    // The focus left the extra payment or the start year box, holding a
    // wrong value, for another box of the window.
    void invalidInputLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Marks the two boxes as their values are, while they are typed.
    void showInputStates();
    bool isExtraPaymentInvalid() const { return !extraPayment().has_value(); }
    bool isStartYearInvalid() const { return !startYear().has_value(); }

    QString m_shownProblem;
    bool m_settingExtraPayment = false;
    CreditorsView *m_creditors = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_whatIfButton = nullptr;
    QCheckBox *m_extraPaymentCheck = nullptr;  // "Extra payment:"
    QLineEdit *m_extraPaymentEdit = nullptr;
    AmountBox *m_totalPaymentEdit = nullptr;  // "Total Mo. Pmt", read-only, as wide as its amount
    PickOnlyCombo *m_startMonthCombo = nullptr;
    QLineEdit *m_startYearEdit = nullptr;  // free text
    Plan &m_debts;
};
