// The "Savings Plan" page: the savings grid of every method's savings plan,
// sorted by a header click, and the investment fund APR, yearly as entered
// and monthly as used, with what the savings plan means.
#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QLineEdit;
class PlanResults;
class ResultGrid;

class SavingsPage : public QWidget {
    Q_OBJECT
public:
    // `results` are the window's; the page's grid sorts their rows.
    explicit SavingsPage(PlanResults &results, QWidget *parent = nullptr);

    // "Investment Fund APR, (yearly,%)" as entered.
    double yearlyFundRate() const;
    void setYearlyFundRate(double rate);
    // The monthly rate a recalculation uses: the yearly rate / 12.
    double monthlyFundRate() const;
    // Rewrites the read-only monthly box from the yearly rate.
    void updateMonthlyFundRate();

    // The page's refresh, as every page has it: sorts the shared result list
    // by the grid's sort state and refills the grid.
    void refresh();

signals:
    void yearlyFundRateChanged(double rate);
    // A header click sorted the shared result list again and refilled the
    // grid.
    void resultsResorted();

private:
    ResultGrid *m_savingsGrid = nullptr;
    QDoubleSpinBox *m_yearlyFundRateSpin = nullptr;
    QLineEdit *m_monthlyFundRateEdit = nullptr;  // read-only
};
