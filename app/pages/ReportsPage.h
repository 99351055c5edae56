// The "Reports" page: the amortization schedule, the payment calendar and the
// summary document, each in its group. Its buttons are enabled while there
// are debts; each asks the window for the plan (ReportPlan) when it is
// pressed, so a start year that is no integer stops the report there.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/printing/ReportCommands.h"
#include "core/engine/PayoffMethod.h"

class QCheckBox;
class QPushButton;
class QSpinBox;
class PickOnlyCombo;
class Plan;
class PlanResults;

// What the reports take from the window when a button is pressed.
struct ReportPlan {
    const PlanResults *results = nullptr;  // recalculated from this start
    int startMonth = 1;                    // 1 to 12
    int startYear = 2000;
    QString firstName;
    QString lastName;
    double yearlyFundRate = 12;  // percent a year
    QString extraPaymentText;    // as typed, whether or not its switch is on
    QString documentPath;        // the plan's data file
};

// Gives the plan, or nothing after it has told the user why there is none.
using ReportPlanSource = std::function<std::optional<ReportPlan>()>;

class ReportsPage : public QWidget {
    Q_OBJECT
public:
    // `debts` is the document's plan, which the creditor list shows.
    explicit ReportsPage(const Plan &debts, QWidget *parent = nullptr);

    // Fills both method lists with `methods`: the calendar's selects the
    // first; the schedule's the item `scheduleMethod` (the stored choice),
    // or the first when that is empty or no longer an item.
    void setMethods(const QStringList &methods, const QString &scheduleMethod);
    // The schedule's method, as stored: its English name.
    QString scheduleMethod() const;

    // Where the buttons get the plan from; without one they do nothing.
    void setPlanSource(ReportPlanSource source) { m_planSource = std::move(source); }

    // The page's refresh, as every page has it: refills the creditor list
    // from the document's plan (list order in, alphabetical shown, first debt
    // of the list selected) and enables the report buttons when there are
    // debts. Each item carries its debt's place in user order, which is its
    // index in the plan of the results the reports are made from.
    void refresh();

    // The buttons' commands.
    void previewSchedule();
    void printSchedule();
    void exportScheduleCsv();
    void previewCalendar();
    void printCalendar();
    void exportCalendar();
    void previewSummary();
    void printSummary();
    void saveSummaryRtf();

private:
    const Plan &m_debts;

    void setReportButtonsEnabled(bool enabled);
    void showSchedule(bool print);
    void showCalendar(bool print);
    void showSummary(SummaryDestination destination);
    // The method of a method list's selected item; none without a selection.
    static std::optional<PayoffMethod> chosenMethod(const PickOnlyCombo *combo);
    // The one creditor reported, by its index in the results' plan; -1 for
    // every debt.
    int chosenCreditor() const;
    // The days-prior count, or nothing after the warning that refuses it.
    std::optional<int> daysPrior();

    // "Amortization Schedule"
    PickOnlyCombo *m_scheduleMethodCombo = nullptr;
    QCheckBox *m_oneCreditorCheck = nullptr;   // "Only for One Creditor"
    PickOnlyCombo *m_creditorCombo = nullptr;  // disabled until the check is ticked
    QPushButton *m_schedulePreviewButton = nullptr;
    QPushButton *m_schedulePrintButton = nullptr;
    QPushButton *m_scheduleCsvButton = nullptr;  // "Export to CSV..."
    // "Payment Calendar"
    PickOnlyCombo *m_calendarMethodCombo = nullptr;
    QSpinBox *m_daysBeforeDueSpin = nullptr;  // "Days prior the due date"
    QPushButton *m_calendarPreviewButton = nullptr;
    QPushButton *m_calendarPrintButton = nullptr;
    QPushButton *m_calendarIcsButton = nullptr;  // "Export to calendar..."
    // "Summary"
    QPushButton *m_printSummaryButton = nullptr;
    QPushButton *m_summaryPreviewButton = nullptr;
    QPushButton *m_summaryRtfButton = nullptr;  // "Save as RTF..."

    ReportPlanSource m_planSource;
};
