#include "SavingsPage.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

SavingsPage::SavingsPage(QWidget *parent) : QWidget(parent)
{
    GridArea = new QWidget(this);

    RxSpinEdit2 = new QDoubleSpinBox(this);
    RxSpinEdit2->setDecimals(2);
    RxSpinEdit2->setRange(0, 1200);
    RxSpinEdit2->setSingleStep(0.01);
    RxSpinEdit2->setValue(12);
    Edit6 = new QLineEdit("1", this);
    Edit6->setReadOnly(true);
    RxSpinEdit2->setMaximumWidth(120);
    Edit6->setMaximumWidth(120);

    auto *explanation = new QLabel(
        "Savings plan represents the potential savings that you can incur\n"
        "if you use one of our debt payment strategies instead of paying \n"
        "off debt without any strategy. If instead of just giving away money \n"
        "to the creditor you were to use one of our programs and pay off \n"
        "your debt earlier and put the money we saved you into a mutual \n"
        "fund at a given APR, that is how much you would accumulate by \n"
        "the time when you would pay off your debt by making minimum \n"
        "payments only without any strategy.",
        this);
    explanation->setObjectName("Label27");

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel("Investment Fund APR, (yearly,%)", this));
    right->addWidget(RxSpinEdit2);
    right->addWidget(new QLabel("Investment Fund APR, (monthly,%)", this));
    right->addWidget(Edit6);
    right->addSpacing(12);
    right->addWidget(explanation);
    right->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(GridArea, 1);
    layout->addLayout(right);
}
