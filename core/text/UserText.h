// A message for the user, kept as its English wording and the values that go
// into it, so that the layers above can show it in the user's language while
// the core stays free of Qt.
//
// A wording is written as PQ_TEXT("Context", "English, with %1 and %2"), or
// PQ_TEXT_N("Context", "%n debts", "%n debt") when a count chooses between
// forms (the plural first, then the English singular). Both stand for their
// arguments, so the constructors below get them; lupdate is told to read
// PQ_TEXT as QT_TRANSLATE_NOOP and PQ_TEXT_N as QT_TRANSLATE_N_NOOP3
// (translations/CMakeLists.txt), and takes each wording into the .ts files
// under its context, the singular as the translator's note. A fixed text
// kept as a plain string (a method's name) is marked with
// PQ_TRANSLATE_NOOP("Context", "text"), which stands for the text alone.
// translations/TranslatedText.h looks a UserText up in the loaded
// translations; english() gives it as the core has always written it.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#define PQ_TEXT(context, source) context, source
#define PQ_TEXT_N(context, plural, singular) context, plural, singular
#define PQ_TRANSLATE_NOOP(context, source) source

class UserText {
public:
    UserText() = default;
    // A value shown as it is (a name, a number, a month like "2027-06"):
    // never translated. Implicit, so that values go into an argument list
    // as they are.
    UserText(std::string verbatim);  // NOLINT(google-explicit-constructor)
    // The wording `source` of `context`, its arguments put in for %1, %2, ...
    UserText(const char *context, const char *source, std::vector<UserText> args = {});
    // A wording chosen by `count`, which replaces %n: `plural` for every
    // count but 1, `singular` for 1 (in English; a translation has the forms
    // of its own language).
    UserText(const char *context, const char *plural, const char *singular, long long count,
             std::vector<UserText> args = {});

    // The text in English, the arguments put in.
    std::string english() const;

    bool isVerbatim() const { return m_context == nullptr; }
    bool isCounted() const { return m_singular != nullptr; }
    const std::string &verbatim() const { return m_verbatim; }
    const char *context() const { return m_context; }
    const char *source() const { return m_source; }      // the plural of a counted wording
    const char *singular() const { return m_singular; }  // nullptr unless counted
    long long count() const { return m_count; }
    const std::vector<UserText> &args() const { return m_args; }

private:
    std::string m_verbatim;
    const char *m_context = nullptr;
    const char *m_source = nullptr;
    const char *m_singular = nullptr;
    long long m_count = 0;
    std::vector<UserText> m_args;
};

// An error whose message is for the user: what() is its English form, text()
// the text to translate.
class UserTextError : public std::runtime_error {
public:
    explicit UserTextError(UserText text) : std::runtime_error(text.english()), m_text(std::move(text)) {}
    const UserText &text() const { return m_text; }

private:
    UserText m_text;
};

// `pattern` with %1 .. %9 replaced by args[0] .. args[8] in one pass, so a
// "%1" inside an argument stays as it is; a placeholder without its
// argument, and any other "%", stays too.
std::string fillPlaceholders(const std::string &pattern, const std::vector<std::string> &args);
