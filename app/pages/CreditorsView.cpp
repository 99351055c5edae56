#include "app/pages/CreditorsView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "app/AppResources.h"
#include "app/Seams.h"
#include "app/dialogs/DebtDialog.h"
#include "app/pages/DebtTotals.h"
#include "app/views/DebtPayoffs.h"
#include "app/widgets/LocaleText.h"
#include "core/engine/Plan.h"
#include "core/engine/PlanResults.h"
#include "translations/SharedTexts.h"
#include "translations/TranslatedText.h"

namespace {

// The name and the seven values, then the two columns of the payoff
// figures ("Paid off", "Interest"), which come from the last recalculation
// and do not sort.
constexpr int kColumns = 10;
constexpr int kPaidOffColumn = 8;
constexpr int kInterestColumn = 9;
// Start widths; a caption that does not fit its start width in the header's
// font widens its column (see fitColumnsToCaptions).
const std::array<int, kColumns> kWidths = {94, 67, 110, 113, 84, 107, 53, 64, 80, 90};
// The narrowest the user may drag a column. "Due Day" gets the narrowest of
// the others: a column dragged to a few pixels shows nothing.
const std::array<int, kColumns> kMinWidths = {77, 61, 90, 109, 88, 42, 64, 42, 42, 42};
const QColor kSelectedColor(55, 83, 254);

QFont arial(int pixelSize = 0, int pointSize = 0, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    else
        font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace

CreditorsView::CreditorsView(Plan &debts, QWidget *parent) : QWidget(parent), m_debts(debts)
{
    loadAppResources();
    m_arrowUp.load(QStringLiteral(":/sort-arrow-up.png"));
    m_arrowDown.load(QStringLiteral(":/sort-arrow-down.png"));

    auto *g = m_grid = new CaptionedGrid(this);
    g->setObjectName("creditorsGrid");
    g->setFixedColumnCount(0);
    g->setColumnCount(kColumns);
    g->setRowCount(2);
    using Option = CaptionedGrid::Option;
    // Without TabKeys, Tab leaves the list for the next control instead of
    // walking its cells.
    g->setOptions(Option::FixedVerticalLines | Option::FixedHorizontalLines | Option::VerticalLines |
                  Option::HorizontalLines | Option::RowSizing | Option::ColumnSizing | Option::RowSelect);
    g->setFrameShape(QFrame::NoFrame);
    g->setFont(arial(12));
    g->setDefaultCellHeight(17);
    g->setRaisedLook(true);
    // An amount or a name wider than its column ends in "…" and shows whole
    // in its tooltip; cut off without a sign, "$1,250,000.55" read ":50,000.55".
    g->setElidesText(true);
    // The blanks before each caption leave room for the sort arrow. The ninth,
    // empty line is ignored by the grid.
    const QString pad = QStringLiteral("   ");
    g->setColumnCaptions({pad + tr("Debt Name"), pad + tr("Balance"), pad + tr("Current Min.Pmt."),
                          pad + tr("Debt Cons. Pmt."), pad + tr("Current APR"), pad + tr("Debt Cons. APR"),
                          pad + tr("Order"), pad + tr("Due Day"), pad + tr("Paid off"), pad + tr("Interest"),
                          QString()});
    fitColumnsToCaptions();

    connect(g, &CaptionedGrid::cellColorsRequested, this,
            [this](int, int row, CaptionedGrid::CellStates state, QBrush &brush, QFont &font, QColor &color) {
                setCellColors(row, state, brush, font, color);
            });
    connect(g, &CaptionedGrid::cellAlignmentRequested, this, &CreditorsView::alignCell);
    connect(g, &CaptionedGrid::cellPainted, this,
            [this](QPainter &painter, int col, int row, const QRect &rect, CaptionedGrid::CellStates) {
                drawSortArrow(painter, col, row, rect);
            });
    connect(g, &CaptionedGrid::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { m_pressedAt = QPoint(x, y); });
    connect(g, &CaptionedGrid::mouseReleased, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { sortByClickedHeader(x, y); });
    // Only a double click on a row opens its debt: the header and the empty
    // area below the rows are no debt.
    connect(g, &QAbstractItemView::doubleClicked, this, &CreditorsView::editSelectedDebt);
    // The list's own keys act only while the list has the focus; typed into a
    // box, a "+" or "-" is just text.
    g->installEventFilter(this);
    connect(g->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col) {
        enforceMinimumWidth(col);
        updateTotals();
    });

    // The totals line: labels placed by hand under their columns.
    m_totals = new QWidget(this);
    m_totals->setFixedHeight(20);
    const QFont bold = arial(0, 9, true);
    const std::pair<QLabel **, const char *> labels[] = {{&m_debtCountLabel, "debtCountLabel"},
                                                         {&m_balanceTotalLabel, "balanceTotalLabel"},
                                                         {&m_minPaymentTotalLabel, "minPaymentTotalLabel"},
                                                         {&m_consolidationTotalLabel, "consolidationTotalLabel"}};
    for (const auto &[label, name] : labels) {
        *label = new QLabel(m_totals);
        (*label)->setObjectName(name);
        (*label)->setFont(bold);
    }
    for (QLabel *label : {m_balanceTotalLabel, m_minPaymentTotalLabel, m_consolidationTotalLabel})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_payoffMethodLabel = new QLabel(m_totals);
    m_payoffMethodLabel->setObjectName("payoffMethodLabel");
    m_payoffMethodLabel->setFont(arial(0, 9));
    m_payoffMethodLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_payoffMethodLabel->setToolTip(tr("The method of the payoff comparison, whose figures \"Paid off\" and "
                                       "\"Interest\" show"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_totals);
    // "Current APR" and "Order" start narrower than their minimums; the grid
    // is never seen before they are widened.
    for (int c = 0; c < kColumns; ++c)
        enforceMinimumWidth(c);
    updateTotals();
}

// --- The grid ---------------------------------------------------------------

void CreditorsView::redraw()
{
    CaptionedGrid *g = m_grid;
    g->removeRows(1, g->rowCount() - 2);
    const int count = m_debts.debtCount();
    g->setRowCount(count > 0 ? count + 1 : 2);
    m_rowDebts.resize(static_cast<std::size_t>(count));
    std::iota(m_rowDebts.begin(), m_rowDebts.end(), 0);
    m_payoffTexts.resize(static_cast<std::size_t>(count));
    QStringList longest(kColumns);  // the longest number of each column
    for (int i = 0; i < count; ++i) {
        const Debt &d = *m_debts.debtAt(i);
        const int row = i + 1;
        const QString numbers[] = {formatMaskText(d.balance, "$#0.##,"),
                                   formatMaskText(d.minPayment, "$#0.##,"),
                                   formatMaskText(d.consolidationPayment, "$#0.##,"),
                                   formatMaskText(d.apr, "#0.##,"),
                                   formatMaskText(d.consolidationApr, "#0.##,"),
                                   QString::number(d.order),
                                   QString::number(d.payDay)};
        g->setCellTextIfChanged(0, row, QString::fromStdString(d.name));
        for (int c = 1; c <= 7; ++c) {
            const QString &text = numbers[c - 1];
            g->setCellTextIfChanged(c, row, text);
            if (text.size() > longest[c].size())
                longest[c] = text;
        }
        writePayoffCells(row);
    }
    widenNumberColumns(longest);
    // Cutting the grid back leaves the former last row in row 1; with no
    // debts left it would go on showing a debt that is gone.
    if (count == 0)
        for (int c = 0; c < kColumns; ++c)
            g->setCellTextIfChanged(c, 1, QString());
    updateTotals();
}

void CreditorsView::sortDebts() { sortAndSelect(-1); }

void CreditorsView::sortAndSelect(int debt)
{
    const std::vector<int> former = m_debts.sortDebts(sortKey(), m_sortDescending);
    followPayoffTexts(former);
    redraw();
    // The arrow may have moved or turned.
    m_grid->horizontalHeader()->viewport()->update();
    const auto found = std::find(former.begin(), former.end(), debt);
    if (found != former.end())
        m_grid->setCurrentRow(static_cast<int>(found - former.begin()) + 1);
}

void CreditorsView::followReorder(const std::vector<int> &former)
{
    std::vector<int> now(former.size(), -1);
    for (std::size_t i = 0; i < former.size(); ++i)
        if (former[i] >= 0 && static_cast<std::size_t>(former[i]) < now.size())
            now[static_cast<std::size_t>(former[i])] = static_cast<int>(i);
    for (int &index : m_rowDebts)
        index = index >= 0 && static_cast<std::size_t>(index) < now.size() ? now[static_cast<std::size_t>(index)] : -1;
    followPayoffTexts(former);
}

// The texts move with their debts: the debt at index i was at former[i].
void CreditorsView::followPayoffTexts(const std::vector<int> &former)
{
    std::vector<DebtPayoffTexts> moved(former.size());
    for (std::size_t i = 0; i < former.size(); ++i)
        if (former[i] >= 0 && static_cast<std::size_t>(former[i]) < m_payoffTexts.size())
            moved[i] = m_payoffTexts[static_cast<std::size_t>(former[i])];
    m_payoffTexts = std::move(moved);
}

void CreditorsView::showPayoffs(const PlanResults &results, std::optional<PayoffMethod> method)
{
    if (method)
        m_payoffMethod = *method;
    const Plan &figured = results.plan();
    const PlanInputs &inputs = figured.inputs();
    std::vector<DebtPayoffTexts> texts =
        debtPayoffTexts(debtPayoffs(results, m_payoffMethod), PlanMonth{inputs.startYear, inputs.startMonth});
    m_payoffTexts.assign(static_cast<std::size_t>(m_debts.debtCount()), DebtPayoffTexts{});
    QStringList longest(kColumns);
    for (int i = 0; i < m_debts.debtCount(); ++i) {
        // Right after a recalculation both lists are in user order, debt for
        // debt; otherwise (or should they differ) the name finds the debt.
        const std::string &name = m_debts.debtAt(i)->name;
        int at = i < figured.debtCount() && figured.debtAt(i)->name == name ? i : figured.indexOfDebt(name);
        if (at < 0 || static_cast<std::size_t>(at) >= texts.size())
            continue;
        DebtPayoffTexts &t = m_payoffTexts[static_cast<std::size_t>(i)];
        t = std::move(texts[static_cast<std::size_t>(at)]);
        for (const auto &[col, text] : {std::pair{kPaidOffColumn, &t.paidOff}, std::pair{kInterestColumn, &t.interest}})
            if (text->size() > longest[col].size())
                longest[col] = *text;
    }
    for (int row = 1; row <= static_cast<int>(m_rowDebts.size()); ++row)
        writePayoffCells(row);
    widenNumberColumns(longest);
    //: Under the "Paid off" and "Interest" columns: %1 is the method whose figures they show.
    m_payoffMethodLabel->setText(tr("under \"%1\"").arg(translatedMethodName(m_payoffMethod)));
    updateTotals();
}

void CreditorsView::writePayoffCells(int row)
{
    const int index = debtIndexAt(row);
    static const DebtPayoffTexts none;
    const DebtPayoffTexts &texts = index >= 0 && static_cast<std::size_t>(index) < m_payoffTexts.size()
                                       ? m_payoffTexts[static_cast<std::size_t>(index)]
                                       : none;
    m_grid->setCellTextIfChanged(kPaidOffColumn, row, texts.paidOff);
    m_grid->setCellTextIfChanged(kInterestColumn, row, texts.interest);
}

int CreditorsView::debtIndexAt(int row) const
{
    if (row < 1 || static_cast<std::size_t>(row) > m_rowDebts.size())
        return -1;
    const int index = m_rowDebts[static_cast<std::size_t>(row - 1)];
    return index < m_debts.debtCount() ? index : -1;
}

void CreditorsView::setSort(int column, bool descending)
{
    m_sortColumn = column;
    m_sortDescending = descending;
}

QList<int> CreditorsView::columnWidths() const
{
    QList<int> widths;
    for (int c = 0; c < kColumns; ++c)
        widths << m_grid->cellWidth(c);
    return widths;
}

void CreditorsView::setColumnWidths(const QList<int> &widths)
{
    for (int c = 0; c < kColumns && c < widths.size(); ++c) {
        m_grid->setCellWidth(c, widths[c]);
        enforceMinimumWidth(c);
    }
    updateTotals();
}

// The list's columns in order: the name, then the seven values in the data
// file's order.
DebtSortKey CreditorsView::sortKey() const
{
    static constexpr DebtSortKey kColumnKeys[] = {
        DebtSortKey::Name, DebtSortKey::Balance,          DebtSortKey::MinPayment, DebtSortKey::ConsolidationPayment,
        DebtSortKey::Apr,  DebtSortKey::ConsolidationApr, DebtSortKey::Order,      DebtSortKey::PayDay,
    };
    return m_sortColumn >= 1 && m_sortColumn <= 7 ? kColumnKeys[m_sortColumn] : DebtSortKey::Name;
}

int CreditorsView::columnAt(const CaptionedGrid *grid, int x)
{
    int border = 0;
    for (int c = 0; c < grid->columnCount(); ++c) {
        border += grid->cellWidth(c) + 1;
        if (std::abs(x - border) < 3)
            return -1;  // on a border: the user is resizing the column
        if (x < border)
            return c;
    }
    return -1;
}

int CreditorsView::columnContentLeft(const CaptionedGrid *grid, int col)
{
    int left = 3;
    for (int c = 0; c < col && c < grid->columnCount(); ++c)
        left += grid->cellWidth(c) + 1;
    return left;
}

bool CreditorsView::showsDebt() const { return !m_rowDebts.empty(); }

void CreditorsView::setCellColors(int row, CaptionedGrid::CellStates state, QBrush &brush, QFont &font, QColor &color)
{
    if (state.testFlag(CaptionedGrid::CellState::Selected)) {
        // The blank row of an empty list is no debt: it does not look
        // selected, so nothing seems to be there to edit or delete.
        if (row > 0 && !showsDebt()) {
            brush = m_grid->palette().base();
            color = m_grid->palette().color(QPalette::Text);
        } else {
            brush = kSelectedColor;
            color = Qt::white;
        }
    }
    if (row == 0)
        font.setBold(true);
}

void CreditorsView::alignCell(int col, int row, Qt::Alignment &alignment)
{
    if (col > 0 && row > 0)
        alignment = Qt::AlignRight;
}

// The sort arrow goes into the sort column's header cell once that cell is
// painted, 2 pixels in from its left edge and 5 down; drawn there it follows
// the column when the grid scrolls sideways.
void CreditorsView::drawSortArrow(QPainter &painter, int col, int row, const QRect &rect)
{
    if (row == 0 && col == m_sortColumn)
        painter.drawPixmap(rect.left() + 2, rect.top() + 5, m_sortDescending ? m_arrowUp : m_arrowDown);
}

// A caption wider than its column's start width in the header's font (the
// grid's font, bold, as setCellColors paints row 0) would be cut off; its
// column starts wide enough to show it whole. Measured once: the grid's font
// is fixed, only the font the system finds for it varies.
void CreditorsView::fitColumnsToCaptions()
{
    QFont headerFont = m_grid->font();
    headerFont.setBold(true);
    for (int c = 0; c < kColumns; ++c)
        m_grid->setCellWidth(c, std::max(kWidths[c], m_grid->widthToFitWhole(m_grid->cellText(c, 0), headerFont)));
}

// A column narrower than its minimum is widened back to it. This runs once
// at creation and on every change of a column's width rather than on every
// painted cell, so that no width changes in the middle of a repaint.
void CreditorsView::enforceMinimumWidth(int col)
{
    if (col >= 0 && col < kColumns && m_grid->cellWidth(col) < kMinWidths[col])
        m_grid->setCellWidth(col, kMinWidths[col]);
}

// A click sorts; a drag never does. The button must go down and up on the
// same caption, off its borders, without the pointer travelling as far as a
// drag: a column-border drag that ends inside a caption is a resize.
void CreditorsView::sortByClickedHeader(int x, int y)
{
    const QPoint pressedAt = std::exchange(m_pressedAt, QPoint(-1, -1));
    if (!showsDebt() || y > m_grid->cellHeight(0) || pressedAt.y() < 0 || pressedAt.y() > m_grid->cellHeight(0))
        return;
    if ((QPoint(x, y) - pressedAt).manhattanLength() >= QApplication::startDragDistance())
        return;
    const int col = columnAt(m_grid, x);
    if (col < 0 || col >= kPaidOffColumn || columnAt(m_grid, pressedAt.x()) != col)
        return;
    if (col == m_sortColumn)
        m_sortDescending = !m_sortDescending;
    else
        m_sortColumn = col;
    sortDebts();
}

bool CreditorsView::eventFilter(QObject *watched, QEvent *event)
{
    // Taken here, before the grid sees them, so that one press is one command
    // and the grid's own search-by-typing never sees "+" or "-".
    if (watched == m_grid && event->type() == QEvent::KeyPress)
        return runListShortcut(static_cast<QKeyEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

bool CreditorsView::runListShortcut(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: editSelectedDebt(); return true;
    case Qt::Key_Plus: addDebt(); return true;
    case Qt::Key_Minus:
    case Qt::Key_Delete: deleteSelectedDebt(); return true;
    default: return false;
    }
}

// A number is never cut: a column narrower than its longest number, or than
// the total under it, widens to show it whole. Digits all have one width, so
// the longest text is the widest. Columns never narrow by themselves, and a
// user who drags one narrower gets the ellipsis and the tooltip. Names are
// left to the ellipsis: a name may be 200 characters long.
void CreditorsView::widenNumberColumns(const QStringList &longest)
{
    const DebtTotals totals = debtTotals(m_debts);
    const QFont bold = m_balanceTotalLabel->font();
    const std::pair<int, double> totalOf[] = {
        {1, totals.balance}, {2, totals.minPayment}, {3, totals.consolidationPayment}};
    // The advances of a text's characters are fractions of a pixel; the
    // ellipsis test adds them up unrounded.
    constexpr int kRoundingSlack = 2;
    for (int c = 1; c < kColumns && c < longest.size(); ++c) {
        // A column without a text (the payoff columns while the numbers are
        // redrawn, the numbers while the payoffs are) keeps its width.
        if (longest[c].isEmpty())
            continue;
        int needed = m_grid->widthToFit(longest[c], m_grid->font()) + kRoundingSlack;
        for (const auto &[col, total] : totalOf)
            if (col == c)
                needed = std::max(needed, m_grid->widthToFit(formatMaskText(total, "#0.##,"), bold));
        if (needed > m_grid->cellWidth(c))
            m_grid->setCellWidth(c, needed);
    }
}

// The totals line follows the debts and the column widths: it is rewritten
// after every redraw and every change of a column's width.
void CreditorsView::updateTotals()
{
    const DebtTotals totals = debtTotals(m_debts);
    // No debts, no sums: three zeros under an empty list would read as debts
    // of $0. The count is plural for every number but one ("(0 Debts)").
    const auto sum = [&totals](double amount) {
        return totals.count > 0 ? formatMaskText(amount, "#0.##,") : QString();
    };
    m_balanceTotalLabel->setText(sum(totals.balance));
    m_minPaymentTotalLabel->setText(sum(totals.minPayment));
    m_consolidationTotalLabel->setText(sum(totals.consolidationPayment));
    m_debtCountLabel->setText(translateCount("CreditorsView", "(%n Debts)", "(%n Debt)", totals.count));

    m_debtCountLabel->adjustSize();
    m_debtCountLabel->move(3, (m_totals->height() - m_debtCountLabel->height()) / 2);
    int right = m_grid->cellWidth(0);
    int col = 1;
    for (QLabel *label : {m_balanceTotalLabel, m_minPaymentTotalLabel, m_consolidationTotalLabel}) {
        right += m_grid->cellWidth(col++);
        label->adjustSize();
        label->move(right - label->width(), (m_totals->height() - label->height()) / 2);
    }
    // The payoff columns' method, right-aligned under them, never left of the
    // APR column.
    int payoffRight = 0;
    for (int c = 0; c <= kInterestColumn; ++c)
        payoffRight += m_grid->cellWidth(c);
    const int room = payoffRight - right - 8;
    m_payoffMethodLabel->setVisible(totals.count > 0 && room > 0);
    m_payoffMethodLabel->adjustSize();
    m_payoffMethodLabel->resize(std::min(m_payoffMethodLabel->width(), std::max(room, 0)),
                                m_payoffMethodLabel->height());
    m_payoffMethodLabel->move(payoffRight - m_payoffMethodLabel->width(),
                              (m_totals->height() - m_payoffMethodLabel->height()) / 2);
}

// --- Commands ---------------------------------------------------------------

void CreditorsView::addDebt()
{
    DebtDialog dialog(m_debts, false, window());
    if (Seams::exec(&dialog) == QDialog::Accepted) {
        m_debts.addDebt(dialog.values());
        sortAndSelect(m_debts.debtCount() - 1);
        emit documentChanged();
    }
    emit commandFinished();
}

void CreditorsView::editSelectedDebt()
{
    const int row = m_grid->currentRow();
    const int found = debtIndexAt(row);
    if (found < 0)
        return;

    DebtDialog dialog(m_debts, true, window());
    dialog.fillFrom(*m_debts.debtAt(found));
    if (Seams::exec(&dialog) == QDialog::Accepted) {
        // The row's debt is taken again: a reorder of the list while the
        // dialog was open has moved its index along (followReorder).
        const int index = debtIndexAt(row);
        if (index >= 0) {
            m_debts.editDebt(index, dialog.values());
            sortAndSelect(index);
            emit documentChanged();
        }
    }
    emit commandFinished();
}

void CreditorsView::deleteSelectedDebt()
{
    const int row = m_grid->currentRow();
    const int index = debtIndexAt(row);
    if (index < 0)
        return;
    const QString name = QString::fromStdString(m_debts.debtAt(index)->name);
    if (Seams::ask(this, MessageKind::Confirmation, MessageButtons::YesNo,
                   tr("Are you sure you want to delete the debt \"%1\"?").arg(name)) != MessageAnswer::Yes)
        return;
    m_debts.deleteDebt(index);
    if (static_cast<std::size_t>(index) < m_payoffTexts.size())
        m_payoffTexts.erase(m_payoffTexts.begin() + index);
    // The rows after it move up, and every debt after it in the list is one
    // index lower.
    m_rowDebts.erase(m_rowDebts.begin() + (row - 1));
    for (int &other : m_rowDebts)
        if (other > index)
            --other;
    if (m_grid->rowCount() == 2)
        for (int c = 0; c < kColumns; ++c)
            m_grid->setCellTextIfChanged(c, 1, QString());
    else
        m_grid->deleteRow(row);
    updateTotals();
    emit documentChanged();
    emit commandFinished();
}
