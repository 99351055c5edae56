#include "reports/export/IcsWriter.h"

#include <cstdint>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <tuple>

#include "core/text/Formats.h"

namespace {

bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at text[i], or 0 when the
// bytes there are not one (overlong forms and surrogates included).
std::size_t utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!isContinuationByte(byte(i + k)))
            return 0;
    return length;
}

std::string twoDigits(int value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::chrono::year_month_day checkedDate(const CalendarPaymentDay &day)
{
    using namespace std::chrono;
    const year_month_day date{year{day.year}, month{static_cast<unsigned>(day.month)},
                              std::chrono::day{static_cast<unsigned>(day.day)}};
    // iCalendar years have four digits.
    if (day.month < 1 || day.day < 1 || day.year < 1 || day.year > 9998 || !date.ok())
        throw std::invalid_argument("Not a calendar date: " + std::to_string(day.year) + "-" +
                                    std::to_string(day.month) + "-" + std::to_string(day.day));
    return date;
}

// DATE form, YYYYMMDD.
std::string dateValue(const std::chrono::year_month_day &date)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buffer;
}

// DATE-TIME form in UTC, YYYYMMDDTHHMMSSZ.
std::string utcDateTimeValue(std::chrono::sys_seconds stamp)
{
    using namespace std::chrono;
    const sys_days dayStart = floor<days>(stamp);
    const hh_mm_ss time{stamp - dayStart};
    return dateValue(year_month_day{dayStart}) + "T" + twoDigits(static_cast<int>(time.hours().count())) +
           twoDigits(static_cast<int>(time.minutes().count())) + twoDigits(static_cast<int>(time.seconds().count())) +
           "Z";
}

// 64-bit FNV-1a: small, stable across platforms and runs, and enough to tell
// plans apart; the UID is not a secret.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ULL)
{
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string joined(const std::vector<std::string> &parts, std::string_view separator)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += parts[i];
    }
    return out;
}

void addEvent(IcsWriter &ics, const PaymentCalendar &calendar, const CalendarPaymentDay &day, const std::string &stamp)
{
    using namespace std::chrono;
    const year_month_day date = checkedDate(day);
    const year_month_day nextDay{sys_days{date} + days{1}};

    std::vector<std::string> lines;
    for (const CalendarPayment &payment : day.payments)
        lines.push_back(paymentLine(payment));
    const std::string total = paymentDayTotal(day);
    const std::string summary = joined(lines, ", ") + (total.empty() ? "" : " " + total);
    std::string description = calendar.methodName.empty() ? "" : calendar.methodName + "\n";
    description += joined(lines, "\n");
    if (!total.empty())
        description += "\n" + total;

    ics.begin("VEVENT");
    ics.addLine("UID", paymentEventUid(calendar.planIdentity, calendar.method, day.year, day.month, day.day));
    ics.addLine("DTSTAMP", stamp);
    ics.addLine("DTSTART;VALUE=DATE", dateValue(date));
    ics.addLine("DTEND;VALUE=DATE", dateValue(nextDay));
    ics.addLine("SUMMARY", IcsWriter::escapeText(summary));
    ics.addLine("DESCRIPTION", IcsWriter::escapeText(description));
    // An all-day reminder, not a meeting: the day stays free.
    ics.addLine("TRANSP", "TRANSPARENT");
    ics.begin("VALARM");
    ics.addLine("ACTION", "DISPLAY");
    ics.addLine("DESCRIPTION", IcsWriter::escapeText("Payments to send: " + summary));
    // A trigger relative to a DATE start counts from midnight of that day in
    // the user's own time zone, so this fires at alarmHour local time wherever
    // the calendar is opened. An absolute trigger would have to be in UTC and
    // so depend on a zone the file does not know.
    ics.addLine("TRIGGER", "PT" + std::to_string(calendar.alarmHour) + "H");
    ics.end("VALARM");
    ics.end("VEVENT");
}

}  // namespace

void IcsWriter::addLine(std::string_view nameAndParameters, std::string_view value)
{
    std::string line;
    line.reserve(nameAndParameters.size() + 1 + value.size());
    line.append(nameAndParameters).append(":").append(value);

    // The first physical line holds 75 octets; each continuation line starts
    // with a space and holds 74 more. A cut is moved back to the start of the
    // UTF-8 character it would split.
    std::size_t pos = 0;
    std::size_t room = kMaxLineOctets;
    while (line.size() - pos > room) {
        std::size_t cut = pos + room;
        while (cut > pos && isContinuationByte(static_cast<unsigned char>(line[cut])))
            --cut;
        if (cut == pos)  // not UTF-8 after all: cut where the octets run out
            cut = pos + room;
        m_text.append(line, pos, cut - pos).append("\r\n ");
        pos = cut;
        room = kMaxLineOctets - 1;
    }
    m_text.append(line, pos, std::string::npos).append("\r\n");
}

std::string IcsWriter::escapeText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
        case '\\':
        case ';':
        case ',':
            out += '\\';
            out += c;
            ++i;
            continue;
        case '\r':
            out += "\\n";
            i += i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
            continue;
        case '\n':
            out += "\\n";
            ++i;
            continue;
        case '\t':
            out += c;
            ++i;
            continue;
        default: break;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            ++i;
            continue;
        }
        const std::size_t length = utf8SequenceLength(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

std::string paymentEventUid(std::string_view planIdentity, int method, int year, int month, int day)
{
    const std::string date =
        dateValue(std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                              std::chrono::day{static_cast<unsigned>(day)}});
    // The three parts are hashed with a separator between them, so "ab" + "c"
    // and "a" + "bc" differ.
    std::uint64_t hash = fnv1a(planIdentity);
    hash = fnv1a(std::string_view("\x1f", 1), hash);
    hash = fnv1a(std::to_string(method), hash);
    hash = fnv1a(std::string_view("\x1f", 1), hash);
    hash = fnv1a(date, hash);
    // FNV-1a mixes its last bytes weakly, so the UIDs of neighbouring days
    // would look alike; a final avalanche step spreads every byte over all
    // 64 bits.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    hash ^= hash >> 33;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(hex) + "-" + date + "@payquell";
}

std::string paymentLine(const CalendarPayment &payment)
{
    return formatMask(payment.amount, "#.##") + "-" + payment.creditor;
}

std::string paymentDayTotal(const CalendarPaymentDay &day)
{
    double total = 0;
    for (const CalendarPayment &payment : day.payments)
        total += payment.amount;
    return total > 0 ? "($" + formatMask(total, "#.##") + ")" : std::string();
}

std::string paymentCalendarIcs(const PaymentCalendar &calendar)
{
    if (calendar.alarmHour < 0 || calendar.alarmHour > 23)
        throw std::invalid_argument("The reminder hour must be 0 to 23");
    // A calendar without a single event is not a valid iCalendar object.
    if (calendar.days.empty())
        throw std::invalid_argument("There are no payments to put in the calendar");
    std::set<std::tuple<int, int, int>> seen;
    for (const CalendarPaymentDay &day : calendar.days) {
        checkedDate(day);
        if (!seen.insert({day.year, day.month, day.day}).second)
            throw std::invalid_argument("The date " + dateValue(checkedDate(day)) + " is given twice");
    }

    IcsWriter ics;
    ics.begin("VCALENDAR");
    ics.addLine("VERSION", "2.0");
    ics.addLine("PRODID", "-//Payquell//Payquell Payment Calendar//EN");
    ics.addLine("CALSCALE", "GREGORIAN");
    const std::string stamp = utcDateTimeValue(calendar.stamp);
    for (const CalendarPaymentDay &day : calendar.days)
        addEvent(ics, calendar, day, stamp);
    ics.end("VCALENDAR");
    return ics.text();
}
