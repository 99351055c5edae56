#include "app/views/WealthBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/views/AmountBox.h"
#include "app/views/LostMoney.h"
#include "app/views/ResultText.h"

namespace {

QLabel *navyText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(palette);
    QFont plain = label->font();
    plain.setBold(false);
    label->setFont(plain);
    return label;
}

}  // namespace

WealthBox::WealthBox(QWidget *parent) : QGroupBox(tr("Your wealth"), parent)
{
    setObjectName(QStringLiteral("wealthBox"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    QLabel *lead = navyText(tr("This is how \nmuch money \nyou have already \nlost by putting off \n"
                               "this plan \nsince you \nfirst saw it:"),
                            this);
    lead->setObjectName(QStringLiteral("lostMoneyLead"));
    m_lostMoneyEdit = new AmountBox(this);
    m_lostMoneyEdit->setObjectName(QStringLiteral("lostMoneyEdit"));
    // The box takes the group's width and more when its amount needs it.
    m_lostMoneyEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_lostMoneyEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel *urge = navyText(tr("Don’t wait \nany longer! \nAct now!"), this);
    urge->setObjectName(QStringLiteral("lostMoneyUrge"));
    m_whatIsThisButton = new QPushButton(tr("What is this?"), this);
    m_whatIsThisButton->setObjectName(QStringLiteral("whatIsThisButton"));
    QFont plain = m_whatIsThisButton->font();
    plain.setBold(false);
    m_whatIsThisButton->setFont(plain);
    m_lostMoneyEdit->setFont(plain);
    // Enabled once there is an amount for a chosen method.
    m_whatIsThisButton->setEnabled(false);
    connect(m_whatIsThisButton, &QPushButton::clicked, this, &WealthBox::explanationRequested);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lead);
    layout->addWidget(m_lostMoneyEdit);
    layout->addWidget(urge);
    layout->addWidget(m_whatIsThisButton);
    layout->addStretch(1);
}

void WealthBox::setAmount(double amount)
{
    m_whatIsThisButton->setEnabled(true);
    m_lostMoneyEdit->showAmount(lostMoneyText(amount));
}

void WealthBox::clear()
{
    m_whatIsThisButton->setEnabled(false);
    m_lostMoneyEdit->showAmount(QString());
}

void WealthBox::showNoResult()
{
    m_whatIsThisButton->setEnabled(false);
    m_lostMoneyEdit->showAmount(noResultText());
    m_lostMoneyEdit->setToolTip(tr("No amount: the savings plan rests on a run that does not pay off within %1 years.")
                                    .arg(monthLimitYearsText()));
}

void WealthBox::showNothingLost() { m_lostMoneyEdit->showAmount(QStringLiteral("$")); }

QString WealthBox::amountText() const { return m_lostMoneyEdit->text(); }
