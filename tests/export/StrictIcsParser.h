// A strict reader of iCalendar text for the export tests. It refuses what a
// careful calendar program could refuse: line ends other than CRLF, physical
// lines over 75 octets, bad folding, text that is not UTF-8, content lines
// outside the RFC 5545 grammar of names, parameters and values, unbalanced
// BEGIN/END, TEXT with unescaped commas or semicolons or unknown escapes, and
// calendars, events and alarms without the properties they must have.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct IcsProperty {
    std::string name;  // upper case as written
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string value;  // as written, still escaped

    // The parameter's value, or an empty text when it is absent.
    std::string parameter(const std::string &parameterName) const;
};

struct IcsComponent {
    std::string name;
    std::vector<IcsProperty> properties;
    std::vector<IcsComponent> children;

    // The only property of that name; throws IcsError when there is none or
    // more than one.
    const IcsProperty &property(const std::string &propertyName) const;
    int count(const std::string &propertyName) const;
    std::vector<const IcsComponent *> childrenNamed(const std::string &componentName) const;
};

class IcsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one VCALENDAR of `text`; throws IcsError saying which line is wrong.
IcsComponent parseStrictIcs(const std::string &text);

// A TEXT value unescaped; throws IcsError for an escape the RFC does not
// have, a trailing backslash or an unescaped comma or semicolon.
std::string unescapeIcsText(const std::string &value);
