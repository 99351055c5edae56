/*
 * Builds the English form of a message: the count picks the wording and fills %n, each argument is
 * rendered by the same method in turn, and fillPlaceholders puts the results in.
 */
#include "core/text/UserText.h"

#include <utility>

UserText::UserText(std::string verbatim) : m_verbatim(std::move(verbatim)) {}

// The pointers are stored, not the characters, so the wording must outlive the object, as a string
// literal does.
UserText::UserText(const char *context, const char *source, std::vector<UserText> args)
    : m_context(context), m_source(source), m_args(std::move(args))
{}

UserText::UserText(const char *context, const char *plural, const char *singular, long long count,
                   std::vector<UserText> args)
    : m_context(context), m_source(plural), m_singular(singular), m_count(count), m_args(std::move(args))
{}

std::string UserText::english() const
{
    if (isVerbatim())
        return m_verbatim;
    std::string pattern = isCounted() && m_count == 1 ? m_singular : m_source;
    if (isCounted()) {
        const std::string count = std::to_string(m_count);
        // Runs before the arguments go in, so a "%n" inside an argument's text is left alone.
        for (std::size_t at = pattern.find("%n"); at != std::string::npos; at = pattern.find("%n", at + count.size()))
            pattern.replace(at, 2, count);
    }
    std::vector<std::string> args;
    args.reserve(m_args.size());
    for (const UserText &arg : m_args)
        args.push_back(arg.english());
    return fillPlaceholders(pattern, args);
}

std::string fillPlaceholders(const std::string &pattern, const std::vector<std::string> &args)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Just one digit is read: "%12" is %1 followed by a plain "2".
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < args.size()) {
                text += args[index];
                ++i;
                continue;
            }
        }
        // A "%3" with two arguments lands here: the "%" is copied now, the "3" on the next round.
        text += pattern[i];
    }
    return text;
}
