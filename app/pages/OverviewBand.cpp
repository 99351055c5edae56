/*
 * Puts a payoff chart for one chosen method beside a grid comparing the methods and a box with the
 * money lost so far. Everything shown is worked out from the shared results, which the band only
 * reads. The method combo holds the one choice that the chart and the lost money both depend on,
 * and a row picked in the grid is turned into that choice. The start moment, fund rate and clock
 * come in as callables and are asked at each use, so the lost money changes only when
 * updateLostMoney() runs again.
 */
#include "app/pages/OverviewBand.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/dialogs/LostMoneyDialog.h"
#include "app/views/BestMethods.h"
#include "app/views/LostMoney.h"
#include "app/views/PayoffComparisonChart.h"
#include "app/views/StrategyGrid.h"
#include "app/views/ViewData.h"
#include "app/views/WealthBox.h"
#include "app/widgets/PickOnlyCombo.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/PlanResults.h"

OverviewBand::OverviewBand(const PlanResults &results, QWidget *parent) : QWidget(parent), m_results(results)
{
    // Made without a parent; the splitter takes it over in addWidget() below, as it does the
    // widget holding the other two boxes.
    m_comparisonGroup = new QGroupBox(tr("Payoff Comparison"));
    m_comparisonGroup->setObjectName("comparisonGroup");
    m_chartMethodCombo = new PickOnlyCombo(m_comparisonGroup);
    m_chartMethodCombo->setObjectName("chartMethodCombo");
    m_chart3dCheck = new QCheckBox(tr("3D look"), m_comparisonGroup);
    m_chart3dCheck->setObjectName("chart3dCheck");
    m_chart3dCheck->setChecked(true);
    m_comparisonChart = new PayoffComparisonChart(m_comparisonGroup);
    m_comparisonChart->setObjectName("comparisonChart");
    // The check box is not connected yet, so the chart is given the matching look by hand.
    m_comparisonChart->set3dLook(true);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Method"), m_comparisonGroup));
    top->addWidget(m_chartMethodCombo, 1);
    top->addWidget(m_chart3dCheck);
    auto *chartLayout = new QVBoxLayout(m_comparisonGroup);
    chartLayout->setContentsMargins(4, 4, 4, 4);
    chartLayout->addLayout(top);
    chartLayout->addWidget(m_comparisonChart, 1);

    auto *rest = new QWidget;
    m_strategiesGroup = new QGroupBox(tr("Strategies "), rest);
    m_strategiesGroup->setObjectName("strategiesGroup");
    m_strategyCriterionCombo = new PickOnlyCombo(m_strategiesGroup);
    m_strategyCriterionCombo->setObjectName("strategyCriterionCombo");
    m_strategyCriterionCombo->addItems({tr("Time to pay off all debts"), tr("Total amount paid"), tr("Interest paid")});
    m_strategyCriterionCombo->setToolTip(tr("The best method for this criterion is in bold, with a star by its value"));
    m_strategyGrid = new StrategyGrid(m_strategiesGroup);
    // The criterion stands above the grid's value column.
    m_criterionIndent = new QWidget(m_strategiesGroup);
    auto *criterionRow = new QHBoxLayout;
    // Without spacing, the indent's width alone decides where the combo starts, as
    // placeCriterionCombo() reckons.
    criterionRow->setSpacing(0);
    criterionRow->addWidget(m_criterionIndent);
    criterionRow->addWidget(m_strategyCriterionCombo);
    criterionRow->addStretch(1);
    auto *listLayout = new QVBoxLayout(m_strategiesGroup);
    listLayout->setContentsMargins(4, 4, 4, 4);
    listLayout->addLayout(criterionRow);
    listLayout->addWidget(m_strategyGrid, 1);

    m_wealthBox = new WealthBox(rest);
    // At least the design's width, wider when its amount needs it.
    m_wealthBox->setMinimumWidth(150);
    m_wealthBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto *restLayout = new QHBoxLayout(rest);
    restLayout->setContentsMargins(0, 0, 0, 0);
    restLayout->addWidget(m_strategiesGroup, 1);
    restLayout->addWidget(m_wealthBox);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName("overviewSplitter");
    m_splitter->addWidget(m_comparisonGroup);
    m_splitter->addWidget(rest);
    // Extra width from a resize goes to the right-hand side, while the comparison keeps the width
    // it was given.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setChildrenCollapsible(false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_splitter);

    // Slots run in the order of their connection, so the chart is already redrawn when
    // chartMethodChanged goes out.
    connect(m_chartMethodCombo, &QComboBox::currentIndexChanged, this, &OverviewBand::drawComparisonChart);
    connect(m_chartMethodCombo, &QComboBox::currentIndexChanged, this, &OverviewBand::chartMethodChanged);
    connect(m_chart3dCheck, &QCheckBox::toggled, m_comparisonChart, &PayoffComparisonChart::set3dLook);
    connect(m_strategyCriterionCombo, &QComboBox::currentIndexChanged, this, &OverviewBand::refreshStrategyList);
    connect(m_strategyGrid, &StrategyGrid::methodPicked, this, &OverviewBand::onMethodPicked);
    connect(m_strategyGrid->horizontalHeader(), &QHeaderView::sectionResized, this, &OverviewBand::placeCriterionCombo);
    // sectionResized reports only later changes, so the first placing is done by hand.
    placeCriterionCombo();
    connect(m_wealthBox, &WealthBox::explanationRequested, this, &OverviewBand::explainLostMoney);
}

void OverviewBand::setMethods(const QStringList &methods)
{
    // Clearing and refilling would otherwise fire index changes, drawing the chart and announcing
    // a method in between. Nothing is redrawn here, so the chart follows only at the next
    // drawComparisonChart().
    const QSignalBlocker quiet(m_chartMethodCombo);
    m_chartMethodCombo->clear();
    m_chartMethodCombo->addItems(methods);
    m_chartMethodCombo->setCurrentIndex(0);
}

// Positions count from 1 and items from 0: position 3 selects item 2, and position 0 leaves no
// choice.
void OverviewBand::selectChartMethod(int position) { m_chartMethodCombo->setCurrentIndex(position - 1); }

std::optional<PayoffMethod> OverviewBand::chartMethod() const
{
    const int index = m_chartMethodCombo->currentIndex();
    return index < 0 ? std::nullopt : methodAtPosition(index + 1);
}

void OverviewBand::selectFirstCriterion() { m_strategyCriterionCombo->setCurrentIndex(0); }

bool OverviewBand::hasChart3dLook() const { return m_chart3dCheck->isChecked(); }
void OverviewBand::setChart3dLook(bool on) { m_chart3dCheck->setChecked(on); }

int OverviewBand::comparisonWidth() const { return m_comparisonGroup->width(); }

void OverviewBand::setComparisonWidth(int width)
{
    // The rest gets whatever is left once the band has its real width.
    const int room = m_splitter->width() - m_splitter->handleWidth();
    // A width of 0 or less asks for the default, which leaves the right-hand side its size hint.
    // With 995 pixels of room and a hint of 600, the comparison gets 395; a given width of 400
    // leaves 595 for the rest.
    if (width <= 0)
        width = room - m_splitter->widget(1)->sizeHint().width();
    m_splitter->setSizes({width, qMax(1, room - width)});
}

// The criterion combo covers the value column; a combo wider than the column
// ends where the column ends.
void OverviewBand::placeCriterionCombo()
{
    const StrategyGrid *g = m_strategyGrid;
    // With a frame of 1, a first column of 120, lines of 1 and a value column of 80, the column
    // runs from 122 to 203. A combo needing 100 then gets an indent of 103 and ends at 203. The
    // indent stops at 0 when the combo is wider than everything to its left allows.
    const int valueLeft = g->frameWidth() + g->cellWidth(0) + g->verticalLineWidth(0);
    const int valueRight = valueLeft + g->cellWidth(1) + g->verticalLineWidth(1);
    const int width = std::max(g->cellWidth(1), m_strategyCriterionCombo->sizeHint().width());
    m_strategyCriterionCombo->setFixedWidth(width);
    m_criterionIndent->setFixedWidth(std::max(0, valueRight - width));
}

void OverviewBand::setLostMoneyInputs(StartMoment startMoment, YearlyFundRate yearlyFundRate)
{
    // Either callable may be empty: without a start moment the lost money is left alone, and
    // without a rate it is reckoned at 0.
    m_startMoment = std::move(startMoment);
    m_yearlyFundRate = std::move(yearlyFundRate);
}

void OverviewBand::setClock(Clock clock) { m_clock = std::move(clock); }

// An empty clock means the system's time. A clock set here must count on the same scale as the
// start moment, because the two are subtracted.
double OverviewBand::now() const { return m_clock ? m_clock() : dateTimeValue(QDateTime::currentDateTime()); }

void OverviewBand::refreshStrategyList()
{
    const int criterion = m_strategyCriterionCombo->currentIndex();
    const PlanInputs &inputs = m_results.plan().inputs();
    m_strategyGrid->showResults(m_results.rows(), criterion, PlanMonth{inputs.startYear, inputs.startMonth});
    // The same criterion index goes into both calls, so the marked methods are the best by the
    // values on show.
    m_strategyGrid->markBest(bestMethodPositions(m_results, criterion));
}

void OverviewBand::drawComparisonChart()
{
    const int index = m_chartMethodCombo->currentIndex();
    if (index < 0)
        return;
    // Item i of the method list is display position i + 1.
    const PayoffComparison c = payoffComparison(m_results, index + 1);
    m_comparisonChart->setData(c.minimumOnly, c.selected, c.startMonth, c.startYear);
}

// A row of the strategies list becomes the chart's method; "Minimum payments
// only" is no item, so its row leaves the method list without a choice and
// the chart as it was. The lost money follows at once.
void OverviewBand::onMethodPicked(const QString &name)
{
    {
        // Blocked because the steps below do the combo's work themselves. They then run exactly
        // once even when the name is already selected or is not found, which gives index -1. The
        // signal goes out last, when the chart and the box are up to date.
        const QSignalBlocker quiet(m_chartMethodCombo);
        m_chartMethodCombo->setCurrentIndex(m_chartMethodCombo->findText(name));
    }
    drawComparisonChart();
    updateLostMoney();
    emit chartMethodChanged();
}

void OverviewBand::updateLostMoney()
{
    // Without a start moment the box keeps what it shows; with one but no chosen method it is
    // cleared.
    const std::optional<double> start = m_startMoment ? m_startMoment() : std::nullopt;
    if (!start)
        return;
    const int index = m_chartMethodCombo->currentIndex();
    if (index < 0) {
        m_wealthBox->clear();
        return;
    }
    const double fundApr = m_yearlyFundRate ? m_yearlyFundRate() : 0;
    // The last argument is the time since the start, so a start of 100 and a clock at 130 pass 30.
    // An empty result is shown as such, apart from an amount of 0.
    if (const std::optional<double> lost = lostMoneyFor(m_results, index + 1, fundApr, now() - *start))
        m_wealthBox->setAmount(*lost);
    else
        m_wealthBox->showNoResult();
}

void OverviewBand::clearLostMoney() { m_wealthBox->showNothingLost(); }

// The explanation tells the amount as the box shows it now, as the last
// refresh left it.
void OverviewBand::explainLostMoney()
{
    const std::optional<double> start = m_startMoment ? m_startMoment() : std::nullopt;
    if (!start)
        return;
    // The elapsed time is taken afresh at the request, while the amount is the box's own text and
    // is not reckoned again.
    LostMoneyDialog::explain(window(), now() - *start, m_wealthBox->amountText());
}

void OverviewBand::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The chart is drawn once more shortly after the window comes up, when
    // the window has its final size.
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_comparisonChart->repaintShortlyAfterStart();
    }
}
