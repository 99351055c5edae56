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
    GroupBox4 = new QGroupBox("Payoff Comparison");
    ComboBox2 = new PickOnlyCombo(GroupBox4);
    CheckBox4 = new QCheckBox("3D look", GroupBox4);
    CheckBox4->setChecked(true);
    ChartArea = new QWidget(GroupBox4);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel("Method", GroupBox4));
    top->addWidget(ComboBox2, 1);
    top->addWidget(CheckBox4);
    auto *chartLayout = new QVBoxLayout(GroupBox4);
    chartLayout->addLayout(top);
    chartLayout->addWidget(ChartArea, 1);

    auto *rest = new QWidget;
    GroupBox5 = new QGroupBox("Strategies ", rest);
    ComboBox7 = new PickOnlyCombo(GroupBox5);
    ComboBox7->addItems({"Time to pay off all debts", "Total amount paid", "Interest paid"});
    GridArea = new QWidget(GroupBox5);
    auto *listLayout = new QVBoxLayout(GroupBox5);
    listLayout->addWidget(ComboBox7);
    listLayout->addWidget(GridArea, 1);

    GroupBox6 = new QGroupBox("Your wealth", rest);
    QFont bold = GroupBox6->font();
    bold.setBold(true);
    GroupBox6->setFont(bold);
    auto *lead = new QLabel("This is how \nmuch money \nyou have already \nlost by putting off \n"
                            "this plan \nsince you \nfirst saw it:",
                            GroupBox6);
    Edit7 = new QLineEdit(GroupBox6);
    Edit7->setReadOnly(true);
    auto *urge = new QLabel(QString::fromUtf8("Don\u2019t wait \nany longer! \nAct now!"), GroupBox6);
    for (QLabel *l : {lead, urge}) {
        l->setStyleSheet("color: navy;");
        QFont plain = l->font();
        plain.setBold(false);
        l->setFont(plain);
    }
    Button1 = new QPushButton("What is this?", GroupBox6);
    Button1->setEnabled(false);  // enabled by the lost-money counter once it has a method
    auto *wealthLayout = new QVBoxLayout(GroupBox6);
    wealthLayout->addWidget(lead);
    wealthLayout->addWidget(Edit7);
    wealthLayout->addWidget(urge);
    wealthLayout->addWidget(Button1);
    wealthLayout->addStretch(1);
    GroupBox6->setFixedWidth(150);

    auto *restLayout = new QHBoxLayout(rest);
    restLayout->setContentsMargins(0, 0, 0, 0);
    restLayout->addWidget(GroupBox5, 1);
    restLayout->addWidget(GroupBox6);

    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->addWidget(GroupBox4);
    Splitter->addWidget(rest);
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    Splitter->setChildrenCollapsible(false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(Splitter);
}

void OverviewBand::SetGroupBox4Width(int width)
{
    // The rest gets whatever is left once the band has its real width.
    Splitter->setSizes({width, qMax(1, Splitter->width() - Splitter->handleWidth() - width)});
}
