#include "StrategyGrid.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTimer>
#include <algorithm>

#include "MethodResult.h"
#include "ResultText.h"

namespace {

const QColor kSelectedColor(55, 83, 254);

}  // namespace

StrategyGrid::StrategyGrid(QWidget *parent) : CaptionedGrid(parent)
{
    setObjectName(QStringLiteral("strategyGrid"));
    setFixedColumnCount(0);
    setColumnCount(2);
    using Option = CaptionedGrid::Option;
    setOptions(Option::FixedVerticalLines | Option::FixedHorizontalLines | Option::VerticalLines |
               Option::HorizontalLines | Option::RowSizing | Option::ColumnSizing | Option::RowMoving |
               Option::ColumnMoving);
    setDefaultCellHeight(kRowHeight);
    setCellWidth(0, 187);
    setCellWidth(1, 102);
    setColumnCaptions({QStringLiteral(" Method"), QString()});
    setRowCount(14);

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
        setCellTextIfChanged(0, i + 1, numberedMethodName(r));
        switch (criterion) {
        case TimeToPayOff: setCellTextIfChanged(1, i + 1, monthsOrYearsText(r.months)); break;
        case TotalPaid: setCellTextIfChanged(1, i + 1, moneyText(r.totalPaid)); break;
        case InterestPaid: setCellTextIfChanged(1, i + 1, moneyText(r.interestPaid)); break;
        default: break;
        }
    }
    m_filling = false;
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
