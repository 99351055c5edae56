#include "CaptionedGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "GridParts.h"

namespace {
// The line colours of a plain string grid: silver between data cells, a
// darker line around the fixed ones.
const QColor kDataLineColor(192, 192, 192);
const QColor kFixedLineColor(128, 128, 128);
// Cell texts are drawn with at most this many characters.
constexpr int kMaxDrawnChars = 255;
// Inset of the text from the cell's left and right edges.
constexpr int kTextInset = 2;
}  // namespace

CaptionedGrid::CaptionedGrid(QWidget *parent)
    : QTableView(parent), store_(new GridModel(this)), header_(new GridHeader(this)), delegate_(new GridDelegate(this))
{
    setHorizontalHeader(header_);
    setModel(store_);
    setItemDelegate(delegate_);
    setShowGrid(false);  // the cells draw their own lines, each direction on its own switch
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    header_->setMinimumSectionSize(1);
    header_->setSectionsClickable(false);
    header_->setHighlightSections(false);
    header_->setStretchLastSection(false);
    // A double click on a column border would size the column to its
    // contents; a string grid keeps the width the user dragged.
    disconnect(header_, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
    connect(header_, &QHeaderView::sectionResized, this,
            [this](int col, int, int size) { ColumnResized(col, size); });
    viewport()->installEventFilter(this);
    header_->viewport()->installEventFilter(this);
    viewport()->setMouseTracking(true);
    header_->viewport()->setMouseTracking(true);

    // A plain string grid: 5 x 5 cells, one fixed row and column, all lines.
    // On top of that this grid sizes, moves, edits and tabs by default; each
    // table of the program sets its own options afterwards.
    options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowSizing | goColSizing |
               goRowMoving | goColMoving | goEditing | goTabs;
    defaultRowHeight_ = 21;
    SetFixedRows(1);
    SetFixedCols(1);
    SetColCount(5);
    SetRowCount(5);
    SetColWidths(0, 21);
    UpdateLayout();
}

CaptionedGrid::~CaptionedGrid() = default;

// --- Captions ---------------------------------------------------------------

void CaptionedGrid::SetHCol(const QStringList &lines)
{
    hCol_ = lines;
    ApplyColCaptions();
    header_->viewport()->update();
}

void CaptionedGrid::SetHRow(const QStringList &lines)
{
    hRow_ = lines;
    ApplyRowCaptions();
    viewport()->update();
}

void CaptionedGrid::ApplyColCaptions()
{
    for (int i = 0; i < ColCount(); ++i)
        PutCell(i, 0, i < hCol_.size() ? hCol_[i] : QString());
}

void CaptionedGrid::ApplyRowCaptions()
{
    for (int i = 0; i + 1 < RowCount(); ++i)
        PutCell(0, i + 1, i < hRow_.size() ? hRow_[i] : QString());
}

// --- Size -------------------------------------------------------------------

int CaptionedGrid::ColCount() const { return store_->Cols(); }
int CaptionedGrid::RowCount() const { return store_->Rows(); }
int CaptionedGrid::FixedRows() const { return store_->FixedRows(); }
int CaptionedGrid::FixedCols() const { return store_->FixedCols(); }

void CaptionedGrid::SetColCount(int count)
{
    count = std::max(count, 1);
    store_->SetCols(count);
    colWidths_.resize(count, defaultColWidth_);
    UpdateLayout();
}

void CaptionedGrid::SetRowCount(int count)
{
    count = std::max(count, FixedRows() + 1);
    const int old = RowCount();
    store_->SetRows(count);
    rowHeights_.resize(count, defaultRowHeight_);
    for (int r = std::max(old, FixedRows()); r < count; ++r)
        verticalHeader()->resizeSection(r - FixedRows(), rowHeights_[r] + HorzLineWidth(r));
    EnsureCurrent();
}

void CaptionedGrid::SetFixedRows(int rows)
{
    rows = std::max(rows, 0);
    store_->SetFixedRows(rows);
    rowHeights_.resize(std::max(RowCount(), rows), defaultRowHeight_);
    if (RowCount() <= rows)
        SetRowCount(rows + 1);
    UpdateLayout();
    EnsureCurrent();
}

void CaptionedGrid::SetFixedCols(int cols)
{
    store_->SetFixedCols(std::max(cols, 0));
    UpdateLayout();
}

void CaptionedGrid::SetOptions(GridOptions options)
{
    options_ = options;
    UpdateLayout();
}

void CaptionedGrid::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = std::max(height, 0);
    rowHeights_.fill(defaultRowHeight_);
    UpdateLayout();
}

void CaptionedGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = std::max(width, 0);
    colWidths_.fill(defaultColWidth_);
    UpdateLayout();
}

int CaptionedGrid::ColWidths(int col) const
{
    return col >= 0 && col < colWidths_.size() ? colWidths_[col] : 0;
}

void CaptionedGrid::SetColWidths(int col, int width)
{
    if (col < 0 || col >= colWidths_.size())
        return;
    colWidths_[col] = std::max(width, 0);
    applyingWidths_ = true;
    header_->resizeSection(col, colWidths_[col] + VertLineWidth(col));
    applyingWidths_ = false;
}

int CaptionedGrid::RowHeights(int row) const
{
    return row >= 0 && row < rowHeights_.size() ? rowHeights_[row] : 0;
}

void CaptionedGrid::SetRowHeights(int row, int height)
{
    if (row < 0 || row >= rowHeights_.size())
        return;
    rowHeights_[row] = std::max(height, 0);
    if (row < FixedRows())
        header_->setFixedHeight(FixedBandHeight());
    else
        verticalHeader()->resizeSection(row - FixedRows(), rowHeights_[row] + HorzLineWidth(row));
}

int CaptionedGrid::VertLineWidth(int col) const
{
    return (options_ & (col < FixedCols() ? goFixedVertLine : goVertLine)) ? GridLineWidth() : 0;
}

int CaptionedGrid::HorzLineWidth(int row) const
{
    return (options_ & (row < FixedRows() ? goFixedHorzLine : goHorzLine)) ? GridLineWidth() : 0;
}

int CaptionedGrid::FixedBandHeight() const
{
    int h = 0;
    for (int r = 0; r < FixedRows(); ++r)
        h += RowHeights(r) + HorzLineWidth(r);
    return h;
}

void CaptionedGrid::ColumnResized(int col, int size)
{
    if (applyingWidths_ || col < 0 || col >= colWidths_.size())
        return;
    colWidths_[col] = std::max(size - VertLineWidth(col), 0);
}

void CaptionedGrid::UpdateLayout()
{
    const bool editing = options_ & goEditing;
    store_->SetEditable(editing);
    setEditTriggers(editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed
                            : QAbstractItemView::NoEditTriggers);
    setSelectionBehavior((options_ & goRowSelect) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setTabKeyNavigation(options_ & goTabs);
    header_->setSectionResizeMode((options_ & goColSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);

    applyingWidths_ = true;
    for (int c = 0; c < colWidths_.size(); ++c)
        header_->resizeSection(c, colWidths_[c] + VertLineWidth(c));
    applyingWidths_ = false;
    verticalHeader()->setDefaultSectionSize(defaultRowHeight_ + HorzLineWidth(FixedRows()));
    for (int r = FixedRows(); r < RowCount(); ++r)
        verticalHeader()->resizeSection(r - FixedRows(), rowHeights_[r] + HorzLineWidth(r));
    header_->setFixedHeight(FixedBandHeight());
    header_->setVisible(FixedRows() > 0);
    EnsureCurrent();
    viewport()->update();
    header_->viewport()->update();
}

// --- Cells ------------------------------------------------------------------

QString CaptionedGrid::Cells(int col, int row) const { return store_->Cell(col, row).Text; }
void CaptionedGrid::SetCells(int col, int row, const QString &text) { store_->SetText(col, row, text); }
void *CaptionedGrid::Objects(int col, int row) const { return store_->Cell(col, row).Object; }
void CaptionedGrid::SetObjects(int col, int row, void *object) { store_->SetObject(col, row, object); }

void CaptionedGrid::PutCell(int col, int row, const QString &value)
{
    if (Cells(col, row) != value)
        SetCells(col, row, value);
}

void CaptionedGrid::RemoveRows(int row, int count)
{
    // A negative count or start would copy rows from before the grid; such a
    // call removes nothing.
    if (count <= 0 || row < 0)
        return;
    const int rows = RowCount();
    for (int i = row; i < rows; ++i) {
        const bool inside = i + count < rows;
        for (int c = 0; c < ColCount(); ++c) {
            PutCell(c, i, inside ? Cells(c, i + count) : QString());
            SetObjects(c, i, inside ? Objects(c, i + count) : nullptr);
        }
    }
    SetRowCount(rows - count);
}

void CaptionedGrid::DeleteRow(int row)
{
    if (row < FixedRows() || row >= RowCount())
        return;
    CloseEditor();
    const int last = RowCount() - 1;
    store_->MoveRow(row, last);
    for (int c = 0; c < ColCount(); ++c) {
        store_->SetText(c, last, QString());
        store_->SetObject(c, last, nullptr);
    }
    // A grid keeps one row below its fixed rows: deleting the only data row
    // leaves it there, emptied.
    SetRowCount(last);
}

void CaptionedGrid::CloseEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget *editor = QApplication::focusWidget();
    if (editor && viewport()->isAncestorOf(editor)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

int CaptionedGrid::Row() const
{
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? cur.row() + FixedRows() : FixedRows();
}

int CaptionedGrid::Col() const
{
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? cur.column() : std::min(FixedCols(), ColCount() - 1);
}

void CaptionedGrid::SetRow(int row)
{
    row = std::clamp(row, FixedRows(), RowCount() - 1);
    setCurrentIndex(store_->index(row - FixedRows(), Col()));
}

// The current cell is always a data cell and always the selection, as in a
// grid without range selection.
void CaptionedGrid::EnsureCurrent()
{
    if (store_->rowCount() == 0 || store_->columnCount() == 0)
        return;
    const QModelIndex cur = currentIndex();
    const int r = std::clamp(cur.isValid() ? cur.row() : 0, 0, store_->rowCount() - 1);
    const int c = std::clamp(cur.isValid() ? cur.column() : FixedCols(), 0, store_->columnCount() - 1);
    const QModelIndex idx = store_->index(r, c);
    const bool rows = options_ & goRowSelect;
    const bool selected = rows ? selectionModel()->isRowSelected(r, {}) : selectionModel()->isSelected(idx);
    // Fixed columns are never selected, so a selected row has this many cells.
    const int cellsSelected = rows ? ColCount() - FixedCols() : 1;
    if (idx == cur && selected && selectionModel()->selectedIndexes().size() == cellsSelected)
        return;
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
    if (rows)
        how |= QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(idx, how);
}

// --- Painting ---------------------------------------------------------------

void CaptionedGrid::PaintCellArea(QPainter &painter, const QRect &area, int col, int row, CellDrawState state)
{
    const int vw = VertLineWidth(col);
    const int hw = HorzLineWidth(row);
    const QRect cell(area.left(), area.top(), area.width() - vw, area.height() - hw);
    const QColor line = (state & gdFixed) ? kFixedLineColor : kDataLineColor;
    if (vw > 0)
        painter.fillRect(QRect(cell.left() + cell.width(), area.top(), vw, area.height()), line);
    if (hw > 0)
        painter.fillRect(QRect(area.left(), cell.top() + cell.height(), area.width(), hw), line);
    DrawCell(painter, col, row, cell, state);
}

void CaptionedGrid::DrawCell(QPainter &painter, int col, int row, const QRect &rect, CellDrawState state)
{
    const QPalette &pal = palette();
    QBrush brush = pal.base();
    QColor color = pal.color(QPalette::Text);
    QFont font = this->font();
    if (state & gdFixed) {
        brush = pal.button();
        color = pal.color(QPalette::ButtonText);
    } else if (state & gdSelected) {
        brush = pal.highlight();
        color = pal.color(QPalette::HighlightedText);
    }
    if (OnGetCellColor)
        OnGetCellColor(this, row, col, state, brush, font, color);

    DrawCellText(painter, col, row, rect, font, color, brush);

    // The raised look needs both line directions: without them the light
    // edges would run into the neighbouring cells.
    if (Grid3D && (options_ & goVertLine) && (options_ & goHorzLine) && !rect.isEmpty()) {
        painter.setPen(pal.color(QPalette::HighlightedText));
        painter.drawLine(rect.left(), rect.bottom(), rect.left(), rect.top());
        painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    }
    if (OnCellPainted)
        OnCellPainted(this, painter, col, row, rect, state);
}

void CaptionedGrid::DrawCellText(QPainter &painter, int col, int row, const QRect &rect, const QFont &font,
                               const QColor &color, const QBrush &brush)
{
    Qt::Alignment a = Alignment;
    if (OnGetAlignment)
        OnGetAlignment(this, row, col, a);
    painter.fillRect(rect, brush);

    // One line of text, centred vertically on the height of the font's "W".
    const QFontMetrics fm(font, painter.device());
    const int h = fm.height();
    const int top = (rect.top() + (rect.top() + rect.height()) - h) / 2;
    const QRect line(rect.left() + kTextInset, top, rect.width() - 2 * kTextInset, h);

    Qt::Alignment horizontal = Qt::AlignLeft;
    if (a & Qt::AlignRight)
        horizontal = Qt::AlignRight;
    else if (a & Qt::AlignHCenter)
        horizontal = Qt::AlignHCenter;

    painter.save();
    painter.setClipRect(line & rect, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(line, int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextExpandTabs,
                     Cells(col, row).left(kMaxDrawnChars));
    painter.restore();
}

QRect CaptionedGrid::CellArea(int col, int row) const
{
    if (row < FixedRows()) {
        int top = 0;
        for (int r = 0; r < row; ++r)
            top += RowHeights(r) + HorzLineWidth(r);
        return QRect(header_->sectionViewportPosition(col), top, header_->sectionSize(col),
                     RowHeights(row) + HorzLineWidth(row));
    }
    return visualRect(store_->index(row - FixedRows(), col));
}

// --- Input ------------------------------------------------------------------

QPoint CaptionedGrid::ToGrid(QWidget *source, QPoint pos) const
{
    const QPoint p = source->mapTo(this, pos);
    const int top = header_->isVisible() ? header_->y() : viewport()->y();
    return QPoint(p.x() - viewport()->x(), p.y() - top);
}

QWidget *CaptionedGrid::WidgetAt(QPoint gridPos, QPoint *localPos) const
{
    const int band = header_->isHidden() ? 0 : FixedBandHeight();
    if (gridPos.y() < band) {
        if (localPos)
            *localPos = gridPos;
        return header_->viewport();
    }
    if (localPos)
        *localPos = QPoint(gridPos.x(), gridPos.y() - band);
    return viewport();
}

bool CaptionedGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() || watched == header_->viewport()) {
        auto *source = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            auto *me = static_cast<QMouseEvent *>(event);
            const QPoint p = ToGrid(source, me->position().toPoint());
            emit MouseUp(me->button(), me->modifiers(), p.x(), p.y());
            break;
        }
        case QEvent::MouseMove: {
            auto *me = static_cast<QMouseEvent *>(event);
            const QPoint p = ToGrid(source, me->position().toPoint());
            emit MouseMove(me->modifiers(), p.x(), p.y());
            break;
        }
        case QEvent::MouseButtonDblClick:
            emit DblClick();
            break;
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void CaptionedGrid::keyPressEvent(QKeyEvent *event)
{
    emit KeyDown(event);
    QTableView::keyPressEvent(event);
}
