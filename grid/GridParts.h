// The pieces CaptionedGrid is made of on top of Qt's item views: the cell
// store, the header that shows the fixed rows, and the delegate that hands
// every cell to the grid's own painting.
//
// The grid keeps every row, fixed rows included, in one store, so Cells(c, 0)
// is an ordinary cell. The view only sees the rows below the fixed ones; the
// fixed rows are painted by the header, which keeps them in place while the
// data rows scroll, and which gives the user column resizing by its borders.
#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QVector>

class CaptionedGrid;

struct GridCell {
    QString Text;
    void *Object = nullptr;  // a reference for the table's owner; never owned
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int Rows() const { return static_cast<int>(cells_.size()); }
    int Cols() const { return cols_; }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetRows(int rows);
    void SetCols(int cols);
    void SetFixedRows(int rows);
    void SetFixedCols(int cols) { fixedCols_ = cols; }
    void SetEditable(bool editable) { editable_ = editable; }

    const GridCell &Cell(int col, int row) const;
    // Writes a cell and tells the views, which repaint just that cell.
    void SetText(int col, int row, const QString &text);
    void SetObject(int col, int row, void *object);
    // Moves row `from` to `to` (both in range), the rows between shift by one.
    void MoveRow(int from, int to);

private:
    void Changed(int col, int row);

    QVector<QVector<GridCell>> cells_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    bool editable_ = false;
};

// Paints the fixed rows, one band of cells per column, through the grid.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(CaptionedGrid *grid);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    CaptionedGrid *grid_;
};

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(CaptionedGrid *grid);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    CaptionedGrid *grid_;
};
