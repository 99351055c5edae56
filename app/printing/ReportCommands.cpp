/*
 * Builds a report or the summary from a request and the plan's results, then hands it to its
 * destination. The schedule and the calendar take the same path: the results are turned into an
 * input, an input without debts ends the call, and the laid-out report goes to deliver for preview
 * or printing. The summary differs in that its figures may go straight to a print command.
 * Otherwise they are filled into a document first, which is then previewed, saved or offered in
 * place of printing.
 */
#include "app/printing/ReportCommands.h"

#include <QCoreApplication>
#include <QPrinterInfo>
#include <QSettings>
#include <memory>

#include "app/Seams.h"
#include "app/printing/ReportPreviewWindow.h"
#include "app/printing/ReportPrinting.h"
#include "app/printing/SummaryOutput.h"
#include "app/printing/SummaryPrinting.h"
#include "core/engine/PlanResults.h"
#include "reports/calendar/CalendarReport.h"
#include "reports/calendar/CalendarSource.h"
#include "reports/layer/NumberText.h"
#include "reports/schedule/AmortizationReport.h"
#include "reports/schedule/AmortizationSource.h"
#include "reports/summary/SummaryPrintCommand.h"
#include "reports/summary/SummarySource.h"

namespace {

// Takes over the report. The preview is handed ownership, while printing only borrows it, so there
// it is destroyed when this returns.
void deliver(QWidget *parent, std::unique_ptr<Report> report, ReportDestination destination)
{
    if (destination == ReportDestination::Preview)
        previewReport(parent, std::move(report));
    else
        printReportOnDefaultPrinter(parent, *report);
}

}  // namespace

AmortizationInput amortizationInputFor(const PlanResults &results, const AmortizationRequest &request)
{
    // Index 0 is the first debt, so only a negative index falls through to the name.
    if (request.creditor >= 0)
        return amortizationInput(results, request.startMonth, request.startYear, request.creditor, request.method);
    return amortizationInput(results, request.startMonth, request.startYear, request.creditorName, request.method);
}

void openAmortizationSchedule(QWidget *parent, const PlanResults &results, const AmortizationRequest &request,
                              ReportDestination destination)
{
    const AmortizationInput input = amortizationInputFor(results, request);
    if (input.debts.empty())
        return;
    deliver(parent,
            std::make_unique<AmortizationReport>(buildAmortizationSchedule(input, NumberText()), defaultPaperSize()),
            destination);
}

bool openPaymentCalendar(QWidget *parent, const PlanResults &results, const CalendarRequest &request,
                         ReportDestination destination)
{
    // Checked before the debts, so a count of 70000 is warned about even when there is nothing to
    // show.
    if (!isValidDaysPrior(request.daysPrior)) {
        Seams::warn(parent, daysPriorRangeText());
        return false;
    }
    const CalendarInput input =
        calendarInput(results, request.startMonth, request.startYear, request.daysPrior, request.method);
    // Still true, because false is kept for a refused count.
    if (input.debts.empty())
        return true;
    deliver(parent, std::make_unique<CalendarReport>(planCalendar(input, NumberText()), defaultPaperSize()),
            destination);
    return true;
}

SummaryPrintJob *openSummaryDocument(QWidget *parent, const PlanResults &results, const SummaryRequest &request,
                                     SummaryDestination destination)
{
    if (results.plan().debtCount() == 0)
        return nullptr;
    const SummaryFigures figures =
        summaryFigures(results, request.firstName, request.lastName, request.yearlyFundRate, request.extraPaymentText);
    const QSettings settings;
    // The default command (LibreOffice's or the spooler's) needs a printer
    // and may end without a word when there is none; a command the user
    // named may print elsewhere, so it is always run.
    const bool ownCommand = settings.contains(QString::fromLatin1(kSummaryPrintCommandKey));
    // The only path that returns a job. It passes the figures on unfilled.
    if (destination == SummaryDestination::PrintCommand &&
        (ownCommand || !QPrinterInfo::availablePrinterNames().isEmpty()))
        return printSummary(parent, figures, summaryPrintCommand(settings));

    const std::optional<QByteArray> filled = fillSummary(parent, figures);
    if (!filled)
        return nullptr;
    switch (destination) {
    case SummaryDestination::Preview: previewSummary(parent, *filled); break;
    case SummaryDestination::RichTextFile: saveSummaryAsRtf(parent, *filled); break;
    // Reached only with no printer installed and no command of the user's own, since the test
    // above has taken every other print request.
    case SummaryDestination::PrintCommand:
        offerSummaryInstead(parent, *filled, QCoreApplication::translate("SummaryPrinting", kSummaryNoPrinterMessage));
        break;
    }
    return nullptr;
}
