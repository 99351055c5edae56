#include "OverviewBand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "PickOnlyCombo.h"

OverviewBand::OverviewBand(QWidget *parent) : QWidget(parent)
{
    m_comparisonGroup = new QGroupBox(tr("Payoff Comparison"));
    m_comparisonGroup->setObjectName("comparisonGroup");
    m_chartMethodCombo = new PickOnlyCombo(m_comparisonGroup);
    m_chartMethodCombo->setObjectName("chartMethodCombo");
    m_chart3dCheck = new QCheckBox(tr("3D look"), m_comparisonGroup);
    m_chart3dCheck->setObjectName("chart3dCheck");
    m_chart3dCheck->setChecked(true);
    m_chartArea = new QWidget(m_comparisonGroup);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Method"), m_comparisonGroup));
    top->addWidget(m_chartMethodCombo, 1);
    top->addWidget(m_chart3dCheck);
    auto *chartLayout = new QVBoxLayout(m_comparisonGroup);
    chartLayout->addLayout(top);
    chartLayout->addWidget(m_chartArea, 1);

    auto *rest = new QWidget;
    m_strategiesGroup = new QGroupBox(tr("Strategies "), rest);
    m_strategyCriterionCombo = new PickOnlyCombo(m_strategiesGroup);
    m_strategyCriterionCombo->setObjectName("strategyCriterionCombo");
    m_strategyCriterionCombo->addItems({tr("Time to pay off all debts"), tr("Total amount paid"), tr("Interest paid")});
    m_strategyGridArea = new QWidget(m_strategiesGroup);
    auto *listLayout = new QVBoxLayout(m_strategiesGroup);
    listLayout->addWidget(m_strategyCriterionCombo);
    listLayout->addWidget(m_strategyGridArea, 1);

    m_wealthGroup = new QGroupBox(tr("Your wealth"), rest);
    QFont bold = m_wealthGroup->font();
    bold.setBold(true);
    m_wealthGroup->setFont(bold);
    auto *lead = new QLabel(tr("This is how \nmuch money \nyou have already \nlost by putting off \n"
                               "this plan \nsince you \nfirst saw it:"),
                            m_wealthGroup);
    m_lostMoneyEdit = new QLineEdit(m_wealthGroup);
    m_lostMoneyEdit->setObjectName("lostMoneyEdit");
    m_lostMoneyEdit->setReadOnly(true);
    auto *urge = new QLabel(tr("Don\u2019t wait \nany longer! \nAct now!"), m_wealthGroup);
    for (QLabel *l : {lead, urge}) {
        l->setStyleSheet("color: navy;");
        QFont plain = l->font();
        plain.setBold(false);
        l->setFont(plain);
    }
    m_whatIsThisButton = new QPushButton(tr("What is this?"), m_wealthGroup);
    m_whatIsThisButton->setObjectName("whatIsThisButton");
    m_whatIsThisButton->setEnabled(false);  // enabled by the lost-money counter once it has a method
    auto *wealthLayout = new QVBoxLayout(m_wealthGroup);
    wealthLayout->addWidget(lead);
    wealthLayout->addWidget(m_lostMoneyEdit);
    wealthLayout->addWidget(urge);
    wealthLayout->addWidget(m_whatIsThisButton);
    wealthLayout->addStretch(1);
    m_wealthGroup->setFixedWidth(150);

    auto *restLayout = new QHBoxLayout(rest);
    restLayout->setContentsMargins(0, 0, 0, 0);
    restLayout->addWidget(m_strategiesGroup, 1);
    restLayout->addWidget(m_wealthGroup);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName("overviewSplitter");
    m_splitter->addWidget(m_comparisonGroup);
    m_splitter->addWidget(rest);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setChildrenCollapsible(false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_splitter);
}

void OverviewBand::setMethods(const QStringList &methods)
{
    m_chartMethodCombo->addItems(methods);
    m_chartMethodCombo->setCurrentIndex(0);
}

void OverviewBand::selectChartMethod(int position) { m_chartMethodCombo->setCurrentIndex(position - 1); }

void OverviewBand::selectFirstCriterion() { m_strategyCriterionCombo->setCurrentIndex(0); }

bool OverviewBand::hasChart3dLook() const { return m_chart3dCheck->isChecked(); }
void OverviewBand::setChart3dLook(bool on) { m_chart3dCheck->setChecked(on); }

int OverviewBand::comparisonWidth() const { return m_comparisonGroup->width(); }

void OverviewBand::setComparisonWidth(int width)
{
    // The rest gets whatever is left once the band has its real width.
    m_splitter->setSizes({width, qMax(1, m_splitter->width() - m_splitter->handleWidth() - width)});
}

void OverviewBand::clearLostMoney() { m_lostMoneyEdit->setText("$"); }
