// The "Reports" page: the amortization schedule, the payment calendar and the
// summary document, each in its group. The reports themselves come later;
// until they do, their buttons stay disabled whatever the debt list holds.
#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;
class QSpinBox;
class PayoffEngine;
class PickOnlyCombo;

class ReportsPage : public QWidget {
    Q_OBJECT
public:
    explicit ReportsPage(QWidget *parent = nullptr);

    // "Amortization Schedule"
    PickOnlyCombo *ComboBox5 = nullptr;  // method, stored
    QCheckBox *CheckBox3 = nullptr;   // "Only for One Creditor"
    PickOnlyCombo *ComboBox6 = nullptr;  // the creditor, disabled until CheckBox3 is ticked
    QPushButton *Button2 = nullptr;   // "Preview"
    QPushButton *Button3 = nullptr;   // "Print"
    // "Payment Calentar"
    PickOnlyCombo *ComboBox4 = nullptr;  // method
    QSpinBox *RxSpinEdit1 = nullptr;  // "Days prior the due date"
    QPushButton *BitBtn4 = nullptr;   // "Preview"
    QPushButton *BitBtn5 = nullptr;   // "Print"
    // "Summary"
    QPushButton *BitBtn1 = nullptr;   // "Print Summary"

    // Set to true by each report as it is wired in; a button without its
    // report would do nothing, so it stays disabled.
    bool ReportsAvailable = false;

    // Refills the creditor list (list order in, alphabetical shown, first
    // debt of the list selected) and enables the report buttons when there
    // are debts.
    void Refresh(const PayoffEngine &debts);

private:
    void CheckBox3Click();
};
