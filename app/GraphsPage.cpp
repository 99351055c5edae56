/*
 * Shows one of four stacked chart pages, chosen by a combo box, beside a switch for the 3D look.
 * The combo's index is used directly as the stack's index, which ties the two lists together by
 * position.
 */
#include "GraphsPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "PickOnlyCombo.h"

GraphsPage::GraphsPage(QWidget *parent) : QWidget(parent)
{
    m_chartStack = new QStackedWidget(this);
    m_chartStack->setObjectName("chartStack");
    // Must keep the order of the combo's items below: index 2 is both "Total Interest Paid" and
    // totalInterestChart.
    for (const char *name : {"timeSavingChart", "totalAmountChart", "totalInterestChart", "savingsPlanChart"}) {
        auto *page = new QWidget(m_chartStack);
        page->setObjectName(name);
        m_chartStack->addWidget(page);
    }
    m_graphTypeCombo = new PickOnlyCombo(this);
    m_graphTypeCombo->setObjectName("graphTypeCombo");
    m_graphTypeCombo->addItems(
        {tr("Time Saving"), tr("Total Amount Paid"), tr("Total Interest Paid"), tr("Savings Plan")});
    m_graphTypeCombo->setCurrentIndex(0);
    m_graphs3dCheck = new QCheckBox(tr("3D look"), this);
    m_graphs3dCheck->setObjectName("graphs3dCheck");
    m_graphs3dCheck->setChecked(true);

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Graph Type"), this));
    right->addWidget(m_graphTypeCombo);
    right->addWidget(m_graphs3dCheck);
    right->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_chartStack, 1);
    layout->addLayout(right);

    // Connected after the starting choices; the stack already shows its first page, which matches
    // combo index 0.
    connect(m_graphTypeCombo, &QComboBox::currentIndexChanged, this, &GraphsPage::showChosenGraph);
    connect(m_graphs3dCheck, &QCheckBox::toggled, this, &GraphsPage::apply3dLook);
}

bool GraphsPage::has3dLook() const { return m_graphs3dCheck->isChecked(); }
void GraphsPage::set3dLook(bool on) { m_graphs3dCheck->setChecked(on); }

void GraphsPage::reselectGraphType()
{
    // If the index found is the current one, Qt emits no change signal and showChosenGraph isn't
    // run.
    m_graphTypeCombo->setCurrentIndex(m_graphTypeCombo->findText(m_graphTypeCombo->currentText()));
}

void GraphsPage::showChosenGraph()
{
    if (m_graphTypeCombo->currentIndex() >= 0)
        m_chartStack->setCurrentIndex(m_graphTypeCombo->currentIndex());
}
