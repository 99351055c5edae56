#include "GraphsPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "PickOnlyCombo.h"

GraphsPage::GraphsPage(QWidget *parent) : QWidget(parent)
{
    Notebook1 = new QStackedWidget(this);
    for (const char *name : {"TimeSaving", "TotalAmount", "TotalInterest", "SavingPlan"}) {
        auto *page = new QWidget(Notebook1);
        page->setObjectName(name);
        Notebook1->addWidget(page);
    }
    ComboBox1 = new PickOnlyCombo(this);
    ComboBox1->addItems({"Time Saving", "Total Amount Paid", "Total Interest Paid", "Savings Plan"});
    ComboBox1->setCurrentIndex(0);
    CheckBox2 = new QCheckBox("3D look", this);
    CheckBox2->setChecked(true);

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel("Graph Type", this));
    right->addWidget(ComboBox1);
    right->addWidget(CheckBox2);
    right->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Notebook1, 1);
    layout->addLayout(right);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &GraphsPage::ComboBox1Change);
    connect(CheckBox2, &QCheckBox::toggled, this, &GraphsPage::Set3dLook);
}

void GraphsPage::ComboBox1Change()
{
    if (ComboBox1->currentIndex() >= 0)
        Notebook1->setCurrentIndex(ComboBox1->currentIndex());
}
