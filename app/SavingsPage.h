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

    // "Investment Fund APR, (yearly,%)" as entered.
    double yearlyFundRate() const;
    void setYearlyFundRate(double rate);
    // The monthly rate the engine uses: the yearly rate / 12.
    double monthlyFundRate() const;
    // Rewrites the read-only monthly box from the yearly rate.
    void updateMonthlyFundRate();

    void refreshSavingsGrid() {}

signals:
    void yearlyFundRateChanged(double rate);

private:
    QWidget *m_gridArea = nullptr;  // where the savings grid goes
    QDoubleSpinBox *m_yearlyFundRateSpin = nullptr;
    QLineEdit *m_monthlyFundRateEdit = nullptr;  // read-only
};
