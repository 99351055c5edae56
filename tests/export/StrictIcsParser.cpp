/*
 * Reads a whole iCalendar text into a tree of components and throws IcsError at the first rule it
 * breaks. The text is first cut at CRLF and its folded lines joined, then each joined line is
 * split into name, parameters and value, and a stack of open components puts the properties and
 * children where they belong. Alarms and events are checked at their END, when their contents are
 * complete, and the calendar itself after the last line. The checks count a property before they
 * read it, because IcsComponent::property throws without a line number when there is not exactly
 * one.
 */
#include "tests/export/StrictIcsParser.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <set>

namespace {

// A content line with its folds joined. A fault in a continuation is therefore reported at the
// line where the content line begins.
struct LogicalLine {
    std::string text;
    int number = 0;  // physical line on which it starts, from 1
};

[[noreturn]] void fail(int line, const std::string &what)
{
    throw IcsError("line " + std::to_string(line) + ": " + what);
}

// Tab passes because values may hold it, and bytes from 0x80 up pass because they belong to UTF-8
// sequences. The parameter is unsigned so that those bytes do not turn negative and fall below
// 0x20.
bool isControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// std::isalnum is undefined for negative arguments other than EOF, hence the cast where char is
// signed.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Each physical line on its own must be whole UTF-8: a fold that splits a
// character leaves a broken sequence at a line's end or start.
bool isWholeUtf8(const std::string &text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence. A length of 0 marks a byte that cannot
        // start one: a continuation byte (0x80 to 0xBF), 0xC0 and 0xC1, which could only begin
        // overlong forms, and anything above 0xF4, which lies beyond U+10FFFF.
        std::size_t length = c < 0x80                   ? 1
                             : (c >= 0xC2 && c <= 0xDF) ? 2
                             : (c >= 0xE0 && c <= 0xEF) ? 3
                             : (c >= 0xF0 && c <= 0xF4) ? 4
                                                        : 0;
        // With "é" (C3 A9) split by a fold, the first line ends in C3, whose length 2 runs past
        // the end, and the next has A9 after its space, which gives length 0. Both are refused.
        // Refusing 0 also keeps the loop from standing still.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// Walks the physical lines, checks each one and appends continuations to the logical line before
// them. Empty text gives an empty list, which the caller must handle.
std::vector<LogicalLine> unfold(const std::string &text)
{
    std::vector<LogicalLine> lines;
    std::size_t pos = 0;
    int number = 0;
    while (pos < text.size()) {
        ++number;
        const std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos)
            fail(number, "the last line has no CRLF");
        const std::string physical = text.substr(pos, end - pos);
        pos = end + 2;
        // The cut was made at the first CRLF, so a CR or LF still inside stands alone. "A\r\r\n",
        // for instance, leaves "A\r" here.
        if (physical.find_first_of("\r\n") != std::string::npos)
            fail(number, "a line end other than CRLF");
        // size() counts bytes, which is what the limit is about. The CRLF is not included, but the
        // blank that opens a continuation is.
        if (physical.size() > 75)
            fail(number, "longer than 75 octets (" + std::to_string(physical.size()) + ")");
        // This has to happen before the lines are joined, since joining would make a split
        // character whole again and hide the bad fold.
        if (!isWholeUtf8(physical))
            fail(number, "not whole UTF-8 (a fold split a character?)");
        if (physical.empty())
            fail(number, "an empty line");
        if (physical[0] == ' ' || physical[0] == '\t') {
            if (lines.empty())
                fail(number, "a continuation line with nothing to continue");
            // Just the one blank that marks the fold is dropped. Further blanks are text: "ab"
            // followed by a line of two spaces and "c" gives "ab c".
            lines.back().text += physical.substr(1);
        } else {
            lines.push_back({physical, number});
        }
    }
    return lines;
}

// contentline = name *(";" param) ":" value, with RFC 5545's character sets.
IcsProperty parseContentLine(const LogicalLine &line)
{
    // For DTSTART;VALUE=DATE:20270301 the name is DTSTART, the one parameter is VALUE with DATE,
    // and the value is 20270301. The index i moves through the line once and is shared with
    // readName.
    const std::string &s = line.text;
    std::size_t i = 0;
    const auto readName = [&]() {
        const std::size_t start = i;
        while (i < s.size() && isNameChar(s[i]))
            ++i;
        // The column counts in the joined text, so for a folded line it is not the column in the
        // file.
        if (i == start)
            fail(line.number, "a name is missing at column " + std::to_string(start + 1));
        return upper(s.substr(start, i - start));
    };
    IcsProperty property;
    property.name = readName();
    while (i < s.size() && s[i] == ';') {
        ++i;
        const std::string parameterName = readName();
        if (i >= s.size() || s[i] != '=')
            fail(line.number, "parameter " + parameterName + " has no '='");
        std::string values;
        // Each pass starts with i on the '=' or on a ',' and reads one item of the list. The items
        // are joined with commas and lose their quotes, so "a,b",c is stored as a,b,c.
        do {
            ++i;  // past '=' or ','
            if (s[i - 1] == ',')
                values += ',';
            // Inside quotes ':', ';' and ',' are plain text, so the item runs to the next quote
            // whatever lies between, control characters excepted.
            if (i < s.size() && s[i] == '"') {
                const std::size_t close = s.find('"', i + 1);
                if (close == std::string::npos)
                    fail(line.number, "an unclosed quoted parameter value");
                for (std::size_t k = i + 1; k < close; ++k)
                    if (isControl(static_cast<unsigned char>(s[k])))
                        fail(line.number, "a control character in a parameter value");
                values += s.substr(i + 1, close - i - 1);
                // Now i is past the closing quote. Anything there but ',', ';' or ':' ends both
                // loops and fails the colon test below.
                i = close + 1;
            } else {
                // An item may be empty: the loop then takes nothing and the parameter is stored
                // with an empty text.
                while (i < s.size() && s[i] != ';' && s[i] != ':' && s[i] != ',') {
                    if (s[i] == '"' || isControl(static_cast<unsigned char>(s[i])))
                        fail(line.number, "a character a parameter value cannot hold");
                    values += s[i++];
                }
            }
        } while (i < s.size() && s[i] == ',');
        property.parameters.emplace_back(parameterName, values);
    }
    if (i >= s.size() || s[i] != ':')
        fail(line.number, "no ':' after the name and parameters");
    // Everything after the first colon outside quotes is the value, further colons included. It
    // may be empty.
    property.value = s.substr(i + 1);
    for (const char c : property.value)
        if (isControl(static_cast<unsigned char>(c)))
            fail(line.number, "a control character in the value");
    return property;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool digitsAt(const std::string &value, std::size_t from, std::size_t count)
{
    // Testing the range first keeps the loop inside the string.
    if (from + count > value.size())
        return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (!isDigit(value[i]))
            return false;
    return true;
}

// date-value: YYYYMMDD, a real calendar date.
bool isDate(const std::string &value)
{
    if (value.size() != 8 || !digitsAt(value, 0, 8))
        return false;
    using namespace std::chrono;
    // The digits are already checked, so std::stoi cannot throw here. ok() knows the length of
    // each month: 20270229 is refused, 20280229 accepted.
    const year_month_day date{year{std::stoi(value.substr(0, 4))},
                              month{static_cast<unsigned>(std::stoi(value.substr(4, 2)))},
                              day{static_cast<unsigned>(std::stoi(value.substr(6, 2)))}};
    return date.ok();
}

// date-time in UTC: YYYYMMDD "T" HHMMSS "Z" (a leap second allowed).
bool isUtcDateTime(const std::string &value)
{
    // The size is tested first, so the fixed positions after it exist. Digits 9 to 14 are checked
    // here and those of the date in isDate.
    if (value.size() != 16 || value[8] != 'T' || value[15] != 'Z' || !digitsAt(value, 9, 6))
        return false;
    // 20270301T235960Z passes through the 60 allowed for seconds, while an hour of 24 does not.
    return isDate(value.substr(0, 8)) && std::stoi(value.substr(9, 2)) < 24 && std::stoi(value.substr(11, 2)) < 60 &&
           std::stoi(value.substr(13, 2)) <= 60;
}

// dur-value = (["+"] / "-") "P" (dur-date / dur-time / dur-week), where a
// time part is hours [minutes [seconds]], minutes [seconds] or seconds.
bool isDuration(const std::string &value)
{
    std::size_t i = 0;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        ++i;
    if (i >= value.size() || value[i] != 'P')
        return false;
    ++i;
    // Reads digits and the unit after them; reads nothing when they are not there.
    const auto number = [&](char unit) {
        // A trial index is used so that i moves only on success. After a failed try for one unit,
        // the same digits can be tried for the next.
        std::size_t j = i;
        while (j < value.size() && isDigit(value[j]))
            ++j;
        if (j == i || j >= value.size() || value[j] != unit)
            return false;
        i = j + 1;
        return true;
    };
    // Weeks stand alone: P2W is accepted, P2W1D is not.
    if (number('W'))
        return i == value.size();
    const bool days = number('D');
    if (i < value.size() && value[i] == 'T') {
        ++i;
        constexpr char kUnits[] = {'H', 'M', 'S'};
        int first = 0;
        // Finds the unit the time part begins with. If none of the three fits, as in PT or P1DT,
        // the duration is refused.
        while (first < 3 && !number(kUnits[first]))
            ++first;
        if (first == 3)
            return false;
        // The reading happens in the condition, and the units must follow without a gap. PT1H30M
        // is read to its end, but PT1H5S stops at the missing minutes and leaves "5S", which the
        // last test refuses.
        for (int unit = first + 1; unit < 3 && number(kUnits[unit]); ++unit) {}
    } else if (!days) {
        // Neither days nor a time part, as in a bare "P".
        return false;
    }
    return i == value.size();
}

// Unescapes the text just to see whether it throws, then adds the line and the property to the
// message. Callers must first rule out a repeated property, or property() would throw inside the
// try as well.
void checkText(const IcsComponent &component, const std::string &name, int line)
{
    if (component.count(name) == 0)
        return;
    try {
        unescapeIcsText(component.property(name).value);
    } catch (const IcsError &e) {
        fail(line, component.name + " " + name + ": " + e.what());
    }
}

void checkOnce(const IcsComponent &component, const std::string &name, int line)
{
    if (component.count(name) != 1)
        fail(line, component.name + " needs exactly one " + name + ", has " + std::to_string(component.count(name)));
}

void checkAtMostOnce(const IcsComponent &component, const std::string &name, int line)
{
    if (component.count(name) > 1)
        fail(line, component.name + " has more than one " + name);
}

void checkAlarm(const IcsComponent &alarm, int line)
{
    checkOnce(alarm, "ACTION", line);
    checkOnce(alarm, "TRIGGER", line);
    const IcsProperty &trigger = alarm.property("TRIGGER");
    // Without a VALUE parameter the trigger is read as a duration such as -PT15M, relative to the
    // event.
    if (upper(trigger.parameter("VALUE")) == "DATE-TIME") {
        if (!isUtcDateTime(trigger.value))
            fail(line, "an absolute TRIGGER must be a UTC date-time: " + trigger.value);
    } else if (!isDuration(trigger.value)) {
        fail(line, "TRIGGER is not a duration: " + trigger.value);
    }
    if (alarm.property("ACTION").value == "DISPLAY") {
        checkOnce(alarm, "DESCRIPTION", line);
        checkText(alarm, "DESCRIPTION", line);
    }
}

// Accepts all-day events alone: DTSTART, and DTEND if there is one, must carry VALUE=DATE.
void checkEvent(const IcsComponent &event, int line)
{
    for (const char *name : {"UID", "DTSTAMP", "DTSTART"})
        checkOnce(event, name, line);
    for (const char *name : {"DTEND", "DURATION", "SUMMARY", "DESCRIPTION", "TRANSP"})
        checkAtMostOnce(event, name, line);
    if (!isUtcDateTime(event.property("DTSTAMP").value))
        fail(line, "DTSTAMP is not a UTC date-time");
    const IcsProperty &start = event.property("DTSTART");
    if (start.parameter("VALUE") != "DATE" || !isDate(start.value))
        fail(line, "DTSTART is not a VALUE=DATE date");
    if (event.count("DTEND") == 1) {
        if (event.count("DURATION") == 1)
            fail(line, "both DTEND and DURATION");
        const IcsProperty &end = event.property("DTEND");
        // Eight-digit dates sort as text in calendar order, so comparing strings is enough once
        // isDate has passed. DTEND is the first day after the event: a single day on 20270301 ends
        // on 20270302, and an equal date is refused.
        if (end.parameter("VALUE") != "DATE" || !isDate(end.value) || end.value <= start.value)
            fail(line, "DTEND is not a VALUE=DATE date after DTSTART");
    }
    if (event.count("DURATION") == 1 && !isDuration(event.property("DURATION").value))
        fail(line, "DURATION is not a duration");
    checkText(event, "SUMMARY", line);
    checkText(event, "DESCRIPTION", line);
    if (event.count("TRANSP") == 1 && event.property("TRANSP").value != "OPAQUE" &&
        event.property("TRANSP").value != "TRANSPARENT")
        fail(line, "TRANSP is neither OPAQUE nor TRANSPARENT");
}

}  // namespace

// The stored names are upper case, so the wanted name is raised to match. With a repeated
// parameter the first one counts, and an absent one looks the same as an empty one.
std::string IcsProperty::parameter(const std::string &parameterName) const
{
    for (const auto &[name, value] : parameters)
        if (name == upper(parameterName))
            return value;
    return {};
}

// The name must be given in upper case, as the parser stores it. The reference points into this
// component's list and lasts no longer than that list stays unchanged.
const IcsProperty &IcsComponent::property(const std::string &propertyName) const
{
    if (count(propertyName) != 1)
        throw IcsError(name + " has " + std::to_string(count(propertyName)) + " " + propertyName);
    // The count of one guarantees a match, so the iterator can be dereferenced without a test.
    return *std::find_if(properties.begin(), properties.end(),
                         [&](const IcsProperty &p) { return p.name == propertyName; });
}

int IcsComponent::count(const std::string &propertyName) const
{
    return static_cast<int>(std::count_if(properties.begin(), properties.end(),
                                          [&](const IcsProperty &p) { return p.name == propertyName; }));
}

// Looks at direct children and not deeper. The pointers lead into this component's own list, so
// the component must outlive them and keep its children unchanged.
std::vector<const IcsComponent *> IcsComponent::childrenNamed(const std::string &componentName) const
{
    std::vector<const IcsComponent *> out;
    for (const IcsComponent &child : children)
        if (child.name == componentName)
            out.push_back(&child);
    return out;
}

std::string unescapeIcsText(const std::string &value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // An escaped comma or semicolon is consumed together with its backslash further down, so
        // one seen here stands bare.
        if (c == ',' || c == ';')
            throw IcsError(std::string("an unescaped '") + c + "'");
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps onto the escaped character, and tests for the end before it is read.
        if (++i == value.size())
            throw IcsError("a backslash at the end");
        switch (value[i]) {
        case '\\':
        case ';':
        case ',': out += value[i]; break;
        case 'n':
        case 'N': out += '\n'; break;
        default: throw IcsError(std::string("an unknown escape \\") + value[i]);
        }
    }
    return out;
}

IcsComponent parseStrictIcs(const std::string &text)
{
    const std::vector<LogicalLine> lines = unfold(text);
    if (lines.empty())
        throw IcsError("no content");

    // Open components, outermost first; each knows where it begins.
    std::vector<std::pair<IcsComponent, int>> open;
    IcsComponent calendar;
    bool closed = false;
    // Kept for the whole calendar, so that two events cannot share a UID.
    std::set<std::string> uids;
    for (const LogicalLine &line : lines) {
        if (closed)
            fail(line.number, "content after END:VCALENDAR");
        const IcsProperty property = parseContentLine(line);
        if (property.name == "BEGIN") {
            const std::string name = upper(property.value);
            const std::string parent = open.empty() ? "" : open.back().first.name;
            // An empty parent means the top level. Any other component, such as VTODO, is refused,
            // as is a calendar inside another.
            const bool allowed = (name == "VCALENDAR" && parent.empty()) ||
                                 (name == "VEVENT" && parent == "VCALENDAR") ||
                                 (name == "VALARM" && parent == "VEVENT");
            if (!allowed)
                fail(line.number, "BEGIN:" + name + " inside " + (parent.empty() ? "nothing" : parent));
            IcsComponent component;
            component.name = name;
            open.emplace_back(std::move(component), line.number);
            continue;
        }
        // This also catches an END with nothing open, so open.back() below has an element to
        // return.
        if (open.empty())
            fail(line.number, "a property outside VCALENDAR");
        if (property.name == "END") {
            // Moved out before the pop, which destroys the stack's entry. The line of the BEGIN
            // comes along for the messages.
            auto [component, begun] = std::move(open.back());
            open.pop_back();
            if (upper(property.value) != component.name)
                fail(line.number, "END:" + property.value + " closes " + component.name);
            if (component.name == "VALARM")
                checkAlarm(component, begun);
            if (component.name == "VEVENT") {
                checkEvent(component, begun);
                // checkEvent has just made sure that there is exactly one UID.
                if (!uids.insert(component.property("UID").value).second)
                    fail(begun, "UID " + component.property("UID").value + " is not unique");
            }
            // Only a VCALENDAR can be opened at the top level, so an empty stack means that the
            // calendar has just ended.
            if (open.empty()) {
                calendar = std::move(component);
                closed = true;
            } else {
                open.back().first.children.push_back(std::move(component));
            }
            continue;
        }
        open.back().first.properties.push_back(property);
    }
    if (!closed)
        throw IcsError("VCALENDAR is not closed");
    checkOnce(calendar, "PRODID", 1);
    checkOnce(calendar, "VERSION", 1);
    if (calendar.property("VERSION").value != "2.0")
        fail(1, "VERSION is not 2.0");
    checkAtMostOnce(calendar, "CALSCALE", 1);
    if (calendar.count("CALSCALE") == 1 && calendar.property("CALSCALE").value != "GREGORIAN")
        fail(1, "CALSCALE is not GREGORIAN");
    if (calendar.children.empty())
        fail(1, "a calendar needs at least one component");
    return calendar;
}
