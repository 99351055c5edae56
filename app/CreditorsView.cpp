#include "CreditorsView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <array>

#include "DebtDialog.h"
#include "PayoffEngine.h"
#include "LocaleText.h"
#include "Seams.h"

// The resources live in this static library; registering them here keeps
// the linker from dropping them from programs that use the creditors list.
static void InitResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

namespace {

constexpr int kColumns = 8;
const std::array<int, kColumns> kWidths = {94, 67, 110, 113, 84, 107, 53, 64};
// Column 7 has no minimum.
const std::array<int, kColumns> kMinWidths = {77, 61, 90, 109, 88, 42, 64, 0};
const QColor kSelectedColor(55, 83, 254);
const char *const kAskDelete = "Are you sure you want to delete this Debt?";

QFont Arial(int pixelSize = 0, int pointSize = 0, bool bold = false)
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

CreditorsView::CreditorsView(PayoffEngine &debts, QWidget *parent) : QWidget(parent), debts_(debts)
{
    InitResources();
    up_.load(QStringLiteral(":/AUP.png"));
    down_.load(QStringLiteral(":/ADOWN.png"));

    auto *g = CreditorsGrid = new CaptionedGrid(this);
    g->setFixedColumnCount(0);
    g->setColumnCount(kColumns);
    g->setRowCount(2);
    using Option = CaptionedGrid::Option;
    g->setOptions(Option::FixedVerticalLines | Option::FixedHorizontalLines | Option::VerticalLines |
                  Option::HorizontalLines | Option::RowSizing | Option::ColumnSizing | Option::TabKeys |
                  Option::RowSelect);
    g->setFrameShape(QFrame::NoFrame);
    g->setFont(Arial(12));
    g->setDefaultCellHeight(17);
    g->setRaisedLook(true);
    for (int c = 0; c < kColumns; ++c)
        g->setCellWidth(c, kWidths[c]);
    // The ninth, empty line is ignored by the grid.
    g->setColumnCaptions({"   Debt Name", "   Balance", "   Current Min.Pmt.", "   Debt Cons. Pmt.", "   Current APR",
                "   Debt Cons. APR", "   Order", "   Due Day", ""});

    connect(g, &CaptionedGrid::cellColorsRequested, this,
            [this](int, int row, CaptionedGrid::CellStates state, QBrush &brush, QFont &font, QColor &color) {
                CreditorsGridGetCellColor(row, state, brush, font, color);
            });
    connect(g, &CaptionedGrid::cellAlignmentRequested, this,
            [this](int col, int row, Qt::Alignment &a) { CreditorsGridGetAlignment(row, col, a); });
    connect(g, &CaptionedGrid::cellPainted, this,
            [this](QPainter &painter, int col, int row, const QRect &rect, CaptionedGrid::CellStates) {
                CreditorsGridCellPainted(painter, col, row, rect);
            });
    connect(g, &CaptionedGrid::mouseMoved, this, [this](Qt::KeyboardModifiers, int x, int y) {
        CreditorsGridMouseMove(x, y);
    });
    connect(g, &CaptionedGrid::mouseReleased, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { CreditorsGridMouseUp(x, y); });
    connect(g, &CaptionedGrid::gridDoubleClicked, this, &CreditorsView::DoEdit);
    connect(g, &CaptionedGrid::keyPressed, this, &CreditorsView::CreditorsGridKeyDown);
    connect(g->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col) {
        EnforceMinWidths(col);
        CalcTotal();
    });

    // The totals line: labels placed by hand under their columns.
    totals_ = new QWidget(this);
    totals_->setFixedHeight(20);
    const QFont bold = Arial(0, 9, true);
    for (QLabel **label : {&Label4, &Label5, &Label6, &Label7}) {
        *label = new QLabel(totals_);
        (*label)->setFont(bold);
    }
    for (QLabel *label : {Label5, Label6, Label7})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreditorsGrid, 1);
    layout->addWidget(totals_);
    // "Current APR" and "Order" start narrower than their minimums; the grid
    // is never seen before they are widened.
    for (int c = 0; c < kColumns; ++c)
        EnforceMinWidths(c);
    CalcTotal();
}

// --- The grid ---------------------------------------------------------------

void CreditorsView::RedrawGrid()
{
    CaptionedGrid *g = CreditorsGrid;
    g->removeRows(1, g->rowCount() - 2);
    const int count = debts_.DebtCount();
    g->setRowCount(count > 0 ? count + 1 : 2);
    for (int i = 0; i < count; ++i) {
        const Debt &d = *debts_.GetDebt(i);
        const int row = i + 1;
        g->setCellTextIfChanged(0, row, QString::fromStdString(d.Name));
        g->setCellTextIfChanged(1, row, formatMaskText(d.Balance, "$#0.##,"));
        g->setCellTextIfChanged(2, row, formatMaskText(d.MinPayment, "$#0.##,"));
        g->setCellTextIfChanged(3, row, formatMaskText(d.ConsolidationPayment, "$#0.##,"));
        g->setCellTextIfChanged(4, row, formatMaskText(d.Apr, "#0.##,"));
        g->setCellTextIfChanged(5, row, formatMaskText(d.ConsolidationApr, "#0.##,"));
        g->setCellTextIfChanged(6, row, QString::number(d.Order));
        g->setCellTextIfChanged(7, row, QString::number(d.PayDay));
    }
    // Cutting the grid back leaves the former last row in row 1; with no
    // debts left it would go on showing a debt that is gone.
    if (count == 0)
        for (int c = 0; c < kColumns; ++c)
            g->setCellTextIfChanged(c, 1, QString());
    CalcTotal();
}

void CreditorsView::SortGrid()
{
    debts_.SortDebts(GetSortTypeByCol(), SortDescending);
    RedrawGrid();
    // The arrow may have moved or turned.
    CreditorsGrid->horizontalHeader()->viewport()->update();
}

int CreditorsView::GetSortTypeByCol() const { return SortCol >= 1 && SortCol <= 7 ? SortCol : 0; }

int CreditorsView::GetColIndex(const CaptionedGrid *grid, int x)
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

int CreditorsView::GetLeftCol(const CaptionedGrid *grid, int n)
{
    int left = 3;
    for (int c = 0; c < n && c < grid->columnCount(); ++c)
        left += grid->cellWidth(c) + 1;
    return left;
}

int CreditorsView::GetIndByName(const std::string &name) const
{
    for (int i = 0; i < debts_.DebtCount(); ++i)
        if (debts_.GetDebt(i)->Name == name)
            return i;
    return -1;
}

bool CreditorsView::ShowsDebt() const { return !CreditorsGrid->cellText(0, 1).isEmpty(); }

void CreditorsView::CreditorsGridGetCellColor(int row, CaptionedGrid::CellStates state, QBrush &brush, QFont &font,
                                               QColor &color)
{
    if (state.testFlag(CaptionedGrid::CellState::Selected)) {
        brush = kSelectedColor;
        color = Qt::white;
    }
    if (row == 0)
        font.setBold(true);
}

void CreditorsView::CreditorsGridGetAlignment(int row, int col, Qt::Alignment &alignment)
{
    if (col > 0 && row > 0)
        alignment = Qt::AlignRight;
}

// The sort arrow goes into the sort column's header cell once that cell is
// painted, 2 pixels in from its left edge and 5 down; drawn there it follows
// the column when the grid scrolls sideways.
void CreditorsView::CreditorsGridCellPainted(QPainter &painter, int col, int row, const QRect &rect)
{
    if (row == 0 && col == SortCol)
        painter.drawPixmap(rect.left() + 2, rect.top() + 5, SortDescending ? up_ : down_);
}

// A column narrower than its minimum is widened back to it. This runs once
// at creation and on every change of a column's width rather than on every
// painted cell, so that no width changes in the middle of a repaint.
void CreditorsView::EnforceMinWidths(int col)
{
    if (col >= 0 && col < kColumns && CreditorsGrid->cellWidth(col) < kMinWidths[col])
        CreditorsGrid->setCellWidth(col, kMinWidths[col]);
}

void CreditorsView::CreditorsGridMouseMove(int, int y) { HeaderHover = y < CreditorsGrid->cellHeight(0); }

void CreditorsView::CreditorsGridMouseUp(int x, int y)
{
    if (!ShowsDebt() || y > CreditorsGrid->cellHeight(0))
        return;
    const int col = GetColIndex(CreditorsGrid, x);
    if (col < 0)
        return;
    if (col == SortCol)
        SortDescending = !SortDescending;
    else
        SortCol = col;
    SortGrid();
}

void CreditorsView::CreditorsGridKeyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        DoEdit();
}

// The totals line follows the debts and the column widths: it is rewritten
// after every redraw and every change of a column's width.
void CreditorsView::CalcTotal()
{
    double balance = 0, minPayment = 0, consolidation = 0;
    const int count = debts_.DebtCount();
    for (int i = 0; i < count; ++i) {
        const Debt &d = *debts_.GetDebt(i);
        balance += d.Balance;
        minPayment += d.MinPayment;
        consolidation += d.ConsolidationPayment;
    }
    Label5->setText(formatMaskText(balance, "#0.##,"));
    Label6->setText(formatMaskText(minPayment, "#0.##,"));
    Label7->setText(formatMaskText(consolidation, "#0.##,"));
    Label4->setText(QStringLiteral("(%1 Debt%2)").arg(count).arg(count >= 2 ? "s" : ""));

    Label4->adjustSize();
    Label4->move(3, (totals_->height() - Label4->height()) / 2);
    int right = CreditorsGrid->cellWidth(0);
    int col = 1;
    for (QLabel *label : {Label5, Label6, Label7}) {
        right += CreditorsGrid->cellWidth(col++);
        label->adjustSize();
        label->move(right - label->width(), (totals_->height() - label->height()) / 2);
    }
}

// --- Commands ---------------------------------------------------------------

void CreditorsView::SpeedButton1Click()
{
    DebtDialog dlg(debts_, false, window());
    if (Seams::exec(&dlg) == QDialog::Accepted) {
        const DebtRecord v = dlg.Values();
        debts_.AddDebt(v.Name, v.Order, v.Balance, v.MinPayment, v.ConsolidationPayment, v.Apr, v.ConsolidationApr,
                       v.PayDay);
        debts_.SortDebts(GetSortTypeByCol(), SortDescending);
        RedrawGrid();
        emit documentChanged();
        const int index = debts_.IndexOfDebt(v.Name);
        if (index >= 0)
            CreditorsGrid->setCurrentRow(index + 1);
    }
    emit commandFinished();
}

void CreditorsView::DoEdit()
{
    const int row = CreditorsGrid->currentRow();
    if (HeaderHover || row == 0)
        return;
    const std::string oldName = CreditorsGrid->cellText(0, row).toStdString();
    const int found = GetIndByName(oldName);
    if (found < 0)
        return;

    DebtDialog dlg(debts_, true, window());
    dlg.FillFrom(*debts_.GetDebt(found));
    if (Seams::exec(&dlg) == QDialog::Accepted) {
        // The debt is found again by its name: the list may have been
        // reordered while the dialog was open.
        const int index = GetIndByName(oldName);
        if (index >= 0) {
            const DebtRecord v = dlg.Values();
            debts_.EditDebt(index, v.Name, v.Balance, v.MinPayment, v.ConsolidationPayment, v.Apr,
                            v.ConsolidationApr, v.Order, v.PayDay);
            SortGrid();
            emit documentChanged();
            const int now = debts_.IndexOfDebt(v.Name);
            if (now >= 0)
                CreditorsGrid->setCurrentRow(now + 1);
        }
    }
    emit commandFinished();
}

void CreditorsView::SpeedButton3Click()
{
    const int row = CreditorsGrid->currentRow();
    if (HeaderHover || row == 0 || !ShowsDebt())
        return;
    if (Seams::ask(this, MessageKind::Confirmation, MessageButtons::YesNo, kAskDelete) != MessageAnswer::Yes)
        return;
    debts_.DeleteDebt(CreditorsGrid->cellText(0, row).toStdString());
    if (CreditorsGrid->rowCount() == 2)
        for (int c = 0; c < kColumns; ++c)
            CreditorsGrid->setCellTextIfChanged(c, 1, QString());
    else
        CreditorsGrid->deleteRow(row);
    CalcTotal();
    emit documentChanged();
    emit commandFinished();
}
