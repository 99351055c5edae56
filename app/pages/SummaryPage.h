// The "Strategies Summary" page: the summary grid of every method's time to
// pay off, total paid and interest paid, sorted by a header click, and at the
// right the "APR Daily" switch with the legend of the least/greatest tints.
#pragma once

#include <QWidget>

class QCheckBox;
class PlanDocument;
class PlanResults;
class ResultGrid;

class SummaryPage : public QWidget {
    Q_OBJECT
public:
    // `results` are the window's; the page's grid sorts their rows.
    // "APR Daily" is the document's daily interest, which the page writes
    // into it whenever the switch changes, and from the start.
    SummaryPage(PlanResults &results, PlanDocument &document, QWidget *parent = nullptr);

    // "APR Daily": daily instead of monthly interest in every simulation.
    bool isAprDaily() const;
    void setAprDaily(bool daily);

    // The page's refresh, as every page has it: sorts the shared result list
    // by the grid's sort state and refills the grid, and shows the
    // document's daily interest in "APR Daily".
    void refresh();

signals:
    // A header click sorted the shared result list again and refilled the
    // grid.
    void resultsResorted();

private:
    void writeAprDaily();

    PlanDocument &m_document;
    ResultGrid *m_summaryGrid = nullptr;
    QCheckBox *m_aprDailyCheck = nullptr;
};
