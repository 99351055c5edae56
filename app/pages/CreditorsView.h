// The creditors list of the "Debt" page: the creditors grid, the totals line
// under it, header-click sorting, and the add, edit and delete commands with
// their dialog. The page owns the buttons and calls the commands. The last
// two columns, "Paid off" and "Interest", show each debt's payoff month and
// interest under one method from the window's last results (showPayoffs);
// the texts stay with their debts through every sort and reorder until the
// next results come.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

#include "app/views/DebtPayoffs.h"
#include "core/engine/PayoffMethod.h"
#include "core/engine/SortKeys.h"
#include "grid/CaptionedGrid.h"

class QLabel;
class Plan;
class PlanResults;

class CreditorsView : public QWidget {
    Q_OBJECT
public:
    explicit CreditorsView(Plan &debts, QWidget *parent = nullptr);

    // Rewrites the grid from the debt list, in list order.
    void redraw();
    // Sorts the debt list by the sort column and direction, then redraws.
    void sortDebts();
    // The debt list was put in another order elsewhere (a recalculation puts
    // it in user order, a save in ascending order) while the grid kept its
    // rows: the debt now at index i was at former[i]. Each row goes on
    // showing its debt and now carries that debt's new index.
    void followReorder(const std::vector<int> &former);
    // The index in the debt list of the debt grid row `row` shows; -1 for the
    // header, the blank row of an empty list and rows past the last debt.
    // Every command finds its debt this way, never by a cell's text: two
    // names may differ only in letter case, or in a control character the
    // list shows as a space.
    int debtIndexAt(int row) const;
    // True while the grid shows at least one debt.
    bool showsDebt() const;
    // Rewrites the debt count and the column sums under the grid.
    void updateTotals();
    // Each debt's payoff month and interest under `method` (none: the method
    // shown last, "Highest rate first" at first) from `results`, which must
    // be of the plan's debts; the method's name stands under the columns.
    void showPayoffs(const PlanResults &results, std::optional<PayoffMethod> method);
    PayoffMethod payoffMethod() const { return m_payoffMethod; }

    // The sort state: column 0..7 (the payoff columns do not sort) and
    // direction; zero at start, not stored.
    int sortColumn() const { return m_sortColumn; }
    bool isSortDescending() const { return m_sortDescending; }
    // Sets the state only; sortDebts() applies it.
    void setSort(int column, bool descending);
    // The debt list's sort key of the sort column.
    DebtSortKey sortKey() const;

    // The column widths as the user dragged them, stored between runs.
    QList<int> columnWidths() const;
    // Sets the widths of the columns given, each at least its minimum.
    void setColumnWidths(const QList<int> &widths);

    // The column under horizontal position `x` of the grid, or -1 on a column
    // border (the user is resizing) and past the last column.
    static int columnAt(const CaptionedGrid *grid, int x);
    // 3 plus the sum of (width + 1) of the columns before `col`: 3 pixels
    // right of the column's left edge.
    static int columnContentLeft(const CaptionedGrid *grid, int col);

    // Commands: add (also "+" in the list), edit (also a double click and
    // Enter on a row), delete (also "-" and Delete in the list).
    void addDebt();
    void editSelectedDebt();
    void deleteSelectedDebt();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A debt was added, edited or deleted: the document has changed.
    void documentChanged();
    // A command has ended, whatever it did.
    void commandFinished();

private:
    void setCellColors(int row, CaptionedGrid::CellStates state, QBrush &brush, QFont &font, QColor &color);
    void alignCell(int col, int row, Qt::Alignment &alignment);
    void drawSortArrow(QPainter &painter, int col, int row, const QRect &rect);
    void sortByClickedHeader(int x, int y);
    bool runListShortcut(const QKeyEvent *event);
    void fitColumnsToCaptions();
    void enforceMinimumWidth(int col);
    // `longest` holds, per column, the longest text of the list.
    void widenNumberColumns(const QStringList &longest);
    // Sorts and redraws as sortDebts(), then makes the row of the debt that
    // was at index `debt` before the sort the current row (none for -1).
    void sortAndSelect(int debt);
    // The payoff texts follow a reorder of the debt list (see followReorder).
    void followPayoffTexts(const std::vector<int> &former);
    // Writes row `row`'s payoff cells from its debt's texts.
    void writePayoffCells(int row);

    Plan &m_debts;
    CaptionedGrid *m_grid = nullptr;
    // The totals line under the grid: the debt count and the sums of the
    // balance, minimum payment and consolidation payment columns.
    QWidget *m_totals = nullptr;
    QLabel *m_debtCountLabel = nullptr;
    QLabel *m_balanceTotalLabel = nullptr;
    QLabel *m_minPaymentTotalLabel = nullptr;
    QLabel *m_consolidationTotalLabel = nullptr;
    QLabel *m_payoffMethodLabel = nullptr;       // under the payoff columns: whose figures they are
    std::vector<int> m_rowDebts;                 // the debt index of each row from row 1 on
    std::vector<DebtPayoffTexts> m_payoffTexts;  // by debt index
    PayoffMethod m_payoffMethod = PayoffMethod::HighestRateFirst;
    QPoint m_pressedAt{-1, -1};  // where the last button press in the grid was; none: y < 0
    int m_sortColumn = 0;
    bool m_sortDescending = false;
    QPixmap m_arrowUp;    // the sort is descending
    QPixmap m_arrowDown;  // the sort is ascending
};
