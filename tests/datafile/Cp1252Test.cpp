// Texts are stored as Windows-1252 and held as UTF-8.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/datafile/DataFileTestUtil.h"

using namespace testdata;

namespace {

struct CodecCase {
    // Also the source of the test name, through rowName, so labels must stay distinct within a
    // suite.
    const char *label;
    std::string utf8;
    std::string stored;  // Windows-1252 bytes
};

// Without this operator GoogleTest would print the raw bytes of the struct when a case fails.
std::ostream &operator<<(std::ostream &os, const CodecCase &c) { return os << c.label; }

class Cp1252RoundTripTest : public ::testing::TestWithParam<CodecCase> {};

// Both directions are checked against fixed bytes, because a round trip alone would also pass if
// the two functions shared the same wrong table.
TEST_P(Cp1252RoundTripTest, BothWays)
{
    EXPECT_EQ(utf8ToCp1252(GetParam().utf8), GetParam().stored);
    EXPECT_EQ(cp1252ToUtf8(GetParam().stored), GetParam().utf8);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cp1252, Cp1252RoundTripTest, ::testing::Values(
    CodecCase{"ascii",            "Visa 2",                     "Visa 2"},
    CodecCase{"accents",          "Jos\xC3\xA9 M\xC3\xBCller",  "Jos\xE9 M\xFCller"},
    CodecCase{"euro sign",        "\xE2\x82\xAC" "500",         "\x80" "500"},
    CodecCase{"quotes and dash",  "\xE2\x80\x9CHi\xE2\x80\x9D \xE2\x80\x94", "\x93Hi\x94 \x97"},
    CodecCase{"OE and Y diaeresis", "\xC5\x92 \xC5\xB8",        "\x8C \x9F"},
    CodecCase{"nbsp and y diaeresis", "\xC2\xA0\xC3\xBF",       "\xA0\xFF"},
    CodecCase{"undefined bytes",  "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "\x81\x8D\x8F\x90\x9D"}),
    [](const auto &info) { return rowName(info.param.label); });
// clang-format on

struct LossyCase {
    const char *label;
    std::string utf8;
    std::string stored;
};

std::ostream &operator<<(std::ostream &os, const LossyCase &c) { return os << c.label; }

class Cp1252LossyTest : public ::testing::TestWithParam<LossyCase> {};

TEST_P(Cp1252LossyTest, UnstorableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(utf8ToCp1252(GetParam().utf8), GetParam().stored);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cp1252, Cp1252LossyTest, ::testing::Values(
    LossyCase{"cjk",                  "Bank \xE6\x97\xA5\xE6\x9C\xAC", "Bank ??"},
    LossyCase{"emoji",                "\xF0\x9F\x98\x80!",            "?!"},
    LossyCase{"C1 control not in table", "\xC2\x80",                  "?"},
    LossyCase{"cut sequence at end",  "ab\xE2\x82",                   "ab?"},
    LossyCase{"stray continuation",   "a\x80z",                       "a?z"},
    LossyCase{"overlong slash",       "\xC0\xAF",                     "??"},
    LossyCase{"surrogate",            "\xED\xA0\x80",                 "???"},
    LossyCase{"above U+10FFFF",       "\xF4\x90\x80\x80",             "????"},
    LossyCase{"lead then ascii",      "\xC3" "A",                     "?A"}),
    [](const auto &info) { return rowName(info.param.label); });
// clang-format on

struct OutsideCase {
    const char *label;
    std::string utf8;
    // Whole UTF-8 characters, not bytes. A broken byte is listed as U+FFFD, the replacement
    // character, so each entry is itself valid UTF-8.
    std::vector<std::string> outside;
};

std::ostream &operator<<(std::ostream &os, const OutsideCase &c) { return os << c.label; }

class Cp1252OutsideTest : public ::testing::TestWithParam<OutsideCase> {};

// What the file cannot hold is named before anything is stored: each
// character once, in the order typed; a text that survives the round trip
// names nothing.
TEST_P(Cp1252OutsideTest, NamesTheCharactersTheFileCannotHold)
{
    const OutsideCase &c = GetParam();
    EXPECT_EQ(charactersOutsideCp1252(c.utf8), c.outside);
    // Only a text with nothing listed can come back unchanged. Looking for question marks in the
    // stored text would not do instead, since "Who?" holds a real one.
    if (c.outside.empty()) {
        EXPECT_EQ(cp1252ToUtf8(utf8ToCp1252(c.utf8)), c.utf8);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cp1252, Cp1252OutsideTest, ::testing::Values(
    OutsideCase{"plain ASCII",              "Visa Gold 2",                          {}},
    OutsideCase{"Latin-1 and the 0x80 row", "Zo\xC3\xAB \xE2\x82\xAC \xC5\x93 \xE2\x80\x9Cq\xE2\x80\x9D", {}},
    OutsideCase{"Cyrillic, each once",      "\xD0\x97\xD0\xB0\xD0\xB9\xD0\xBC \xD0\x94\xD0\xBE\xD0\xBB\xD0\xB3 \xD0\xB0",
                {"\xD0\x97", "\xD0\xB0", "\xD0\xB9", "\xD0\xBC", "\xD0\x94", "\xD0\xBE", "\xD0\xBB", "\xD0\xB3"}},
    OutsideCase{"mixed with storable text", "Bank \xE6\x97\xA5 Ltd",                {"\xE6\x97\xA5"}},
    OutsideCase{"emoji, four bytes",        "\xF0\x9F\x98\x80!",                   {"\xF0\x9F\x98\x80"}},
    OutsideCase{"a question mark is stored", "Who?",                              {}},
    OutsideCase{"broken UTF-8",             "a\x80z",                               {"\xEF\xBF\xBD"}}),
    [](const auto &info) { return rowName(info.param.label); });
// clang-format on

TEST(Cp1252Bytes, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop. Byte 0 is included, so the conversions must go by the string's length and not stop at
    // a NUL.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252Bytes, DocumentTextsAreStoredAsWindows1252)
{
    Plan debts;
    // The name mixes two characters that Windows-1252 has, é and the euro sign, with one it lacks.
    debts.addDebt({"Caf\xC3\xA9 \xE2\x82\xAC card \xE6\x97\xA5", 1000, 100, 100, 10, 10, 1, 1});
    UserInfoRecord info;
    info.city = "Z\xC3\xBCrich";
    const std::vector<std::uint8_t> bytes = encodeDataFile(debts, info);

    // The count fills bytes 0 to 3, the name's length is byte 4 and its text starts at byte 5. The
    // length counts stored bytes: 13 here, against 18 in UTF-8.
    const std::string name(bytes.begin() + 5, bytes.begin() + 5 + bytes[4]);
    EXPECT_EQ(name, "Caf\xE9 \x80 card ?");
    // Past the count and the single 256-byte debt record, the city lies 328 bytes into the user
    // info. Its length byte is at 588 and its text starts at 589; adding a debt above would move
    // both.
    const std::size_t city = 4 + 256 + 328;
    EXPECT_EQ(std::string(bytes.begin() + city + 1, bytes.begin() + city + 1 + bytes[city]), "Z\xFCrich");

    Plan loaded;
    UserInfoRecord back;
    ASSERT_TRUE(decodeDataFile(bytes.data(), bytes.size(), loaded, back).ok);
    // The replacement is permanent: the character that could not be stored loads as a plain
    // question mark, while the other two return to their UTF-8 form.
    EXPECT_EQ(loaded.debtAt(0)->name, "Caf\xC3\xA9 \xE2\x82\xAC card ?");
    EXPECT_EQ(back.city, "Z\xC3\xBCrich");
}

}  // namespace
