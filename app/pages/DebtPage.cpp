/*
 * Puts the creditors list above a bar of commands and plan inputs, and keeps the extra payment and
 * the start month and year in step with the document. A user's edit first updates the marks on the
 * boxes, then goes through writeInputs into the document; refresh brings the document's values
 * back into the boxes. While refresh and restoreExtraPayment fill the boxes, m_showingInputs is
 * set, so that the change signals are not taken for edits. Text that gives no usable value stays
 * in its box and is reported by signals.
 */
#include "app/pages/DebtPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <array>

#include "app/pages/CreditorsView.h"
#include "app/pages/DebtTotals.h"
#include "app/views/AmountBox.h"
#include "app/widgets/FlowLayout.h"
#include "app/widgets/LocaleText.h"
#include "app/widgets/PickOnlyCombo.h"
#include "core/storage/PlanDocument.h"
#include "core/text/Formats.h"
#include "translations/CalendarNames.h"

namespace {

// The stored form of the start month, whatever language the items show it
// in: the items are the locale's short month names.
constexpr std::array<const char *, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Makes `box` as wide as it must be to show `sample` whole, frame and
// margins included: the boxes of the bar never shrink below that.
void fitWidthTo(QLineEdit *box, const QString &sample)
{
    // The style computes the outer width from the content size and this option. initFrom leaves
    // lineWidth at 0, so it is set here; without it the frame would take its pixels from the
    // sample's room.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QMargins text = box->textMargins();
    constexpr int kInnerMargin = 2;  // QLineEdit's own, each side
    const QSize content(box->fontMetrics().horizontalAdvance(sample) + 2 * kInnerMargin + text.left() + text.right(),
                        box->fontMetrics().height());
    box->setFixedWidth(box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, box).width());
}

// Earlier versions showed and stored September as "Cep".
constexpr const char *kFormerSeptember = "Cep";
// The month's number counted from 1, as setStartMonth expects it, not its index in kMonths, which
// is 8.
constexpr int kSeptember = 9;

// DebtPage::kMaxExtraPayment as the messages spell it, with thousands
// separators whatever the user's region: "1,000,000,000".
QString maxExtraPaymentText() { return QString::fromStdString(formatMask(DebtPage::kMaxExtraPayment, "#0.##,")); }

}  // namespace

DebtPage::DebtPage(PlanDocument &document, QWidget *parent) : QWidget(parent), m_document(document)
{
    // The list keeps a reference to the document's plan, so that plan object must stay in place
    // for as long as the list exists.
    m_creditors = new CreditorsView(document.plan(), this);
    m_creditors->setObjectName("creditors");

    const auto button = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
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
    fitWidthTo(m_extraPaymentEdit, QStringLiteral("1,000,000.00"));
    auto *totalLabel = new QLabel(tr("Total Mo. Pmt"), this);
    m_totalPaymentEdit = new AmountBox(this);
    m_totalPaymentEdit->setObjectName("totalPaymentEdit");
    m_totalPaymentEdit->setMinimumSample(QStringLiteral("$10,000,000.00"));
    m_startMonthCombo = new PickOnlyCombo(this);
    m_startMonthCombo->setObjectName("startMonthCombo");
    // Items are added in calendar order because startMonth and setStartMonth convert between item
    // index and month number by adding or subtracting 1.
    for (int month = 1; month <= 12; ++month)
        m_startMonthCombo->addItem(localeShortMonthName(month));
    // No month until the stored settings or the first showing pick one.
    m_startMonthCombo->setCurrentIndex(-1);
    m_startYearEdit = new QLineEdit(this);
    m_startYearEdit->setObjectName("startYearEdit");
    fitWidthTo(m_startYearEdit, QStringLiteral("00000"));
    m_startYearEdit->installEventFilter(this);
    m_extraPaymentEdit->installEventFilter(this);

    // The bar under the list: groups of controls that stay whole and wrap
    // onto a second row in a narrow window, the start at the right end.
    const auto group = [this](std::initializer_list<QWidget *> widgets, const char *name) {
        auto *box = new QWidget(this);
        box->setObjectName(name);
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        // The layout makes the box the parent of each control in place of the page, so a group
        // moves as one when the bar wraps.
        for (QWidget *w : widgets)
            row->addWidget(w);
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return box;
    };
    auto *bar = new FlowLayout(12, 4);
    bar->addWidget(group({m_addButton, m_editButton, m_deleteButton}, "debtCommands"));
    bar->addWidget(group({m_whatIfButton}, "whatIfCommand"));
    bar->addWidget(group({m_extraPaymentCheck, m_extraPaymentEdit}, "extraPaymentGroup"));
    bar->addWidget(group({totalLabel, m_totalPaymentEdit}, "totalPaymentGroup"));
    bar->addWidget(group({new QLabel(tr("Start From:"), this), m_startMonthCombo, m_startYearEdit}, "startGroup"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_creditors, 1);
    layout->addLayout(bar);

    connect(m_addButton, &QPushButton::clicked, m_creditors, &CreditorsView::addDebt);
    connect(m_editButton, &QPushButton::clicked, m_creditors, &CreditorsView::editSelectedDebt);
    connect(m_deleteButton, &QPushButton::clicked, m_creditors, &CreditorsView::deleteSelectedDebt);
    connect(m_whatIfButton, &QPushButton::clicked, this, &DebtPage::whatIfRequested);
    connect(m_creditors, &CreditorsView::documentChanged, this, &DebtPage::documentChanged);
    connect(m_creditors, &CreditorsView::commandFinished, this, &DebtPage::debtCommandFinished);
    // The boxes are marked before the document takes their values and the
    // window recalculates with them.
    connect(m_extraPaymentCheck, &QCheckBox::toggled, this, &DebtPage::showInputStates);
    connect(m_extraPaymentEdit, &QLineEdit::textChanged, this, &DebtPage::showInputStates);
    connect(m_startYearEdit, &QLineEdit::textChanged, this, &DebtPage::showInputStates);
    connect(m_extraPaymentCheck, &QCheckBox::toggled, this, &DebtPage::onExtraPaymentEdited);
    connect(m_extraPaymentEdit, &QLineEdit::textChanged, this, &DebtPage::onExtraPaymentEdited);
    connect(m_startMonthCombo, &QComboBox::currentIndexChanged, this, &DebtPage::onStartEdited);
    connect(m_startYearEdit, &QLineEdit::textChanged, this, &DebtPage::onStartEdited);

    // The grid has no debts until its first redraw, so Edit, Delete and What If start disabled. No
    // month is picked yet either, so writeInputs leaves the document's month as it is.
    updateCommandStates();
    writeInputs();
}

// Changes a box only if it holds a usable value that differs from the document's. A half-typed
// year or a wrong amount is left for the user to finish, and "50.00" is not rewritten as "50" when
// the document holds 50.
void DebtPage::refresh()
{
    const PlanInputs &inputs = m_document.inputs();
    m_showingInputs = true;
    if (startMonth() >= 1 && startMonth() != inputs.startMonth)
        setStartMonth(inputs.startMonth);
    if (const std::optional<int> year = startYear(); year && *year != inputs.startYear)
        m_startYearEdit->setText(QString::number(inputs.startYear));
    // With the switch off, extraPayment gives 0, so a document amount of 50 turns the switch on
    // and fills the box, while a document amount of 0 leaves both alone.
    if (const std::optional<double> extra = extraPayment(); extra && *extra != inputs.extraPayment) {
        m_extraPaymentCheck->setChecked(true);
        m_extraPaymentEdit->setText(formatMaskText(inputs.extraPayment, "#0.##"));
    }
    m_showingInputs = false;
    showTotalPayment();
    updateCommandStates();
}

// Starts from a copy of the document's inputs so that a missing month or an unusable year keeps
// the document's value. The extra payment has no such fallback: an unusable amount, such as -5, is
// written as 0.
void DebtPage::writeInputs()
{
    PlanInputs inputs = m_document.inputs();
    if (startMonth() >= 1)
        inputs.startMonth = startMonth();
    if (const std::optional<int> year = startYear())
        inputs.startYear = *year;
    inputs.extraPayment = extraPayment().value_or(0.0);
    m_document.setInputs(inputs);
}

void DebtPage::onExtraPaymentEdited()
{
    if (m_showingInputs)
        return;
    // Announced before writeInputs, so a directly connected listener still finds the former amount
    // in the document.
    emit extraPaymentEdited();
    writeInputs();
}

void DebtPage::onStartEdited()
{
    if (!m_showingInputs)
        writeInputs();
}

// Goes by the rows the grid shows, not by the plan, so it has to run after the grid was redrawn or
// a row deleted; before that it would judge the old list.
void DebtPage::updateCommandStates()
{
    const bool hasDebt = m_creditors->showsDebt();
    for (QPushButton *b : {m_editButton, m_deleteButton, m_whatIfButton})
        b->setEnabled(hasDebt);
}

void DebtPage::redrawCreditors() { m_creditors->redraw(); }
void DebtPage::sortCreditors() { m_creditors->sortDebts(); }
void DebtPage::followDebtOrder(const std::vector<int> &former) { m_creditors->followReorder(former); }
QList<int> DebtPage::creditorsColumnWidths() const { return m_creditors->columnWidths(); }
void DebtPage::setCreditorsColumnWidths(const QList<int> &widths) { m_creditors->setColumnWidths(widths); }
int DebtPage::creditorsSortColumn() const { return m_creditors->sortColumn(); }
bool DebtPage::isCreditorsSortDescending() const { return m_creditors->isSortDescending(); }

void DebtPage::setCreditorsSort(int column, bool descending)
{
    // Columns 0 to 7 can sort; any other number, such as 8 for "Paid off", falls back to the name
    // column. This sets the state only, and sortCreditors applies it.
    m_creditors->setSort(column >= 0 && column < 8 ? column : 0, descending);
}

std::optional<double> DebtPage::extraPayment() const
{
    // Switched off means a valid amount of 0 whatever the box holds, so leftover wrong text causes
    // no problem until the switch is on again.
    if (!m_extraPaymentCheck->isChecked())
        return 0.0;
    const std::optional<double> value = parseLocaleMoney(m_extraPaymentEdit->text());
    // Both limits are allowed values. No value is returned rather than 0, so that callers can tell
    // a wrong amount from a real 0.
    if (!value || *value < 0 || *value > kMaxExtraPayment)
        return std::nullopt;
    return value;
}

std::optional<int> DebtPage::startYear() const
{
    const std::optional<int> value = parseInteger(m_startYearEdit->text());
    if (!value || *value < kFirstYear || *value > kLastYear)
        return std::nullopt;
    return value;
}

// Names both problems if both boxes are wrong, joined in one line; an empty string means there is
// nothing to report.
QString DebtPage::inputProblem() const
{
    QStringList problems;
    if (!isExtraPaymentValid())
        problems << tr("Extra payment: not an amount from 0 to %1; planned as 0.").arg(maxExtraPaymentText());
    if (!isStartYearValid())
        problems
            << tr("Start year: not a year from %1 to %2; the results are not updated.").arg(kFirstYear).arg(kLastYear);
    return problems.join(QStringLiteral("  "));
}

// The extra payment goes first when both boxes are wrong, so one call leads to one box. The result
// tells whether a wrong box was found.
bool DebtPage::focusInvalidInput()
{
    QLineEdit *box = !isExtraPaymentValid() ? m_extraPaymentEdit : !isStartYearValid() ? m_startYearEdit : nullptr;
    if (box)
        box->setFocus();
    return box != nullptr;
}

// The invalid state shows in place while the user types: the box turns pink
// and says why in its tooltip, and the window shows the same in its status
// bar. A message box here would take the keys typed meanwhile.
void DebtPage::showInputStates()
{
    const auto mark = [](QLineEdit *box, bool invalid, const QString &why) {
        QPalette palette;  // empty: the box follows its parent again
        if (invalid)
            palette.setColor(QPalette::Base, QColor(255, 214, 214));
        box->setPalette(palette);
        box->setToolTip(invalid ? why : QString());
        box->setProperty("invalid", invalid);
    };
    mark(m_extraPaymentEdit, !isExtraPaymentValid(), tr("An amount from 0 to %1").arg(maxExtraPaymentText()));
    mark(m_startYearEdit, !isStartYearValid(), tr("A year from %1 to %2").arg(kFirstYear).arg(kLastYear));
    const QString problem = inputProblem();
    // The signal is sent only when the message changes: typing on in a box that stays wrong does
    // not repeat it, and correcting the last problem sends an empty text once.
    if (problem != m_shownProblem) {
        m_shownProblem = problem;
        emit inputProblemChanged(problem);
    }
}

bool DebtPage::isExtraPaymentOn() const { return m_extraPaymentCheck->isChecked(); }
QString DebtPage::extraPaymentText() const { return m_extraPaymentEdit->text(); }

void DebtPage::restoreExtraPayment(bool on, const QString &text)
{
    // Holds back the handlers of both changes, so the document never takes the new switch state
    // with the old text. The single writeInputs below passes on the finished pair. The marks still
    // update, as showInputStates does not look at this flag.
    m_showingInputs = true;
    m_extraPaymentCheck->setChecked(on);
    m_extraPaymentEdit->setText(text);
    m_showingInputs = false;
    writeInputs();
}

void DebtPage::setExtraPayment(double amount)
{
    // As restoring: the boxes are marked afresh and the document takes the
    // amount, but no edit is announced.
    restoreExtraPayment(true, formatMaskText(amount, "#0.##"));
}

// Ending the busy state asks for the list's state again instead of just enabling the button, which
// must stay disabled if no debts are left.
void DebtPage::setWhatIfBusy(bool busy)
{
    if (busy)
        m_whatIfButton->setEnabled(false);
    else
        updateCommandStates();
}

void DebtPage::showTotalPayment()
{
    // Taken from the document, not from the box, so the total matches what is planned: with
    // minimum payments of 200, an extra payment of 50 shows 250, and a wrong amount counts as 0
    // and shows 200.
    const double extra = m_document.inputs().extraPayment;
    m_totalPaymentEdit->showAmount(formatMaskText(extra + debtTotals(m_document.plan()).minPayment, "$#0.##"));
}

// With no item picked the index is -1, so the month is 0. Callers test for at least 1 before they
// use it.
int DebtPage::startMonth() const { return m_startMonthCombo->currentIndex() + 1; }
void DebtPage::setStartMonth(int month) { m_startMonthCombo->setCurrentIndex(month - 1); }

QString DebtPage::startMonthKey() const
{
    const int month = startMonth();
    return month >= 1 ? QString::fromLatin1(kMonths[month - 1]) : QString();
}

// The former spelling is accepted on reading only: "Cep" selects month 9, and startMonthKey then
// returns "Sep". An unknown or empty key leaves month 0, which clears the choice.
void DebtPage::setStartMonthKey(const QString &key)
{
    int month = 0;
    for (int m = 1; m <= 12; ++m)
        if (key == QLatin1String(kMonths[m - 1]))
            month = m;
    if (key == QLatin1String(kFormerSeptember))
        month = kSeptember;
    setStartMonth(month);
}

QString DebtPage::startYearText() const { return m_startYearEdit->text(); }
void DebtPage::setStartYearText(const QString &text)
{
    m_startYearEdit->setText(text);
    // Setting the text a box already holds sends no textChanged, so an empty text put into the
    // still empty box would leave it unmarked without this call.
    showInputStates();
}
void DebtPage::focusStartYear() { m_startYearEdit->setFocus(); }

bool DebtPage::eventFilter(QObject *watched, QEvent *event)
{
    const bool invalid = (watched == m_startYearEdit && !isStartYearValid()) ||
                         (watched == m_extraPaymentEdit && !isExtraPaymentValid());
    if (invalid && event->type() == QEvent::FocusOut) {
        // Leaving for another window (a message box, a menu) is no exit, and
        // going to the extra payment's switch lets the user turn a wrong
        // amount off instead of correcting it.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Qt has already moved its focus widget on when it delivers FocusOut, so this names the
        // control being entered, not the box being left.
        const bool toSwitch = QApplication::focusWidget() == m_extraPaymentCheck;
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !toSwitch)
            emit invalidInputLeft();
    }
    // The event is passed on in every case, so the box still handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}
