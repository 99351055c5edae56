/*
 * Stores the grid's cells and connects them to Qt's views. The store counts fixed rows, while
 * model indexes start below them, so code crossing between the two adds or subtracts the fixed row
 * count. Writes go into the store first and then signal either the header or the table body,
 * depending on the row. Painting runs the other way: header and delegate turn their section or
 * index back into a grid column and row and pass it to the grid's paintCellArea.
 */
#include "grid/GridParts.h"

#include <QPainter>

#include "grid/CaptionedGrid.h"

// --- GridModel -------------------------------------------------------------

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent) {}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // Never negative, because both setters that change these counts keep at least as many stored
    // rows as fixed ones.
    return parent.isValid() ? 0 : gridRowCount() - m_fixedRowCount;
}

int GridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_columnCount; }

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cell(index.column(), index.row() + m_fixedRowCount).text;
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    setCellText(index.column(), index.row() + m_fixedRowCount, value.toString());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells in fixed columns stay enabled but can be neither selected nor edited, even when the
    // grid is editable.
    if (index.column() < m_fixedColumnCount)
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editable)
        f |= Qt::ItemIsEditable;
    return f;
}

void GridModel::setGridRowCount(int rows)
{
    // Shrinking stops at the fixed rows, which the header still has to paint.
    rows = std::max(rows, m_fixedRowCount);
    const int oldRows = gridRowCount();
    if (rows == oldRows)
        return;
    if (rows > oldRows) {
        // The range is in view rows, last one included: with one fixed row, growing from 3 to 5
        // grid rows announces view rows 2 to 3.
        beginInsertRows({}, oldRows - m_fixedRowCount, rows - m_fixedRowCount - 1);
        m_cells.resize(rows, QVector<GridCell>(m_columnCount));
        endInsertRows();
    } else {
        beginRemoveRows({}, rows - m_fixedRowCount, oldRows - m_fixedRowCount - 1);
        m_cells.resize(rows);
        endRemoveRows();
    }
}

void GridModel::setGridColumnCount(int cols)
{
    cols = std::max(cols, 0);
    if (cols == m_columnCount)
        return;
    if (cols > m_columnCount)
        beginInsertColumns({}, m_columnCount, cols - 1);
    else
        beginRemoveColumns({}, cols, m_columnCount - 1);
    // The old count is kept because m_columnCount changes before the matching end call is chosen.
    const int old = m_columnCount;
    m_columnCount = cols;
    // Every row is kept exactly m_columnCount wide; cell() checks a column against that count, not
    // against the row's own size.
    for (auto &row : m_cells)
        row.resize(cols);
    if (cols > old)
        endInsertColumns();
    else
        endRemoveColumns();
}

void GridModel::setFixedRowCount(int rows)
{
    // A different fixed count renumbers every view row, so the whole model is reset.
    beginResetModel();
    m_fixedRowCount = std::max(rows, 0);
    if (gridRowCount() < m_fixedRowCount)
        m_cells.resize(m_fixedRowCount, QVector<GridCell>(m_columnCount));
    endResetModel();
}

const GridCell &GridModel::cell(int col, int row) const
{
    // Out-of-range reads return a reference to this shared blank cell, so it has to outlive the
    // call.
    static const GridCell empty;
    if (row < 0 || row >= gridRowCount() || col < 0 || col >= m_columnCount)
        return empty;
    return m_cells[row][col];
}

void GridModel::setCellText(int col, int row, const QString &text)
{
    if (row < 0 || row >= gridRowCount() || col < 0 || col >= m_columnCount)
        return;
    m_cells[row][col].text = text;
    announceChange(col, row);
}

// Sends no signal, since data() doesn't expose the object.
void GridModel::setCellObject(int col, int row, void *object)
{
    if (row < 0 || row >= gridRowCount() || col < 0 || col >= m_columnCount)
        return;
    m_cells[row][col].object = object;
}

void GridModel::moveGridRow(int from, int to)
{
    if (from == to)
        return;
    // The moved row is copied first, as the shifting overwrites its slot. Moving 1 to 3 puts row 2
    // in 1 and row 3 in 2, then the copy in 3. Neither index is checked here.
    const QVector<GridCell> moved = m_cells[from];
    if (from < to)
        for (int r = from; r < to; ++r)
            m_cells[r] = m_cells[r + 1];
    else
        for (int r = from; r > to; --r)
            m_cells[r] = m_cells[r - 1];
    m_cells[to] = moved;
    // Clamped to the first data row, for a move that starts or ends among the fixed rows. If both
    // ends are fixed, last is negative and only the header is told.
    const int first = std::max(std::min(from, to), m_fixedRowCount) - m_fixedRowCount;
    const int last = std::max(from, to) - m_fixedRowCount;
    if (last >= 0 && m_columnCount > 0)
        emit dataChanged(index(first, 0), index(last, m_columnCount - 1), {Qt::DisplayRole});
    if (std::min(from, to) < m_fixedRowCount && m_columnCount > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1);
}

void GridModel::announceChange(int col, int row)
{
    // Fixed rows have no model index, so their change is announced as a change of the column's
    // header section.
    if (row < m_fixedRowCount)
        emit headerDataChanged(Qt::Horizontal, col, col);
    else
        emit dataChanged(index(row - m_fixedRowCount, col), index(row - m_fixedRowCount, col), {Qt::DisplayRole});
}

// --- GridHeader ------------------------------------------------------------

GridHeader::GridHeader(CaptionedGrid *grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) {}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    int top = rect.top();
    for (int row = 0; row < m_grid->fixedRowCount(); ++row) {
        // Each band includes its line width, so the next one starts below the line.
        const int h = m_grid->cellHeight(row) + m_grid->horizontalLineWidth(row);
        painter->save();
        m_grid->paintCellArea(*painter, QRect(rect.left(), top, rect.width(), h), logicalIndex, row,
                              CaptionedGrid::CellState::Fixed);
        painter->restore();
        top += h;
    }
}

// --- GridDelegate ----------------------------------------------------------

GridDelegate::GridDelegate(CaptionedGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int col = index.column();
    // Back to grid numbering, which paintCellArea expects from header and delegate alike.
    const int row = index.row() + m_grid->fixedRowCount();
    using CellState = CaptionedGrid::CellState;
    CaptionedGrid::CellStates state;
    if (col < m_grid->fixedColumnCount())
        state |= CellState::Fixed;
    if (option.state & QStyle::State_Selected)
        state |= CellState::Selected;
    if (m_grid->currentIndex() == index)
        state |= CellState::Focused;
    painter->save();
    m_grid->paintCellArea(*painter, option.rect, col, row, state);
    painter->restore();
}
