#include "ReportsPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "PayoffEngine.h"
#include "PickOnlyCombo.h"

ReportsPage::ReportsPage(QWidget *parent) : QWidget(parent)
{
    auto *amort = new QGroupBox("Amortization Schedule", this);
    ComboBox5 = new PickOnlyCombo(amort);
    CheckBox3 = new QCheckBox("Only for One Creditor", amort);
    ComboBox6 = new PickOnlyCombo(amort);
    ComboBox6->setEnabled(false);
    Button2 = new QPushButton("Preview", amort);
    Button3 = new QPushButton("Print", amort);
    auto *amortLayout = new QGridLayout(amort);
    amortLayout->addWidget(new QLabel("Method", amort), 0, 0);
    amortLayout->addWidget(ComboBox5, 0, 1);
    amortLayout->addWidget(CheckBox3, 1, 0, 1, 2);
    amortLayout->addWidget(ComboBox6, 2, 1);
    amortLayout->addWidget(Button2, 3, 0);
    amortLayout->addWidget(Button3, 3, 1);
    amortLayout->setRowStretch(4, 1);

    auto *calendar = new QGroupBox("Payment Calentar", this);
    ComboBox4 = new PickOnlyCombo(calendar);
    RxSpinEdit1 = new QSpinBox(calendar);
    RxSpinEdit1->setRange(-99999, 99999);
    RxSpinEdit1->setValue(7);
    BitBtn4 = new QPushButton("Preview", calendar);
    BitBtn5 = new QPushButton("Print", calendar);
    auto *calendarLayout = new QGridLayout(calendar);
    calendarLayout->addWidget(new QLabel("Method", calendar), 0, 0);
    calendarLayout->addWidget(ComboBox4, 0, 1);
    calendarLayout->addWidget(new QLabel("Days prior the due date", calendar), 1, 0);
    calendarLayout->addWidget(RxSpinEdit1, 1, 1);
    calendarLayout->addWidget(BitBtn4, 2, 0);
    calendarLayout->addWidget(BitBtn5, 2, 1);
    calendarLayout->setRowStretch(3, 1);

    auto *summary = new QGroupBox("Summary", this);
    BitBtn1 = new QPushButton("Print Summary", summary);
    auto *summaryLayout = new QVBoxLayout(summary);
    summaryLayout->addSpacing(66 - summaryLayout->contentsMargins().top() - 16);
    summaryLayout->addWidget(BitBtn1);
    summaryLayout->addStretch(1);

    for (QPushButton *b : {Button2, Button3, BitBtn4, BitBtn5, BitBtn1})
        b->setEnabled(false);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(amort);
    layout->addWidget(calendar);
    layout->addWidget(summary);
    layout->addStretch(1);

    connect(CheckBox3, &QCheckBox::toggled, this, &ReportsPage::CheckBox3Click);
}

void ReportsPage::CheckBox3Click() { ComboBox6->setEnabled(CheckBox3->isChecked()); }

void ReportsPage::Refresh(const PayoffEngine &debts)
{
    ComboBox6->clear();
    QStringList names;
    for (int i = 0; i < debts.debtCount(); ++i)
        names << QString::fromStdString(debts.debtAt(i)->name);
    const QString first = names.isEmpty() ? QString() : names.first();
    names.sort(Qt::CaseInsensitive);
    ComboBox6->addItems(names);
    ComboBox6->setCurrentIndex(ComboBox6->findText(first));

    const bool enable = ReportsAvailable && debts.debtCount() > 0;
    for (QPushButton *b : {Button2, Button3, BitBtn4, BitBtn5, BitBtn1})
        b->setEnabled(enable);
}
