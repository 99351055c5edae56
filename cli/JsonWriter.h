// A small JSON writer that keeps keys in the order they are written and
// prints every double in its shortest form that reads back as the same
// double, so no digit of an amount is lost.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The shortest decimal text that parses back to exactly `value`; non-finite
// values, which JSON cannot hold, give "null".
std::string JsonNumber(double value);
// `text` (UTF-8) as a quoted JSON string.
std::string JsonString(std::string_view text);

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);
    void String(std::string_view text);
    void Number(double value);
    void Integer(long long value);
    void Boolean(bool value);

    // A key and its value.
    void StringField(std::string_view name, std::string_view text) {
        Key(name);
        String(text);
    }
    void NumberField(std::string_view name, double value) {
        Key(name);
        Number(value);
    }
    void IntegerField(std::string_view name, long long value) {
        Key(name);
        Integer(value);
    }

    // The text so far, ended by a line feed.
    std::string Text() const { return out_ + '\n'; }

private:
    void BeforeValue();

    std::string out_;
    std::vector<bool> first_;  // per open container: nothing written in it yet
    bool afterKey_ = false;
};
