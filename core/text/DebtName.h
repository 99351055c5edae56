// Debt names compared the way the debt list looks them up (letter case
// ignored, character by character), and the control characters a name must
// not hold.
#pragma once

#include <string>
#include <vector>

#include "core/text/UserText.h"

// True when the two UTF-8 names are the same but for letter case (ASCII,
// Latin-1 and Latin Extended-A, basic Greek and Cyrillic letters). A byte that
// is not part of well-formed UTF-8 matches only itself.
bool sameDebtName(const std::string &a, const std::string &b);

// The control characters of a UTF-8 text (U+0000 to U+001F, U+007F and U+0080
// to U+009F: a tab, a line break, ...), each once, in the order they first
// appear. A name holding one would break the creditors list, the calendar's
// lines and every export, so the debt checks refuse it.
std::vector<char32_t> controlCharactersIn(const std::string &text);
// "a tab", "a line break", "a carriage return", "the control character U+001B".
std::string controlCharacterName(char32_t c);
// The same as a text to translate.
UserText controlCharacterText(char32_t c);
// True when the UTF-8 text holds a control character (cheap: no copy).
bool holdsControlCharacters(const std::string &text);
// The name with each control character shown as a space; the name itself
// when it holds none. A file written before names were checked may hold one.
std::string nameAsShown(const std::string &name);
