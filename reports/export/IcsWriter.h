// The payment calendar as an iCalendar file (RFC 5545), for the user's own
// calendar program: one all-day event per payment day, with a reminder on the
// morning of that day. Plain C++, no Qt; the caller writes the bytes to disk.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

struct CalendarPayment {
    std::string creditor;  // UTF-8
    double amount = 0;
};

// One day on which payments are to be sent, with its payments in the order
// the printed calendar lists them.
struct CalendarPaymentDay {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to the month's length
    std::vector<CalendarPayment> payments;
};

struct PaymentCalendar {
    // The same text for every export of one plan (for example the data file's
    // path and creation time): it keeps each event's UID the same from one
    // export to the next, so importing again updates the events instead of
    // adding copies. Only a hash of it is written to the file.
    std::string planIdentity;
    int method = 0;                        // the payoff method whose payments these are
    std::string methodName;                // shown in each event's description
    std::chrono::sys_seconds stamp{};      // when the file is made (DTSTAMP), UTC
    int alarmHour = 9;                     // the reminder's local hour on the day, 0 to 23
    std::vector<CalendarPaymentDay> days;  // each date at most once
};

// Writes content lines: each is folded so that no physical line exceeds 75
// octets (a UTF-8 character is never split) and ended by CRLF.
class IcsWriter {
public:
    static constexpr std::size_t kMaxLineOctets = 75;

    // `nameAndParameters` is the property name with any ";PARAM=value" parts;
    // `value` is written as given (escape TEXT values with escapeText).
    void addLine(std::string_view nameAndParameters, std::string_view value);
    void begin(std::string_view component) { addLine("BEGIN", component); }
    void end(std::string_view component) { addLine("END", component); }

    const std::string &text() const { return m_text; }

    // A TEXT value: backslash, semicolon and comma escaped, a line break (LF,
    // CR or CRLF) as "\n"; other control characters, which TEXT cannot hold,
    // are dropped and bytes that are not UTF-8 become U+FFFD.
    static std::string escapeText(std::string_view text);

private:
    std::string m_text;
};

// The whole calendar. Throws std::invalid_argument when there are no days (a
// calendar must hold an event), for a day that is not a calendar date of the
// years 1 to 9998, a date given twice or an alarm hour outside 0 to 23.
std::string paymentCalendarIcs(const PaymentCalendar &calendar);

// The event UID of one payment day: a hash of the plan identity, the method
// and the date, then the date itself, then "@payquell".
std::string paymentEventUid(std::string_view planIdentity, int method, int year, int month, int day);

// The printed calendar's texts for a day: "amount-name" per payment, amounts
// as the calendar prints them, and the day's total as "($total)".
std::string paymentLine(const CalendarPayment &payment);
std::string paymentDayTotal(const CalendarPaymentDay &day);
