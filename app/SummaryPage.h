// The "Strategies Summary" page: the summary grid of every method's results
// (filled by a later view) and, at the right, the "APR Daily" switch with the
// legend of the least/greatest tints.
#pragma once

#include <QWidget>

class QCheckBox;

class SummaryPage : public QWidget {
    Q_OBJECT
public:
    explicit SummaryPage(QWidget *parent = nullptr);

    // "APR Daily": daily instead of monthly interest in every simulation.
    bool isAprDaily() const;
    void setAprDaily(bool daily);

    void refreshSummaryTable() {}

signals:
    void aprDailyToggled(bool daily);

private:
    QWidget *m_gridArea = nullptr;  // where the summary grid goes
    QCheckBox *m_aprDailyCheck = nullptr;
};
