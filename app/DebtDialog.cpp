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

namespace {

const char *const kMustFill = "You must fill in thise field.";
const char *const kBadValue = "Please enter a valid value.";
const char *const kDuplicate = "'%1' is already in your creditors list. Please use different name";
const char *const kBadPayDay = "Please enter number between 1 and 31.\rThis is a day of the month when your payment is due.";
const char *const kMinTooLow =
    "The minimum payment is too low.\rYou would not be able to pay off your debt.\r"
    "Please try monthly payments higher then: %1";
const char *const kConsTooLow =
    "The debt consolidation is too low.\rYou would not be able to pay off your debt.\r"
    "Please try monthly payments higher then: %1";

// "%.2f" with the user's decimal separator and no thousands separators.
QString Fixed2(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

double Real(const QLineEdit *box) { return parseLocaleDouble(box->text()).value_or(0.0); }
int Int(const QLineEdit *box) { return parseInteger(box->text()).value_or(0); }

}  // namespace

DebtDialog::DebtDialog(const PayoffEngine &debts, bool editMode, QWidget *parent)
    : QDialog(parent), debts_(debts), editMode_(editMode)
{
    setWindowTitle(editMode ? "Edit" : "Add");
    auto *form = new QFormLayout;
    const auto box = [this, form](const char *name, const char *label) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMinimumWidth(160);
        form->addRow(label, edit);
        return edit;
    };
    // Created in tab order.
    Edit1 = box("Edit1", "Debt Name:");
    Edit2 = box("Edit2", "Balance:");
    Edit3 = box("Edit3", "Current Min.Pmt.:");
    Edit4 = box("Edit4", "Debt Consolidation Pmt.:");
    Edit5 = box("Edit5", "Current APR:");
    Edit8 = box("Edit8", "Debt Consolidation APR:");
    Edit6 = box("Edit6", "Order:");
    Edit7 = box("Edit7", "Pay Date:");
    Edit1->setMaxLength(static_cast<int>(kMaxNameChars));

    SpeedButton1 = new QPushButton("Ok", this);
    SpeedButton2 = new QPushButton("Cancel", this);
    // Enter means "Ok" wherever the focus is, so no button takes it as its own.
    SpeedButton1->setAutoDefault(false);
    SpeedButton2->setAutoDefault(false);
    connect(SpeedButton1, &QPushButton::clicked, this, &DebtDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &DebtDialog::SpeedButton2Click);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DebtDialog::FillFrom(const Debt &debt)
{
    Edit1->setText(QString::fromStdString(debt.Name));
    Edit2->setText(formatMaskText(debt.Balance, "#0.##"));
    Edit3->setText(formatMaskText(debt.MinPayment, "#0.##"));
    Edit4->setText(formatMaskText(debt.ConsolidationPayment, "#0.##"));
    Edit5->setText(formatMaskText(debt.Apr, "#0.##"));
    Edit8->setText(formatMaskText(debt.ConsolidationApr, "#0.##"));
    Edit6->setText(QString::number(debt.Order));
    Edit7->setText(QString::number(debt.PayDay));
    nameAtOpening_ = Edit1->text();
}

DebtRecord DebtDialog::Values() const
{
    DebtRecord v;
    v.Name = Edit1->text().toStdString();
    v.Balance = Real(Edit2);
    v.MinPayment = Real(Edit3);
    v.ConsolidationPayment = Real(Edit4);
    v.Apr = Real(Edit5);
    v.ConsolidationApr = Real(Edit8);
    v.Order = Int(Edit6);
    v.PayDay = Int(Edit7);
    return v;
}

void DebtDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void DebtDialog::FormShow()
{
    nameAtOpening_ = Edit1->text();
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    Edit1->setFocus();
}

// The dialog sees Enter and Escape before its boxes and buttons.
void DebtDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SpeedButton1Click();
        return;
    case Qt::Key_Escape:
        SpeedButton2Click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void DebtDialog::SpeedButton2Click() { reject(); }

void DebtDialog::SpeedButton1Click()
{
    // 1. Duplicate name: Add ignores letter case; Edit lets the debt keep its
    // own name but counts a change of letter case only as a duplicate.
    const QString name = Edit1->text();
    const bool known = debts_.IndexOfDebt(name.toStdString()) >= 0;
    if (known && (!editMode_ || name != nameAtOpening_)) {
        Edit1->setFocus();
        Seams::warn(this, QString::fromLatin1(kDuplicate).arg(name));
        return;
    }
    // 2. to 4. Every box filled, then the numbers.
    for (QLineEdit *b : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit8, Edit6, Edit7})
        if (!TestEdit(b))
            return;
    for (QLineEdit *b : {Edit2, Edit3, Edit4, Edit5, Edit8})
        if (!TestReal(b))
            return;
    for (QLineEdit *b : {Edit6, Edit7})
        if (!TestInt(b))
            return;
    // 5. The pay date is a day of the month; the order has no range.
    const int payDay = Int(Edit7);
    if (payDay < 1 || payDay > 31) {
        Edit7->setFocus();
        Seams::warn(this, kBadPayDay);
        return;
    }
    // 6.
    if (!TestARP())
        return;
    accept();
}

bool DebtDialog::Check(bool ok, QLineEdit *box, const char *message)
{
    if (!ok) {
        Seams::warn(this, message);
        box->setFocus();
    }
    return ok;
}

bool DebtDialog::TestEdit(QLineEdit *box) { return Check(!box->text().isEmpty(), box, kMustFill); }
bool DebtDialog::TestReal(QLineEdit *box) { return Check(parseLocaleDouble(box->text()).has_value(), box, kBadValue); }
bool DebtDialog::TestInt(QLineEdit *box) { return Check(parseInteger(box->text()).has_value(), box, kBadValue); }

bool DebtDialog::TestARP()
{
    return TestTerms(Edit5, Edit3, kMinTooLow) && TestTerms(Edit8, Edit4, kConsTooLow);
}

bool DebtDialog::TestTerms(QLineEdit *aprBox, QLineEdit *paymentBox, const char *message)
{
    const double apr = Real(aprBox);
    // At -1200 % or below the rate base A + 1200 is zero or negative and the
    // check has no meaning: such a rate is refused as an invalid value.
    if (!Check(apr > -1200, aprBox, kBadValue))
        return false;
    const double q = LargestFailingPayment(Real(Edit2), apr);
    if (Real(paymentBox) > q)
        return true;
    Seams::warn(this, QString::fromLatin1(message).arg(Fixed2(q)));
    paymentBox->setFocus();
    return false;
}

bool DebtDialog::BadPayMin(double payment, double balance, double apr)
{
    const double daily = apr / 36500;
    double x = balance + balance * daily - payment;
    for (int i = 0; i < 30; ++i)
        x = x + x * daily;
    return x >= balance;
}

double DebtDialog::LargestFailingPayment(double balance, double apr)
{
    // Start near one month's interest, rounded half to even.
    const double start = std::nearbyint(balance * (apr / (apr + 1200)));
    if (!BadPayMin(start, balance, apr))
        return start;
    // Stepping up by one dollar until the payment passes could take billions
    // of steps on a large balance, and never ends once start + 1 == start.
    // BadPayMin falls as the payment grows (the balance after the month is
    // the balance less the payment, times an even power), so the first
    // passing step is found by doubling and halving instead; the answer is
    // the same whole-dollar step.
    constexpr double kMaxSteps = 9007199254740992.0;  // 2^53
    double failing = 0;  // steps known to fail
    double passing = 1;
    while (BadPayMin(start + passing, balance, apr)) {
        failing = passing;
        passing *= 2;
        if (passing > kMaxSteps)
            return start + failing;
    }
    while (passing - failing > 1) {
        const double mid = std::floor((failing + passing) / 2);
        if (BadPayMin(start + mid, balance, apr))
            failing = mid;
        else
            passing = mid;
    }
    return start + passing - 1;
}
