/*
 * Presents a finished calculation as a sentence and reports through the dialog's result code which
 * button ended it. The constructor takes the label's text from answerText(), which is static and
 * needs no dialog. Nothing is applied to the plan here: the code that runs the dialog compares the
 * result with UseThisPlan and acts on it.
 */
#include "app/dialogs/WhatIfAnswerDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

WhatIfAnswerDialog::WhatIfAnswerDialog(const QString &strategyName, int years, int months, double extraAmount,
                                       QWidget *parent)
    : QDialog(parent)
{
    setObjectName("whatIfAnswerDialog");
    setWindowTitle(tr("Information"));

    auto *icon = new QLabel(this);
    icon->setObjectName("Image");
    const int iconSize = 32;
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    m_messageLabel = new QLabel(answerText(strategyName, years, months, extraAmount), this);
    m_messageLabel->setObjectName("whatIfAnswerLabel");
    m_messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName("whatIfCloseButton");
    m_closeButton->setDefault(true);
    m_useButton = new QPushButton(tr("Use this plan"), this);
    m_useButton->setObjectName("whatIfUseButton");
    m_useButton->setToolTip(tr("Tick \"Extra payment:\", enter this amount and show this strategy in the chart"));

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(m_messageLabel, 1);
    auto *buttons = new QHBoxLayout;
    // Indents the buttons by the icon's width plus the gap beside it, so that they start under the
    // message's left edge.
    buttons->addSpacing(iconSize + top->spacing());
    buttons->addWidget(m_closeButton);
    buttons->addWidget(m_useButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // The result 2 differs from QDialog's Rejected (0) and Accepted (1), so closing with Esc or
    // "Close" cannot be mistaken for it.
    connect(m_useButton, &QPushButton::clicked, this, [this] { done(UseThisPlan); });

    // 367 x 101 is the designed size; the message and both buttons decide
    // when it must be larger.
    setFixedSize(sizeHint().expandedTo(QSize(367, 101)));
}

QString WhatIfAnswerDialog::answerText(const QString &strategyName, int years, int months, double extraAmount)
{
    // The amount is a whole number of dollars already; rounding only guards
    // against a value just below one.
    const long long dollars = std::llround(extraAmount);
    // The strategy name is filled in last, so a percent sign with a digit in it is not taken for a
    // placeholder. An amount of 149.9999 reads $150, where plain truncation would give $149.
    return tr("To be out of debt in %1 Years and %2 Months\n"
              "in addition to making minimum payments you will\n"
              "need to make extra payment of $%3 each month and utilize\n"
              "our \"%4\" strategy.")
        .arg(years)
        .arg(months)
        .arg(dollars)
        .arg(strategyName);
}
