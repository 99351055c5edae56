// A grid of every method's results that the user sorts by clicking a column
// header: the "Strategies Summary" and "Savings Plan" tables.
//
// Sorting reorders the window's one shared result list (the rows of its
// PlanResults), which the bar charts read afterwards; the grid shows the list's order as its own refill left it.
// The least and greatest value of each result column are tinted (a column of
// equal values shows the greatest tint on its first row).
#pragma once

#include <QList>
#include <QPixmap>
#include <functional>
#include <optional>

#include "core/engine/SortKeys.h"
#include "grid/CaptionedGrid.h"

class PlanResults;
struct MethodResult;

struct ResultColumn {
    QString caption;
    int width = 64;
    ResultSortKey sortKey = ResultSortKey::Position;
    // The cell text; none for column 0, which holds the numbered method name.
    std::function<QString(const MethodResult &)> text;
    // The marks that tint the column; none for an untinted column.
    bool MethodResult::*least = nullptr;
    bool MethodResult::*greatest = nullptr;
};

class ResultGrid : public CaptionedGrid {
    Q_OBJECT
public:
    static const QColor kLeastColor;     // light blue, "Least"
    static const QColor kGreatestColor;  // light yellow, "Greatest"

    // `results` is the window's; the grid sorts its rows.
    ResultGrid(PlanResults &results, QList<ResultColumn> columns, QWidget *parent = nullptr);

    // Sorts the shared result list by the grid's sort state, then shows it.
    void refill();

    // The sort state: the column and its direction; column 0 ascending at
    // start, changed only by header clicks, not stored.
    int sortColumn() const { return m_sortColumn; }
    bool isSortDescending() const { return m_sortDescending; }

    // The tint cell (col, row) shows, if any.
    std::optional<QColor> tint(int col, int row) const;

    // Wide enough for every column and the scroll bar.
    QSize sizeHint() const override;

signals:
    // A click on the header row sorted the list again (on a column border or
    // past the last column, in the order it had) and refilled the grid; what
    // else shows the list follows now.
    void resultsResorted();

private:
    enum class Tint : unsigned char { None, Least, Greatest };

    void sortByClickedHeader(int x, int y);
    void setCellColors(int col, int row, CellStates state, QBrush &brush, QFont &font, QColor &color);
    void drawSortArrow(QPainter &painter, int col, int row, const QRect &rect);
    void fitColumnsToCaptions();

    PlanResults &m_results;
    QList<ResultColumn> m_columns;
    QList<Tint> m_tints;  // per data row, per column
    int m_sortColumn = 0;
    bool m_sortDescending = false;
    QPixmap m_arrowUp;    // the sort is descending
    QPixmap m_arrowDown;  // the sort is ascending
};
