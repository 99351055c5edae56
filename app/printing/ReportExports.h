// What the export buttons do: the payment calendar as an iCalendar file
// ("Export to calendar..."), the amortization schedule and the "This Month"
// payments as CSV files ("Export to CSV..."). Each asks for the file through
// Seams::saveFileName, starting in the folder the last export went to (a
// stored setting), and writes it atomically, so a failure says what went
// wrong and leaves no partial file. An empty debt list does nothing.
#pragma once

#include <QString>

#include "app/printing/ReportCommands.h"

class PlanResults;
class QSettings;
class QWidget;
struct ThisMonthPlan;

inline constexpr char kExportFolderKey[] = "reports/exportFolder";

// The folder the export dialogs start in: the one the last export went to,
// else the user's documents folder (or home folder), never the process's
// working folder.
QString exportFolder(const QSettings &settings);
void rememberExportFolder(QSettings &settings, const QString &exportedFile);

// The .ics of the calendar's payment days (see CalendarExport.h), its
// events' UIDs made from `documentPath`. A days-prior count out of range is
// refused as the calendar's own buttons refuse it. True when written.
bool exportPaymentCalendar(QWidget *parent, const PlanResults &results, const CalendarRequest &request,
                           const QString &documentPath);

// The schedule's rows as the report shows them (see AmortizationCsv.h).
// True when written.
bool exportAmortizationSchedule(QWidget *parent, const PlanResults &results, const AmortizationRequest &request);

// The "This Month" payments (see ThisMonthCsv.h), named after the method
// and the first month. True when written.
bool exportThisMonth(QWidget *parent, const ThisMonthPlan &plan, const QString &methodName);

// Writes `bytes` to `path` atomically; on failure shows "Cannot write ...:"
// with the reason and returns false.
bool writeExportFile(QWidget *parent, const QString &path, const std::string &bytes);
