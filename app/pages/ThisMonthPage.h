// The "This Month" page: for the method of its list, what to pay each
// creditor in the current month and the next two, with the due dates and each
// month's total (ThisMonthPlan), printable through the preview and
// exportable as CSV.
//
// A page of its own rather than a window: it is what a user opens the
// program for every month, it follows every recalculation as the other
// result pages do, and it needs no modal window. It is worked out again each
// time it is shown (the month may have turned meanwhile) and after each
// recalculation while it is shown.
#pragma once

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/engine/PayoffMethod.h"
#include "reports/thismonth/ThisMonthPlan.h"

class QLabel;
class QPushButton;
class CaptionedGrid;
class PickOnlyCombo;
class PlanResults;

class ThisMonthPage : public QWidget {
    Q_OBJECT
public:
    // `results` are the window's, read at each refresh.
    explicit ThisMonthPage(const PlanResults &results, QWidget *parent = nullptr);

    // Fills the method list (display positions 1 to 12) and selects the
    // first.
    void setMethods(const QStringList &methods);
    // Shows the method at display position 1 to 12: the page follows the
    // method the comparison chart shows, until the user picks another here.
    void showMethod(int position);
    std::optional<PayoffMethod> method() const;

    // The day the page counts months from; today's date unless a test says
    // otherwise. Passing {} restores it.
    using Today = std::function<QDate()>;
    void setToday(Today today);

    // The results have changed: refilled at once while shown, else when next
    // shown (showEvent).
    void resultsChanged();
    // Works the lines out again and shows them.
    void refresh();
    // The lines last shown.
    const ThisMonthPlan &shownPlan() const { return m_plan; }

    // The buttons' commands.
    void previewPlan();
    void printPlan();
    void exportPlanCsv();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showLines();
    void setCellColors(int row, QFont &font, QColor &color, QBrush &brush);

    const PlanResults &m_results;
    Today m_today;
    ThisMonthPlan m_plan;
    PickOnlyCombo *m_methodCombo = nullptr;
    QLabel *m_titleLabel = nullptr;   // the plan's title and the months' span
    QLabel *m_noticeLabel = nullptr;  // a run that does not pay everything off
    CaptionedGrid *m_paymentsGrid = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_csvButton = nullptr;  // "Export to CSV..."
};
