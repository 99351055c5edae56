#include "app/views/ResultGrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <optional>

#include "app/AppResources.h"
#include "app/pages/CreditorsView.h"
#include "app/views/ResultText.h"
#include "core/engine/PlanResults.h"

namespace {

const QColor kSelectedColor(55, 83, 254);

}  // namespace

const QColor ResultGrid::kLeastColor(204, 235, 255);
const QColor ResultGrid::kGreatestColor(255, 255, 204);

ResultGrid::ResultGrid(PlanResults &results, QList<ResultColumn> columns, QWidget *parent)
    : CaptionedGrid(parent), m_results(results), m_columns(std::move(columns))
{
    loadAppResources();
    m_arrowUp.load(QStringLiteral(":/sort-arrow-up.png"));
    m_arrowDown.load(QStringLiteral(":/sort-arrow-down.png"));

    setFixedColumnCount(0);
    setColumnCount(int(m_columns.size()));
    using Option = CaptionedGrid::Option;
    setOptions(Option::FixedVerticalLines | Option::FixedHorizontalLines | Option::VerticalLines |
               Option::HorizontalLines | Option::RowSizing | Option::ColumnSizing | Option::RowMoving |
               Option::ColumnMoving);
    setFrameShape(QFrame::NoFrame);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(9);
    setFont(arial);
    setDefaultCellHeight(18);
    QStringList captions;
    for (const ResultColumn &c : m_columns)
        captions << c.caption;
    setColumnCaptions(captions);
    fitColumnsToCaptions();
    setRowCount(kMethodCount + 1);
    // The current cell starts in column 0 of the first row, as in any grid
    // without fixed columns.
    selectionModel()->setCurrentIndex(
        model()->index(0, 0),
        QItemSelectionModel::ClearAndSelect |
            (options().testFlag(Option::RowSelect) ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));

    connect(this, &CaptionedGrid::cellColorsRequested, this, &ResultGrid::setCellColors);
    connect(this, &CaptionedGrid::cellPainted, this,
            [this](QPainter &painter, int col, int row, const QRect &rect, CellStates) {
                drawSortArrow(painter, col, row, rect);
            });
    connect(this, &CaptionedGrid::mouseReleased, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { sortByClickedHeader(x, y); });
}

void ResultGrid::refill()
{
    m_results.sortRows(m_columns.at(m_sortColumn).sortKey, m_sortDescending);
    const std::vector<MethodResult> &resultRows = m_results.rows();
    const int rows = int(resultRows.size());
    if (rowCount() != rows + 1)
        setRowCount(rows + 1);
    const int cols = int(m_columns.size());
    m_tints.resize(qsizetype(rows) * cols, Tint::None);
    for (int i = 0; i < rows; ++i) {
        const MethodResult &r = resultRows[i];
        const int row = i + 1;
        setCellTextIfChanged(0, row, numberedMethodName(r));
        for (int c = 1; c < cols; ++c) {
            const ResultColumn &column = m_columns.at(c);
            setCellTextIfChanged(c, row, column.text(r));
            // The greatest mark is tested after the least one, so a row
            // holding both shows the greatest tint.
            Tint t = Tint::None;
            if (column.least && r.*column.least)
                t = Tint::Least;
            if (column.greatest && r.*column.greatest)
                t = Tint::Greatest;
            // A mark may move to a row whose text stays the same.
            Tint &shown = m_tints[qsizetype(i) * cols + c];
            if (shown != t) {
                shown = t;
                viewport()->update(cellArea(c, row));
            }
        }
    }
}

std::optional<QColor> ResultGrid::tint(int col, int row) const
{
    const qsizetype at = qsizetype(row - 1) * m_columns.size() + col;
    if (row < 1 || col < 1 || col >= m_columns.size() || at >= m_tints.size())
        return std::nullopt;
    switch (m_tints.at(at)) {
    case Tint::Least: return kLeastColor;
    case Tint::Greatest: return kGreatestColor;
    case Tint::None: break;
    }
    return std::nullopt;
}

QSize ResultGrid::sizeHint() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columnCount(); ++c)
        width += cellWidth(c) + verticalLineWidth(c);
    return {width, CaptionedGrid::sizeHint().height()};
}

void ResultGrid::setCellColors(int col, int row, CellStates state, QBrush &brush, QFont &font, QColor &color)
{
    const bool selected = state.testFlag(CellState::Selected);
    if (selected) {
        brush = kSelectedColor;
        color = Qt::white;
    }
    if (row == 0)
        font.setBold(true);
    if (!selected)
        if (const std::optional<QColor> t = tint(col, row))
            brush = *t;
}

// The arrow goes into the sort column's header cell, 2 pixels in from its
// left edge and 5 down, where the blanks before each caption leave room.
void ResultGrid::drawSortArrow(QPainter &painter, int col, int row, const QRect &rect)
{
    if (row == 0 && col == m_sortColumn)
        painter.drawPixmap(rect.left() + 2, rect.top() + 5, m_sortDescending ? m_arrowUp : m_arrowDown);
}

void ResultGrid::sortByClickedHeader(int x, int y)
{
    if (y > cellHeight(0))
        return;
    // Within 2 pixels of a column border the user is resizing the column:
    // that counts as no column, but the grid is still refilled.
    const int col = CreditorsView::columnAt(this, x);
    if (col >= 0) {
        if (col == m_sortColumn)
            m_sortDescending = !m_sortDescending;
        else
            m_sortColumn = col;
    }
    refill();
    horizontalHeader()->viewport()->update();
    emit resultsResorted();
}

// A caption wider than its column's start width in the header's bold font
// widens the column, so no caption is cut off; so do the longest method name
// and the longest time (three-digit months) the grid shows, whose words a
// translation may make longer ("888 Monate oder 74,0 Jahre").
void ResultGrid::fitColumnsToCaptions()
{
    QFont headerFont = font();
    headerFont.setBold(true);
    int nameWidth = 0;
    for (const QString &name : numberedMethodNames())
        nameWidth = std::max(nameWidth, widthToFit(name, font()));
    for (int c = 0; c < columnCount(); ++c) {
        int width = std::max(m_columns.at(c).width, widthToFit(m_columns.at(c).caption, headerFont));
        if (c == 0)
            width = std::max(width, nameWidth);
        if (m_columns.at(c).sortKey == ResultSortKey::Months)
            width = std::max(width, widthToFit(monthsOrYearsText(888), font()));
        setCellWidth(c, width);
    }
}
