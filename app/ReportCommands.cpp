#include "ReportCommands.h"

#include <QSettings>
#include <memory>

#include "AmortizationReport.h"
#include "AmortizationSource.h"
#include "CalendarReport.h"
#include "CalendarSource.h"
#include "NumberText.h"
#include "ReportPreviewWindow.h"
#include "ReportPrinting.h"
#include "Seams.h"
#include "SummaryPrintCommand.h"
#include "SummaryPrinting.h"
#include "SummarySource.h"

namespace {

void deliver(QWidget *parent, std::unique_ptr<Report> report, ReportDestination destination)
{
    if (destination == ReportDestination::Preview)
        previewReport(parent, std::move(report));
    else
        printReportOnDefaultPrinter(parent, *report);
}

}  // namespace

void openAmortizationSchedule(QWidget *parent, const PayoffEngine &engine, const AmortizationRequest &request,
                              ReportDestination destination)
{
    const AmortizationInput input =
        amortizationInput(engine, request.startMonth, request.startYear, request.creditorName, request.method);
    if (input.debts.empty())
        return;
    deliver(parent,
            std::make_unique<AmortizationReport>(buildAmortizationSchedule(input, NumberText()), defaultPaperSize()),
            destination);
}

bool openPaymentCalendar(QWidget *parent, const PayoffEngine &engine, const CalendarRequest &request,
                         ReportDestination destination)
{
    if (!isValidDaysPrior(request.daysPrior)) {
        Seams::warn(parent, QString::fromLatin1(kDaysPriorRangeMessage));
        return false;
    }
    const CalendarInput input =
        calendarInput(engine, request.startMonth, request.startYear, request.daysPrior, request.method);
    if (input.debts.empty())
        return true;
    deliver(parent, std::make_unique<CalendarReport>(planCalendar(input, NumberText())), destination);
    return true;
}

SummaryPrintJob *printSummaryDocument(QWidget *parent, const PayoffEngine &engine, const QString &firstName,
                                      const QString &lastName, double yearlyFundRate,
                                      const QString &extraPaymentText)
{
    const SummaryFigures figures = summaryFigures(engine, firstName, lastName, yearlyFundRate, extraPaymentText);
    return printSummary(parent, figures, summaryPrintCommand(QSettings()));
}
