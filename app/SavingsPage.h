// The "Savings Plan" page: the savings grid (filled by a later view) and the
// investment fund APR, yearly as entered and monthly as used.
#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QLineEdit;

class SavingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SavingsPage(QWidget *parent = nullptr);

    QWidget *GridArea = nullptr;  // where SaveGrid goes
    QDoubleSpinBox *RxSpinEdit2 = nullptr;  // "Investment Fund APR, (yearly,%)"
    QLineEdit *Edit6 = nullptr;             // "Investment Fund APR, (monthly,%)", read-only

    void ShowSavingGrid() {}
};
