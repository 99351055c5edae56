// CaptionedGrid: the program's string grid. Every table of the main window is
// one. On top of a plain table of text cells it adds header captions (column
// and row captions), per-cell colour and alignment requests raised while each
// cell is painted, its own single-line text drawing, an optional raised look,
// a write-if-different cell setter and two row removal operations.
//
// Coordinates: rows and columns count from 0 and include the fixed rows and
// columns, so row 0 is the header and cellText(c, 0) holds its captions. Cell
// widths and heights are those of the cells without the grid line, which
// takes one more pixel when that direction's lines are on. Mouse positions
// given by mouseReleased and mouseMoved are in the grid's client coordinates:
// (0, 0) is the top left corner, where cell (0, 0) is shown; scrolling does
// not change them.
#pragma once

#include <QBrush>
#include <QFont>
#include <QStringList>
#include <QTableView>

class GridModel;
class GridHeader;
class GridDelegate;
class QPainter;

class CaptionedGrid : public QTableView {
    Q_OBJECT
public:
    // The state a cell is painted in.
    enum class CellState : unsigned { Selected = 1, Focused = 2, Fixed = 4 };
    Q_DECLARE_FLAGS(CellStates, CellState)

    enum class Option : unsigned {
        FixedVerticalLines = 1 << 0,
        FixedHorizontalLines = 1 << 1,
        VerticalLines = 1 << 2,
        HorizontalLines = 1 << 3,
        RowSizing = 1 << 4,
        ColumnSizing = 1 << 5,
        RowMoving = 1 << 6,
        ColumnMoving = 1 << 7,
        Editing = 1 << 8,
        TabKeys = 1 << 9,
        RowSelect = 1 << 10,
    };
    Q_DECLARE_FLAGS(Options, Option)

    explicit CaptionedGrid(QWidget *parent = nullptr);
    ~CaptionedGrid() override;

    // Starting alignment of every cell before cellAlignmentRequested.
    Qt::Alignment defaultAlignment() const { return m_defaultAlignment; }
    void setDefaultAlignment(Qt::Alignment alignment) { m_defaultAlignment = alignment; }
    // Light left and top edges on every cell (drawn only with both line
    // directions on).
    bool hasRaisedLook() const { return m_raisedLook; }
    void setRaisedLook(bool raised) { m_raisedLook = raised; }
    // A text wider than its cell is cut with "…" on the side away from its
    // alignment (a right-aligned amount loses its left digits, a name its
    // end) and shows whole in the cell's tooltip. Off: the text is clipped
    // at the cell's edges, as a plain string grid does.
    bool elidesText() const { return m_elideText; }
    void setElidesText(bool elide);
    // The text as the cell shows it: elided when elidesText() is on and the
    // text is wider than the cell.
    QString shownCellText(int col, int row) const;

    const QStringList &columnCaptions() const { return m_columnCaptions; }
    const QStringList &rowCaptions() const { return m_rowCaptions; }
    // Copy the lines, apply them and repaint.
    void setColumnCaptions(const QStringList &lines);
    void setRowCaptions(const QStringList &lines);
    void applyColumnCaptions();
    void applyRowCaptions();

    int columnCount() const;
    int rowCount() const;
    void setColumnCount(int count);
    // A grid keeps at least one row below its fixed rows.
    void setRowCount(int count);
    int fixedRowCount() const;
    int fixedColumnCount() const;
    // Set the fixed rows before the cell widths: changing them resets the view.
    void setFixedRowCount(int rows);
    void setFixedColumnCount(int cols);

    Options options() const { return m_options; }
    void setOptions(Options options);

    int defaultCellHeight() const { return m_defaultCellHeight; }
    // Sets every row to this height, as a new default does.
    void setDefaultCellHeight(int height);
    int defaultCellWidth() const { return m_defaultCellWidth; }
    void setDefaultCellWidth(int width);
    int cellWidth(int col) const;
    void setCellWidth(int col, int width);
    int cellHeight(int row) const;
    void setCellHeight(int row, int height);
    int gridLineWidth() const { return 1; }
    // The cell width that shows `text` in `font` whole, insets included.
    int widthToFit(const QString &text, const QFont &font) const;
    // The same from the text's exact width, rounded up: a column this wide
    // never cuts the text with "…", which a width rounded to the nearest
    // pixel may do by a fraction of one.
    int widthToFitWhole(const QString &text, const QFont &font) const;

    QString cellText(int col, int row) const;
    void setCellText(int col, int row, const QString &text);
    void *cellObject(int col, int row) const;
    void setCellObject(int col, int row, void *object);
    // Writes the text only when it differs (case-sensitive), so an unchanged
    // cell is neither invalidated nor repainted.
    void setCellTextIfChanged(int col, int row, const QString &text);

    // Row i takes the contents of row i + count for every i from row on
    // (empty past the end), then the row count drops by count.
    void removeRows(int row, int count);
    // Removes one row: the rows below move up, the row count drops by one.
    void deleteRow(int row);

    // The current cell; currentRow() is at least fixedRowCount().
    int currentRow() const;
    int currentColumn() const;
    void setCurrentRow(int row);

    // Paints one cell; called for every cell of every repaint, fixed or not.
    // `rect` is the cell without its grid lines.
    void drawCell(QPainter &painter, int col, int row, const QRect &rect, CellStates state);
    // Paints a cell's area, `area` being the cell with its grid lines: the
    // lines right of and below it, then the cell through drawCell.
    void paintCellArea(QPainter &painter, const QRect &area, int col, int row, CellStates state);
    // The cell's rectangle in the widget that paints it, grid lines included.
    QRect cellArea(int col, int row) const;

    // The widget under a grid position and the position inside it, for mouse
    // input sent to the grid from outside (tests, for one).
    QWidget *widgetAt(QPoint gridPos, QPoint *localPos) const;

    // Heights of the fixed rows together, grid lines included.
    int fixedBandHeight() const;
    // The grid line right of a column and below a row: one pixel when lines
    // of that direction are on for the column's (row's) kind, fixed or not.
    int verticalLineWidth(int col) const;
    int horizontalLineWidth(int row) const;

signals:
    // Raised for every cell as it is painted, first the colours, then the
    // alignment, so that a receiver connected directly can change them.
    // QFont carries no colour, so the text colour travels beside it.
    void cellColorsRequested(int col, int row, CaptionedGrid::CellStates state, QBrush &brush, QFont &font,
                             QColor &textColor);
    void cellAlignmentRequested(int col, int row, Qt::Alignment &alignment);
    // Raised after a cell has been painted completely, with the painter still
    // set up for it: the place to draw decorations such as a sort arrow into a
    // header cell, which the cell's own background fill would otherwise cover.
    void cellPainted(QPainter &painter, int col, int row, const QRect &rect, CaptionedGrid::CellStates state);

    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMoved(Qt::KeyboardModifiers modifiers, int x, int y);
    // A double click anywhere in the grid, header included.
    void gridDoubleClicked();
    // A key went down in the grid; raised before the grid handles it.
    void keyPressed(QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void drawCellText(QPainter &painter, int col, int row, const QRect &rect, const QFont &font, const QColor &color,
                      const QBrush &brush);
    // What a cell is painted with, as the colour and alignment receivers set it.
    QFont cellFont(int col, int row, CellStates state) const;
    Qt::Alignment cellAlignment(int col, int row) const;
    QString fitText(const QString &text, const QFont &font, Qt::Alignment alignment, int width) const;
    bool showCellToolTip(QWidget *source, const QPoint &pos, const QPoint &globalPos);
    void updateLayout();
    void onColumnResized(int col, int size);
    void ensureCurrentCell();
    QPoint toGridPosition(QWidget *source, QPoint pos) const;
    void finishEditing();

    GridModel *m_model;
    GridHeader *m_header;
    GridDelegate *m_delegate;
    QStringList m_columnCaptions;
    QStringList m_rowCaptions;
    QVector<int> m_cellHeights;  // every row, fixed ones included
    QVector<int> m_cellWidths;
    bool m_applyingWidths = false;
    Options m_options;
    Qt::Alignment m_defaultAlignment = Qt::AlignLeft;
    bool m_raisedLook = false;
    bool m_elideText = false;
    int m_defaultCellHeight = 24;
    int m_defaultCellWidth = 64;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CaptionedGrid::CellStates)
Q_DECLARE_OPERATORS_FOR_FLAGS(CaptionedGrid::Options)
