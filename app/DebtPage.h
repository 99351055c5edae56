// The "Debt" page: the creditors list on top and the bar under it with the
// debt commands, the extra payment, the total monthly payment and the plan's
// start month and year. The window wires these controls into its
// recalculation flow; the page only builds and lays them out.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class PayoffEngine;
class CreditorsView;
class PickOnlyCombo;

class DebtPage : public QWidget {
    Q_OBJECT
public:
    DebtPage(PayoffEngine &debts, QWidget *parent = nullptr);

    CreditorsView *Creditors = nullptr;
    QPushButton *SpeedButton1 = nullptr;  // "Add"
    QPushButton *SpeedButton2 = nullptr;  // "Edit"
    QPushButton *SpeedButton3 = nullptr;  // "Delete"
    QPushButton *BitBtn6 = nullptr;       // "What If..."
    QCheckBox *CheckBox1 = nullptr;       // "Extra payment:"
    QLineEdit *Edit1 = nullptr;           // the extra payment
    QLabel *Label25 = nullptr;            // "Total Mo. Pmt"
    QLineEdit *Edit8 = nullptr;           // total monthly payment, read-only
    PickOnlyCombo *cbMonthFrom = nullptr;    // start month, "Jan" .. "Dec"
    QLineEdit *edYearFrom = nullptr;      // start year, free text

    // The start month items as the stored settings know them ("Cep" is September).
    static const QStringList &MonthItems();
};
