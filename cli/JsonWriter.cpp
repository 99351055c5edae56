/*
 * Builds JSON text by appending to one string and placing the commas itself. Keys, values and
 * opening brackets first go through beforeValue, which reads the innermost entry of m_first to
 * decide whether a comma is due; opening a container pushes an entry and closing it pops that
 * entry. The caller must pair each begin with its end and follow each key with exactly one value.
 */
#include "cli/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string jsonNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    // The longest shortest-form double, such as -2.2250738585072014e-308, has 24 characters, so
    // the conversion cannot run out of room.
    char buf[64];
    // Without a precision std::to_chars gives the shortest round-trip form.
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

std::string jsonString(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(c));
                out += esc;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

void JsonWriter::beforeValue()
{
    // The key already took the comma, so its value must not: in {"a":1,"b":2} the one comma comes
    // from key("b").
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_first.empty()) {
        if (!m_first.back())
            m_out += ',';
        m_first.back() = false;
    }
}

void JsonWriter::beginObject()
{
    beforeValue();
    m_out += '{';
    m_first.push_back(true);
}

void JsonWriter::endObject()
{
    m_out += '}';
    m_first.pop_back();
}

void JsonWriter::beginArray()
{
    beforeValue();
    m_out += '[';
    m_first.push_back(true);
}

void JsonWriter::endArray()
{
    m_out += ']';
    m_first.pop_back();
}

void JsonWriter::key(std::string_view name)
{
    beforeValue();
    m_out += jsonString(name);
    m_out += ':';
    m_afterKey = true;
}

void JsonWriter::string(std::string_view text)
{
    beforeValue();
    m_out += jsonString(text);
}

void JsonWriter::number(double value)
{
    beforeValue();
    m_out += jsonNumber(value);
}

void JsonWriter::integer(long long value)
{
    beforeValue();
    m_out += std::to_string(value);
}

void JsonWriter::boolean(bool value)
{
    beforeValue();
    m_out += value ? "true" : "false";
}

void JsonWriter::null()
{
    beforeValue();
    m_out += "null";
}
