// CaptionedGrid: the program's string grid. Every table of the main window is
// one. On top of a plain table of text cells it adds header captions (HCol,
// HRow), per-cell colour and alignment hooks raised while each cell is
// painted, its own single-line text drawing, an optional raised look (Grid3D),
// a write-if-different cell setter and two row removal operations.
//
// Coordinates: rows and columns count from 0 and include the fixed rows and
// columns, so row 0 is the header and Cells(c, 0) holds its captions. Column
// widths and row heights are those of the cells without the grid line, which
// takes one more pixel when that direction's lines are on. Mouse positions
// given to MouseUp and MouseMove are in the grid's client coordinates: (0, 0)
// is the top left corner, where cell (0, 0) is shown; scrolling does not
// change them.
#pragma once

#include <QBrush>
#include <QFont>
#include <QStringList>
#include <QTableView>
#include <functional>

class GridModel;
class GridHeader;
class GridDelegate;
class QPainter;

// The state a cell is painted in; a set of these bits.
enum CellDrawStateBit : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using CellDrawState = unsigned;

enum GridOption : unsigned {
    goFixedVertLine = 1 << 0,
    goFixedHorzLine = 1 << 1,
    goVertLine = 1 << 2,
    goHorzLine = 1 << 3,
    goRowSizing = 1 << 4,
    goColSizing = 1 << 5,
    goRowMoving = 1 << 6,
    goColMoving = 1 << 7,
    goEditing = 1 << 8,
    goTabs = 1 << 9,
    goRowSelect = 1 << 10,
};
using GridOptions = unsigned;

class CaptionedGrid : public QTableView {
    Q_OBJECT
public:
    // QFont carries no colour, so the text colour travels beside it.
    using GridColorHandler = std::function<void(CaptionedGrid *sender, int ARow, int ACol, CellDrawState AState,
                                               QBrush &ABrush, QFont &AFont, QColor &AFontColor)>;
    using GridAlignHandler = std::function<void(CaptionedGrid *sender, int ARow, int ACol, Qt::Alignment &AAlignment)>;
    // Raised after a cell has been painted completely, with the painter still
    // set up for it: the place to draw decorations such as a sort arrow into a
    // header cell, which the cell's own background fill would otherwise cover.
    using GridPaintedHandler = std::function<void(CaptionedGrid *sender, QPainter &painter, int ACol, int ARow,
                                                 const QRect &ARect, CellDrawState AState)>;

    explicit CaptionedGrid(QWidget *parent = nullptr);
    ~CaptionedGrid() override;

    GridColorHandler OnGetCellColor;
    GridAlignHandler OnGetAlignment;
    GridPaintedHandler OnCellPainted;

    // Starting alignment of every cell before OnGetAlignment.
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool Grid3D = false;

    const QStringList &HCol() const { return hCol_; }
    const QStringList &HRow() const { return hRow_; }
    // Copy the lines, apply them and repaint.
    void SetHCol(const QStringList &lines);
    void SetHRow(const QStringList &lines);
    void ApplyColCaptions();
    void ApplyRowCaptions();

    int ColCount() const;
    int RowCount() const;
    void SetColCount(int count);
    // A grid keeps at least one row below its fixed rows.
    void SetRowCount(int count);
    int FixedRows() const;
    int FixedCols() const;
    // Set the fixed rows before the column widths: changing them resets the view.
    void SetFixedRows(int rows);
    void SetFixedCols(int cols);

    GridOptions Options() const { return options_; }
    void SetOptions(GridOptions options);

    int DefaultRowHeight() const { return defaultRowHeight_; }
    // Sets every row to this height, as a new default does.
    void SetDefaultRowHeight(int height);
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    int GridLineWidth() const { return 1; }

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &text);
    void *Objects(int col, int row) const;
    void SetObjects(int col, int row, void *object);
    // Writes the text only when it differs (case-sensitive), so an unchanged
    // cell is neither invalidated nor repainted.
    void PutCell(int col, int row, const QString &value);

    // Row i takes the contents of row i + count for every i from row on
    // (empty past the end), then the row count drops by count.
    void RemoveRows(int row, int count);
    // Removes one row: the rows below move up, the row count drops by one.
    void DeleteRow(int row);

    // The current cell; Row() is at least FixedRows().
    int Row() const;
    int Col() const;
    void SetRow(int row);

    // Paints one cell; called for every cell of every repaint, fixed or not.
    // `rect` is the cell without its grid lines.
    void DrawCell(QPainter &painter, int col, int row, const QRect &rect, CellDrawState state);
    // Paints a cell's area, `area` being the cell with its grid lines: the
    // lines right of and below it, then the cell through DrawCell.
    void PaintCellArea(QPainter &painter, const QRect &area, int col, int row, CellDrawState state);
    // The cell's rectangle in the widget that paints it, grid lines included.
    QRect CellArea(int col, int row) const;

    // The widget under a grid position and the position inside it, for mouse
    // input sent to the grid from outside (tests, for one).
    QWidget *WidgetAt(QPoint gridPos, QPoint *localPos) const;

    // Heights of the fixed rows together, grid lines included.
    int FixedBandHeight() const;
    // The grid line right of a column and below a row: one pixel when lines
    // of that direction are on for the column's (row's) kind, fixed or not.
    int VertLineWidth(int col) const;
    int HorzLineWidth(int row) const;

signals:
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void DblClick();
    // A key went down in the grid; raised before the grid handles it.
    void KeyDown(QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void DrawCellText(QPainter &painter, int col, int row, const QRect &rect, const QFont &font,
                      const QColor &color, const QBrush &brush);
    void UpdateLayout();
    void ColumnResized(int col, int size);
    void EnsureCurrent();
    QPoint ToGrid(QWidget *source, QPoint pos) const;
    void CloseEditor();

    GridModel *store_;
    GridHeader *header_;
    GridDelegate *delegate_;
    QStringList hCol_;
    QStringList hRow_;
    QVector<int> rowHeights_;  // every row, fixed ones included
    QVector<int> colWidths_;
    bool applyingWidths_ = false;
    GridOptions options_ = 0;
    int defaultRowHeight_ = 24;
    int defaultColWidth_ = 64;
};
