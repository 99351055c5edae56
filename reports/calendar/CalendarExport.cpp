/*
 * Turns a plan's results into iCalendar text in three steps: the results are laid out as calendar
 * pages, the pages are flattened into dated payment entries, and the entries are written out with
 * an identity taken from the document's path. The time stamp is passed in by the caller, so the
 * conversion itself never reads the clock.
 */
#include "reports/calendar/CalendarExport.h"

#include <QFileInfo>

#include "core/engine/MethodCatalogue.h"
#include "reports/calendar/CalendarSource.h"
#include "reports/layer/NumberText.h"

QString calendarPlanIdentity(const QString &documentPath)
{
    const QFileInfo file(documentPath);
    const QString canonical = file.canonicalFilePath();
    // canonicalFilePath() is empty for a file that doesn't exist; the absolute path then stands
    // in, so that different paths don't share an empty identity.
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

PaymentCalendar paymentCalendarOf(const std::vector<CalendarPage> &pages, const QString &planIdentity,
                                  PayoffMethod method, std::chrono::sys_seconds stamp)
{
    PaymentCalendar calendar;
    calendar.planIdentity = planIdentity.toStdString();
    calendar.method = methodIndex(method);
    calendar.methodName = methodName(method);
    calendar.stamp = stamp;
    for (const CalendarPage &page : pages) {
        for (const CalendarDay &day : page.days) {
            CalendarPaymentDay entry;
            // Year and month are held by the page, so each entry is given its full date here.
            entry.year = page.year;
            entry.month = page.month;
            entry.day = day.day;
            for (const ShownPaymentOn &payment : day.payments)
                entry.payments.push_back(CalendarPayment{payment.creditor.toStdString(), payment.amount});
            // Entries keep the order of pages and days; nothing is sorted or filtered here.
            calendar.days.push_back(std::move(entry));
        }
    }
    return calendar;
}

std::vector<CalendarPage> paymentCalendarPages(const PlanResults &results, int startMonth, int startYear,
                                               PayoffMethod method, int daysPrior)
{
    // The exports write their amounts themselves, with a dot; the locale
    // only shapes the printed lines.
    return planCalendar(calendarInput(results, startMonth, startYear, daysPrior, method), NumberText());
}

std::string paymentCalendarIcsFile(const PlanResults &results, int startMonth, int startYear, PayoffMethod method,
                                   int daysPrior, const QString &documentPath, std::chrono::sys_seconds stamp)
{
    return paymentCalendarIcs(paymentCalendarOf(paymentCalendarPages(results, startMonth, startYear, method, daysPrior),
                                                calendarPlanIdentity(documentPath), method, stamp));
}

std::chrono::sys_seconds calendarStampNow()
{
    // floor drops the fraction, so 12:00:07.9 becomes 12:00:07, never a moment still to come.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}
