/*
 * Shows each method's savings plan beside the investment fund rate, and keeps that rate in step
 * with the document. A change of the yearly box runs through writeFundRate into the document's
 * inputs as a monthly rate; refresh brings the document's rate back into the boxes with the yearly
 * box's signals blocked, so that showing a rate does not store one. The read-only monthly box is
 * rewritten on both ways. The grid sorts the shared results, and its resort signal is passed on as
 * the page's own.
 */
#include "app/pages/SavingsPage.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/views/ResultGrid.h"
#include "app/views/ResultText.h"
#include "app/widgets/LocaleText.h"
#include "core/engine/MethodResult.h"
#include "core/storage/PlanDocument.h"

namespace {

QString savingsColumn(const MethodResult &r) { return savingsPlanText(r); }

}  // namespace

SavingsPage::SavingsPage(PlanResults &results, PlanDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document)
{
    // Column 0 sorts by display position, column 1 by the savings plan.
    m_savingsGrid = new ResultGrid(results,
                                   {{tr("   Method"), 234, ResultSortKey::Position},
                                    {tr("   Total Savings Plan"), 153, ResultSortKey::SavingsPlan, savingsColumn,
                                     &MethodResult::leastSavings, &MethodResult::greatestSavings}},
                                   this);
    m_savingsGrid->setObjectName("savingsGrid");

    m_yearlyFundRateSpin = new QDoubleSpinBox(this);
    m_yearlyFundRateSpin->setObjectName("yearlyFundRateSpin");
    m_yearlyFundRateSpin->setDecimals(2);
    // The two decimals and this range bind values set by code too, since Qt rounds and clamps what
    // setValue is given: a monthly 1.234 in the document is 14.808 a year and shows as 14.81.
    m_yearlyFundRateSpin->setRange(0, 1200);
    m_yearlyFundRateSpin->setSingleStep(0.01);
    // Nothing is connected yet, so this value reaches the document through the writeFundRate call
    // that ends the constructor: 12 a year, stored as 1 a month.
    m_yearlyFundRateSpin->setValue(12);
    m_monthlyFundRateEdit = new QLineEdit("1", this);
    m_monthlyFundRateEdit->setObjectName("monthlyFundRateEdit");
    m_monthlyFundRateEdit->setReadOnly(true);
    m_yearlyFundRateSpin->setMaximumWidth(120);
    m_monthlyFundRateEdit->setMaximumWidth(120);

    auto *explanation = new QLabel(tr("Savings plan represents the potential savings that you can incur\n"
                                      "if you use one of our debt payment strategies instead of paying \n"
                                      "off debt without any strategy. If instead of just giving away money \n"
                                      "to the creditor you were to use one of our programs and pay off \n"
                                      "your debt earlier and put the money we saved you into a mutual \n"
                                      "fund at a given APR, that is how much you would accumulate by \n"
                                      "the time when you would pay off your debt by making minimum \n"
                                      "payments only without any strategy."),
                                   this);
    explanation->setObjectName("savingsExplanation");

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Investment Fund APR, (yearly,%)"), this));
    right->addWidget(m_yearlyFundRateSpin);
    right->addWidget(new QLabel(tr("Investment Fund APR, (monthly,%)"), this));
    right->addWidget(m_monthlyFundRateEdit);
    right->addSpacing(12);
    right->addWidget(explanation);
    right->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_savingsGrid, 1);
    layout->addLayout(right);

    connect(m_yearlyFundRateSpin, &QDoubleSpinBox::valueChanged, this, &SavingsPage::writeFundRate);
    connect(m_savingsGrid, &ResultGrid::resultsResorted, this, &SavingsPage::resultsResorted);
    writeFundRate();
}

// The spin box is rewritten only when the document holds another rate than
// it shows: the yearly rate entered is kept as entered (12.34 / 12 * 12 is
// not always 12.34 again).
void SavingsPage::refresh()
{
    m_savingsGrid->refill();
    const double monthly = m_document.inputs().fundRate;
    // Comparing doubles exactly works here because writeFundRate stores the result of this same
    // division, so a rate that came from the box gives the same number again. With 12 in the box
    // and 0.5 in the document, 1 differs from 0.5 and the box is set to 6.
    if (yearlyFundRate() / 12 != monthly) {
        // Unblocked, setValue would run writeFundRate and put the rounded rate into the document
        // in place of the one being shown.
        const QSignalBlocker quiet(m_yearlyFundRateSpin);
        m_yearlyFundRateSpin->setValue(monthly * 12);
    }
    showMonthlyFundRate(monthly);
}

double SavingsPage::yearlyFundRate() const { return m_yearlyFundRateSpin->value(); }
// The document follows through valueChanged; a rate equal to the one shown emits nothing and so
// writes nothing.
void SavingsPage::setYearlyFundRate(double rate) { m_yearlyFundRateSpin->setValue(rate); }

// The monthly box shows the new rate before the document's listener
// recalculates with it.
void SavingsPage::writeFundRate()
{
    // Copies all the inputs and changes one field, so that the others, such as the daily interest,
    // stay as they are.
    PlanInputs inputs = m_document.inputs();
    inputs.fundRate = yearlyFundRate() / 12;
    showMonthlyFundRate(inputs.fundRate);
    m_document.setInputs(inputs);
}

void SavingsPage::showMonthlyFundRate(double monthly)
{
    m_monthlyFundRateEdit->setText(formatMaskText(monthly, ".##"));
}
