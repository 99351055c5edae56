/*
 * Stacks four bar charts and the extra payment graph, and shows the one whose index the graph type
 * combo holds. A refresh turns the shared results into bars and pushes them into all four charts,
 * hidden ones too, so changing the type only switches the stack's page. The 3D check box is the
 * single record of the look, and its toggled signal carries a change to the bar charts.
 */
#include "app/pages/GraphsPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/views/ExtraPaymentGraph.h"
#include "app/views/MethodBarChart.h"
#include "app/views/ViewData.h"
#include "app/widgets/PickOnlyCombo.h"

GraphsPage::GraphsPage(const PlanResults &results, QWidget *parent) : QWidget(parent), m_results(results)
{
    m_chartStack = new QStackedWidget(this);
    m_chartStack->setObjectName("chartStack");
    // Each call also appends its chart to the stack, so the order of the calls below fixes the
    // page numbers.
    const auto chart = [this](const QString &title, AxisNumbers numbers, const char *name) {
        auto *c = new MethodBarChart(title, numbers, m_chartStack);
        c->setObjectName(name);
        m_chartStack->addWidget(c);
        return c;
    };
    m_timeSavingChart = chart(tr("Time Saving"), AxisNumbers::Plain, "timeSavingChart");
    m_totalAmountChart = chart(tr("Total Amount Paid"), AxisNumbers::Money, "totalAmountChart");
    m_totalInterestChart = chart(tr("Total Interest Paid"), AxisNumbers::Money, "totalInterestChart");
    m_savingsPlanChart = chart(tr("Savings Plan"), AxisNumbers::Plain, "savingsPlanChart");
    m_extraPaymentGraph = new ExtraPaymentGraph(results, m_chartStack);
    m_extraPaymentGraph->setObjectName("extraPaymentGraph");
    m_chartStack->addWidget(m_extraPaymentGraph);

    m_graphTypeCombo = new PickOnlyCombo(this);
    m_graphTypeCombo->setObjectName("graphTypeCombo");
    // The item order must match the order in which the pages were added, since showChosenGraph()
    // uses the combo's index as the stack's: "Savings Plan" is item 3 and page 3.
    m_graphTypeCombo->addItems({tr("Time Saving"), tr("Total Amount Paid"), tr("Total Interest Paid"),
                                tr("Savings Plan"), tr("Extra payment")});
    m_graphTypeCombo->setCurrentIndex(0);
    m_graphs3dCheck = new QCheckBox(tr("3D look"), this);
    m_graphs3dCheck->setObjectName("graphs3dCheck");
    // Set before the connections below, so apply3dLook() does not run during construction.
    m_graphs3dCheck->setChecked(true);

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Graph Type"), this));
    right->addWidget(m_graphTypeCombo);
    right->addWidget(m_graphs3dCheck);
    right->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_chartStack, 1);
    layout->addLayout(right);

    connect(m_graphTypeCombo, &QComboBox::currentIndexChanged, this, &GraphsPage::showChosenGraph);
    connect(m_graphs3dCheck, &QCheckBox::toggled, this, &GraphsPage::apply3dLook);
}

std::array<MethodBarChart *, 4> GraphsPage::charts() const
{
    return {m_timeSavingChart, m_totalAmountChart, m_totalInterestChart, m_savingsPlanChart};
}

bool GraphsPage::has3dLook() const { return m_graphs3dCheck->isChecked(); }
// The charts follow through toggled, which comes only when the state changes; setting the state
// already held leaves them untouched.
void GraphsPage::set3dLook(bool on) { m_graphs3dCheck->setChecked(on); }

void GraphsPage::refresh()
{
    // Each chart is paired with its measure by name, so the order here is free, unlike that of the
    // combo's items.
    const std::pair<MethodBarChart *, BarMeasure> fills[] = {{m_savingsPlanChart, BarMeasure::SavingsPlan},
                                                             {m_timeSavingChart, BarMeasure::Months},
                                                             {m_totalAmountChart, BarMeasure::TotalPaid},
                                                             {m_totalInterestChart, BarMeasure::InterestPaid}};
    for (const auto &[chart, measure] : fills) {
        const MethodBars bars = methodBars(m_results, measure);
        chart->setBars(bars.names, bars.values, bars.methods);
    }
    m_extraPaymentGraph->planChanged();
}

void GraphsPage::setExtraPaymentMethod(PayoffMethod method) { m_extraPaymentGraph->setMethod(method); }

void GraphsPage::apply3dLook()
{
    for (MethodBarChart *chart : charts())
        chart->set3dLook(has3dLook());
}

void GraphsPage::reselectGraphType()
{
    // Choosing the index already current emits no signal, so the shown page changes only if the
    // text is found at another index.
    m_graphTypeCombo->setCurrentIndex(m_graphTypeCombo->findText(m_graphTypeCombo->currentText()));
}

void GraphsPage::showChosenGraph()
{
    if (m_graphTypeCombo->currentIndex() < 0)
        return;
    m_chartStack->setCurrentIndex(m_graphTypeCombo->currentIndex());
    // "3D look" is the bar charts'; the extra-payment graph is flat.
    m_graphs3dCheck->setEnabled(m_chartStack->currentWidget() != m_extraPaymentGraph);
}
