/*
 * Shows a plan's one-time payments and extra-payment changes as one list sorted by month, and
 * edits them through a kind, a month and an amount box. m_changes holds the data. m_rows maps each
 * grid row below the header back to an index in one of its two vectors, so redraw must run after
 * m_changes is altered and before a row is looked up again. Adding and replacing go through
 * withBoxes, which checks a copy, and then take, which stores it, redraws, selects the new row and
 * emits changesEdited. Removing edits m_changes directly and emits the same signal, while
 * setChanges emits nothing.
 */
#include "app/pages/PlanChangesPanel.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Seams.h"
#include "app/widgets/LocaleText.h"
#include "app/widgets/MonthYearEdit.h"
#include "app/widgets/PickOnlyCombo.h"
#include "core/engine/TermsChecks.h"
#include "grid/CaptionedGrid.h"
#include "translations/TranslatedText.h"

namespace {

// The words of the debt dialog's boxes (DebtChecks).
QString mustFillText() { return translatedText(UserText(PQ_TEXT("DebtChecks", "You must fill in this field."))); }
QString badValueText() { return translatedText(UserText(PQ_TEXT("DebtChecks", "Please enter a valid value."))); }

}  // namespace

// The grid, boxes and buttons are created before the first setSuggestedMonth and redraw at the
// end, because those two write to the month box and the buttons.
PlanChangesPanel::PlanChangesPanel(QWidget *parent) : QGroupBox(tr("Plan changes"), parent)
{
    m_changesGrid = new CaptionedGrid(this);
    m_changesGrid->setObjectName("planChangesGrid");
    m_changesGrid->setFixedColumnCount(0);
    m_changesGrid->setColumnCount(3);
    // The header and one row below it; redraw keeps this minimum when there are no changes.
    m_changesGrid->setRowCount(2);
    using Option = CaptionedGrid::Option;
    m_changesGrid->setOptions(Option::FixedVerticalLines | Option::FixedHorizontalLines | Option::VerticalLines |
                              Option::HorizontalLines | Option::ColumnSizing | Option::RowSelect);
    m_changesGrid->setColumnCaptions({tr("Month"), tr("Change", "the list's column: what changes"), tr("Amount")});
    m_changesGrid->setElidesText(true);
    m_changesGrid->setDefaultCellHeight(17);
    // Widths come from sample texts in the grid's own font, so they follow the font instead of a
    // fixed pixel count. The samples run a little longer than ordinary contents.
    m_changesGrid->setCellWidth(0, m_changesGrid->widthToFit(QStringLiteral("Sep 20277"), m_changesGrid->font()));
    m_changesGrid->setCellWidth(1, m_changesGrid->widthToFit(tr("Extra from then on") + "  ", m_changesGrid->font()));
    m_changesGrid->setCellWidth(2, m_changesGrid->widthToFit(QStringLiteral("-$1,000,000"), m_changesGrid->font()));
    // Amounts are right-aligned, but row 0 is excluded so the caption keeps its own alignment.
    connect(m_changesGrid, &CaptionedGrid::cellAlignmentRequested, this,
            [](int col, int row, Qt::Alignment &alignment) {
                if (col == 2 && row > 0)
                    alignment = Qt::AlignRight;
            });
    // Lets eventFilter see the Delete key before the grid handles it.
    m_changesGrid->installEventFilter(this);

    // Items must be added in the order of the Kind enum, because the enum values are used as item
    // indexes here, in showSelectedInBoxes and when the boxes are read.
    m_changeKindCombo = new PickOnlyCombo(this);
    m_changeKindCombo->setObjectName("changeKindCombo");
    m_changeKindCombo->addItem(tr("One-time payment"));
    m_changeKindCombo->setItemData(
        OneTimePaymentKind,
        tr("Paid in that month on top of the plan and spent by the method's rule; a negative amount is a month "
           "in which less extra can be paid"),
        Qt::ToolTipRole);
    m_changeKindCombo->addItem(tr("Extra payment from"));
    m_changeKindCombo->setItemData(ExtraChangeKind, tr("From that month on, the extra payment is this amount"),
                                   Qt::ToolTipRole);
    m_changeMonthEdit = new MonthYearEdit(QStringLiteral("change"), this);
    m_changeMonthEdit->setObjectName("changeMonthEdit");
    m_changeAmountEdit = new QLineEdit(this);
    m_changeAmountEdit->setObjectName("changeAmountEdit");
    // Lets eventFilter turn Enter in this box into an added change.
    m_changeAmountEdit->installEventFilter(this);
    const auto button = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        // In a dialog a push button is auto-default, and Enter could press it; here Enter is left
        // to eventFilter.
        b->setAutoDefault(false);
        return b;
    };
    m_addChangeButton = button(tr("Add"), "addChangeButton");
    m_replaceChangeButton = button(tr("Change"), "replaceChangeButton");
    m_removeChangeButton = button(tr("Remove"), "removeChangeButton");

    // The list at the left, the boxes and buttons beside it in two rows:
    // the panel is a strip under the creditors list, as wide as the list and
    // as high as the boxes, so that every column and most rows of the list
    // stay in view.
    // The header and three rows; more scroll.
    m_changesGrid->setFixedHeight(2 * m_changesGrid->frameWidth() + 4 * (m_changesGrid->defaultCellHeight() + 1));
    // Each column counts one pixel more than its cell width. Columns of 60, 130 and 80 pixels
    // would add 61 + 131 + 81 = 273 to the frame and the 20 for the scroll bar.
    int gridWidth = 2 * m_changesGrid->frameWidth() + 20;  // and a scroll bar
    for (int c = 0; c < 3; ++c)
        gridWidth += m_changesGrid->cellWidth(c) + 1;
    m_changesGrid->setFixedWidth(gridWidth);
    auto *kindRow = new QHBoxLayout;
    kindRow->addWidget(m_changeKindCombo, 1);
    kindRow->addWidget(m_addChangeButton);
    kindRow->addWidget(m_replaceChangeButton);
    kindRow->addWidget(m_removeChangeButton);
    auto *entryRow = new QHBoxLayout;
    entryRow->addWidget(m_changeMonthEdit);
    auto *amountLabel = new QLabel(QStringLiteral("$"), this);
    amountLabel->setBuddy(m_changeAmountEdit);
    entryRow->addWidget(amountLabel);
    m_changeAmountEdit->setMaximumWidth(
        m_changeAmountEdit->fontMetrics().horizontalAdvance(QStringLiteral("-1,000,000,000.00")) + 12);
    entryRow->addWidget(m_changeAmountEdit);
    entryRow->addStretch(1);
    auto *boxes = new QVBoxLayout;
    boxes->setSpacing(4);
    boxes->addLayout(kindRow);
    boxes->addLayout(entryRow);
    boxes->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(m_changesGrid);
    layout->addLayout(boxes);
    layout->addStretch(1);

    // The tab order as the panel reads: the list, the boxes, the buttons.
    const QWidgetList order = {
        m_changesGrid,      m_changeKindCombo, m_changeMonthEdit->monthCombo(), m_changeMonthEdit->yearEdit(),
        m_changeAmountEdit, m_addChangeButton, m_replaceChangeButton,           m_removeChangeButton};
    // Each call places one widget right after the previous one, so the pairs must be linked from
    // the front: eight widgets, seven calls.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_addChangeButton, &QPushButton::clicked, this, &PlanChangesPanel::addChange);
    connect(m_replaceChangeButton, &QPushButton::clicked, this, &PlanChangesPanel::replaceSelectedChange);
    connect(m_removeChangeButton, &QPushButton::clicked, this, &PlanChangesPanel::removeSelectedChange);
    // The slot hears about the current row, not about the selection, so code that only clears or
    // sets a selection has to refresh the buttons and boxes itself.
    connect(m_changesGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PlanChangesPanel::showSelectedInBoxes);
    // m_rows is still empty, so selectedRow gives nothing and the month box takes the default
    // suggested month.
    setSuggestedMonth(m_suggestedMonth);
    redraw();
}

// The list is taken as given, without the checks of withBoxes. Any selection is dropped, because
// the old row indexes mean nothing in the new list.
void PlanChangesPanel::setChanges(const PlanChanges &changes)
{
    m_changes = changes;
    redraw();
}

// A selected change keeps its own month in the box, so a new suggestion doesn't overwrite what is
// being edited. The month is stored either way, and the next redraw offers it.
void PlanChangesPanel::setSuggestedMonth(const PlanMonth &month)
{
    m_suggestedMonth = month;
    if (!selectedRow())
        m_changeMonthEdit->setMonth(month);
}

// The list by month; in a month the one-time payment before the change of
// the extra payment, as the list reads best.
void PlanChangesPanel::redraw()
{
    m_rows.clear();
    // Each row records its position in its own vector, not a copy of the change, so sorting the
    // rows leaves m_changes in its stored order.
    for (std::size_t i = 0; i < m_changes.oneTimePayments.size(); ++i)
        m_rows.push_back(Row{true, i});
    for (std::size_t i = 0; i < m_changes.extraChanges.size(); ++i)
        m_rows.push_back(Row{false, i});
    const auto monthOf = [this](const Row &r) {
        return r.oneTime ? m_changes.oneTimePayments[r.index].month : m_changes.extraChanges[r.index].from;
    };
    // Two entries of the same kind and month compare equal both ways, and the stable sort then
    // keeps their stored order.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row &a, const Row &b) {
        const int am = monthOf(a).serial(), bm = monthOf(b).serial();
        return am != bm ? am < bm : a.oneTime && !b.oneTime;
    });
    CaptionedGrid *g = m_changesGrid;
    g->removeRows(1, g->rowCount() - 2);
    // The header plus one row per change, but at least one row below the header: no changes give
    // max(2, 1) = 2 rows, three changes give 4.
    g->setRowCount(std::max<int>(2, int(m_rows.size()) + 1));
    // With no changes the loop below never reaches row 1, so a removed last change would stay
    // readable there if its cells were not blanked.
    for (int c = 0; c < 3; ++c)
        g->setCellTextIfChanged(c, 1, QString());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row &r = m_rows[i];
        const int row = int(i) + 1;
        const double amount =
            r.oneTime ? m_changes.oneTimePayments[r.index].amount : m_changes.extraChanges[r.index].extra;
        g->setCellTextIfChanged(0, row, shortMonthYearText(monthOf(r)));
        g->setCellTextIfChanged(1, row, r.oneTime ? tr("One-time payment") : tr("Extra from then on"));
        g->setCellTextIfChanged(2, row, formatMaskText(amount, "$#0.##,"));
    }
    // A list shown afresh has nothing selected, and the boxes offer a new
    // change in the plan's first month.
    g->clearSelection();
    // Only the month goes back to the suggestion; the kind and the amount keep what they held.
    m_changeMonthEdit->setMonth(m_suggestedMonth);
    // Clearing the selection need not change the current row, so the slot on currentRowChanged
    // can't be relied on to grey the buttons.
    updateButtonStates();
}

// Grid row 0 is the header, so grid row 3 stands for m_rows[2]. The blank row of an empty list
// fails the upper bound, as 1 > 0. The selection is tested as well, since a current row can remain
// after the selection has been cleared.
std::optional<PlanChangesPanel::Row> PlanChangesPanel::selectedRow() const
{
    const int row = m_changesGrid->currentRow();
    if (row < 1 || row > int(m_rows.size()) || !m_changesGrid->selectionModel()->hasSelection())
        return std::nullopt;
    return m_rows[std::size_t(row - 1)];
}

// "Add" is left alone, as it needs no selected change.
void PlanChangesPanel::updateButtonStates()
{
    const bool selected = selectedRow().has_value();
    m_replaceChangeButton->setEnabled(selected);
    m_removeChangeButton->setEnabled(selected);
}

// Runs when the current row changes and at the end of take. With nothing selected the boxes keep
// their contents, so a change being typed is not wiped.
void PlanChangesPanel::showSelectedInBoxes()
{
    updateButtonStates();
    const std::optional<Row> row = selectedRow();
    if (!row)
        return;
    if (row->oneTime) {
        const OneTimePayment &p = m_changes.oneTimePayments[row->index];
        m_changeKindCombo->setCurrentIndex(OneTimePaymentKind);
        m_changeMonthEdit->setMonth(p.month);
        // The "$" stands in a label beside the box, so this mask has none, unlike the list's.
        m_changeAmountEdit->setText(formatMaskText(p.amount, "#0.##"));
    } else {
        const ExtraChange &c = m_changes.extraChanges[row->index];
        m_changeKindCombo->setCurrentIndex(ExtraChangeKind);
        m_changeMonthEdit->setMonth(c.from);
        m_changeAmountEdit->setText(formatMaskText(c.extra, "#0.##"));
    }
}

// The focus is set after the warning, so that it ends in the box to correct.
void PlanChangesPanel::refuse(QWidget *box, const QString &message)
{
    Seams::warn(this, message);
    box->setFocus();
}

// `changes` is a copy, so a refusal at any step leaves m_changes as it was. `replacing` must come
// from selectedRow and `changes` from m_changes, because the row's index is used on the copy
// unchecked.
std::optional<PlanChanges> PlanChangesPanel::withBoxes(PlanChanges changes, std::optional<Row> replacing)
{
    // The year is tested first, so with both boxes blank the message is about the year.
    QLineEdit *yearEdit = m_changeMonthEdit->yearEdit();
    for (QLineEdit *edit : {yearEdit, m_changeAmountEdit})
        if (edit->text().trimmed().isEmpty()) {
            refuse(edit, mustFillText());
            return std::nullopt;
        }
    // No month means the year box can't be read, so that box gets the focus.
    const std::optional<PlanMonth> month = m_changeMonthEdit->month();
    if (!month) {
        refuse(yearEdit, badValueText());
        return std::nullopt;
    }
    // An amount as typed or as the list shows it ("$1,500").
    const std::optional<double> amount = parseLocaleMoney(m_changeAmountEdit->text().trimmed());
    if (!amount) {
        refuse(m_changeAmountEdit, badValueText());
        return std::nullopt;
    }
    const bool oneTime = m_changeKindCombo->currentIndex() == OneTimePaymentKind;
    PlanChanges alone;
    if (oneTime)
        alone.oneTimePayments.push_back(OneTimePayment{*month, *amount});
    else
        alone.extraChanges.push_back(ExtraChange{*month, *amount});
    // The change on its own first: its month (the year box), then its
    // amount; then the list with it, where only its month can clash.
    if (const auto problem = planChangesProblemText(alone)) {
        // The problem text doesn't say which box is at fault, so the month is checked again on its
        // own: if it has a problem the year box gets the focus, otherwise the amount box.
        refuse(planMonthProblem(*month) ? static_cast<QWidget *>(yearEdit) : m_changeAmountEdit,
               translatedText(*problem));
        return std::nullopt;
    }
    // The old change goes before the new one is checked against the list; otherwise raising a
    // March 2027 payment from 1,500 to 2,000 would clash with itself. The old row's kind picks the
    // vector to erase from and the box's kind the one to add to, so a replacement may switch
    // kinds.
    if (replacing) {
        if (replacing->oneTime)
            changes.oneTimePayments.erase(changes.oneTimePayments.begin() + std::ptrdiff_t(replacing->index));
        else
            changes.extraChanges.erase(changes.extraChanges.begin() + std::ptrdiff_t(replacing->index));
    }
    // Appended without regard to month; redraw does the ordering.
    if (oneTime)
        changes.oneTimePayments.push_back(alone.oneTimePayments.front());
    else
        changes.extraChanges.push_back(alone.extraChanges.front());
    if (const auto problem = planChangesProblemText(changes)) {
        refuse(m_changeMonthEdit->monthCombo(), translatedText(*problem));
        return std::nullopt;
    }
    return changes;
}

// The new list is shown with the change just made selected, so "Change" and
// "Remove" act on it next.
void PlanChangesPanel::take(const PlanChanges &changes, bool oneTime, const PlanMonth &month)
{
    // The row indexes refer to the old list until redraw has run, so nothing may look up a row
    // between these two lines.
    m_changes = changes;
    redraw();
    // Sorting may have put the change anywhere, so its row is found again by kind and month.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row &r = m_rows[i];
        const PlanMonth m = r.oneTime ? m_changes.oneTimePayments[r.index].month : m_changes.extraChanges[r.index].from;
        if (r.oneTime == oneTime && m == month) {
            // The two calls count rows differently: the first change is current row 1, counted
            // with the header, but selection row 0.
            m_changesGrid->setCurrentRow(int(i) + 1);
            m_changesGrid->selectRow(int(i));
        }
    }
    // Called directly because currentRowChanged is not emitted when the change lands on the row
    // that was already current.
    showSelectedInBoxes();
    // Emitted last, so a receiver finds the new list in changes() and the new row selected.
    emit changesEdited();
}

void PlanChangesPanel::addChange()
{
    // A result from withBoxes means the month box was readable, so its month can be dereferenced.
    // Kind and month are read before take runs, because redraw resets the month box.
    if (const std::optional<PlanChanges> changes = withBoxes(m_changes, std::nullopt))
        take(*changes, m_changeKindCombo->currentIndex() == OneTimePaymentKind, *m_changeMonthEdit->month());
}

void PlanChangesPanel::replaceSelectedChange()
{
    // Looked up again here because the method is public and can be called while its button is
    // disabled.
    const std::optional<Row> row = selectedRow();
    if (!row)
        return;
    if (const std::optional<PlanChanges> changes = withBoxes(m_changes, row))
        take(*changes, m_changeKindCombo->currentIndex() == OneTimePaymentKind, *m_changeMonthEdit->month());
}

void PlanChangesPanel::removeSelectedChange()
{
    const std::optional<Row> row = selectedRow();
    if (!row)
        return;
    // Later entries move down by one: with index 0 erased, the former index 1 becomes 0 while
    // m_rows still says 1. The redraw below must follow before any other lookup.
    if (row->oneTime)
        m_changes.oneTimePayments.erase(m_changes.oneTimePayments.begin() + std::ptrdiff_t(row->index));
    else
        m_changes.extraChanges.erase(m_changes.extraChanges.begin() + std::ptrdiff_t(row->index));
    // Nothing is selected afterwards, so a second click removes nothing
    // the user has not picked.
    redraw();
    m_changesGrid->clearSelection();
    updateButtonStates();
    emit changesEdited();
}

// Enter in the amount box adds the change; Delete in the list removes the
// selected one.
bool PlanChangesPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true stops the
        // key here, so it can't also press a dialog's default button.
        if (watched == m_changeAmountEdit && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            addChange();
            return true;
        }
        // The key is swallowed even with nothing selected, in which case removeSelectedChange does
        // nothing.
        if (watched == m_changesGrid && key == Qt::Key_Delete) {
            removeSelectedChange();
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}
