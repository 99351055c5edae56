#include "app/pages/SummaryPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/views/ResultGrid.h"
#include "app/views/ResultText.h"
#include "core/engine/MethodResult.h"
#include "core/engine/PlanResults.h"
#include "core/storage/PlanDocument.h"

namespace {

// An 8 x 8 legend square with its caption.
QWidget *legendEntry(const QColor &fill, const QString &caption, QWidget *parent)
{
    auto *entry = new QWidget(parent);
    auto *square = new QLabel(entry);
    square->setFixedSize(8, 8);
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
    // The debt-free month comes from the months and the start month the
    // results were worked out with; it sorts as the time does.
    const auto debtFreeColumn = [&results](const MethodResult &r) {
        const PlanInputs &inputs = results.plan().inputs();
        return debtFreeText(r, PlanMonth{inputs.startYear, inputs.startMonth});
    };
    // The blanks before each caption leave room for the sort arrow.
    m_summaryGrid = new ResultGrid(results,
                                   {{tr("   Method"), 250, ResultSortKey::Position},
                                    {tr("   Time to pay off all debts"), 153, ResultSortKey::Months, monthsColumn,
                                     &MethodResult::leastMonths, &MethodResult::greatestMonths},
                                    {tr("   Total amount paid"), 120, ResultSortKey::TotalPaid, totalPaidColumn,
                                     &MethodResult::leastPaid, &MethodResult::greatestPaid},
                                    {tr("   Interest paid"), 86, ResultSortKey::InterestPaid, interestColumn,
                                     &MethodResult::leastInterest, &MethodResult::greatestInterest},
                                    {tr("   Debt-free"), 130, ResultSortKey::Months, debtFreeColumn}},
                                   this);
    m_summaryGrid->setObjectName("summaryGrid");
    m_aprDailyCheck = new QCheckBox(tr("APR Daily"), this);
    m_aprDailyCheck->setObjectName("aprDailyCheck");
    m_lendersInterestCheck = new QCheckBox(tr("Interest as lenders charge it"), this);
    m_lendersInterestCheck->setObjectName("lendersInterestCheck");
    m_lendersInterestCheck->setToolTip(
        tr("Monthly: the month's interest on the opening balance, the payment at the month's end, as loan "
           "statements show it. With \"APR Daily\": interest day by day, the payment on the debt's due day.\n"
           "Off: each month's interest is charged after the payment, on what is left."));

    auto *right = new QVBoxLayout;
    right->addWidget(m_aprDailyCheck);
    right->addWidget(m_lendersInterestCheck);
    right->addStretch(1);
    right->addWidget(legendEntry(ResultGrid::kGreatestColor, tr("Greatest"), this));
    right->addWidget(legendEntry(ResultGrid::kLeastColor, tr("Least"), this));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_summaryGrid, 1);
    layout->addLayout(right);

    connect(m_aprDailyCheck, &QCheckBox::toggled, this, &SummaryPage::writeAprDaily);
    connect(m_lendersInterestCheck, &QCheckBox::toggled, this, &SummaryPage::writeLendersInterest);
    connect(m_summaryGrid, &ResultGrid::resultsResorted, this, &SummaryPage::resultsResorted);
    writeAprDaily();
}

void SummaryPage::refresh()
{
    m_summaryGrid->refill();
    if (m_aprDailyCheck->isChecked() != m_document.inputs().dailyInterest) {
        const QSignalBlocker quiet(m_aprDailyCheck);
        m_aprDailyCheck->setChecked(m_document.inputs().dailyInterest);
    }
    if (m_lendersInterestCheck->isChecked() != m_document.inputs().lendersInterest) {
        const QSignalBlocker quiet(m_lendersInterestCheck);
        m_lendersInterestCheck->setChecked(m_document.inputs().lendersInterest);
    }
}

void SummaryPage::writeAprDaily()
{
    PlanInputs inputs = m_document.inputs();
    inputs.dailyInterest = m_aprDailyCheck->isChecked();
    m_document.setInputs(inputs);
}

bool SummaryPage::isAprDaily() const { return m_aprDailyCheck->isChecked(); }
void SummaryPage::setAprDaily(bool daily) { m_aprDailyCheck->setChecked(daily); }

bool SummaryPage::isLendersInterest() const { return m_lendersInterestCheck->isChecked(); }

// Unlike "APR Daily", a setting of the window, the box is not written at
// creation: the document's value, from its file, is the one that counts.
void SummaryPage::writeLendersInterest()
{
    PlanInputs inputs = m_document.inputs();
    inputs.lendersInterest = m_lendersInterestCheck->isChecked();
    m_document.setInputs(inputs);
}
