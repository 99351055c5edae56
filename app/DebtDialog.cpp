#include "DebtDialog.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "PayoffEngine.h"
#include "LocaleText.h"
#include "Debt.h"
#include "Seams.h"
#include "StorableTextValidator.h"

namespace {

const char *const kMustFill = QT_TRANSLATE_NOOP("DebtDialog", "You must fill in this field.");
const char *const kBadValue = QT_TRANSLATE_NOOP("DebtDialog", "Please enter a valid value.");
const char *const kDuplicate =
    QT_TRANSLATE_NOOP("DebtDialog", "'%1' is already in your creditors list. Please use different name");
const char *const kBadPayDay = QT_TRANSLATE_NOOP(
    "DebtDialog", "Please enter number between 1 and 31.\nThis is a day of the month when your payment is due.");
const char *const kMinTooLow = QT_TRANSLATE_NOOP("DebtDialog",
                                                 "The minimum payment is too low.\n"
                                                 "You would not be able to pay off your debt.\n"
                                                 "Please try monthly payments higher than: %1");
const char *const kConsolidationTooLow = QT_TRANSLATE_NOOP("DebtDialog",
                                                           "The debt consolidation is too low.\n"
                                                           "You would not be able to pay off your debt.\n"
                                                           "Please try monthly payments higher than: %1");

// "%.2f" with the user's decimal separator and no thousands separators.
QString fixed2(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

// The balance and payment boxes take money as the list shows it ("$4,200");
// the rates take plain numbers.
bool isMoneyBox(const QLineEdit *box)
{
    return box->objectName() == QLatin1String("balanceEdit") || box->objectName() == QLatin1String("minPaymentEdit") ||
           box->objectName() == QLatin1String("consolidationPaymentEdit");
}

std::optional<double> readNumber(const QLineEdit *box)
{
    return isMoneyBox(box) ? parseLocaleMoney(box->text()) : parseLocaleDouble(box->text());
}

double numberIn(const QLineEdit *box) { return readNumber(box).value_or(0.0); }
int integerIn(const QLineEdit *box) { return parseInteger(box->text()).value_or(0); }

}  // namespace

DebtDialog::DebtDialog(const PayoffEngine &debts, bool editMode, QWidget *parent)
    : QDialog(parent), m_debts(debts), m_editMode(editMode)
{
    setWindowTitle(editMode ? tr("Edit") : tr("Add"));
    auto *form = new QFormLayout;
    const auto box = [this, form](const char *name, const QString &label) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMinimumWidth(160);
        form->addRow(label, edit);
        return edit;
    };
    // Created in tab order.
    m_nameEdit = box("nameEdit", tr("Debt Name:"));
    m_balanceEdit = box("balanceEdit", tr("Balance:"));
    m_minPaymentEdit = box("minPaymentEdit", tr("Current Min.Pmt.:"));
    m_consolidationPaymentEdit = box("consolidationPaymentEdit", tr("Debt Consolidation Pmt.:"));
    m_aprEdit = box("aprEdit", tr("Current APR:"));
    m_consolidationAprEdit = box("consolidationAprEdit", tr("Debt Consolidation APR:"));
    m_orderEdit = box("orderEdit", tr("Order:"));
    m_payDayEdit = box("payDayEdit", tr("Pay Date:"));
    m_nameEdit->setMaxLength(static_cast<int>(kMaxNameChars));

    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setObjectName("okButton");
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName("cancelButton");
    // Enter is handled by the dialog itself (keyPressEvent), so no button
    // takes it as its own.
    m_okButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    connect(m_okButton, &QPushButton::clicked, this, &DebtDialog::acceptIfValid);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DebtDialog::fillFrom(const Debt &debt)
{
    m_nameEdit->setText(QString::fromStdString(debt.name));
    m_balanceEdit->setText(formatMaskText(debt.balance, "#0.##"));
    m_minPaymentEdit->setText(formatMaskText(debt.minPayment, "#0.##"));
    m_consolidationPaymentEdit->setText(formatMaskText(debt.consolidationPayment, "#0.##"));
    m_aprEdit->setText(formatMaskText(debt.apr, "#0.##"));
    m_consolidationAprEdit->setText(formatMaskText(debt.consolidationApr, "#0.##"));
    m_orderEdit->setText(QString::number(debt.order));
    m_payDayEdit->setText(QString::number(debt.payDay));
    m_nameAtOpening = m_nameEdit->text();
}

DebtRecord DebtDialog::values() const
{
    DebtRecord v;
    v.name = m_nameEdit->text().toStdString();
    v.balance = numberIn(m_balanceEdit);
    v.minPayment = numberIn(m_minPaymentEdit);
    v.consolidationPayment = numberIn(m_consolidationPaymentEdit);
    v.apr = numberIn(m_aprEdit);
    v.consolidationApr = numberIn(m_consolidationAprEdit);
    v.order = integerIn(m_orderEdit);
    v.payDay = integerIn(m_payDayEdit);
    return v;
}

void DebtDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_nameAtOpening = m_nameEdit->text();
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    m_nameEdit->setFocus();
}

// Enter and Escape come here from the boxes, which do not take them. Enter
// presses a focused button (Cancel cancels); anywhere else it is "Ok".
void DebtDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        else
            acceptIfValid();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void DebtDialog::acceptIfValid()
{
    // A name the data file cannot store would come back as "?" marks and
    // could then be the name of another debt.
    const QString name = m_nameEdit->text();
    if (const QString unstorable = unstorableCharactersMessage(name); !unstorable.isEmpty()) {
        m_nameEdit->setFocus();
        Seams::warn(this, unstorable);
        return;
    }
    // 1. Duplicate name: Add ignores letter case; Edit lets the debt keep its
    // own name but counts a change of letter case only as a duplicate.
    const bool known = m_debts.indexOfDebt(name.toStdString()) >= 0;
    if (known && (!m_editMode || name != m_nameAtOpening)) {
        m_nameEdit->setFocus();
        Seams::warn(this, tr(kDuplicate).arg(name));
        return;
    }
    // 2. to 4. Every box filled, then the numbers.
    for (QLineEdit *b : {m_nameEdit, m_balanceEdit, m_minPaymentEdit, m_consolidationPaymentEdit, m_aprEdit,
                         m_consolidationAprEdit, m_orderEdit, m_payDayEdit})
        if (!checkFilled(b))
            return;
    for (QLineEdit *b :
         {m_balanceEdit, m_minPaymentEdit, m_consolidationPaymentEdit, m_aprEdit, m_consolidationAprEdit})
        if (!checkNumber(b))
            return;
    for (QLineEdit *b : {m_orderEdit, m_payDayEdit})
        if (!checkInteger(b))
            return;
    // 5. The pay date is a day of the month; the order has no range.
    const int payDay = integerIn(m_payDayEdit);
    if (payDay < 1 || payDay > 31) {
        m_payDayEdit->setFocus();
        Seams::warn(this, tr(kBadPayDay));
        return;
    }
    // 6.
    if (!checkPaymentsAboveInterest())
        return;
    accept();
}

bool DebtDialog::check(bool ok, QLineEdit *box, const QString &message)
{
    if (!ok) {
        Seams::warn(this, message);
        box->setFocus();
    }
    return ok;
}

bool DebtDialog::checkFilled(QLineEdit *box) { return check(!box->text().isEmpty(), box, tr(kMustFill)); }

bool DebtDialog::checkNumber(QLineEdit *box)
{
    return check(readNumber(box).has_value(), box, tr(kBadValue));
}

bool DebtDialog::checkInteger(QLineEdit *box)
{
    return check(parseInteger(box->text()).has_value(), box, tr(kBadValue));
}

bool DebtDialog::checkPaymentsAboveInterest()
{
    return checkPaymentAboveInterest(m_aprEdit, m_minPaymentEdit, kMinTooLow) &&
           checkPaymentAboveInterest(m_consolidationAprEdit, m_consolidationPaymentEdit, kConsolidationTooLow);
}

bool DebtDialog::checkPaymentAboveInterest(QLineEdit *aprBox, QLineEdit *paymentBox, const char *message)
{
    const double apr = numberIn(aprBox);
    // At -1200 % or below the rate base A + 1200 is zero or negative and the
    // check has no meaning: such a rate is refused as an invalid value.
    if (!check(apr > -1200, aprBox, tr(kBadValue)))
        return false;
    const double q = largestFailingPayment(numberIn(m_balanceEdit), apr);
    if (numberIn(paymentBox) > q)
        return true;
    Seams::warn(this, tr(message).arg(fixed2(q)));
    paymentBox->setFocus();
    return false;
}

bool DebtDialog::failsToReduceBalance(double payment, double balance, double apr)
{
    const double daily = apr / 36500;
    double x = balance + balance * daily - payment;
    for (int i = 0; i < 30; ++i)
        x = x + x * daily;
    return x >= balance;
}

double DebtDialog::largestFailingPayment(double balance, double apr)
{
    // Start near one month's interest, rounded half to even.
    const double start = std::nearbyint(balance * (apr / (apr + 1200)));
    if (!failsToReduceBalance(start, balance, apr))
        return start;
    // Stepping up by one dollar until the payment passes could take billions
    // of steps on a large balance, and never ends once start + 1 == start.
    // Once a payment passes, every larger one does too (the balance after the
    // month is the balance less the payment, times an even power), so the
    // first passing step is found by doubling and halving instead; the answer
    // is the same whole-dollar step.
    constexpr double kMaxSteps = 9007199254740992.0;  // 2^53
    double failing = 0;  // steps known to fail
    double passing = 1;
    while (failsToReduceBalance(start + passing, balance, apr)) {
        failing = passing;
        passing *= 2;
        if (passing > kMaxSteps)
            return start + failing;
    }
    while (passing - failing > 1) {
        const double mid = std::floor((failing + passing) / 2);
        if (failsToReduceBalance(start + mid, balance, apr))
            failing = mid;
        else
            passing = mid;
    }
    return start + passing - 1;
}
