// The "Strategies Summary" page: the summary grid of every method's time to
// pay off, total paid and interest paid, sorted by a header click, and at the
// right the "APR Daily" switch, the "Interest as lenders charge it" switch
// and the legend of the least/greatest tints.
#pragma once

#include <QWidget>

class QCheckBox;
class PlanResults;
class ResultGrid;

class SummaryPage : public QWidget {
    Q_OBJECT
public:
    // `results` are the window's; the page's grid sorts their rows.
    explicit SummaryPage(PlanResults &results, QWidget *parent = nullptr);

    // "APR Daily": daily instead of monthly interest in every simulation.
    bool isAprDaily() const;
    void setAprDaily(bool daily);
    // "Interest as lenders charge it": a value of the plan, stored in its
    // data file. Showing the document's value is no edit (no signal).
    bool isLendersInterest() const;
    void setLendersInterest(bool on);

    // The page's refresh, as every page has it: sorts the shared result list
    // by the grid's sort state and refills the grid.
    void refresh();

signals:
    void aprDailyToggled(bool daily);
    // The user switched "Interest as lenders charge it".
    void lendersInterestToggled(bool on);
    // A header click sorted the shared result list again and refilled the
    // grid.
    void resultsResorted();

private:
    ResultGrid *m_summaryGrid = nullptr;
    QCheckBox *m_aprDailyCheck = nullptr;
    QCheckBox *m_lendersInterestCheck = nullptr;  // "Interest as lenders charge it"
};
