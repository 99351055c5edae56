// The pieces CaptionedGrid is made of on top of Qt's item views: the cell
// store, the header that shows the fixed rows, and the delegate that hands
// every cell to the grid's own painting.
//
// The grid keeps every row, fixed rows included, in one store, so cellText(c, 0)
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
    QString text;
    void *object = nullptr;  // a reference for the table's owner; never owned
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

    // Every row and column of the grid, fixed ones included (rowCount() and
    // columnCount() are what the view sees: the rows below the fixed ones).
    int gridRowCount() const { return static_cast<int>(m_cells.size()); }
    int gridColumnCount() const { return m_columnCount; }
    int fixedRowCount() const { return m_fixedRowCount; }
    int fixedColumnCount() const { return m_fixedColumnCount; }
    void setGridRowCount(int rows);
    void setGridColumnCount(int cols);
    void setFixedRowCount(int rows);
    void setFixedColumnCount(int cols) { m_fixedColumnCount = cols; }
    void setEditable(bool editable) { m_editable = editable; }

    const GridCell &cell(int col, int row) const;
    // Writes a cell and tells the views, which repaint just that cell.
    void setCellText(int col, int row, const QString &text);
    void setCellObject(int col, int row, void *object);
    // Moves row `from` to `to` (both in range), the rows between shift by one.
    void moveGridRow(int from, int to);

private:
    void announceChange(int col, int row);

    QVector<QVector<GridCell>> m_cells;
    int m_columnCount = 0;
    int m_fixedRowCount = 0;
    int m_fixedColumnCount = 0;
    bool m_editable = false;
};

// Paints the fixed rows, one band of cells per column, through the grid.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(CaptionedGrid *grid);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    CaptionedGrid *m_grid;
};

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(CaptionedGrid *grid);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    CaptionedGrid *m_grid;
};
