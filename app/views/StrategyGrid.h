// The "Strategies " list of the upper band: the thirteen methods, numbered
// and always in display order, each with the one result the criterion
// chooses and, in the last column, when it leaves the user debt-free
// ("58 months, Oct 2031"). Picking a row asks for that method.
#pragma once

#include <vector>

#include "core/engine/PlanMonth.h"
#include "grid/CaptionedGrid.h"

struct MethodResult;

class StrategyGrid : public CaptionedGrid {
    Q_OBJECT
public:
    // The criterion combo's items, in order.
    enum Criterion { TimeToPayOff = 0, TotalPaid = 1, InterestPaid = 2 };
    static constexpr int kRowHeight = 16;

    explicit StrategyGrid(QWidget *parent = nullptr);

    // The columns: the numbered name, the criterion's value, the debt-free
    // month.
    enum Column { NameColumn = 0, ValueColumn = 1, DebtFreeColumn = 2 };

    // Rows 01 to 13 in display order, whatever order `results` is in; the
    // list itself is not touched. Column 1 shows the criterion's value; a
    // criterion that is none of the three leaves column 1 as it is. Column
    // 2 tells the month each method leaves the user debt-free in, for a plan
    // that starts in `start`. Only cells whose text changes are written.
    void showResults(const std::vector<MethodResult> &results, int criterion, const PlanMonth &start);

    // The rows of these display positions are marked as the best for the
    // criterion: the name bold, a star at the end of the value. Any other
    // row loses its mark.
    void markBest(const std::vector<int> &positions);
    bool isMarkedBest(int row) const;

    // The method name of the current row, without its number.
    QString currentMethodName() const;

    // Wide enough for every column and the scroll bar, high enough for the
    // header and thirteen rows.
    QSize sizeHint() const override;

signals:
    // The user selected a row (by mouse or keyboard), also the one already
    // selected.
    void methodPicked(const QString &name);

private:
    void setCellColors(int col, int row, CellStates state, QBrush &brush, QFont &font, QColor &color);
    void keepRowHeight(int row);
    void writeCell(int col, int row, const QString &text);
    void drawBestMark(QPainter &painter, int col, int row, const QRect &rect);
    // What a text needs in cell (col, row): a marked row's bold name, its
    // value with room for the star.
    int widthFor(int col, int row, const QString &text) const;
    // Widens the column when the cell's text does not fit.
    void widenFor(int col, int row);

    std::vector<bool> m_best;  // by row; row 0, the header, is never marked
    bool m_filling = false;
    bool m_heightResetQueued = false;
};
