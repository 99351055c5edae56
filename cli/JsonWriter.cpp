#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string JsonNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    char buf[64];
    // Without a precision std::to_chars gives the shortest round-trip form.
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

std::string JsonString(std::string_view text)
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

void JsonWriter::BeforeValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back())
            out_ += ',';
        first_.back() = false;
    }
}

void JsonWriter::BeginObject()
{
    BeforeValue();
    out_ += '{';
    first_.push_back(true);
}

void JsonWriter::EndObject()
{
    out_ += '}';
    first_.pop_back();
}

void JsonWriter::BeginArray()
{
    BeforeValue();
    out_ += '[';
    first_.push_back(true);
}

void JsonWriter::EndArray()
{
    out_ += ']';
    first_.pop_back();
}

void JsonWriter::Key(std::string_view name)
{
    BeforeValue();
    out_ += JsonString(name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text)
{
    BeforeValue();
    out_ += JsonString(text);
}

void JsonWriter::Number(double value)
{
    BeforeValue();
    out_ += JsonNumber(value);
}

void JsonWriter::Integer(long long value)
{
    BeforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::Boolean(bool value)
{
    BeforeValue();
    out_ += value ? "true" : "false";
}
