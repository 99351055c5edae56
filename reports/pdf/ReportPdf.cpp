#include "reports/pdf/ReportPdf.h"

#include "reports/calendar/CalendarReport.h"
#include "reports/calendar/CalendarSource.h"
#include "reports/layer/NumberText.h"
#include "reports/layer/ReportRendering.h"
#include "reports/schedule/AmortizationReport.h"
#include "reports/schedule/AmortizationSource.h"

namespace {

// payquell-cli's messages are English in every language (see cli/main.cpp).
bool writeInEnglish(const Report &report, const QString &pdfPath, QString *error)
{
    UserText failure;
    if (writeReportPdf(report, pdfPath, failure))
        return true;
    if (error)
        *error = QString::fromStdString(failure.english());
    return false;
}

}  // namespace

bool writeAmortizationSchedulePdf(const PlanResults &results, int startMonth, int startYear, PayoffMethod method,
                                  const QString &debtName, const QString &pdfPath, QString *error,
                                  const QPageSize &paper)
{
    const AmortizationReport report(
        buildAmortizationSchedule(amortizationInput(results, startMonth, startYear, debtName, method), NumberText()),
        paper);
    return writeInEnglish(report, pdfPath, error);
}

bool writePaymentCalendarPdf(const PlanResults &results, int startMonth, int startYear, PayoffMethod method,
                             int daysPrior, const QString &pdfPath, QString *error, const QPageSize &paper)
{
    if (!isValidDaysPrior(daysPrior)) {
        if (error)
            *error = QString::fromLatin1(kDaysPriorRangeMessage);
        return false;
    }
    const CalendarReport report(
        planCalendar(calendarInput(results, startMonth, startYear, daysPrior, method), NumberText()), paper);
    return writeInEnglish(report, pdfPath, error);
}
