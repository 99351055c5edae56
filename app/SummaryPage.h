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

    QWidget *GridArea = nullptr;  // where SummaryGrid goes
    QCheckBox *ckAprDaily = nullptr;

    void ShowSummaryTable() {}
};
