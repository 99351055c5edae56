#include "app/dialogs/DebtDialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "app/Seams.h"
#include "app/widgets/LocaleText.h"
#include "core/engine/Debt.h"
#include "core/engine/DebtChecks.h"
#include "core/engine/Plan.h"
#include "translations/TranslatedText.h"

namespace {

// The boxes in the order of DebtField (and of the data file's record).
constexpr DebtField kFields[] = {
    DebtField::Name, DebtField::Balance,          DebtField::MinPayment, DebtField::ConsolidationPayment,
    DebtField::Apr,  DebtField::ConsolidationApr, DebtField::Order,      DebtField::PayDay};

// Set on a consolidation box while it shows what the current terms' box
// holds (see followUntilEdited).
constexpr char kFollowsProperty[] = "followsCurrentTerms";

bool isMoneyField(DebtField field)
{
    return field == DebtField::Balance || field == DebtField::MinPayment || field == DebtField::ConsolidationPayment;
}

// The user's locale: decimal separator, no thousands separators; amounts in
// the messages with the same separator.
DebtNumberReader localeNumbers()
{
    DebtNumberReader reader;
    reader.decimal = [](const std::string &text) { return parseLocaleDouble(QString::fromStdString(text)); };
    reader.integer = [](const std::string &text) -> std::optional<std::int32_t> {
        return parseInteger(QString::fromStdString(text));
    };
    reader.decimalPoint = QLocale().decimalPoint().toStdString();
    return reader;
}

// The balance and payment boxes take money as the list shows it ("$4,200"):
// such a text goes to the checks as the plain number it is. Anything else
// goes as typed, and the checks refuse it.
std::string checkedText(DebtField field, const QString &text)
{
    if (isMoneyField(field))
        if (const std::optional<double> amount = parseLocaleMoney(text)) {
            QLocale locale;
            locale.setNumberOptions(QLocale::OmitGroupSeparator);
            return locale.toString(*amount, 'g', 17).toStdString();
        }
    return text.toStdString();
}

}  // namespace

DebtDialog::DebtDialog(const Plan &debts, bool editMode, QWidget *parent)
    : QDialog(parent), m_debts(debts), m_editMode(editMode)
{
    setWindowTitle(editMode ? tr("Edit") : tr("Add"));
    // Column 0 the labels, 2 the boxes; the units stand beside their boxes,
    // "$" before an amount (column 1), "%" after a rate (column 3), so that
    // every box starts and ends at the same place.
    auto *form = new QGridLayout;
    form->setColumnStretch(2, 1);
    int row = 0;
    const auto box = [this, form, &row](const char *name, const QString &label, const QString &unitBefore = {},
                                        const QString &unitAfter = {}) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMinimumWidth(160);
        auto *caption = new QLabel(label, this);
        caption->setBuddy(edit);
        form->addWidget(caption, row, 0);
        form->addWidget(edit, row, 2);
        for (const auto &[unit, col] : {std::pair{unitBefore, 1}, std::pair{unitAfter, 3}})
            if (!unit.isEmpty()) {
                auto *unitLabel = new QLabel(unit, this);
                unitLabel->setObjectName(QString::fromLatin1(name) + QStringLiteral("Unit"));
                // A "$" keeps clear of the label before it.
                if (col == 1)
                    unitLabel->setContentsMargins(8, 0, 0, 0);
                form->addWidget(unitLabel, row, col);
            }
        ++row;
        return edit;
    };
    const QString dollars = QStringLiteral("$");
    const QString percent = QStringLiteral("%");
    // Created in tab order.
    m_nameEdit = box("nameEdit", tr("Debt Name:"));
    m_balanceEdit = box("balanceEdit", tr("Balance:"), dollars);
    m_minPaymentEdit = box("minPaymentEdit", tr("Current Min.Pmt.:"), dollars);
    m_consolidationPaymentEdit = box("consolidationPaymentEdit", tr("Debt Consolidation Pmt.:"), dollars);
    m_aprEdit = box("aprEdit", tr("Current APR:"), {}, percent);
    m_consolidationAprEdit = box("consolidationAprEdit", tr("Debt Consolidation APR:"), {}, percent);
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

    if (!editMode)
        startWithNewDebtDefaults();
}

// What payquell-cli add takes when an option is left out: the consolidation
// terms are the current ones until the user changes them, the order comes
// after the last debt's, and the payment is due on the 1st.
void DebtDialog::startWithNewDebtDefaults()
{
    m_orderEdit->setText(QString::number(orderAfterTheLast(m_debts)));
    m_payDayEdit->setText(QStringLiteral("1"));
    followUntilEdited(m_minPaymentEdit, m_consolidationPaymentEdit);
    followUntilEdited(m_aprEdit, m_consolidationAprEdit);
}

// `follower` shows what is typed into `source` until the user types into
// `follower` itself; typed back to the same text, it follows again.
void DebtDialog::followUntilEdited(QLineEdit *source, QLineEdit *follower)
{
    follower->setProperty(kFollowsProperty, true);
    connect(source, &QLineEdit::textChanged, follower, [follower](const QString &text) {
        if (follower->property(kFollowsProperty).toBool())
            follower->setText(text);
    });
    connect(follower, &QLineEdit::textEdited, follower, [source, follower](const QString &text) {
        follower->setProperty(kFollowsProperty, text == source->text());
    });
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
    case Qt::Key_Escape: reject(); return;
    default: QDialog::keyPressEvent(event);
    }
}

QLineEdit *DebtDialog::box(DebtField field) const
{
    const std::array<QLineEdit *, kDebtFieldCount> boxes = {
        m_nameEdit, m_balanceEdit,          m_minPaymentEdit, m_consolidationPaymentEdit,
        m_aprEdit,  m_consolidationAprEdit, m_orderEdit,      m_payDayEdit};
    return boxes[static_cast<std::size_t>(fieldSlot(field))];
}

// The checks are the ones payquell-cli runs too (checkDebtEntry, which also
// refuses a name the data file cannot store); the first that fails shows its
// message and leaves the dialog open with the focus in
// the box it is about.
void DebtDialog::acceptIfValid()
{
    DebtEntry entry;
    for (const DebtField field : kFields)
        entry[field] = checkedText(field, box(field)->text());
    if (m_editMode)
        entry.nameAtOpening = m_nameAtOpening.toStdString();
    const DebtCheckResult checked = checkDebtEntry(entry, m_debts, localeNumbers());
    if (checked.failure) {
        QLineEdit *failed = box(checked.failure->box);
        Seams::warn(this, translatedText(checked.failure->text));
        failed->setFocus();
        return;
    }
    m_values = checked.values;
    accept();
}
