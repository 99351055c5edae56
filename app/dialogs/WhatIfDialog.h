// "What if...": asks for the period in which the user wants to be out of debt
// and the payoff method to get there.
//
// The window creates the dialog once and keeps it, so the years, months and
// method entered stay from one use to the next. Each showing counts as
// cancelled until "Calculate" accepts a period.
#pragma once

#include <QDialog>
#include <functional>

class PickOnlyCombo;
class QPushButton;
class QSpinBox;

class WhatIfDialog : public QDialog {
    Q_OBJECT
public:
    explicit WhatIfDialog(QWidget *parent = nullptr);

    // Shows the dialog modally (through the seam). Until "Calculate" accepts
    // a period, the term reads -1 years and -1 months: cancelled.
    void ask();

    // The methods that take an extra payment, in display order (positions 1
    // to 12). Filled on the first showing only; later showings keep the list
    // and the selection.
    void setMethodNames(const QStringList &names);
    // The sum of every debt's balance, for the refused-period message.
    void setTotalBalance(double total) { m_totalBalance = total; }

    // The accepted period, or -1 for both when the dialog was cancelled.
    int termYears() const { return m_termYears; }
    int termMonths() const { return m_termMonths; }
    // Display position (1 to 12) of the chosen method.
    int termMethodPosition() const { return m_termMethodPosition; }

    // The message shown for a period the what-if solver refuses (the total
    // balance formatted "#0.##").
    static QString refusedPeriodMessage(double totalBalance);

private:
    void calculate();

    QSpinBox *m_yearsSpin = nullptr;
    QSpinBox *m_monthsSpin = nullptr;
    PickOnlyCombo *m_methodCombo = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    double m_totalBalance = 0;
    int m_termYears = -1;
    int m_termMonths = -1;
    int m_termMethodPosition = 1;
};
