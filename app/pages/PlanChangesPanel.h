// The "Plan changes" panel of the "Debt" page (PlanChangesPanel): the plan's
// one-time payments ("in March 2027, 1,500 more") and changes of the extra
// payment ("from September 2027 on, the extra payment is 300"), in one list
// by month, with boxes to add, change and remove them.
//
// A panel beside the creditors list rather than a dialog: every edit
// recalculates at once, and the list's "Paid off" and "Interest" columns and
// the comparison chart show what it did while the panel stays open.
//
// Each edit is checked as a whole plan's changes by planChangesProblem (the
// command line's checks) before it is taken; a refused one shows the
// message with the focus in the box at fault and changes nothing.
#pragma once

#include <QGroupBox>
#include <optional>
#include <vector>

#include "core/engine/PlanChanges.h"

class QLineEdit;
class QPushButton;
class CaptionedGrid;
class MonthYearEdit;
class PickOnlyCombo;

class PlanChangesPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit PlanChangesPanel(QWidget *parent = nullptr);

    const PlanChanges &changes() const { return m_changes; }
    // Shows the plan's changes (a document loaded, say); no edit, no signal.
    void setChanges(const PlanChanges &changes);
    // The month the boxes offer while no change is selected: the plan's start.
    void setSuggestedMonth(const PlanMonth &month);

    // The buttons' commands: the boxes as a new change, in place of the
    // selected one, and the selected one removed.
    void addChange();
    void replaceSelectedChange();
    void removeSelectedChange();

signals:
    // The user added, changed or removed a change: changes() holds the new list.
    void changesEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A row of the list: which change it shows.
    struct Row {
        bool oneTime = true;  // a one-time payment, else a change of the extra payment
        std::size_t index = 0;
    };
    enum Kind { OneTimePaymentKind = 0, ExtraChangeKind = 1 };

    void redraw();
    void showSelectedInBoxes();
    void updateButtonStates();
    std::optional<Row> selectedRow() const;
    // `changes` with the boxes' change added, or put in place of `replacing`;
    // nothing after the message that refuses it.
    std::optional<PlanChanges> withBoxes(PlanChanges changes, std::optional<Row> replacing);
    void refuse(QWidget *box, const QString &message);
    void take(const PlanChanges &changes, bool oneTime, const PlanMonth &month);

    PlanChanges m_changes;
    std::vector<Row> m_rows;  // by grid row - 1
    PlanMonth m_suggestedMonth{2000, 1};
    CaptionedGrid *m_changesGrid = nullptr;
    PickOnlyCombo *m_changeKindCombo = nullptr;  // "One-time payment" / "Extra payment from"
    MonthYearEdit *m_changeMonthEdit = nullptr;
    QLineEdit *m_changeAmountEdit = nullptr;
    QPushButton *m_addChangeButton = nullptr;
    QPushButton *m_replaceChangeButton = nullptr;  // "Change"
    QPushButton *m_removeChangeButton = nullptr;
};
