#include "app/views/StrategyGrid.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/views/ResultText.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/MethodResult.h"

namespace {

const QColor kSelectedColor(55, 83, 254);
constexpr int kRows = kMethodCount + 1;  // the header and one row per method
// The best rows' star: gold with a dark rim, which reads on white and on the
// selected row's blue, and by its shape without colour vision. Room is kept
// for it right of the value.
const QColor kStarFill(255, 196, 0);
const QColor kStarRim(110, 80, 0);
constexpr int kStarSize = 11;
constexpr int kStarRoom = kStarSize + 6;

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

QPainterPath fivePointedStar(const QRectF &box)
{
    QPainterPath star;
    const QPointF centre = box.center();
    const qreal outer = box.width() / 2;
    const qreal inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal radius = i % 2 == 0 ? outer : inner;
        const QPointF p(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    return star;
}

}  // namespace

StrategyGrid::StrategyGrid(QWidget *parent) : CaptionedGrid(parent)
{
    setObjectName(QStringLiteral("strategyGrid"));
    setFixedColumnCount(0);
    setColumnCount(2);
    using Option = CaptionedGrid::Option;
    setOptions(Option::FixedVerticalLines | Option::FixedHorizontalLines | Option::VerticalLines |
               Option::HorizontalLines | Option::RowSizing | Option::ColumnSizing | Option::RowMoving |
               Option::ColumnMoving | Option::RowSelect);
    setDefaultCellHeight(kRowHeight);
    // The design's widths, or what the longest method name and long
    // values of each criterion take in the font the system gives. A best
    // row, bold and with its star, widens its column when it needs to.
    int nameWidth = 187;
    for (const QString &name : numberedMethodNames())
        nameWidth = std::max(nameWidth, widthToFit(name, font()));
    setCellWidth(0, nameWidth);
    setCellWidth(1,
                 std::max({102, widthToFit(monthsOrYearsText(888), font()), widthToFit(moneyText(888888.88), font())}));
    setColumnCaptions({tr(" Method"), QString()});
    setRowCount(kRows);
    // The current cell starts in column 0 of the first row, as in any grid
    // without fixed columns.
    selectionModel()->setCurrentIndex(
        model()->index(0, 0),
        QItemSelectionModel::ClearAndSelect |
            (options().testFlag(Option::RowSelect) ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));

    connect(this, &CaptionedGrid::cellColorsRequested, this,
            [this](int col, int row, CellStates state, QBrush &brush, QFont &font, QColor &color) {
                setCellColors(col, row, state, brush, font, color);
            });
    connect(this, &CaptionedGrid::cellAlignmentRequested, this,
            [this](int, int row, Qt::Alignment &) { keepRowHeight(row); });
    connect(this, &CaptionedGrid::cellPainted, this,
            [this](QPainter &painter, int col, int row, const QRect &rect, CellStates) {
                drawBestMark(painter, col, row, rect);
            });
    // A click picks its row even when it is selected already; the keyboard
    // picks the row it moves to. A mouse press that moves the selection is
    // left to the click that ends it.
    connect(this, &QAbstractItemView::clicked, this, [this] { emit methodPicked(currentMethodName()); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_filling && QApplication::mouseButtons() == Qt::NoButton)
            emit methodPicked(currentMethodName());
    });
}

void StrategyGrid::showResults(const std::vector<MethodResult> &results, int criterion)
{
    m_filling = true;
    // The rows are found by display position, not by the list's order.
    std::vector<const MethodResult *> rows;
    rows.reserve(results.size());
    for (const MethodResult &r : results)
        rows.push_back(&r);
    std::sort(rows.begin(), rows.end(),
              [](const MethodResult *a, const MethodResult *b) { return a->position < b->position; });

    if (rowCount() != int(rows.size()) + 1)
        setRowCount(int(rows.size()) + 1);
    for (int i = 0; i < int(rows.size()); ++i) {
        const MethodResult &r = *rows[i];
        writeCell(0, i + 1, numberedMethodName(r));
        switch (criterion) {
        case TimeToPayOff: writeCell(1, i + 1, timeToPayOffText(r)); break;
        case TotalPaid: writeCell(1, i + 1, runMoneyText(r, r.totalPaid)); break;
        case InterestPaid: writeCell(1, i + 1, runMoneyText(r, r.interestPaid)); break;
        default: break;
        }
    }
    m_filling = false;
}

// A text wider than its column widens the column: the list is read, not
// cut. Columns never narrow by themselves, so they do not jump about while
// the user types.
void StrategyGrid::writeCell(int col, int row, const QString &text)
{
    if (cellText(col, row) == text)
        return;
    setCellText(col, row, text);
    widenFor(col, row);
}

void StrategyGrid::widenFor(int col, int row)
{
    const int needed = widthFor(col, row, cellText(col, row));
    if (needed > cellWidth(col)) {
        setCellWidth(col, needed);
        updateGeometry();
    }
}

int StrategyGrid::widthFor(int col, int row, const QString &text) const
{
    if (!isMarkedBest(row))
        return widthToFit(text, font());
    return col == 0 ? widthToFit(text, boldOf(font())) : widthToFit(text, font()) + kStarRoom;
}

void StrategyGrid::markBest(const std::vector<int> &positions)
{
    std::vector<bool> best(std::size_t(kRows), false);
    for (const int position : positions)
        if (position >= 1 && position < kRows)
            best[std::size_t(position)] = true;
    if (best == m_best)
        return;
    m_best = std::move(best);
    for (int row = 1; row < rowCount(); ++row)
        if (isMarkedBest(row))
            for (int col = 0; col < 2; ++col)
                widenFor(col, row);
    viewport()->update();
}

bool StrategyGrid::isMarkedBest(int row) const
{
    return row >= 0 && std::size_t(row) < m_best.size() && m_best[std::size_t(row)];
}

void StrategyGrid::drawBestMark(QPainter &painter, int col, int row, const QRect &rect)
{
    if (col != 1 || !isMarkedBest(row) || rect.width() < kStarRoom)
        return;
    const QRectF box(rect.right() - kStarRoom + 3, rect.center().y() - kStarSize / 2.0, kStarSize, kStarSize);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kStarRim, 1));
    painter.setBrush(kStarFill);
    painter.drawPath(fivePointedStar(box));
    painter.restore();
}

QSize StrategyGrid::sizeHint() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columnCount(); ++c)
        width += cellWidth(c) + verticalLineWidth(c);
    int height = 2 * frameWidth();
    for (int r = 0; r < kRows; ++r)
        height += (r < rowCount() ? cellHeight(r) : kRowHeight) + horizontalLineWidth(r);
    return {width, height};
}

QString StrategyGrid::currentMethodName() const
{
    // The text after the two-digit number and its point.
    return cellText(0, currentRow()).mid(3).trimmed();
}

void StrategyGrid::setCellColors(int col, int row, CellStates state, QBrush &brush, QFont &font, QColor &color)
{
    if (state.testFlag(CellState::Selected)) {
        brush = kSelectedColor;
        color = Qt::white;
    }
    // A best row: its name in bold, its value with the star (drawBestMark).
    if (row == 0 || (col == 0 && isMarkedBest(row)))
        font.setBold(true);
}

// A data row drawn at another height than the list's goes back to it. The
// height is set once the repaint is over, so no row moves in the middle of
// one.
void StrategyGrid::keepRowHeight(int row)
{
    if (row < 1 || cellHeight(row) == kRowHeight || m_heightResetQueued)
        return;
    m_heightResetQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_heightResetQueued = false;
        for (int r = 1; r < rowCount(); ++r)
            if (cellHeight(r) != kRowHeight)
                setCellHeight(r, kRowHeight);
    });
}
