/*
 * Builds the debt page and stands between its widgets and the window. The bar's add, edit and
 * delete clicks go straight to the creditors list, whose signals are passed on as the page's own,
 * while edits to the plan inputs are only announced and must be read back through the getters. The
 * list and the total both draw on the one engine given to the constructor. The page doesn't
 * refresh its command buttons when a command ends, so the receiver of debtCommandFinished has to
 * call updateCommandStates.
 */
#include "DebtPage.h"

#include <QSignalBlocker>

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "CreditorsView.h"
#include "DebtTotals.h"
#include "LocaleText.h"
#include "PickOnlyCombo.h"
#include "Seams.h"

namespace {

// The month items, also the stored form of the start month.
constexpr std::array<const char *, 12> kMonths = {
    QT_TRANSLATE_NOOP("DebtPage", "Jan"), QT_TRANSLATE_NOOP("DebtPage", "Feb"), QT_TRANSLATE_NOOP("DebtPage", "Mar"),
    QT_TRANSLATE_NOOP("DebtPage", "Apr"), QT_TRANSLATE_NOOP("DebtPage", "May"), QT_TRANSLATE_NOOP("DebtPage", "Jun"),
    QT_TRANSLATE_NOOP("DebtPage", "Jul"), QT_TRANSLATE_NOOP("DebtPage", "Aug"), QT_TRANSLATE_NOOP("DebtPage", "Sep"),
    QT_TRANSLATE_NOOP("DebtPage", "Oct"), QT_TRANSLATE_NOOP("DebtPage", "Nov"), QT_TRANSLATE_NOOP("DebtPage", "Dec")};
// Earlier versions showed and stored September as "Cep".
constexpr const char *kFormerSeptember = "Cep";
// Counted from 1 like startMonth, so its text is kMonths[8].
constexpr int kSeptember = 9;

}  // namespace

// The engine is kept by reference and must outlive the page. The widgets are children of the page,
// which deletes them.
DebtPage::DebtPage(PayoffEngine &debts, QWidget *parent) : QWidget(parent), m_debts(debts)
{
    m_creditors = new CreditorsView(debts, this);
    m_creditors->setObjectName("creditors");

    const auto button = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        // In a dialog, push buttons are auto-default and Enter in a text box could press one; this
        // rules that out wherever the page is placed.
        b->setAutoDefault(false);
        return b;
    };
    m_addButton = button(tr("Add"), "addButton");
    m_editButton = button(tr("Edit"), "editButton");
    m_deleteButton = button(tr("Delete"), "deleteButton");
    m_whatIfButton = button(tr("What If..."), "whatIfButton");
    m_extraPaymentCheck = new QCheckBox(tr("Extra payment:"), this);
    m_extraPaymentCheck->setObjectName("extraPaymentCheck");
    m_extraPaymentEdit = new QLineEdit("0", this);
    m_extraPaymentEdit->setObjectName("extraPaymentEdit");
    m_extraPaymentEdit->setMaximumWidth(90);
    auto *totalLabel = new QLabel(tr("Total Mo. Pmt"), this);
    m_totalPaymentEdit = new QLineEdit(this);
    m_totalPaymentEdit->setObjectName("totalPaymentEdit");
    m_totalPaymentEdit->setReadOnly(true);
    m_totalPaymentEdit->setMaximumWidth(110);
    m_startMonthCombo = new PickOnlyCombo(this);
    m_startMonthCombo->setObjectName("startMonthCombo");
    for (const char *month : kMonths)
        m_startMonthCombo->addItem(tr(month));
    // No month until the stored settings or the first showing pick one.
    m_startMonthCombo->setCurrentIndex(-1);
    m_startYearEdit = new QLineEdit(this);
    m_startYearEdit->setObjectName("startYearEdit");
    m_startYearEdit->setMaximumWidth(70);
    // The box has no signal that tells why it lost the focus, so its focus events are watched in
    // eventFilter.
    m_startYearEdit->installEventFilter(this);

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_addButton);
    bar->addWidget(m_editButton);
    bar->addWidget(m_deleteButton);
    bar->addSpacing(12);
    bar->addWidget(m_whatIfButton);
    bar->addSpacing(12);
    bar->addWidget(m_extraPaymentCheck);
    bar->addWidget(m_extraPaymentEdit);
    bar->addSpacing(12);
    bar->addWidget(totalLabel);
    bar->addWidget(m_totalPaymentEdit);
    bar->addStretch(1);
    bar->addWidget(new QLabel(tr("Start From:"), this));
    bar->addWidget(m_startMonthCombo);
    bar->addWidget(m_startYearEdit);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_creditors, 1);
    layout->addLayout(bar);

    // The connections come after the starting values are set, so building the page emits none of
    // its change signals.
    connect(m_addButton, &QPushButton::clicked, m_creditors, &CreditorsView::addDebt);
    connect(m_editButton, &QPushButton::clicked, m_creditors, &CreditorsView::editSelectedDebt);
    connect(m_deleteButton, &QPushButton::clicked, m_creditors, &CreditorsView::deleteSelectedDebt);
    connect(m_whatIfButton, &QPushButton::clicked, this, &DebtPage::whatIfRequested);
    connect(m_creditors, &CreditorsView::documentChanged, this, &DebtPage::documentChanged);
    connect(m_creditors, &CreditorsView::commandFinished, this, &DebtPage::debtCommandFinished);
    connect(m_extraPaymentCheck, &QCheckBox::toggled, this, &DebtPage::extraPaymentChanged);
    connect(m_extraPaymentEdit, &QLineEdit::textChanged, this, &DebtPage::extraPaymentChanged);
    connect(m_startMonthCombo, &QComboBox::currentIndexChanged, this, &DebtPage::startChanged);
    connect(m_startYearEdit, &QLineEdit::textChanged, this, &DebtPage::startChanged);

    updateCommandStates();
}

void DebtPage::addDebt() { m_creditors->addDebt(); }

void DebtPage::deleteSelectedDebt()
{
    // The button's click goes directly to the list, but a key press arrives here without passing
    // the button, so its disabled state has to be tested.
    if (m_deleteButton->isEnabled())
        m_creditors->deleteSelectedDebt();
}

void DebtPage::updateCommandStates()
{
    const bool hasDebt = m_creditors->showsDebt();
    for (QPushButton *b : {m_editButton, m_deleteButton, m_whatIfButton})
        b->setEnabled(hasDebt);
}

void DebtPage::redrawCreditors() { m_creditors->redraw(); }
void DebtPage::sortCreditors() { m_creditors->sortDebts(); }

// Callers must tell 0 from nothing: 0 means plan without an extra payment, nothing means stop, as
// the user has been warned. A negative number is returned as it is.
std::optional<double> DebtPage::extraPayment()
{
    if (!m_extraPaymentCheck->isChecked())
        return 0.0;
    // Group separators are rejected: in a US English locale "1000.5" gives 1000.5, while "1,000"
    // gives nothing and leads to the warning.
    if (const auto value = parseLocaleDouble(m_extraPaymentEdit->text()))
        return value;
    Seams::warn(this, tr("Invalid number."));
    m_extraPaymentEdit->setFocus();
    return std::nullopt;
}

QString DebtPage::extraPaymentText() const { return m_extraPaymentEdit->text(); }

void DebtPage::resetExtraPayment()
{
    // The switch goes off first, so a slot called by the box's change already gets 0 from
    // extraPayment, whatever text was there. Up to two extraPaymentChanged signals can come from
    // one reset.
    m_extraPaymentCheck->setChecked(false);
    m_extraPaymentEdit->setText("0");
}

void DebtPage::setExtraPayment(double amount)
{
    // Both widgets stay silent until the function returns, so a caller that needs a new plan must
    // start the calculation itself.
    const QSignalBlocker checkQuiet(m_extraPaymentCheck);
    const QSignalBlocker editQuiet(m_extraPaymentEdit);
    m_extraPaymentCheck->setChecked(true);
    m_extraPaymentEdit->setText(formatMaskText(amount, "#0.##"));
}

void DebtPage::setWhatIfBusy(bool busy)
{
    // The end of the busy state recomputes the button instead of simply enabling it, so it stays
    // disabled if the list shows no debt by then.
    if (busy)
        m_whatIfButton->setEnabled(false);
    else
        updateCommandStates();
}

void DebtPage::showTotalPayment(double extra)
{
    // The minimum payments are summed afresh at each call, but later changes to the debts don't
    // update the box. With an extra of 50 and minimums of 25 and 30 the amount is 105.
    m_totalPaymentEdit->setText(formatMaskText(extra + debtTotals(m_debts).minPayment, "$#0.##"));
}

// Combo indexes start at 0 and are -1 for no choice, so adding 1 maps January to 1 and no choice
// to 0; setStartMonth reverses this.
int DebtPage::startMonth() const { return m_startMonthCombo->currentIndex() + 1; }
void DebtPage::setStartMonth(int month) { m_startMonthCombo->setCurrentIndex(month - 1); }

QString DebtPage::startMonthKey() const
{
    // The key comes from the untranslated table, not from the combo's text, so a stored month
    // still loads after the display language changes.
    const int month = startMonth();
    return month >= 1 ? QString::fromLatin1(kMonths[month - 1]) : QString();
}

void DebtPage::setStartMonthKey(const QString &key)
{
    // Stays 0 when nothing matches, which setStartMonth turns into index -1. The comparison is
    // exact: "Sep" gives 9, "sep" gives 0.
    int month = 0;
    for (int m = 1; m <= 12; ++m)
        if (key == QLatin1String(kMonths[m - 1]))
            month = m;
    if (key == QLatin1String(kFormerSeptember))
        month = kSeptember;
    setStartMonth(month);
}

QString DebtPage::startYearText() const { return m_startYearEdit->text(); }
void DebtPage::setStartYearText(const QString &text) { m_startYearEdit->setText(text); }
void DebtPage::focusStartYear() { m_startYearEdit->setFocus(); }

bool DebtPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_startYearEdit && event->type() == QEvent::FocusOut) {
        // Leaving for another window (a message box, a menu) is no exit.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            emit startYearLeft();
    }
    // The event is only observed; the box still receives it and handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}
