#include "StrategyGrid.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "MethodResult.h"
#include "PayoffEngine.h"
#include "ResultText.h"

namespace {

const QColor kSelectedColor(55, 83, 254);
constexpr int kRows = kMethodCount + 1;  // the header and one row per method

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
    // values of each criterion take in the font the system gives.
    int nameWidth = 187;
    for (int position = 1; position <= kMethodCount; ++position) {
        MethodResult named;
        named.position = position;
        named.name = PayoffEngine::methodName(*PayoffEngine::methodAt(position));
        nameWidth = std::max(nameWidth, widthToFit(numberedMethodName(named), font()));
    }
    setCellWidth(0, nameWidth);
    setCellWidth(1, std::max({102, widthToFit(monthsOrYearsText(888), font()), widthToFit(moneyText(888888.88), font())}));
    setColumnCaptions({QStringLiteral(" Method"), QString()});
    setRowCount(kRows);
    // The current cell starts in column 0 of the first row, as in any grid
    // without fixed columns.
    selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::ClearAndSelect |
                                                                (options().testFlag(Option::RowSelect)
                                                                     ? QItemSelectionModel::Rows
                                                                     : QItemSelectionModel::NoUpdate));

    connect(this, &CaptionedGrid::cellColorsRequested, this,
            [this](int, int row, CellStates state, QBrush &brush, QFont &font, QColor &color) {
                setCellColors(row, state, brush, font, color);
            });
    connect(this, &CaptionedGrid::cellAlignmentRequested, this,
            [this](int, int row, Qt::Alignment &) { keepRowHeight(row); });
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
    const int needed = widthToFit(text, font());
    if (needed > cellWidth(col)) {
        setCellWidth(col, needed);
        updateGeometry();
    }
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

void StrategyGrid::setCellColors(int row, CellStates state, QBrush &brush, QFont &font, QColor &color)
{
    if (state.testFlag(CellState::Selected)) {
        brush = kSelectedColor;
        color = Qt::white;
    }
    if (row == 0)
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
