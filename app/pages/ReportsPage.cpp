/*
 * Builds the reports page, with groups for the amortization schedule, the payment calendar and the
 * summary, and turns its buttons into report requests. setMethods fills the two method lists, and
 * refresh rebuilds the creditor list and enables the buttons once there is a debt. A command first
 * reads its choices from the boxes, then asks m_planSource for the plan, and hands the results to
 * the matching open or export function. If a choice or the plan is not to be had, the command ends
 * without a report.
 */
#include "app/pages/ReportsPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/Seams.h"
#include "app/printing/ReportCommands.h"
#include "app/printing/ReportExports.h"
#include "app/widgets/PickOnlyCombo.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/Plan.h"
#include "core/engine/PlanResults.h"
#include "reports/calendar/CalendarPlan.h"

namespace {

// Creates a widget from the arguments after the name. The callers pass the group box as the last
// one, and as the Qt parent it owns and deletes the widget.
template<typename Widget, typename... Args> Widget *named(const char *name, Args &&...args)
{
    auto *widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(name);
    return widget;
}

// A group's commands side by side: the report's own two first, then its
// export.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}

}  // namespace

// Leaves the method and creditor lists empty and the report buttons off; setMethods and refresh
// have to be called before a report can be made.
ReportsPage::ReportsPage(const Plan &debts, QWidget *parent) : QWidget(parent), m_debts(debts)
{
    auto *schedule = new QGroupBox(tr("Amortization Schedule"), this);
    m_scheduleMethodCombo = named<PickOnlyCombo>("scheduleMethodCombo", schedule);
    m_oneCreditorCheck = named<QCheckBox>("oneCreditorCheck", tr("Only for One Creditor"), schedule);
    m_creditorCombo = named<PickOnlyCombo>("creditorCombo", schedule);
    // Matches the unchecked box above. The connection made below reacts to a toggle only, so the
    // starting state has to be set by hand.
    m_creditorCombo->setEnabled(false);
    m_schedulePreviewButton = named<QPushButton>("schedulePreviewButton", tr("Preview"), schedule);
    m_schedulePrintButton = named<QPushButton>("schedulePrintButton", tr("Print"), schedule);
    m_scheduleCsvButton = named<QPushButton>("scheduleCsvButton", tr("Export to CSV..."), schedule);
    auto *scheduleLayout = new QGridLayout(schedule);
    scheduleLayout->addWidget(new QLabel(tr("Method"), schedule), 0, 0);
    scheduleLayout->addWidget(m_scheduleMethodCombo, 0, 1);
    scheduleLayout->addWidget(m_oneCreditorCheck, 1, 0, 1, 2);
    scheduleLayout->addWidget(m_creditorCombo, 2, 1);
    scheduleLayout->addLayout(buttonRow({m_schedulePreviewButton, m_schedulePrintButton, m_scheduleCsvButton}), 3, 0, 1,
                              2);
    // Row 4 holds nothing and takes the spare height, which keeps the rows above together at the
    // top.
    scheduleLayout->setRowStretch(4, 1);

    auto *calendar = new QGroupBox(tr("Payment Calendar"), this);
    m_calendarMethodCombo = named<PickOnlyCombo>("calendarMethodCombo", calendar);
    m_daysBeforeDueSpin = named<QSpinBox>("daysBeforeDueSpin", calendar);
    // Wider than the count the calendar takes, so that a negative or too
    // large entry reaches the buttons and is refused with a reason rather
    // than clamped without a word.
    m_daysBeforeDueSpin->setRange(-99999, 99999);
    m_daysBeforeDueSpin->setValue(7);
    m_calendarPreviewButton = named<QPushButton>("calendarPreviewButton", tr("Preview"), calendar);
    m_calendarPrintButton = named<QPushButton>("calendarPrintButton", tr("Print"), calendar);
    m_calendarIcsButton = named<QPushButton>("calendarIcsButton", tr("Export to calendar..."), calendar);
    auto *calendarLayout = new QGridLayout(calendar);
    calendarLayout->addWidget(new QLabel(tr("Method"), calendar), 0, 0);
    calendarLayout->addWidget(m_calendarMethodCombo, 0, 1);
    calendarLayout->addWidget(new QLabel(tr("Days prior the due date"), calendar), 1, 0);
    calendarLayout->addWidget(m_daysBeforeDueSpin, 1, 1);
    calendarLayout->addLayout(buttonRow({m_calendarPreviewButton, m_calendarPrintButton, m_calendarIcsButton}), 2, 0, 1,
                              2);
    calendarLayout->setRowStretch(3, 1);

    auto *summary = new QGroupBox(tr("Summary"), this);
    m_printSummaryButton = named<QPushButton>("printSummaryButton", tr("Print Summary"), summary);
    m_summaryPreviewButton = named<QPushButton>("summaryPreviewButton", tr("Preview"), summary);
    m_summaryRtfButton = named<QPushButton>("summaryRtfButton", tr("Save as RTF..."), summary);
    auto *summaryLayout = new QVBoxLayout(summary);
    // The top margin and this spacing add up to 50 pixels whatever margin the style uses: a margin
    // of 9 gives 66 - 9 - 16 = 41.
    summaryLayout->addSpacing(66 - summaryLayout->contentsMargins().top() - 16);
    // "Print Summary" keeps its place; the preview and the rich-text file,
    // what the other reports have besides printing, come under it.
    summaryLayout->addWidget(m_printSummaryButton);
    summaryLayout->addWidget(m_summaryPreviewButton);
    summaryLayout->addWidget(m_summaryRtfButton);
    summaryLayout->addStretch(1);

    // The buttons stay off until refresh finds at least one debt.
    setReportButtonsEnabled(false);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(schedule);
    layout->addWidget(calendar);
    layout->addWidget(summary);
    layout->addStretch(1);

    // The check box's new state goes straight in as the enabled flag. The creditor picked stays in
    // the list while it is disabled, and chosenCreditor ignores it then.
    connect(m_oneCreditorCheck, &QCheckBox::toggled, m_creditorCombo, &QWidget::setEnabled);
    connect(m_schedulePreviewButton, &QPushButton::clicked, this, &ReportsPage::previewSchedule);
    connect(m_schedulePrintButton, &QPushButton::clicked, this, &ReportsPage::printSchedule);
    connect(m_scheduleCsvButton, &QPushButton::clicked, this, &ReportsPage::exportScheduleCsv);
    connect(m_calendarPreviewButton, &QPushButton::clicked, this, &ReportsPage::previewCalendar);
    connect(m_calendarPrintButton, &QPushButton::clicked, this, &ReportsPage::printCalendar);
    connect(m_calendarIcsButton, &QPushButton::clicked, this, &ReportsPage::exportCalendar);
    connect(m_printSummaryButton, &QPushButton::clicked, this, &ReportsPage::printSummary);
    connect(m_summaryPreviewButton, &QPushButton::clicked, this, &ReportsPage::previewSummary);
    connect(m_summaryRtfButton, &QPushButton::clicked, this, &ReportsPage::saveSummaryRtf);
}

// Appends to both lists, so it expects them empty. Both must hold the methods in display order,
// because chosenMethod works from an item's index and not from its text. The calendar starts at
// the first method; only the schedule's choice is restored.
void ReportsPage::setMethods(const QStringList &methods, const QString &scheduleMethod)
{
    m_calendarMethodCombo->addItems(methods);
    m_calendarMethodCombo->setCurrentIndex(0);
    m_scheduleMethodCombo->addItems(methods);
    // The choice is stored by the method's English name, whatever language
    // the items are shown in; each item holds it as its data.
    for (int i = 0; i < m_scheduleMethodCombo->count(); ++i)
        if (const std::optional<PayoffMethod> method = methodAtPosition(i + 1))
            m_scheduleMethodCombo->setItemData(i, QString::fromStdString(methodName(*method)));
    // A stored method name that is no longer an item selects the first item
    // rather than leaving the schedule without a method.
    const int stored = m_scheduleMethodCombo->findData(scheduleMethod);
    // findData gives -1 for a name that no item holds, and as a current index -1 would mean no
    // choice at all.
    m_scheduleMethodCombo->setCurrentIndex(scheduleMethod.isEmpty() || stored < 0 ? 0 : stored);
}

// Gives the name in the form setMethods looks up, so a stored choice is found again after a change
// of language. It is empty when nothing is selected.
QString ReportsPage::scheduleMethod() const { return m_scheduleMethodCombo->currentData().toString(); }

// Has to run after debts are added, removed, renamed or reordered, since the places stored with
// the items are worked out here. The earlier creditor pick is not kept.
void ReportsPage::refresh()
{
    const Plan &debts = m_debts;
    // A report finds its creditor by the item's place in user order, never by
    // the item's text: two names may differ only in letter case, or in a
    // control character shown as a space. A recalculation orders the
    // results' debts so.
    Plan inUserOrder = debts;
    // Sorting a copy leaves the order of m_debts alone. The result lists, for each place in user
    // order, the index the debt had before.
    const std::vector<int> former = inUserOrder.sortInUserOrder();
    // Turns that list around, from old index to place. If former is {2, 0, 1}, the debt at index 2
    // has place 0, index 0 has place 1 and index 1 has place 2, so placeOf is {1, 2, 0}.
    std::vector<int> placeOf(former.size());
    for (std::size_t place = 0; place < former.size(); ++place)
        placeOf[static_cast<std::size_t>(former[place])] = static_cast<int>(place);
    struct Item {
        QString name;
        int place;
    };
    // Pairs each name with its place before the alphabetical sort, so the place travels with the
    // name.
    std::vector<Item> items;
    for (int i = 0; i < debts.debtCount(); ++i)
        items.push_back({QString::fromStdString(debts.debtAt(i)->name), placeOf[static_cast<std::size_t>(i)]});
    // The order is for display only. Names that differ just in case compare equal and keep the
    // plan's order.
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    m_creditorCombo->clear();
    // The place is stored as the item's data, which chosenCreditor reads back.
    for (const Item &item : items)
        m_creditorCombo->addItem(item.name, item.place);
    // Selects the plan's first debt, wherever the alphabet has put it: with the places {1, 2, 0}
    // that is the item whose data is 1. Without debts front() must not be called, and -1 leaves
    // the list without a choice.
    m_creditorCombo->setCurrentIndex(placeOf.empty() ? -1 : m_creditorCombo->findData(placeOf.front()));

    setReportButtonsEnabled(debts.debtCount() > 0);
}

// Switches the buttons of all three groups together. A new report button has to be added to this
// list, or it would stay enabled without debts.
void ReportsPage::setReportButtonsEnabled(bool enabled)
{
    for (QPushButton *b :
         {m_schedulePreviewButton, m_schedulePrintButton, m_scheduleCsvButton, m_calendarPreviewButton,
          m_calendarPrintButton, m_calendarIcsButton, m_printSummaryButton, m_summaryPreviewButton, m_summaryRtfButton})
        b->setEnabled(enabled);
}

// Works by position, so the item's text and language don't matter.
std::optional<PayoffMethod> ReportsPage::chosenMethod(const PickOnlyCombo *combo)
{
    // The lists hold display positions 1 to 12, in that order.
    if (combo->currentIndex() < 0)
        return std::nullopt;
    // Indexes start at 0 and display positions at 1: the third item, index 2, is position 3.
    return methodAtPosition(combo->currentIndex() + 1);
}

// Gives the creditor's place in user order, as refresh stored it, or -1 for a schedule that is not
// limited to one creditor. The -1 also covers a ticked box with nothing selected.
int ReportsPage::chosenCreditor() const
{
    return m_oneCreditorCheck->isChecked() && m_creditorCombo->currentIndex() >= 0
               ? m_creditorCombo->currentData().toInt()
               : -1;
}

// Not a plain getter: a count outside the accepted range brings up a warning, so it should be
// called once per command.
std::optional<int> ReportsPage::daysPrior()
{
    const int days = m_daysBeforeDueSpin->value();
    if (isValidDaysPrior(days))
        return days;
    Seams::warn(this, daysPriorRangeText());
    m_daysBeforeDueSpin->setFocus();
    // With the whole entry selected, the next digits typed replace the refused number.
    m_daysBeforeDueSpin->selectAll();
    return std::nullopt;
}

// The clicked signals can't say whether to preview or print, so each button has a slot of its own
// that passes the choice on.
void ReportsPage::previewSchedule() { showSchedule(false); }
void ReportsPage::printSchedule() { showSchedule(true); }
void ReportsPage::previewCalendar() { showCalendar(false); }
void ReportsPage::printCalendar() { showCalendar(true); }

void ReportsPage::showSchedule(bool print)
{
    const std::optional<PayoffMethod> method = chosenMethod(m_scheduleMethodCombo);
    // The plan is asked for only when a method is chosen and a source is set. An empty plan
    // therefore also covers a missing method, and *method below is sure to hold a value after the
    // check.
    const std::optional<ReportPlan> plan = m_planSource && method ? m_planSource() : std::nullopt;
    if (!plan)
        return;
    openAmortizationSchedule(
        window(), *plan->results,
        AmortizationRequest{plan->startMonth, plan->startYear, *method, QString(), chosenCreditor()},
        print ? ReportDestination::DefaultPrinter : ReportDestination::Preview);
}

// Builds the same request as showSchedule, so the exported file follows the same method and
// creditor choice as the preview. A new field in the request has to be filled in both places.
void ReportsPage::exportScheduleCsv()
{
    const std::optional<PayoffMethod> method = chosenMethod(m_scheduleMethodCombo);
    const std::optional<ReportPlan> plan = m_planSource && method ? m_planSource() : std::nullopt;
    if (!plan)
        return;
    exportAmortizationSchedule(
        window(), *plan->results,
        AmortizationRequest{plan->startMonth, plan->startYear, *method, QString(), chosenCreditor()});
}

void ReportsPage::showCalendar(bool print)
{
    const std::optional<PayoffMethod> method = chosenMethod(m_calendarMethodCombo);
    // The days are checked only once a method is chosen, so no warning appears for a command that
    // couldn't run anyway.
    const std::optional<int> days = method ? daysPrior() : std::nullopt;
    // Days are present only if a method is, so testing them covers both. A refused count ends the
    // command before the plan is asked for.
    const std::optional<ReportPlan> plan = m_planSource && days ? m_planSource() : std::nullopt;
    if (!plan)
        return;
    openPaymentCalendar(window(), *plan->results, CalendarRequest{plan->startMonth, plan->startYear, *method, *days},
                        print ? ReportDestination::DefaultPrinter : ReportDestination::Preview);
}

// Goes through the same steps as showCalendar, including the warning about the days, but also
// passes on the document's path.
void ReportsPage::exportCalendar()
{
    const std::optional<PayoffMethod> method = chosenMethod(m_calendarMethodCombo);
    const std::optional<int> days = method ? daysPrior() : std::nullopt;
    const std::optional<ReportPlan> plan = m_planSource && days ? m_planSource() : std::nullopt;
    if (!plan)
        return;
    exportPaymentCalendar(window(), *plan->results, CalendarRequest{plan->startMonth, plan->startYear, *method, *days},
                          plan->documentPath);
}

// One slot for each button, differing only in the destination handed to showSummary.
void ReportsPage::previewSummary() { showSummary(SummaryDestination::Preview); }
void ReportsPage::printSummary() { showSummary(SummaryDestination::PrintCommand); }
void ReportsPage::saveSummaryRtf() { showSummary(SummaryDestination::RichTextFile); }

// The summary takes no method and no creditor, so the plan source is all it depends on.
void ReportsPage::showSummary(SummaryDestination destination)
{
    const std::optional<ReportPlan> plan = m_planSource ? m_planSource() : std::nullopt;
    // Counts the debts in the results about to be shown, not in m_debts, which is what the buttons
    // were last enabled from.
    if (!plan || plan->results->plan().debtCount() == 0)
        return;
    openSummaryDocument(window(), *plan->results,
                        SummaryRequest{plan->firstName, plan->lastName, plan->yearlyFundRate, plan->extraPaymentText},
                        destination);
}
