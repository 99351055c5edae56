#include "grid/CaptionedGrid.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "grid/GridParts.h"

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
    : QTableView(parent), m_model(new GridModel(this)), m_header(new GridHeader(this)),
      m_delegate(new GridDelegate(this))
{
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setShowGrid(false);  // the cells draw their own lines, each direction on its own switch
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_header->setMinimumSectionSize(1);
    m_header->setSectionsClickable(false);
    m_header->setHighlightSections(false);
    m_header->setStretchLastSection(false);
    // A double click on a column border would size the column to its
    // contents; a string grid keeps the width the user dragged.
    disconnect(m_header, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
    connect(m_header, &QHeaderView::sectionResized, this,
            [this](int col, int, int size) { onColumnResized(col, size); });
    viewport()->installEventFilter(this);
    m_header->viewport()->installEventFilter(this);
    viewport()->setMouseTracking(true);
    m_header->viewport()->setMouseTracking(true);

    // A plain string grid: 5 x 5 cells, one fixed row and column, all lines.
    // On top of that this grid sizes, moves, edits and tabs by default; each
    // table of the program sets its own options afterwards.
    m_options = Option::FixedVerticalLines | Option::FixedHorizontalLines | Option::VerticalLines |
                Option::HorizontalLines | Option::RowSizing | Option::ColumnSizing | Option::RowMoving |
                Option::ColumnMoving | Option::Editing | Option::TabKeys;
    m_defaultCellHeight = 21;
    setFixedRowCount(1);
    setFixedColumnCount(1);
    setColumnCount(5);
    setRowCount(5);
    setCellWidth(0, 21);
    updateLayout();
}

CaptionedGrid::~CaptionedGrid() = default;

void CaptionedGrid::setElidesText(bool elide)
{
    m_elideText = elide;
    viewport()->update();
    m_header->viewport()->update();
}

// --- Captions ---------------------------------------------------------------

void CaptionedGrid::setColumnCaptions(const QStringList &lines)
{
    m_columnCaptions = lines;
    applyColumnCaptions();
    m_header->viewport()->update();
}

void CaptionedGrid::setRowCaptions(const QStringList &lines)
{
    m_rowCaptions = lines;
    applyRowCaptions();
    viewport()->update();
}

void CaptionedGrid::applyColumnCaptions()
{
    for (int i = 0; i < columnCount(); ++i)
        setCellTextIfChanged(i, 0, i < m_columnCaptions.size() ? m_columnCaptions[i] : QString());
}

void CaptionedGrid::applyRowCaptions()
{
    for (int i = 0; i + 1 < rowCount(); ++i)
        setCellTextIfChanged(0, i + 1, i < m_rowCaptions.size() ? m_rowCaptions[i] : QString());
}

// --- Size -------------------------------------------------------------------

int CaptionedGrid::columnCount() const { return m_model->gridColumnCount(); }
int CaptionedGrid::rowCount() const { return m_model->gridRowCount(); }
int CaptionedGrid::fixedRowCount() const { return m_model->fixedRowCount(); }
int CaptionedGrid::fixedColumnCount() const { return m_model->fixedColumnCount(); }

void CaptionedGrid::setColumnCount(int count)
{
    count = std::max(count, 1);
    m_model->setGridColumnCount(count);
    m_cellWidths.resize(count, m_defaultCellWidth);
    updateLayout();
}

void CaptionedGrid::setRowCount(int count)
{
    count = std::max(count, fixedRowCount() + 1);
    const int old = rowCount();
    m_model->setGridRowCount(count);
    m_cellHeights.resize(count, m_defaultCellHeight);
    for (int r = std::max(old, fixedRowCount()); r < count; ++r)
        verticalHeader()->resizeSection(r - fixedRowCount(), m_cellHeights[r] + horizontalLineWidth(r));
    ensureCurrentCell();
}

void CaptionedGrid::setFixedRowCount(int rows)
{
    rows = std::max(rows, 0);
    m_model->setFixedRowCount(rows);
    m_cellHeights.resize(std::max(rowCount(), rows), m_defaultCellHeight);
    if (rowCount() <= rows)
        setRowCount(rows + 1);
    updateLayout();
    ensureCurrentCell();
}

void CaptionedGrid::setFixedColumnCount(int cols)
{
    m_model->setFixedColumnCount(std::max(cols, 0));
    updateLayout();
}

void CaptionedGrid::setOptions(Options options)
{
    m_options = options;
    updateLayout();
}

void CaptionedGrid::setDefaultCellHeight(int height)
{
    m_defaultCellHeight = std::max(height, 0);
    m_cellHeights.fill(m_defaultCellHeight);
    updateLayout();
}

void CaptionedGrid::setDefaultCellWidth(int width)
{
    m_defaultCellWidth = std::max(width, 0);
    m_cellWidths.fill(m_defaultCellWidth);
    updateLayout();
}

int CaptionedGrid::cellWidth(int col) const { return col >= 0 && col < m_cellWidths.size() ? m_cellWidths[col] : 0; }

void CaptionedGrid::setCellWidth(int col, int width)
{
    if (col < 0 || col >= m_cellWidths.size())
        return;
    m_cellWidths[col] = std::max(width, 0);
    m_applyingWidths = true;
    m_header->resizeSection(col, m_cellWidths[col] + verticalLineWidth(col));
    m_applyingWidths = false;
}

int CaptionedGrid::cellHeight(int row) const { return row >= 0 && row < m_cellHeights.size() ? m_cellHeights[row] : 0; }

void CaptionedGrid::setCellHeight(int row, int height)
{
    if (row < 0 || row >= m_cellHeights.size())
        return;
    m_cellHeights[row] = std::max(height, 0);
    if (row < fixedRowCount())
        m_header->setFixedHeight(fixedBandHeight());
    else
        verticalHeader()->resizeSection(row - fixedRowCount(), m_cellHeights[row] + horizontalLineWidth(row));
}

int CaptionedGrid::widthToFit(const QString &text, const QFont &font) const
{
    return QFontMetrics(font, m_header->viewport()).horizontalAdvance(text.left(kMaxDrawnChars)) + 2 * kTextInset;
}

int CaptionedGrid::widthToFitWhole(const QString &text, const QFont &font) const
{
    const qreal advance = QFontMetricsF(font, m_header->viewport()).horizontalAdvance(text.left(kMaxDrawnChars));
    return static_cast<int>(std::ceil(advance)) + 2 * kTextInset;
}

int CaptionedGrid::verticalLineWidth(int col) const
{
    return m_options.testFlag(col < fixedColumnCount() ? Option::FixedVerticalLines : Option::VerticalLines)
               ? gridLineWidth()
               : 0;
}

int CaptionedGrid::horizontalLineWidth(int row) const
{
    return m_options.testFlag(row < fixedRowCount() ? Option::FixedHorizontalLines : Option::HorizontalLines)
               ? gridLineWidth()
               : 0;
}

int CaptionedGrid::fixedBandHeight() const
{
    int h = 0;
    for (int r = 0; r < fixedRowCount(); ++r)
        h += cellHeight(r) + horizontalLineWidth(r);
    return h;
}

void CaptionedGrid::onColumnResized(int col, int size)
{
    if (m_applyingWidths || col < 0 || col >= m_cellWidths.size())
        return;
    m_cellWidths[col] = std::max(size - verticalLineWidth(col), 0);
}

void CaptionedGrid::updateLayout()
{
    const bool editing = m_options.testFlag(Option::Editing);
    m_model->setEditable(editing);
    setEditTriggers(editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed
                            : QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(m_options.testFlag(Option::RowSelect) ? QAbstractItemView::SelectRows
                                                               : QAbstractItemView::SelectItems);
    setTabKeyNavigation(m_options.testFlag(Option::TabKeys));
    m_header->setSectionResizeMode(m_options.testFlag(Option::ColumnSizing) ? QHeaderView::Interactive
                                                                            : QHeaderView::Fixed);

    m_applyingWidths = true;
    for (int c = 0; c < m_cellWidths.size(); ++c)
        m_header->resizeSection(c, m_cellWidths[c] + verticalLineWidth(c));
    m_applyingWidths = false;
    verticalHeader()->setDefaultSectionSize(m_defaultCellHeight + horizontalLineWidth(fixedRowCount()));
    for (int r = fixedRowCount(); r < rowCount(); ++r)
        verticalHeader()->resizeSection(r - fixedRowCount(), m_cellHeights[r] + horizontalLineWidth(r));
    m_header->setFixedHeight(fixedBandHeight());
    m_header->setVisible(fixedRowCount() > 0);
    ensureCurrentCell();
    viewport()->update();
    m_header->viewport()->update();
}

// --- cellText ------------------------------------------------------------------

QString CaptionedGrid::cellText(int col, int row) const { return m_model->cell(col, row).text; }
void CaptionedGrid::setCellText(int col, int row, const QString &text) { m_model->setCellText(col, row, text); }
void *CaptionedGrid::cellObject(int col, int row) const { return m_model->cell(col, row).object; }
void CaptionedGrid::setCellObject(int col, int row, void *object) { m_model->setCellObject(col, row, object); }

void CaptionedGrid::setCellTextIfChanged(int col, int row, const QString &value)
{
    if (cellText(col, row) != value)
        setCellText(col, row, value);
}

void CaptionedGrid::removeRows(int row, int count)
{
    // A negative count or start would copy rows from before the grid; such a
    // call removes nothing.
    if (count <= 0 || row < 0)
        return;
    const int rows = rowCount();
    for (int i = row; i < rows; ++i) {
        const bool inside = i + count < rows;
        for (int c = 0; c < columnCount(); ++c) {
            setCellTextIfChanged(c, i, inside ? cellText(c, i + count) : QString());
            setCellObject(c, i, inside ? cellObject(c, i + count) : nullptr);
        }
    }
    setRowCount(rows - count);
}

void CaptionedGrid::deleteRow(int row)
{
    if (row < fixedRowCount() || row >= rowCount())
        return;
    finishEditing();
    const int last = rowCount() - 1;
    m_model->moveGridRow(row, last);
    for (int c = 0; c < columnCount(); ++c) {
        m_model->setCellText(c, last, QString());
        m_model->setCellObject(c, last, nullptr);
    }
    // A grid keeps one row below its fixed rows: deleting the only data row
    // leaves it there, emptied.
    setRowCount(last);
}

void CaptionedGrid::finishEditing()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget *editor = QApplication::focusWidget();
    if (editor && viewport()->isAncestorOf(editor)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

int CaptionedGrid::currentRow() const
{
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? cur.row() + fixedRowCount() : fixedRowCount();
}

int CaptionedGrid::currentColumn() const
{
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? cur.column() : std::min(fixedColumnCount(), columnCount() - 1);
}

void CaptionedGrid::setCurrentRow(int row)
{
    row = std::clamp(row, fixedRowCount(), rowCount() - 1);
    setCurrentIndex(m_model->index(row - fixedRowCount(), currentColumn()));
}

// The current cell is always a data cell and always the selection, as in a
// grid without range selection.
void CaptionedGrid::ensureCurrentCell()
{
    if (m_model->rowCount() == 0 || m_model->columnCount() == 0)
        return;
    const QModelIndex cur = currentIndex();
    const int r = std::clamp(cur.isValid() ? cur.row() : 0, 0, m_model->rowCount() - 1);
    const int c = std::clamp(cur.isValid() ? cur.column() : fixedColumnCount(), 0, m_model->columnCount() - 1);
    const QModelIndex idx = m_model->index(r, c);
    const bool rows = m_options.testFlag(Option::RowSelect);
    const bool selected = rows ? selectionModel()->isRowSelected(r, {}) : selectionModel()->isSelected(idx);
    // Fixed columns are never selected, so a selected row has this many cells.
    const int cellsSelected = rows ? columnCount() - fixedColumnCount() : 1;
    if (idx == cur && selected && selectionModel()->selectedIndexes().size() == cellsSelected)
        return;
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
    if (rows)
        how |= QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(idx, how);
}

// --- Painting ---------------------------------------------------------------

void CaptionedGrid::paintCellArea(QPainter &painter, const QRect &area, int col, int row, CellStates state)
{
    const int vw = verticalLineWidth(col);
    const int hw = horizontalLineWidth(row);
    const QRect cell(area.left(), area.top(), area.width() - vw, area.height() - hw);
    const QColor line = state.testFlag(CellState::Fixed) ? kFixedLineColor : kDataLineColor;
    if (vw > 0)
        painter.fillRect(QRect(cell.left() + cell.width(), area.top(), vw, area.height()), line);
    if (hw > 0)
        painter.fillRect(QRect(area.left(), cell.top() + cell.height(), area.width(), hw), line);
    drawCell(painter, col, row, cell, state);
}

void CaptionedGrid::drawCell(QPainter &painter, int col, int row, const QRect &rect, CellStates state)
{
    const QPalette &pal = palette();
    QBrush brush = pal.base();
    QColor color = pal.color(QPalette::Text);
    QFont font = this->font();
    if (state.testFlag(CellState::Fixed)) {
        brush = pal.button();
        color = pal.color(QPalette::ButtonText);
    } else if (state.testFlag(CellState::Selected)) {
        brush = pal.highlight();
        color = pal.color(QPalette::HighlightedText);
    }
    emit cellColorsRequested(col, row, state, brush, font, color);

    drawCellText(painter, col, row, rect, font, color, brush);

    // The raised look needs both line directions: without them the light
    // edges would run into the neighbouring cells.
    if (m_raisedLook && m_options.testFlag(Option::VerticalLines) && m_options.testFlag(Option::HorizontalLines) &&
        !rect.isEmpty()) {
        painter.setPen(pal.color(QPalette::HighlightedText));
        painter.drawLine(rect.left(), rect.bottom(), rect.left(), rect.top());
        painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    }
    emit cellPainted(painter, col, row, rect, state);
}

Qt::Alignment CaptionedGrid::cellAlignment(int col, int row) const
{
    Qt::Alignment a = m_defaultAlignment;
    emit const_cast<CaptionedGrid *>(this)->cellAlignmentRequested(col, row, a);
    return a;
}

QFont CaptionedGrid::cellFont(int col, int row, CellStates state) const
{
    QBrush brush = palette().base();
    QColor color = palette().color(QPalette::Text);
    QFont font = this->font();
    emit const_cast<CaptionedGrid *>(this)->cellColorsRequested(col, row, state, brush, font, color);
    return font;
}

QString CaptionedGrid::fitText(const QString &text, const QFont &font, Qt::Alignment alignment, int width) const
{
    const QString drawn = text.left(kMaxDrawnChars);
    if (!m_elideText)
        return drawn;
    const QFontMetrics fm(font, m_header->viewport());
    return fm.elidedText(drawn, alignment & Qt::AlignRight ? Qt::ElideLeft : Qt::ElideRight, width);
}

QString CaptionedGrid::shownCellText(int col, int row) const
{
    const CellStates state =
        row < fixedRowCount() || col < fixedColumnCount() ? CellStates(CellState::Fixed) : CellStates();
    return fitText(cellText(col, row), cellFont(col, row, state), cellAlignment(col, row),
                   cellWidth(col) - 2 * kTextInset);
}

// The whole text of a cell that shows it cut; no tooltip otherwise.
bool CaptionedGrid::showCellToolTip(QWidget *source, const QPoint &pos, const QPoint &globalPos)
{
    int col = -1;
    int row = -1;
    if (source == m_header->viewport()) {
        col = m_header->logicalIndexAt(pos);
        row = 0;
        for (int top = 0; row < fixedRowCount(); ++row) {
            top += cellHeight(row) + horizontalLineWidth(row);
            if (pos.y() < top)
                break;
        }
    } else {
        const QModelIndex index = indexAt(pos);
        if (index.isValid()) {
            col = index.column();
            row = index.row() + fixedRowCount();
        }
    }
    if (!m_elideText || col < 0 || row < 0 || row >= rowCount() || shownCellText(col, row) == cellText(col, row)) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(globalPos, cellText(col, row), source);
    return true;
}

void CaptionedGrid::drawCellText(QPainter &painter, int col, int row, const QRect &rect, const QFont &font,
                                 const QColor &color, const QBrush &brush)
{
    const Qt::Alignment a = cellAlignment(col, row);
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
                     fitText(cellText(col, row), font, horizontal, line.width()));
    painter.restore();
}

QRect CaptionedGrid::cellArea(int col, int row) const
{
    if (row < fixedRowCount()) {
        int top = 0;
        for (int r = 0; r < row; ++r)
            top += cellHeight(r) + horizontalLineWidth(r);
        return QRect(m_header->sectionViewportPosition(col), top, m_header->sectionSize(col),
                     cellHeight(row) + horizontalLineWidth(row));
    }
    return visualRect(m_model->index(row - fixedRowCount(), col));
}

// --- Input ------------------------------------------------------------------

QPoint CaptionedGrid::toGridPosition(QWidget *source, QPoint pos) const
{
    const QPoint p = source->mapTo(this, pos);
    const int top = m_header->isVisible() ? m_header->y() : viewport()->y();
    return QPoint(p.x() - viewport()->x(), p.y() - top);
}

QWidget *CaptionedGrid::widgetAt(QPoint gridPos, QPoint *localPos) const
{
    const int band = m_header->isHidden() ? 0 : fixedBandHeight();
    if (gridPos.y() < band) {
        if (localPos)
            *localPos = gridPos;
        return m_header->viewport();
    }
    if (localPos)
        *localPos = QPoint(gridPos.x(), gridPos.y() - band);
    return viewport();
}

bool CaptionedGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() || watched == m_header->viewport()) {
        auto *source = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *me = static_cast<QMouseEvent *>(event);
            const QPoint p = toGridPosition(source, me->position().toPoint());
            emit mousePressed(me->button(), me->modifiers(), p.x(), p.y());
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto *me = static_cast<QMouseEvent *>(event);
            const QPoint p = toGridPosition(source, me->position().toPoint());
            emit mouseReleased(me->button(), me->modifiers(), p.x(), p.y());
            break;
        }
        case QEvent::MouseMove: {
            auto *me = static_cast<QMouseEvent *>(event);
            const QPoint p = toGridPosition(source, me->position().toPoint());
            emit mouseMoved(me->modifiers(), p.x(), p.y());
            break;
        }
        case QEvent::MouseButtonDblClick: emit gridDoubleClicked(); break;
        case QEvent::ToolTip: {
            auto *he = static_cast<QHelpEvent *>(event);
            if (m_elideText) {
                showCellToolTip(source, he->pos(), he->globalPos());
                return true;
            }
            break;
        }
        default: break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void CaptionedGrid::keyPressEvent(QKeyEvent *event)
{
    emit keyPressed(event);
    QTableView::keyPressEvent(event);
}
