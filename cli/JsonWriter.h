// A small JSON writer that keeps keys in the order they are written and
// prints every double in its shortest form that reads back as the same
// double, so no digit of an amount is lost.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The shortest decimal text that parses back to exactly `value`; non-finite
// values, which JSON cannot hold, give "null".
std::string jsonNumber(double value);
// `text` (UTF-8) as a quoted JSON string.
std::string jsonString(std::string_view text);

class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);
    void string(std::string_view text);
    void number(double value);
    void integer(long long value);
    void boolean(bool value);
    void null();

    // A key and its value.
    void stringField(std::string_view name, std::string_view text)
    {
        key(name);
        string(text);
    }
    void numberField(std::string_view name, double value)
    {
        key(name);
        number(value);
    }
    void integerField(std::string_view name, long long value)
    {
        key(name);
        integer(value);
    }
    void booleanField(std::string_view name, bool value)
    {
        key(name);
        boolean(value);
    }

    // The text so far, ended by a line feed.
    std::string text() const { return m_out + '\n'; }

private:
    void beforeValue();

    std::string m_out;
    std::vector<bool> m_first;  // per open container: nothing written in it yet
    bool m_afterKey = false;
};
