// Windows-1252 <-> UTF-8 for the texts of the data file.
//
// Files written by the program on Windows hold their names and User Info
// texts in the ANSI code page, Windows-1252 for the program's users, so that
// is the stored form here as well; inside the program text is UTF-8.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/text/Cp1252.h"

namespace {

// Code points of the bytes 0x80 .. 0x9F. The five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same
// value, as Windows itself converts them, so that every byte of a file read
// back and saved again comes out unchanged.
constexpr std::array<std::uint16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

void appendUtf8(std::string &out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool inCp1252(std::uint32_t cp)
{
    return cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF) || std::find(kHigh.begin(), kHigh.end(), cp) != kHigh.end();
}

// The Windows-1252 byte of a code point, or '?' when the code page has none.
char toCp1252(std::uint32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 sequence at text[i]. Returns the code point and advances
// i, or returns -1 for an ill-formed sequence and advances past its maximal
// valid prefix (at least one byte), so each broken sequence counts once.
long decodeOne(const std::string &text, std::size_t &i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    std::uint32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            lo = 0xA0;  // no overlong forms
        if (lead == 0xED)
            hi = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0)
            lo = 0x90;
        if (lead == 0xF4)
            hi = 0x8F;  // nothing above U+10FFFF
    } else {
        ++i;
        return -1;
    }
    std::size_t k = i + 1;
    for (int n = 1; n < length; ++n, ++k) {
        if (k >= text.size() || byte(k) < lo || byte(k) > hi) {
            i = k;
            return -1;
        }
        cp = (cp << 6) | (byte(k) & 0x3F);
        lo = 0x80;
        hi = 0xBF;
    }
    i = k;
    return static_cast<long>(cp);
}

}  // namespace

std::string cp1252ToUtf8(const std::string &bytes)
{
    // Plain ASCII, what most names are, reads the same in both.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return bytes;
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        appendUtf8(out, b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80u] : b);
    }
    return out;
}

std::string utf8ToCp1252(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const long cp = decodeOne(text, i);
        out += cp < 0 ? '?' : toCp1252(static_cast<std::uint32_t>(cp));
    }
    return out;
}

std::vector<std::string> charactersOutsideCp1252(const std::string &text)
{
    constexpr std::uint32_t kReplacement = 0xFFFD;
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size();) {
        const long decoded = decodeOne(text, i);
        const std::uint32_t cp = decoded < 0 ? kReplacement : static_cast<std::uint32_t>(decoded);
        if (inCp1252(cp))
            continue;
        std::string character;
        appendUtf8(character, cp);
        if (std::find(found.begin(), found.end(), character) == found.end())
            found.push_back(std::move(character));
    }
    return found;
}
