// Letter-case-blind comparison of debt names.
#include "DebtName.h"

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
