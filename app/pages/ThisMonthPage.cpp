/*
 * Works out what the chosen method has the user pay from the current month on, and shows it as
 * lines of a grid. All paths meet in refresh, which rebuilds m_plan from the method, the shared
 * results and the day, after which showLines carries it into labels, grid and buttons. The colour
 * handler looks each row up in m_plan again, so the plan and the rows must change together. A
 * recalculation leaves a hidden page alone until it is shown, while a new choice in the method
 * list refreshes at once. The buttons' commands refresh first and then hand m_plan on.
 */
#include "app/pages/ThisMonthPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/printing/ReportCommands.h"
#include "app/printing/ReportExports.h"
#include "app/widgets/PickOnlyCombo.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/PlanResults.h"
#include "grid/CaptionedGrid.h"
#include "reports/layer/NumberText.h"
#include "reports/thismonth/ThisMonthSource.h"
#include "translations/SharedTexts.h"

namespace {

constexpr int kColumns = 4;
const QColor kHeadingColor(230, 236, 255);
const QColor kSelectedColor(55, 83, 254);

}  // namespace

ThisMonthPage::ThisMonthPage(const PlanResults &results, QWidget *parent) : QWidget(parent), m_results(results)
{
    m_methodCombo = new PickOnlyCombo(this);
    m_methodCombo->setObjectName("thisMonthMethodCombo");
    const auto button = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    m_previewButton = button(tr("Preview"), "thisMonthPreviewButton");
    m_printButton = button(tr("Print"), "thisMonthPrintButton");
    m_csvButton = button(tr("Export to CSV..."), "thisMonthCsvButton");
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName("thisMonthTitleLabel");
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    m_noticeLabel = new QLabel(this);
    m_noticeLabel->setObjectName("thisMonthNoticeLabel");
    m_noticeLabel->setWordWrap(true);

    auto *g = m_paymentsGrid = new CaptionedGrid(this);
    g->setObjectName("thisMonthGrid");
    g->setFixedColumnCount(0);
    g->setColumnCount(kColumns);
    // The caption row and one line row, the least showLines ever leaves.
    g->setRowCount(2);
    using Option = CaptionedGrid::Option;
    g->setOptions(Option::FixedVerticalLines | Option::FixedHorizontalLines | Option::VerticalLines |
                  Option::HorizontalLines | Option::ColumnSizing | Option::RowSelect);
    g->setDefaultCellHeight(18);
    g->setColumnCaptions({tr("Creditor"), tr("Due"), tr("Payment"), tr("Balance after")});
    const int widths[kColumns] = {260, 70, 110, 120};
    // The widths are minimums: a caption that needs more room, as a translated one may, widens its
    // column.
    for (int c = 0; c < kColumns; ++c)
        g->setCellWidth(c, std::max(widths[c], g->widthToFit(g->cellText(c, 0), g->font())));
    connect(g, &CaptionedGrid::cellColorsRequested, this,
            [this](int, int row, CaptionedGrid::CellStates state, QBrush &brush, QFont &font, QColor &color) {
                // The selection colours have to be set before setCellColors runs, because it
                // recognises a selected row by the brush and then leaves its colours alone.
                if (state.testFlag(CaptionedGrid::CellState::Selected) && row > 0) {
                    brush = kSelectedColor;
                    color = Qt::white;
                }
                setCellColors(row, font, color, brush);
            });
    // Right-aligns the payment and balance columns; the caption row keeps its own alignment.
    connect(g, &CaptionedGrid::cellAlignmentRequested, this, [](int col, int row, Qt::Alignment &alignment) {
        if (row > 0 && col >= 2)
            alignment = Qt::AlignRight;
    });

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Method"), this));
    top->addWidget(m_methodCombo);
    top->addSpacing(12);
    top->addWidget(m_previewButton);
    top->addWidget(m_printButton);
    top->addWidget(m_csvButton);
    top->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_noticeLabel);
    layout->addWidget(g, 1);

    connect(m_methodCombo, &QComboBox::currentIndexChanged, this, &ThisMonthPage::refresh);
    connect(m_previewButton, &QPushButton::clicked, this, &ThisMonthPage::previewPlan);
    connect(m_printButton, &QPushButton::clicked, this, &ThisMonthPage::printPlan);
    connect(m_csvButton, &QPushButton::clicked, this, &ThisMonthPage::exportPlanCsv);
    // The plan is still empty and no method is selected, so this blanks the labels and the line
    // row and disables the buttons.
    showLines();
}

void ThisMonthPage::setMethods(const QStringList &methods)
{
    // Refilling the list changes its index, and each change would run refresh. Blocked, the refill
    // ends in the single resultsChanged call below.
    const QSignalBlocker quiet(m_methodCombo);
    m_methodCombo->clear();
    m_methodCombo->addItems(methods);
    m_methodCombo->setCurrentIndex(methods.isEmpty() ? -1 : 0);
    resultsChanged();
}

void ThisMonthPage::showMethod(int position)
{
    // Positions count from 1 and list indexes from 0, so position 3 selects index 2. A position
    // outside the list is ignored, which covers a list not filled yet. A changed index runs
    // refresh through the combo's signal, even while the page is hidden.
    if (position >= 1 && position <= m_methodCombo->count())
        m_methodCombo->setCurrentIndex(position - 1);
}

std::optional<PayoffMethod> ThisMonthPage::method() const
{
    const int index = m_methodCombo->currentIndex();
    // An index of -1 means an empty list or no selection; otherwise index 0 is display position 1.
    return index < 0 ? std::nullopt : methodAtPosition(index + 1);
}

void ThisMonthPage::setToday(Today today)
{
    m_today = std::move(today);
    resultsChanged();
}

void ThisMonthPage::resultsChanged()
{
    // Hidden also covers a page whose parent or tab is not on screen, so a recalculation costs
    // this page nothing until showEvent.
    if (isVisible())
        refresh();
}

void ThisMonthPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The month may have turned since the page was last worked out.
    refresh();
}

void ThisMonthPage::refresh()
{
    const std::optional<PayoffMethod> m = method();
    if (!m || m_results.rows().empty()) {
        // An empty plan clears what an earlier method or earlier results left on the page.
        m_plan = ThisMonthPlan{};
    } else {
        // The day is read once and used for both calls, so that the input and the plan cannot fall
        // on different sides of midnight.
        const QDate today = m_today ? m_today() : QDate::currentDate();
        m_plan = thisMonthPlan(thisMonthInput(m_results, *m, today), today, NumberText());
    }
    showLines();
}

void ThisMonthPage::showLines()
{
    //: The page's title line: %1 says whose payments they are, %2 the months shown.
    m_titleLabel->setText(m_plan.title.isEmpty() ? QString() : tr("%1, %2").arg(m_plan.title, m_plan.subtitle));
    m_noticeLabel->setText(m_plan.notice);
    m_noticeLabel->setVisible(!m_plan.notice.isEmpty());
    CaptionedGrid *g = m_paymentsGrid;
    const int count = int(m_plan.lines.size());
    g->removeRows(1, g->rowCount() - 2);
    // One row for the captions and one for each line, but at least two: 5 lines give 6 rows, none
    // gives 2.
    g->setRowCount(std::max(2, count + 1));
    int creditorWidth = g->cellWidth(0);
    QFont bold = g->font();
    bold.setBold(true);
    // With no lines the loop still runs once and writes an empty line into row 1, which would
    // otherwise keep its old text.
    for (int i = 0; i < std::max(1, count); ++i) {
        const ThisMonthLine line = i < count ? m_plan.lines[std::size_t(i)] : ThisMonthLine{};
        const QString texts[kColumns] = {line.creditor, line.due, line.payment, line.balance};
        for (int c = 0; c < kColumns; ++c)
            g->setCellTextIfChanged(c, i + 1, texts[c]);
        // The name column shows headings and notes whole; it never narrows.
        creditorWidth = std::max(creditorWidth, g->widthToFit(line.creditor, bold));
    }
    // The width started from the column's present one, so a column the user has widened stays
    // wide.
    if (creditorWidth > g->cellWidth(0))
        g->setCellWidth(0, creditorWidth);
    // A list to read: no row is selected until the user picks one.
    g->clearSelection();
    // Looks at the debts and not at the lines, so a button can be enabled while the plan has none;
    // the commands test the lines themselves.
    const bool hasDebts = m_results.plan().debtCount() > 0 && method().has_value();
    for (QPushButton *b : {m_previewButton, m_printButton, m_csvButton})
        b->setEnabled(hasDebts);
}

// Headings bold on a light band, totals bold, notes in grey.
void ThisMonthPage::setCellColors(int row, QFont &font, QColor &color, QBrush &brush)
{
    if (row == 0) {
        font.setBold(true);
        return;
    }
    // The blank row of an empty plan has no line behind it. Without this test row 1 of an empty
    // plan would read past the end of the list.
    if (row > int(m_plan.lines.size()))
        return;
    switch (m_plan.lines[std::size_t(row - 1)].kind) {
    case ThisMonthLine::Kind::Heading:
        font.setBold(true);
        // On a selected row the selection's brush stays, and its white text with it.
        if (brush.color() != kSelectedColor)
            brush = kHeadingColor;
        break;
    case ThisMonthLine::Kind::Total: font.setBold(true); break;
    case ThisMonthLine::Kind::Note:
        font.setItalic(true);
        if (brush.color() != kSelectedColor)
            color = QColor(90, 90, 90);
        break;
    case ThisMonthLine::Kind::Payment: break;
    }
}

void ThisMonthPage::previewPlan()
{
    // Works the plan out again, so that the report follows the present results and day even if the
    // page was left open overnight.
    refresh();
    if (!m_plan.lines.empty())
        openThisMonthReport(window(), m_plan, ReportDestination::Preview);
}

void ThisMonthPage::printPlan()
{
    refresh();
    if (!m_plan.lines.empty())
        openThisMonthReport(window(), m_plan, ReportDestination::DefaultPrinter);
}

void ThisMonthPage::exportPlanCsv()
{
    refresh();
    // The method is read for its translated name, which goes to the export with the plan; without
    // a method or lines nothing is exported.
    if (const std::optional<PayoffMethod> m = method(); m && !m_plan.lines.empty())
        exportThisMonth(window(), m_plan, translatedMethodName(*m));
}
