// The "Reports" page: the amortization schedule, the payment calendar and the
// summary document, each in its group. The reports themselves come later;
// until they do, their buttons stay disabled whatever the debt list holds.
#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;
class QSpinBox;
class PayoffEngine;
class PickOnlyCombo;

class ReportsPage : public QWidget {
    Q_OBJECT
public:
    explicit ReportsPage(QWidget *parent = nullptr);

    // Fills both method lists with `methods`: the calendar's selects the
    // first; the schedule's the item `scheduleMethod` (the stored choice),
    // or the first when that is empty or no longer an item.
    void setMethods(const QStringList &methods, const QString &scheduleMethod);
    // The schedule's method, as stored.
    QString scheduleMethod() const;

    // Set to true by each report as it is wired in; a button without its
    // report would do nothing, so it stays disabled.
    void setReportsAvailable(bool available) { m_reportsAvailable = available; }

    // Refills the creditor list (list order in, alphabetical shown, first
    // debt of the list selected) and enables the report buttons when there
    // are debts.
    void refresh(const PayoffEngine &debts);

private:
    void setReportButtonsEnabled(bool enabled);

    // "Amortization Schedule"
    PickOnlyCombo *m_scheduleMethodCombo = nullptr;
    QCheckBox *m_oneCreditorCheck = nullptr;  // "Only for One Creditor"
    PickOnlyCombo *m_creditorCombo = nullptr;  // disabled until the check is ticked
    QPushButton *m_schedulePreviewButton = nullptr;
    QPushButton *m_schedulePrintButton = nullptr;
    // "Payment Calendar"
    PickOnlyCombo *m_calendarMethodCombo = nullptr;
    QSpinBox *m_daysBeforeDueSpin = nullptr;  // "Days prior the due date"
    QPushButton *m_calendarPreviewButton = nullptr;
    QPushButton *m_calendarPrintButton = nullptr;
    // "Summary"
    QPushButton *m_printSummaryButton = nullptr;

    bool m_reportsAvailable = false;
};
