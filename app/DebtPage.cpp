#include "DebtPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CreditorsView.h"
#include "PickOnlyCombo.h"

const QStringList &DebtPage::MonthItems()
{
    static const QStringList items = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Cep", "Oct", "Nov", "Dec"};
    return items;
}

DebtPage::DebtPage(PayoffEngine &debts, QWidget *parent) : QWidget(parent)
{
    Creditors = new CreditorsView(debts, this);

    SpeedButton1 = new QPushButton("Add", this);
    SpeedButton2 = new QPushButton("Edit", this);
    SpeedButton3 = new QPushButton("Delete", this);
    BitBtn6 = new QPushButton("What If...", this);
    CheckBox1 = new QCheckBox("Extra payment:", this);
    Edit1 = new QLineEdit("0", this);
    Edit1->setMaximumWidth(90);
    Label25 = new QLabel("Total Mo. Pmt", this);
    Edit8 = new QLineEdit(this);
    Edit8->setReadOnly(true);
    Edit8->setMaximumWidth(110);
    cbMonthFrom = new PickOnlyCombo(this);
    cbMonthFrom->addItems(MonthItems());
    // No month until the stored settings or the first showing pick one.
    cbMonthFrom->setCurrentIndex(-1);
    edYearFrom = new QLineEdit(this);
    edYearFrom->setMaximumWidth(70);
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, BitBtn6})
        b->setAutoDefault(false);

    auto *bar = new QHBoxLayout;
    bar->addWidget(SpeedButton1);
    bar->addWidget(SpeedButton2);
    bar->addWidget(SpeedButton3);
    bar->addSpacing(12);
    bar->addWidget(BitBtn6);
    bar->addSpacing(12);
    bar->addWidget(CheckBox1);
    bar->addWidget(Edit1);
    bar->addSpacing(12);
    bar->addWidget(Label25);
    bar->addWidget(Edit8);
    bar->addStretch(1);
    bar->addWidget(new QLabel("Start From:", this));
    bar->addWidget(cbMonthFrom);
    bar->addWidget(edYearFrom);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Creditors, 1);
    layout->addLayout(bar);
}
