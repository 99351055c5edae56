// The iCalendar export, read back with the strict parser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/engine/MethodCatalogue.h"
#include "core/engine/PlanResults.h"
#include "core/storage/DataFile.h"
#include "core/text/Formats.h"
#include "reports/export/IcsWriter.h"
#include "tests/export/StrictIcsParser.h"

namespace {

using namespace std::chrono;

// Fixed rather than taken from the clock, so the expected DTSTAMP can be written out:
// 20260301T123456Z.
constexpr sys_seconds kStamp = sys_days{2026y / March / 1} + hours{12} + minutes{34} + seconds{56};

// The pointers lead to components inside `calendar`, so the calendar must be a named object that
// outlives them.
std::vector<const IcsComponent *> events(const IcsComponent &calendar) { return calendar.childrenNamed("VEVENT"); }

// The first event of a calendar that passes the strict parser.
IcsComponent firstEvent(const std::string &ics)
{
    // Held in a local while the pointer to its event is followed; the return value is a copy that
    // no longer depends on it. A calendar without events makes at(0) throw.
    const IcsComponent calendar = parseStrictIcs(ics);
    return *events(calendar).at(0);
}

// The parser keeps property values in escaped form, so texts are unescaped here before they are
// compared with plain strings.
std::string text(const IcsComponent &component, const std::string &name)
{
    return unescapeIcsText(component.property(name).value);
}

// The physical lines of `ics`, without their CRLF.
std::vector<std::string> physicalLines(const std::string &ics)
{
    std::vector<std::string> lines;
    // Folded lines are not joined: "AB\r\n C\r\n" gives "AB" and " C", the leading space kept as
    // the mark of a continuation. Text after the last CRLF is dropped.
    for (std::size_t pos = 0, end; (end = ics.find("\r\n", pos)) != std::string::npos; pos = end + 2)
        lines.push_back(ics.substr(pos, end - pos));
    return lines;
}

// The date is stored unchecked, which lets the refusal test pass February 30 or month 13. The
// alarm hour keeps its default unless the caller sets it.
PaymentCalendar oneDay(const std::vector<CalendarPayment> &payments, int year = 2027, int month = 3, int day = 5)
{
    PaymentCalendar calendar;
    calendar.planIdentity = "test plan";
    calendar.method = 2;
    calendar.methodName = "Highest rate first";
    calendar.stamp = kStamp;
    calendar.days.push_back({year, month, day, payments});
    return calendar;
}

// The sample plan's payment days under one method, placed as the printed
// calendar places them: the k-th payment on the first due date plus k months,
// `daysPrior` days earlier, payments of one day in list order.
PaymentCalendar samplePlanCalendar(PayoffMethod method, int daysPrior)
{
    Plan plan;
    UserInfoRecord info;
    const DataFileResult loaded = loadDataFile(PAYQUELL_SAMPLE_PLAN, plan, info);
    // Throwing ends the calling test at once, so no expectation runs on an empty or half-loaded
    // plan.
    if (!loaded.ok)
        throw std::runtime_error(loaded.message);
    const int startMonth = 3;
    const int startYear = 2026;
    plan.setInputs(PlanInputs{startMonth, startYear, 50, false, 1});
    PlanResults results;
    results.recalculate(plan);

    // Debts that fall on the same date share one entry. The map keeps the dates ascending and
    // unique, and since the outer loop below goes through the debts in order, each date's payments
    // stay in list order.
    std::map<sys_days, std::vector<CalendarPayment>> byDate;
    const MethodSchedules &schedules = results.schedules(method);
    for (int i = 0; i < results.plan().debtCount(); ++i) {
        // The debts come from the results' own plan because the schedules are matched to them by
        // index.
        const Debt &debt = *results.plan().debtAt(i);
        // Limits the pay day to the length of the starting month. That is March here, so a pay day
        // of 31 stays 31.
        const unsigned dueDay = static_cast<unsigned>(std::min(debt.payDay, daysInMonth(startMonth, startYear)));
        const year_month firstMonth = year{startYear} / month{static_cast<unsigned>(startMonth)};
        const PaymentSchedule &schedule = schedules[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < schedule.size(); ++k) {
            const year_month dueMonth = firstMonth + months{static_cast<int>(k)};
            // Each month is counted from the first one and shortened on its own, so a short month
            // does not affect later ones: day 31 gives March 31, April 30 and May 31 again.
            const year_month_day due = dueMonth / std::min(day{dueDay}, (dueMonth / last).day());
            // The shift is made on a day count, so it can cross into the month before: a payment
            // due on April 5, 2026 with 7 days prior lands on March 29.
            byDate[sys_days{due} - days{daysPrior}].push_back({debt.name, schedule[k].payment});
        }
    }
    PaymentCalendar calendar;
    calendar.planIdentity = PAYQUELL_SAMPLE_PLAN;
    calendar.method = methodIndex(method);
    calendar.methodName = methodName(method);
    calendar.stamp = kStamp;
    for (const auto &[date, payments] : byDate) {
        // Turns the day count back into calendar fields. The month and day go through unsigned
        // because chrono offers no direct conversion to int.
        const year_month_day ymd{date};
        calendar.days.push_back({static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                                 static_cast<int>(static_cast<unsigned>(ymd.day())), payments});
    }
    return calendar;
}

// 16 lower-case hex digits, "-", the date's eight digits, "@payquell".
bool isUidForm(const std::string &uid)
{
    const std::string suffix = "@payquell";
    // The length is tested first, so that reading position 16 and the tail from position 25 stays
    // within the string.
    if (uid.size() != 16 + 1 + 8 + suffix.size() || uid[16] != '-' || uid.substr(25) != suffix)
        return false;
    // Positions 0 to 15 may hold digits or a to f, positions 17 to 24 digits only; "i > 16" is
    // what rules out letters in the date. Upper-case hex fails.
    for (std::size_t i = 0; i < 25; ++i)
        if (i != 16 && !std::isdigit(static_cast<unsigned char>(uid[i])) && (i > 16 || uid[i] < 'a' || uid[i] > 'f'))
            return false;
    return true;
}

std::string dateText(const CalendarPaymentDay &day)
{
    // Gives the DATE form with zero padding, so 2027, 3, 5 becomes "20270305": eight characters
    // and the terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", day.year, day.month, day.day);
    return buffer;
}

}  // namespace

TEST(IcsWriterTest, SamplePlanCalendarReadsBackEventByEvent)
{
    const PaymentCalendar calendar = samplePlanCalendar(*methodFromIndex(2), 7);
    // Guards against a sample plan that yields next to nothing, with which the loop below would
    // pass while comparing little.
    ASSERT_GT(calendar.days.size(), 12u);
    const IcsComponent parsed = parseStrictIcs(paymentCalendarIcs(calendar));

    EXPECT_EQ(parsed.property("CALSCALE").value, "GREGORIAN");
    const auto read = events(parsed);
    // Has to stop the test on a mismatch, since the loop indexes both lists with the same i.
    // Events are expected in the order of the calendar's days.
    ASSERT_EQ(read.size(), calendar.days.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        const CalendarPaymentDay &day = calendar.days[i];
        const IcsComponent &event = *read[i];
        // Rebuilds the expected texts from the writer's own line and total functions, so this test
        // covers how they are joined: by ", " in the summary, one to a line under the method name
        // in the description. DayTextsAreThePrintedCalendars pins their exact form.
        std::string summary;
        std::string description = calendar.methodName;
        for (const CalendarPayment &payment : day.payments) {
            summary += (summary.empty() ? "" : ", ") + paymentLine(payment);
            description += "\n" + paymentLine(payment);
        }
        summary += " " + paymentDayTotal(day);
        description += "\n" + paymentDayTotal(day);
        SCOPED_TRACE(summary);
        EXPECT_EQ(event.property("DTSTART").value, dateText(day));
        EXPECT_EQ(event.property("DTSTAMP").value, "20260301T123456Z");
        EXPECT_EQ(text(event, "SUMMARY"), summary);
        EXPECT_EQ(text(event, "DESCRIPTION"), description);
        const auto alarms = event.childrenNamed("VALARM");
        ASSERT_EQ(alarms.size(), 1u);
        EXPECT_EQ(alarms[0]->property("ACTION").value, "DISPLAY");
        // A positive duration counts from the event's start, so an all-day event reminds at 9:00
        // that day. The sample calendar never sets alarmHour, so this also fixes its default at 9.
        EXPECT_EQ(alarms[0]->property("TRIGGER").value, "PT9H");
    }
}

// The printed calendar's texts: "%s-%s" of the "#.##" amount and the name,
// and "($%s)" of the day's total, shown only when it is above zero.
TEST(IcsWriterTest, DayTextsAreThePrintedCalendars)
{
    // The amounts cover a dropped trailing zero, a whole number, and a value below 1 that loses
    // its leading zero. The total is 125.5 + 300 + 0.25 = 425.75.
    const CalendarPaymentDay day{2027, 3, 5, {{"Visa", 125.5}, {"Car loan", 300}, {"Store", 0.25}}};
    EXPECT_EQ(paymentLine(day.payments[0]), "125.5-Visa");
    EXPECT_EQ(paymentLine(day.payments[2]), ".25-Store");
    EXPECT_EQ(paymentDayTotal(day), "($425.75)");
    EXPECT_EQ(paymentDayTotal({2027, 3, 5, {{"Paid", 0}}}), "");

    const IcsComponent parsed = parseStrictIcs(paymentCalendarIcs(oneDay(day.payments)));
    EXPECT_EQ(text(*events(parsed)[0], "SUMMARY"), "125.5-Visa, 300-Car loan, .25-Store ($425.75)");
}

// Each case holds a label, the creditor name, and the name expected after reading back. The two
// differ where the writer normalizes: CRLF and a lone CR become LF, control characters other than
// tab and line breaks vanish, and invalid UTF-8 bytes each become U+FFFD, so the three bytes ED A0
// 80 give three of them.
class IcsEscapeTest : public ::testing::TestWithParam<std::tuple<std::string, std::string, std::string>> {};

TEST_P(IcsEscapeTest, CreditorNameSurvivesTheRoundTrip)
{
    const auto &[label, name, readBack] = GetParam();
    const std::string ics = paymentCalendarIcs(oneDay({{name, 10}}));
    // Parsing comes before the comparisons, so a name that breaks the syntax of the file fails
    // here as an exception.
    const IcsComponent event = firstEvent(ics);
    EXPECT_EQ(text(event, "SUMMARY"), "10-" + readBack + " ($10)");
    EXPECT_EQ(text(event, "DESCRIPTION"), "Highest rate first\n10-" + readBack + "\n($10)");
    // The alarm carries the summary once more after a fixed prefix, so the name has to survive in
    // a third property as well.
    EXPECT_EQ(text(*event.childrenNamed("VALARM")[0], "DESCRIPTION"), "Payments to send: 10-" + readBack + " ($10)");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Names, IcsEscapeTest,
    ::testing::Values(std::tuple{"comma", "Visa, Gold", "Visa, Gold"},
                      std::tuple{"semicolon", "Store; card", "Store; card"},
                      std::tuple{"backslash", "Back\\slash\\", "Back\\slash\\"},
                      std::tuple{"line feed", "Two\nlines", "Two\nlines"},
                      std::tuple{"CRLF and lone CR", "A\r\nB\rC", "A\nB\nC"},
                      std::tuple{"all at once", ",;\\\n\\n", ",;\\\n\\n"},
                      std::tuple{"tab kept, other controls dropped", "Tab\there\x01\x7f!", "Tab\there!"},
                      std::tuple{"bytes that are not UTF-8", "Caf\xe9 \xed\xa0\x80", "Caf\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
                      std::tuple{"UTF-8 kept", "Cr\xc3\xa9" "dit \xe2\x82\xac \xf0\x9f\x92\xb3", "Cr\xc3\xa9" "dit \xe2\x82\xac \xf0\x9f\x92\xb3"}),
    [](const auto &info) {
        std::string name = std::get<0>(info.param);
        // GoogleTest accepts only letters, digits and underscores in case names, so "CRLF and lone
        // CR" becomes "CRLF_and_lone_CR". Labels must remain distinct after this replacement.
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });
// clang-format on

TEST(IcsWriterTest, UidsStayTheSameAcrossExportsAndDifferPerDayMethodAndPlan)
{
    PaymentCalendar first = samplePlanCalendar(*methodFromIndex(2), 7);
    PaymentCalendar again = first;
    // Only the time of export differs between the two calendars, so equal UIDs show that the stamp
    // plays no part in them. A calendar program can then recognize a repeated export as the same
    // events.
    again.stamp = kStamp + days{40};
    const auto uids = [](const PaymentCalendar &calendar) {
        std::vector<std::string> out;
        const IcsComponent parsed = parseStrictIcs(paymentCalendarIcs(calendar));
        for (const IcsComponent *event : events(parsed))
            out.push_back(event->property("UID").value);
        return out;
    };
    const std::vector<std::string> firstUids = uids(first);
    EXPECT_EQ(uids(again), firstUids);
    // The strict parser already refuses a UID used twice in one file.
    for (const std::string &uid : firstUids)
        EXPECT_TRUE(isUidForm(uid)) << uid;

    const std::string uid = paymentEventUid("plan", 2, 2027, 3, 5);
    EXPECT_EQ(paymentEventUid("plan", 2, 2027, 3, 5), uid);
    // Only the 16 hex digits are compared. The date stands in plain digits behind them and would
    // make the whole UIDs differ by itself, so this demands that the hex part depends on the date
    // too, besides the method and the plan.
    for (const std::string &other : {paymentEventUid("plan", 0, 2027, 3, 5), paymentEventUid("plan", 2, 2027, 3, 6),
                                     paymentEventUid("plan2", 2, 2027, 3, 5), paymentEventUid("pla", 2, 2027, 3, 5)})
        EXPECT_NE(other.substr(0, 16), uid.substr(0, 16)) << other;
}

class IcsFoldTest : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

// Long names in characters of one to four octets, so that the 75-octet limit
// falls inside a character at every offset.
TEST_P(IcsFoldTest, LongNameFoldsWithoutSplittingCharacters)
{
    const auto &[character, count] = GetParam();
    std::string name;
    for (int i = 0; i < count; ++i)
        name += character;
    // "SUMMARY:1-" takes 10 octets and " ($1)" takes 5, so 60 one-octet characters fill a line of
    // exactly 75 and 61 force the first fold. The count of 200 makes the text run over several
    // lines.
    const std::string ics = paymentCalendarIcs(oneDay({{name, 1}}));

    const IcsComponent event = firstEvent(ics);  // every line <= 75 octets, whole UTF-8
    EXPECT_EQ(text(event, "SUMMARY"), "1-" + name + " ($1)");
    // Folding fills each line: a fold moves back by at most three octets.
    const std::vector<std::string> lines = physicalLines(ics);
    // A line was folded if the next one starts with a space. A four-octet character can have at
    // most three octets before the limit, so a fold leaves at least 75 - 3 = 72. Calling front()
    // relies on the parse above, which has already refused empty lines.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i + 1].front() == ' ') {
            EXPECT_GE(lines[i].size(), 72u) << "line " << i + 1;
        }
    }
}

// A case named by the octets of its character and the count: "two_octets_61".
std::string foldCaseName(const ::testing::TestParamInfo<IcsFoldTest::ParamType> &info)
{
    constexpr const char *kOctets[] = {"one_octet", "two_octets", "three_octets", "four_octets"};
    const auto &[character, count] = info.param;
    // The character's length in octets, 1 to 4, picks the word; a longer string among the
    // parameters would read past the array.
    return std::string(kOctets[character.size() - 1]) + "_" + std::to_string(count);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Characters, IcsFoldTest,
                         ::testing::Combine(::testing::Values("a", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x92\xb3"),
                                            ::testing::Values(60, 61, 62, 63, 200)),
                         foldCaseName);
// clang-format on

TEST(IcsWriterTest, ContentLinesFoldAtSeventyFiveOctets)
{
    // Total octets of a content line and the sizes of its physical lines. A continuation spends
    // one octet on its leading space and so carries 74 of content: 76 leaves one octet over,
    // giving 75 and 2, while 149 = 75 + 74 fills two lines exactly.
    const std::vector<std::pair<std::size_t, std::vector<std::size_t>>> cases = {
        {75, {75}}, {76, {75, 2}}, {149, {75, 75}}, {150, {75, 75, 2}}};
    for (const auto &[octets, expected] : cases) {
        IcsWriter writer;
        // "X:" accounts for the two octets taken off the value.
        writer.addLine("X", std::string(octets - 2, 'v'));
        std::vector<std::size_t> sizes;
        for (const std::string &line : physicalLines(writer.text()))
            sizes.push_back(line.size());
        EXPECT_EQ(sizes, expected) << octets << " octets";
    }
}

TEST(IcsWriterTest, EventEndsTheNextDayAndRemindsAtTheChosenHour)
{
    // DTEND is exclusive, so a one-day event ends on the following date. The cases cross the end
    // of a month and of a year, and February in both a common year (2027) and a leap year (2028).
    const std::vector<std::tuple<int, int, int, std::string>> cases = {
        {2027, 3, 5, "20270306"},  {2027, 12, 31, "20280101"}, {2027, 2, 28, "20270301"},
        {2028, 2, 28, "20280229"}, {2028, 2, 29, "20280301"},  {2026, 4, 30, "20260501"}};
    for (const auto &[year, month, day, end] : cases) {
        PaymentCalendar calendar = oneDay({{"Visa", 1}}, year, month, day);
        // Differs from the default of 9, so the trigger must come from the field.
        calendar.alarmHour = 7;
        const IcsComponent event = firstEvent(paymentCalendarIcs(calendar));
        EXPECT_EQ(event.property("DTEND").value, end);
        EXPECT_EQ(event.childrenNamed("VALARM")[0]->property("TRIGGER").value, "PT7H");
    }
}

TEST(IcsWriterTest, RefusesWhatWouldMakeAnInvalidCalendar)
{
    // Built by a lambda called on the spot, because some calendars have to be changed after
    // oneDay() makes them and the list can still be const.
    const std::vector<std::pair<const char *, PaymentCalendar>> cases = [] {
        std::vector<std::pair<const char *, PaymentCalendar>> out;
        out.emplace_back("February 30", oneDay({{"Visa", 1}}, 2027, 2, 30));
        out.emplace_back("month 13", oneDay({{"Visa", 1}}, 2027, 13, 1));
        out.emplace_back("day 0", oneDay({{"Visa", 1}}, 2027, 3, 0));
        out.emplace_back("year 10000", oneDay({{"Visa", 1}}, 10000, 1, 1));
        PaymentCalendar twice = oneDay({{"Visa", 1}});
        // A second day with the same date would give two events the same UID, as the UID is made
        // from plan, method and date.
        twice.days.push_back(twice.days.front());
        out.emplace_back("a date twice", twice);
        PaymentCalendar lateAlarm = oneDay({{"Visa", 1}});
        // The first value past the last hour of a day, 23.
        lateAlarm.alarmHour = 24;
        out.emplace_back("alarm hour 24", lateAlarm);
        PaymentCalendar empty = oneDay({});
        // oneDay({}) still adds a day, one without payments; clearing the list is what makes the
        // calendar empty.
        empty.days.clear();
        out.emplace_back("no days", empty);
        return out;
    }();
    for (const auto &[label, calendar] : cases)
        EXPECT_THROW(paymentCalendarIcs(calendar), std::invalid_argument) << label;
}

// The parser is the oracle of these tests: it must refuse each of these
// faults, made by changing one thing in a valid export.
TEST(StrictIcsParserTest, RefusesEachFault)
{
    const std::string valid = paymentCalendarIcs(oneDay({{"Visa", 125.5}}));
    // The unchanged export must pass first; otherwise a refusal below could have another cause
    // than the fault put in.
    ASSERT_NO_THROW(parseStrictIcs(valid));
    // Changes the first match only, so the search text must be specific enough to hit the intended
    // property. A text that is not found fails the test, as the case would otherwise run on an
    // unchanged, valid export.
    const auto replaced = [&valid](const std::string &from, const std::string &to) {
        std::string out = valid;
        const std::size_t at = out.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? out : out.replace(at, from.size(), to);
    };
    // The whole event, from its BEGIN line through the line end after END:VEVENT. Inserted a
    // second time, it forms the "UID twice" case.
    const std::string event =
        valid.substr(valid.find("BEGIN:VEVENT"), valid.find("END:VCALENDAR") - valid.find("BEGIN:VEVENT"));
    // The lengths are chosen to isolate one fault. "X-LONG:" has 7 octets, so 69 more make a line
    // of 76, one too many; with 67 and the first byte of a two-byte character the line has a
    // permitted 75, and only the split character is wrong.
    const std::vector<std::pair<const char *, std::string>> faults = {
        {"LF line end", replaced("VERSION:2.0\r\n", "VERSION:2.0\n")},
        {"bare CR", replaced("CALSCALE:GREGORIAN", "CALSCALE:GREG\rORIAN")},
        {"no final CRLF", valid.substr(0, valid.size() - 2)},
        {"76-octet line", replaced("SUMMARY:", "X-LONG:" + std::string(69, 'x') + "\r\nSUMMARY:")},
        {"fold splits UTF-8", replaced("SUMMARY:", "X-LONG:" + std::string(67, 'x') + "\xc3\r\n \xa9\r\nSUMMARY:")},
        {"continuation first", " " + valid},
        {"empty line", replaced("VERSION:2.0\r\n", "VERSION:2.0\r\n\r\n")},
        {"unescaped comma", replaced("SUMMARY:125.5-Visa", "SUMMARY:125.5-Visa, Gold")},
        {"unknown escape", replaced("SUMMARY:125.5-Visa", "SUMMARY:125.5-Vi\\sa")},
        {"bad property name", replaced("TRANSP:", "TR@NSP:")},
        {"quote in parameter", replaced("DTSTART;VALUE=DATE", "DTSTART;X-A=b\"c;VALUE=DATE")},
        {"no colon", replaced("TRANSP:TRANSPARENT", "TRANSP")},
        {"control character", replaced("TRANSPARENT", "TRANS\x01PARENT")},
        {"missing UID", replaced("UID:", "X-UID:")},
        {"missing DTSTAMP", replaced("DTSTAMP:", "X-DTSTAMP:")},
        {"DTSTAMP not UTC", replaced("T123456Z", "T123456")},
        {"DTSTART a date-time", replaced("DTSTART;VALUE=DATE:20270305", "DTSTART:20270305T090000")},
        {"DTSTART not a date", replaced("DTSTART;VALUE=DATE:20270305", "DTSTART;VALUE=DATE:20270230")},
        {"DTEND before DTSTART", replaced("DTEND;VALUE=DATE:20270306", "DTEND;VALUE=DATE:20270304")},
        {"trigger not a duration", replaced("TRIGGER:PT9H", "TRIGGER:9H")},
        {"trigger hours without T", replaced("TRIGGER:PT9H", "TRIGGER:P9H")},
        {"trigger with an empty time", replaced("TRIGGER:PT9H", "TRIGGER:PT")},
        {"trigger seconds after hours", replaced("TRIGGER:PT9H", "TRIGGER:PT9H5S")},
        {"absolute trigger not UTC", replaced("TRIGGER:PT9H", "TRIGGER;VALUE=DATE-TIME:20270305T090000")},
        {"alarm without description", replaced("DESCRIPTION:Payments to send", "X-DESCRIPTION:Payments to send")},
        {"mismatched END", replaced("END:VALARM", "END:VEVENT")},
        {"VALARM outside VEVENT", replaced("BEGIN:VEVENT", "BEGIN:VALARM\r\nEND:VALARM\r\nBEGIN:VEVENT")},
        {"unclosed calendar", replaced("END:VCALENDAR\r\n", "")},
        {"content after the end", valid + "X-MORE:1\r\n"},
        {"no PRODID", replaced("PRODID:", "X-PRODID:")},
        {"UID twice", replaced("END:VCALENDAR", event + "END:VCALENDAR")},
    };
    // Requires the parser's own error type; an exception of an unrelated type, such as
    // out_of_range from a string access, counts as a failure.
    for (const auto &[label, text] : faults)
        EXPECT_THROW(parseStrictIcs(text), IcsError) << label;
}
