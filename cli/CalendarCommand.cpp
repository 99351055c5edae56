// payquell-cli calendar: the payment calendar's days, as the printed calendar
// places them (each payment --days-prior days before its due day), as a
// table, JSON, CSV (one record per payment) or the iCalendar file the
// window's "Export to calendar..." writes.
#include "cli/Commands.h"

#include <QString>
#include <cstdio>
#include <stdexcept>

#include "cli/CommandSupport.h"
#include "cli/JsonWriter.h"
#include "reports/calendar/CalendarExport.h"

namespace {

// Zero padding gives every date from year 1 to 9999 the same ten characters, so 5 March 2027
// becomes "2027-03-05" and dates sort as plain text. Ten characters and the terminator fit in the
// 16 bytes, and snprintf cuts off a longer text instead of writing past them.
std::string isoDate(const CalendarPaymentDay &day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

// The plain sum as a number, for JSON only; the table takes its total as formatted text from
// paymentDayTotal. A day without payments gives 0.
double dayTotal(const CalendarPaymentDay &day)
{
    double total = 0;
    for (const CalendarPayment &payment : day.payments)
        total += payment.amount;
    return total;
}

}  // namespace

std::string calendarCommand(const CliOptions &options)
{
    PlanDocument doc;
    loadPlan(options, doc);
    const PlanResults results = recalculatePlan(options, doc);
    // parseOptions refuses calendar without --method, so the optional holds a value here. Options
    // built in another way must set it first.
    const PayoffMethod method = *options.method;
    const QString documentPath = QString::fromStdString(options.file);
    const std::chrono::sys_seconds now = calendarStampNow();

    // The iCalendar text is complete as returned, so this format leaves before the calendar is
    // built for the other three.
    if (options.format == OutputFormat::Ics) {
        try {
            return paymentCalendarIcsFile(results, options.startMonth, options.startYear, method, options.daysPrior,
                                          documentPath, now);
        } catch (const std::invalid_argument &e) {
            // The library's exception becomes a CliError that names the data file and carries the
            // bad input exit code, the same form a failed load takes.
            throw CliError(options.file + ": " + e.what(), kExitBadInput);
        }
    }

    const PaymentCalendar calendar = paymentCalendarOf(
        paymentCalendarPages(results, options.startMonth, options.startYear, method, options.daysPrior),
        calendarPlanIdentity(documentPath), method, now);

    if (options.format == OutputFormat::Json) {
        JsonWriter json;
        json.beginObject();
        json.integerField("method", methodIndex(method));
        json.integerField("days_prior", options.daysPrior);
        json.key("days");
        json.beginArray();
        for (const CalendarPaymentDay &day : calendar.days) {
            json.beginObject();
            json.stringField("date", isoDate(day));
            json.key("payments");
            json.beginArray();
            for (const CalendarPayment &payment : day.payments) {
                json.beginObject();
                json.stringField("creditor", payment.creditor);
                json.numberField("amount", payment.amount);
                json.endObject();
            }
            json.endArray();
            json.numberField("total", dayTotal(day));
            json.endObject();
        }
        json.endArray();
        json.endObject();
        return json.text();
    }

    TextTable table;
    if (options.format == OutputFormat::Csv) {
        table.header = {"date", "creditor", "amount"};
        table.numeric = {false, false, true};
        // One row per payment, with the date repeated: a day with two payments gives two records,
        // a day with none gives no record. Amounts go through jsonNumber, not the "$" text of the
        // table, so that another program can read them as numbers.
        for (const CalendarPaymentDay &day : calendar.days)
            for (const CalendarPayment &payment : day.payments)
                table.rows.push_back({isoDate(day), payment.creditor, jsonNumber(payment.amount)});
        return render(options, table);
    }
    // The printed calendar's texts: "amount-name" per payment and "($total)".
    table.header = {cell(TableText::tr("Date")), cell(TableText::tr("Payments")), cell(TableText::tr("Total"))};
    table.rightAligned = {false, false, true};
    // One row per day here, unlike the CSV form: the day's payments are joined with ", " in a
    // single cell, and the separator is left out before the first.
    for (const CalendarPaymentDay &day : calendar.days) {
        std::string lines;
        for (const CalendarPayment &payment : day.payments)
            lines += (lines.empty() ? "" : ", ") + paymentLine(payment);
        table.rows.push_back({isoDate(day), lines, paymentDayTotal(day)});
    }
    return render(options, table);
}
