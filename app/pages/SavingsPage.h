// The "Savings Plan" page: the savings grid of every method's savings plan,
// sorted by a header click, and the investment fund APR, yearly as entered
// and monthly as used, with what the savings plan means.
#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QLineEdit;
class PlanDocument;
class PlanResults;
class ResultGrid;

class SavingsPage : public QWidget {
    Q_OBJECT
public:
    // `results` are the window's; the page's grid sorts their rows. The
    // fund rate is the document's, which the page writes into it whenever
    // the yearly rate changes, and from the start.
    SavingsPage(PlanResults &results, PlanDocument &document, QWidget *parent = nullptr);

    // "Investment Fund APR, (yearly,%)" as entered; the document holds the
    // monthly rate a recalculation uses, the yearly rate / 12.
    double yearlyFundRate() const;
    void setYearlyFundRate(double rate);

    // The page's refresh, as every page has it: sorts the shared result list
    // by the grid's sort state and refills the grid, and shows the
    // document's fund rate.
    void refresh();

signals:
    // A header click sorted the shared result list again and refilled the
    // grid.
    void resultsResorted();

private:
    // The yearly rate into the document, monthly, and into the monthly box.
    void writeFundRate();
    // Rewrites the read-only monthly box.
    void showMonthlyFundRate(double monthly);

    PlanDocument &m_document;
    ResultGrid *m_savingsGrid = nullptr;
    QDoubleSpinBox *m_yearlyFundRateSpin = nullptr;
    QLineEdit *m_monthlyFundRateEdit = nullptr;  // read-only
};
