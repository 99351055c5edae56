/*
 * Collects a period and a method and keeps them for the caller to read once the dialog has closed.
 * The method names and the total balance are set first; ask() then resets the term and runs the
 * dialog, and calculate() stores a new term only if WhatIfSolver accepts it. The entry boxes hold
 * their own values apart from the term fields, which is why a cancelled showing can clear the term
 * without losing what was entered.
 */
#include "app/dialogs/WhatIfDialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "app/Seams.h"
#include "app/widgets/LocaleText.h"
#include "app/widgets/PickOnlyCombo.h"
#include "core/engine/WhatIfSolver.h"

WhatIfDialog::WhatIfDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName("whatIfDialog");
    setWindowTitle(tr("What if..."));

    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);

    m_yearsSpin = new QSpinBox(panel);
    m_yearsSpin->setObjectName("whatIfYearsSpin");
    // The years have no upper limit of their own; the spin box needs one.
    m_yearsSpin->setRange(0, std::numeric_limits<int>::max());
    m_monthsSpin = new QSpinBox(panel);
    m_monthsSpin->setObjectName("whatIfMonthsSpin");
    // Twelve is included, so one year can be entered as 0 years and 12 months; the two numbers are
    // passed on as entered, not converted.
    m_monthsSpin->setRange(0, 12);
    m_methodCombo = new PickOnlyCombo(panel);
    m_methodCombo->setObjectName("whatIfMethodCombo");

    // "in ____ years and ____ month?" with the two spin boxes in its gaps.
    auto *periodLine = new QHBoxLayout;
    periodLine->addWidget(new QLabel(tr("in"), panel));
    periodLine->addWidget(m_yearsSpin, 1);
    periodLine->addWidget(new QLabel(tr("years and"), panel));
    periodLine->addWidget(m_monthsSpin, 1);
    periodLine->addWidget(new QLabel(tr("month?"), panel));

    auto *methodLine = new QHBoxLayout;
    methodLine->addWidget(new QLabel(tr("Use Method"), panel));
    methodLine->addWidget(m_methodCombo, 1);

    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(new QLabel(tr("What if I want to be out of debt"), panel));
    panelLayout->addLayout(periodLine);
    panelLayout->addLayout(methodLine);

    m_calculateButton = new QPushButton(tr("Calculate"), this);
    m_calculateButton->setObjectName("whatIfCalculateButton");
    m_calculateButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName("whatIfCancelButton");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_calculateButton);
    buttons->addWidget(m_cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);

    connect(m_calculateButton, &QPushButton::clicked, this, &WhatIfDialog::calculate);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // 287 x 131 is the dialog's designed size; a larger font makes it grow to
    // what its contents need, never cut them.
    setFixedSize(sizeHint().expandedTo(QSize(287, 131)));
}

void WhatIfDialog::setMethodNames(const QStringList &names)
{
    // A filled list is the sign that the first call is over. An empty `names` leaves the count at
    // 0, so a later call can still fill it.
    if (m_methodCombo->count() > 0)
        return;
    m_methodCombo->addItems(names);
    m_methodCombo->setCurrentIndex(0);
}

void WhatIfDialog::ask()
{
    // Without this reset a cancelled showing would still report the period accepted the time
    // before. The method position is not reset, so it belongs to an accepted period only while the
    // term is not -1.
    m_termYears = m_termMonths = -1;
    Seams::exec(this);
}

QString WhatIfDialog::refusedPeriodMessage(double totalBalance)
{
    return tr("To pay off your debt in 0 years and 0 months\n"
              "you need to have $%1. If you do not have this money,\n"
              "please enter different time period.")
        .arg(formatMaskText(totalBalance, "#0.##"));
}

void WhatIfDialog::calculate()
{
    const int years = m_yearsSpin->value();
    const int months = m_monthsSpin->value();
    if (!WhatIfSolver::termAccepted(years, months)) {
        Seams::ask(this, MessageKind::Information, MessageButtons::Ok, refusedPeriodMessage(m_totalBalance));
        // The dialog stays open with the term still at -1, so the user can change the period or
        // cancel.
        return;
    }
    m_termYears = years;
    m_termMonths = months;
    // The list counts from 0 and display positions from 1, so the first method gives 1.
    m_termMethodPosition = m_methodCombo->currentIndex() + 1;
    // Comes last because it ends the modal showing, after which the caller reads the term.
    accept();
}
