#include "GridParts.h"

#include <QPainter>

#include "CaptionedGrid.h"

// --- GridModel -------------------------------------------------------------

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent) {}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Rows() - fixedRows_;
}

int GridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return Cell(index.column(), index.row() + fixedRows_).Text;
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    SetText(index.column(), index.row() + fixedRows_, value.toString());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() < fixedCols_)
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_)
        f |= Qt::ItemIsEditable;
    return f;
}

void GridModel::SetRows(int rows)
{
    rows = std::max(rows, fixedRows_);
    const int oldRows = Rows();
    if (rows == oldRows)
        return;
    if (rows > oldRows) {
        beginInsertRows({}, oldRows - fixedRows_, rows - fixedRows_ - 1);
        cells_.resize(rows, QVector<GridCell>(cols_));
        endInsertRows();
    } else {
        beginRemoveRows({}, rows - fixedRows_, oldRows - fixedRows_ - 1);
        cells_.resize(rows);
        endRemoveRows();
    }
}

void GridModel::SetCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols == cols_)
        return;
    if (cols > cols_)
        beginInsertColumns({}, cols_, cols - 1);
    else
        beginRemoveColumns({}, cols, cols_ - 1);
    const int old = cols_;
    cols_ = cols;
    for (auto &row : cells_)
        row.resize(cols);
    if (cols > old)
        endInsertColumns();
    else
        endRemoveColumns();
}

void GridModel::SetFixedRows(int rows)
{
    beginResetModel();
    fixedRows_ = std::max(rows, 0);
    if (Rows() < fixedRows_)
        cells_.resize(fixedRows_, QVector<GridCell>(cols_));
    endResetModel();
}

const GridCell &GridModel::Cell(int col, int row) const
{
    static const GridCell empty;
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return empty;
    return cells_[row][col];
}

void GridModel::SetText(int col, int row, const QString &text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return;
    cells_[row][col].Text = text;
    Changed(col, row);
}

void GridModel::SetObject(int col, int row, void *object)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return;
    cells_[row][col].Object = object;
}

void GridModel::MoveRow(int from, int to)
{
    if (from == to)
        return;
    const QVector<GridCell> moved = cells_[from];
    if (from < to)
        for (int r = from; r < to; ++r)
            cells_[r] = cells_[r + 1];
    else
        for (int r = from; r > to; --r)
            cells_[r] = cells_[r - 1];
    cells_[to] = moved;
    const int first = std::max(std::min(from, to), fixedRows_) - fixedRows_;
    const int last = std::max(from, to) - fixedRows_;
    if (last >= 0 && cols_ > 0)
        emit dataChanged(index(first, 0), index(last, cols_ - 1), {Qt::DisplayRole});
    if (std::min(from, to) < fixedRows_ && cols_ > 0)
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
}

void GridModel::Changed(int col, int row)
{
    if (row < fixedRows_)
        emit headerDataChanged(Qt::Horizontal, col, col);
    else
        emit dataChanged(index(row - fixedRows_, col), index(row - fixedRows_, col), {Qt::DisplayRole});
}

// --- GridHeader ------------------------------------------------------------

GridHeader::GridHeader(CaptionedGrid *grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    int top = rect.top();
    for (int row = 0; row < grid_->FixedRows(); ++row) {
        const int h = grid_->RowHeights(row) + grid_->HorzLineWidth(row);
        painter->save();
        grid_->PaintCellArea(*painter, QRect(rect.left(), top, rect.width(), h), logicalIndex, row, gdFixed);
        painter->restore();
        top += h;
    }
}

// --- GridDelegate ----------------------------------------------------------

GridDelegate::GridDelegate(CaptionedGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int col = index.column();
    const int row = index.row() + grid_->FixedRows();
    CellDrawState state = 0;
    if (col < grid_->FixedCols())
        state |= gdFixed;
    if (option.state & QStyle::State_Selected)
        state |= gdSelected;
    if (grid_->currentIndex() == index)
        state |= gdFocused;
    painter->save();
    grid_->PaintCellArea(*painter, option.rect, col, row, state);
    painter->restore();
}
