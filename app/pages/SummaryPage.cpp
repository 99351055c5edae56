/*
 * Compares the methods in a sortable grid and offers the switch between daily and monthly
 * interest. Small column functions turn a result into cell text, and the least and greatest
 * members given with a column go with the two tints that the legend takes from the grid. The
 * switch writes into the document when it is toggled; refresh copies the document's value back
 * with signals blocked, so that showing it does not store it again.
 */
#include "app/pages/SummaryPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/views/ResultGrid.h"
#include "app/views/ResultText.h"
#include "core/engine/MethodResult.h"
#include "core/storage/PlanDocument.h"

namespace {

// An 8 x 8 legend square with its caption.
QWidget *legendEntry(const QColor &fill, const QString &caption, QWidget *parent)
{
    // The labels and the row layout belong to `entry`, and `entry` to the parent, so Qt deletes
    // them together.
    auto *entry = new QWidget(parent);
    auto *square = new QLabel(entry);
    square->setFixedSize(8, 8);
    // The HexRgb name has the form #rrggbb, which a style sheet reads; an alpha value in the
    // colour would be dropped.
    square->setStyleSheet(
        QString("background: %1; border: 1px solid rgb(241, 241, 224);").arg(fill.name(QColor::HexRgb)));
    auto *row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(square);
    row->addWidget(new QLabel(caption, entry));
    row->addStretch(1);
    return entry;
}

QString monthsColumn(const MethodResult &r) { return timeToPayOffText(r); }
QString totalPaidColumn(const MethodResult &r) { return runMoneyText(r, r.totalPaid); }
QString interestColumn(const MethodResult &r) { return runMoneyText(r, r.interestPaid); }

}  // namespace

SummaryPage::SummaryPage(PlanResults &results, PlanDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document)
{
    // The blanks before each caption leave room for the sort arrow.
    m_summaryGrid = new ResultGrid(results,
                                   {{tr("   Method"), 250, ResultSortKey::Position},
                                    {tr("   Time to pay off all debts"), 153, ResultSortKey::Months, monthsColumn,
                                     &MethodResult::leastMonths, &MethodResult::greatestMonths},
                                    {tr("   Total amount paid"), 120, ResultSortKey::TotalPaid, totalPaidColumn,
                                     &MethodResult::leastPaid, &MethodResult::greatestPaid},
                                    {tr("   Interest paid"), 86, ResultSortKey::InterestPaid, interestColumn,
                                     &MethodResult::leastInterest, &MethodResult::greatestInterest}},
                                   this);
    m_summaryGrid->setObjectName("summaryGrid");
    m_aprDailyCheck = new QCheckBox(tr("APR Daily"), this);
    m_aprDailyCheck->setObjectName("aprDailyCheck");

    auto *right = new QVBoxLayout;
    right->addWidget(m_aprDailyCheck);
    right->addStretch(1);
    right->addWidget(legendEntry(ResultGrid::kGreatestColor, tr("Greatest"), this));
    right->addWidget(legendEntry(ResultGrid::kLeastColor, tr("Least"), this));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_summaryGrid, 1);
    layout->addLayout(right);

    connect(m_aprDailyCheck, &QCheckBox::toggled, this, &SummaryPage::writeAprDaily);
    connect(m_summaryGrid, &ResultGrid::resultsResorted, this, &SummaryPage::resultsResorted);
    // A new check box is unticked, so this sets the document's daily interest to false whatever it
    // held. A stored setting therefore has to enter the document after the page is built, and
    // refresh then shows it.
    writeAprDaily();
}

void SummaryPage::refresh()
{
    m_summaryGrid->refill();
    if (m_aprDailyCheck->isChecked() != m_document.inputs().dailyInterest) {
        // Without the blocker setChecked would emit toggled, and writeAprDaily would call
        // setInputs in the middle of a refresh.
        const QSignalBlocker quiet(m_aprDailyCheck);
        m_aprDailyCheck->setChecked(m_document.inputs().dailyInterest);
    }
}

void SummaryPage::writeAprDaily()
{
    // Starts from the document's present inputs, so that the fund rate and the rest survive the
    // change of this one field.
    PlanInputs inputs = m_document.inputs();
    inputs.dailyInterest = m_aprDailyCheck->isChecked();
    m_document.setInputs(inputs);
}

bool SummaryPage::isAprDaily() const { return m_aprDailyCheck->isChecked(); }
// Writes into the document through toggled, which Qt emits on a change of state: setting the state
// already shown does nothing.
void SummaryPage::setAprDaily(bool daily) { m_aprDailyCheck->setChecked(daily); }
