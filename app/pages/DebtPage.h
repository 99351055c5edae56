// The "Debt" page: the creditors list on top and the bar under it with the
// debt commands, the extra payment, the total monthly payment and the plan's
// start month and year. The page runs its own list commands, and writes the
// start and the extra payment into the document whenever their boxes change
// (the document then tells the window); the window follows the list through
// the page's signals.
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
class PlanDocument;

class DebtPage : public QWidget {
    Q_OBJECT
public:
    // `document` holds the plan whose debts the page's list commands edit and
    // whose inputs its boxes show; the page writes what they hold into it
    // from the start.
    DebtPage(PlanDocument &document, QWidget *parent = nullptr);

    // The page's refresh, as every page has it: the document's start and
    // extra payment back into the boxes that hold a good value of their own
    // (a box holding a wrong value, or no month chosen, keeps what the user
    // left there), the total monthly payment (the extra payment planned plus
    // the debts' minimum payments) and the command states. The creditors
    // list keeps its rows: the list commands and the document's loading
    // redraw it.
    void refresh();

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

    // False while the extra payment's switch is on and its box holds no
    // amount of money from 0 to kMaxExtraPayment (the plan then takes 0).
    // Nothing is shown: the box itself is marked.
    bool isExtraPaymentValid() const { return extraPayment().has_value(); }
    // The switch and the box as the user left them, stored between runs;
    // restoring them is no edit (extraPaymentEdited stays silent), and the
    // document takes what they plan once both are set. The box's text is as
    // typed, whether or not its switch is on.
    bool isExtraPaymentOn() const;
    QString extraPaymentText() const;
    void restoreExtraPayment(bool on, const QString &text);
    // The switch on and `amount` in the box, as if typed, and into the
    // document (no extraPaymentEdited).
    void setExtraPayment(double amount);
    // "What If..." stays disabled while a what-if question is answered.
    void setWhatIfBusy(bool busy);

    // The start month, 1 to 12; 0 while none is chosen.
    int startMonth() const;
    void setStartMonth(int month);
    // The start month as stored: its English item text ("Sep"); empty for
    // none. The "Cep" of earlier versions also means September; any other
    // unknown text chooses no month.
    QString startMonthKey() const;
    void setStartMonthKey(const QString &key);
    // True while the start year's box holds a year from kFirstYear to
    // kLastYear (the document keeps the last such year) and a month is
    // chosen: a recalculation waits until then.
    bool isStartYearValid() const { return startYear().has_value(); }
    bool isStartValid() const { return isStartYearValid() && startMonth() >= 1; }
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
    // The user changed the extra payment's switch or box (whatever it plans).
    void extraPaymentEdited();
    // inputProblem() has changed.
    void inputProblemChanged(const QString &problem);
    // The focus left the extra payment or the start year box, holding a
    // wrong value, for another box of the window.
    void invalidInputLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The extra payment to plan with: 0 while its switch is off; nothing
    // while the switch is on and the box holds no amount from 0 to
    // kMaxExtraPayment.
    std::optional<double> extraPayment() const;
    // The start year, kFirstYear to kLastYear; nothing while the box holds
    // no such year.
    std::optional<int> startYear() const;
    // Marks the two boxes as their values are, while they are typed.
    void showInputStates();
    // Writes what the boxes plan into the document's inputs, in one set: the
    // month when one is chosen, the year while the box holds one (else the
    // document keeps the last), the extra payment (0 while it is wrong).
    void writeInputs();
    void onExtraPaymentEdited();
    void onStartEdited();
    void showTotalPayment();

    QString m_shownProblem;
    bool m_showingInputs = false;  // the page itself is filling its boxes: no edit
    PlanDocument &m_document;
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
};
