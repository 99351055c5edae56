// What the buttons of the "Reports" page do, one call each: the report is
// built from the window's latest results and previewed, or printed on the
// default printer without a dialog; the summary is filled and previewed,
// handed to the print command of the settings or saved as its rich-text
// file. An empty debt list does nothing. Every message goes through Seams.
#pragma once

#include "core/engine/PayoffMethod.h"
#include <QString>

class PlanResults;
class QWidget;
struct AmortizationInput;
class SummaryPrintJob;

enum class ReportDestination { Preview, DefaultPrinter };

struct AmortizationRequest {
    int startMonth = 1;  // 1 to 12
    int startYear = 2000;
    PayoffMethod method = PayoffMethod::HighestRateFirst;  // the right-hand side's payoff method
    QString creditorName;                                  // the one debt reported; empty (or unknown) for all
    // The one debt reported by its index in the results' plan, which the
    // window's creditor list gives (two names may differ only in letter
    // case); -1: by creditorName.
    int creditor = -1;
};

struct CalendarRequest {
    int startMonth = 1;
    int startYear = 2000;
    PayoffMethod method = PayoffMethod::HighestRateFirst;
    int daysPrior = 7;
};

// The schedule's input for the request: the debt at `creditor`, else the one
// named `creditorName`, else every debt.
AmortizationInput amortizationInputFor(const PlanResults &results, const AmortizationRequest &request);

void openAmortizationSchedule(QWidget *parent, const PlanResults &results, const AmortizationRequest &request,
                              ReportDestination destination);

// Refuses a days-prior count outside 0 to 65535 with a warning
// (kDaysPriorRangeMessage) and returns false; true otherwise.
bool openPaymentCalendar(QWidget *parent, const PlanResults &results, const CalendarRequest &request,
                         ReportDestination destination);

// What the summary is filled with besides the results.
struct SummaryRequest {
    QString firstName;
    QString lastName;
    double yearlyFundRate = 12;  // percent a year
    QString extraPaymentText;    // as typed
};

enum class SummaryDestination { Preview, PrintCommand, RichTextFile };

// The summary filled and previewed, printed or saved. Printing goes to the
// print command of the settings (see printSummary) and returns its running
// job; with no printer installed and no command of the user's own, it says
// so (kSummaryNoPrinterMessage) and offers the preview and the files
// instead, without starting the command.
SummaryPrintJob *openSummaryDocument(QWidget *parent, const PlanResults &results, const SummaryRequest &request,
                                     SummaryDestination destination);

inline SummaryPrintJob *printSummaryDocument(QWidget *parent, const PlanResults &results, const QString &firstName,
                                             const QString &lastName, double yearlyFundRate,
                                             const QString &extraPaymentText)
{
    return openSummaryDocument(parent, results, SummaryRequest{firstName, lastName, yearlyFundRate, extraPaymentText},
                               SummaryDestination::PrintCommand);
}
