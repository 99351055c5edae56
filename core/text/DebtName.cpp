// Letter-case-blind comparison of debt names, and their control characters.
#include "core/text/DebtName.h"

#include <algorithm>
#include <cstdio>

namespace {

// A code point that no real character has, for a byte that does not belong to
// a well-formed UTF-8 sequence: such bytes then match only themselves.
constexpr char32_t kRawByteBase = 0x110000;

// Decodes the UTF-8 character at `pos` and moves `pos` past it.
char32_t nextCodePoint(const std::string &text, std::size_t &pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int extra;
    char32_t cp;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++pos;
        return kRawByteBase + lead;
    }
    if (pos + static_cast<std::size_t>(extra) >= text.size())
        extra = -1;  // the text ends inside the sequence
    for (int k = 1; k <= extra; ++k) {
        if ((byte(pos + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
            extra = -1;
            break;
        }
        cp = (cp << 6) | (byte(pos + static_cast<std::size_t>(k)) & 0x3F);
    }
    if (extra < 0) {
        ++pos;
        return kRawByteBase + lead;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Lower case of the letters a debt name is likely to hold: ASCII, Latin-1
// (which covers the Windows-1252 letters the data file can store, with Š, Œ, Ž
// and Ÿ from Latin Extended-A), Latin Extended-A, basic Greek and Cyrillic.
char32_t foldCase(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c < 0xC0)
        return c;
    if (c <= 0xDE)
        return c == 0xD7 ? c : c + 0x20;  // U+00D7 is the multiplication sign
    if (c == 0x178)
        return 0xFF;  // Ÿ
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;  // pairs: even upper, odd lower
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c + 1 : c;  // pairs: odd upper, even lower
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 0x20;  // Greek capitals
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;  // Cyrillic А..Я
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;  // Cyrillic Ѐ..Џ
    return c;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

bool sameDebtName(const std::string &a, const std::string &b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
        if (foldCase(nextCodePoint(a, i)) != foldCase(nextCodePoint(b, j)))
            return false;
    return i == a.size() && j == b.size();
}

std::vector<char32_t> controlCharactersIn(const std::string &text)
{
    std::vector<char32_t> found;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        if (isControl(c) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
    }
    return found;
}

std::string controlCharacterName(char32_t c) { return controlCharacterText(c).english(); }

UserText controlCharacterText(char32_t c)
{
    switch (c) {
    case U'\t': return {PQ_TEXT("DebtName", "a tab")};
    case U'\n': return {PQ_TEXT("DebtName", "a line break")};
    case U'\r': return {PQ_TEXT("DebtName", "a carriage return")};
    default: break;
    }
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return {PQ_TEXT("DebtName", "the control character %1"), {std::string(code)}};
}

namespace {

// Control characters are one byte (C0, DEL) or two (C1, 0xC2 0x80..0x9F) in
// UTF-8: the length of the one starting at text[i], or 0.
std::size_t controlAt(const std::string &text, std::size_t i)
{
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x20 || b == 0x7F)
        return 1;
    if (b == 0xC2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        return next >= 0x80 && next <= 0x9F ? 2 : 0;
    }
    return 0;
}

}  // namespace

bool holdsControlCharacters(const std::string &text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (controlAt(text, i) > 0)
            return true;
    return false;
}

std::string nameAsShown(const std::string &name)
{
    if (!holdsControlCharacters(name))
        return name;
    std::string shown;
    shown.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        if (const std::size_t length = controlAt(name, i)) {
            shown += ' ';
            i += length;
        } else {
            shown += name[i++];
        }
    }
    return shown;
}
