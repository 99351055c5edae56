// The shared calendar helpers and the number masks.
#include <gtest/gtest.h>

#include <ostream>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "core/text/Formats.h"

namespace {

// GoogleTest allows only letters, digits and underscores in these names, so "money 1.005 as read"
// becomes money_1_005_as_read. Labels that differ just in the replaced characters would clash.
std::string rowName(std::string text)
{
    for (char &c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text;
}

// One row of the mask table: the value put through the mask must give the expected text. The label
// becomes the test's name, so it has to be unique.
struct MaskCase {
    const char *label;
    // In the rows below, '0' keeps a digit even for zero and '#' drops it, so 0 gives "0" with
    // "#0.##" and an empty text with "#.##". A comma at the end of the mask turns on grouping by
    // thousands.
    const char *mask;
    // Some values are picked for their binary form. 2.675 is stored slightly below the half and
    // must still give 2.68, and 1.0049999999999997 must give 1.01, because at fifteen significant
    // digits it reads 1.00500000000000.
    double value;
    // A negative value that rounds to zero loses its sign: -0.004 gives "$0".
    const char *expected;
};

// GoogleTest prints a parameter through this operator, so a failure shows the label and not the
// raw bytes of the struct.
std::ostream &operator<<(std::ostream &os, const MaskCase &c) { return os << c.label; }

class FormatMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FormatMaskTest, Formats)
{
    const MaskCase &c = GetParam();
    // Mask and value are added to the message, since the label alone does not tell them.
    EXPECT_EQ(formatMask(c.value, c.mask), c.expected) << c.mask << " " << c.value;
}

// clang-format off
const MaskCase kMaskCases[] = {
    {"money thousands",            "$#0.##,", 1234.5,      "$1,234.5"},
    {"money zero",                 "$#0.##,", 0,           "$0"},
    {"money millions",             "$#0.##,", 1234567.891, "$1,234,567.89"},
    {"money below thousand",       "$#0.##,", 999.999,     "$1,000"},
    {"money cents",                "$#0.##,", 0.05,        "$0.05"},
    {"money negative",             "$#0.##,", -1234.5,     "-$1,234.5"},
    {"money negative rounds to 0", "$#0.##,", -0.004,      "$0"},
    {"money tiny half",            "$#0.##,", 0.005,       "$0.01"},
    {"money 1.005 as read",        "$#0.##,", 1.005,       "$1.01"},
    {"money 2.675 as read",        "$#0.##,", 2.675,       "$2.68"},
    {"money negative half",        "$#0.##,", -2.675,      "-$2.68"},
    {"fifteen digits decide",      "#0.##",   1.0049999999999997, "1.01"},
    {"money sum near cent",        "$#0.##,", 0.1 + 0.2,   "$0.3"},
    {"money big",                  "$#0.##,", 1e15,        "$1,000,000,000,000,000"},
    {"plain thousands",            "#0.##,",  1234.5,      "1,234.5"},
    {"plain thousands zero",       "#0.##,",  0,           "0"},
    {"plain thousands exact",      "#0.##,",  100000,      "100,000"},
    {"optional half",              "#.##",    0.5,         ".5"},
    {"optional zero",              "#.##",    0,           ""},
    {"optional rounds to zero",    "#.##",    0.004,       ""},
    {"optional no grouping",       "#.##",    1234.567,    "1234.57"},
    {"point only half",            ".##",     0.5,         ".5"},
    {"point only zero",            ".##",     0,           ""},
    {"point only integer",         ".##",     12,          "12"},
    {"money optional zero",        "$.##,",   0,           "$"},
    {"money optional cents",       "$.##,",   0.25,        "$.25"},
    {"money optional thousands",   "$.##,",   1234.5,      "$1,234.5"},
    {"money no grouping",          "$#0.##",  1234.5,      "$1234.5"},
    {"money no grouping zero",     "$#0.##",  0,           "$0"},
    {"plain",                      "#0.##",   1234.5,      "1234.5"},
    {"plain zero",                 "#0.##",   0,           "0"},
    {"plain trailing zeros",       "#0.##",   2.10,        "2.1"},
    {"plain rounds up to integer", "#0.##",   19.999,      "20"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Masks, FormatMaskTest, ::testing::ValuesIn(kMaskCases),
                         [](const auto &info) { return rowName(info.param.label); });

TEST(FormatMaskSeparators, UsesTheGivenSeparators)
{
    // The third argument is the decimal mark and the fourth the grouping mark. The mask keeps its
    // own '.' and ',' whatever marks are asked for: its last comma still just switches grouping
    // on.
    EXPECT_EQ(formatMask(1234567.5, "$#0.##,", ',', '.'), "$1.234.567,5");
    EXPECT_EQ(formatMask(1234.25, "#0.##,", ',', ' '), "1 234,25");
    EXPECT_EQ(formatMask(0.5, "#.##", ','), ",5");
    // Both functions below share the decimal mark argument. 2.25 is exact in binary, so this is a
    // true half, and 30 months are 30 / 12 = 2.5 years.
    EXPECT_EQ(formatFixed1(2.25, ','), "2,3");
    EXPECT_EQ(monthsText(30, ','), "30 months or 2,5 years");
}

TEST(FormatMaskSpecial, NonFiniteValuesAreNamed)
{
    // The name replaces the whole mask, so no "$" appears, but the sign of an infinity is kept.
    EXPECT_EQ(formatMask(std::numeric_limits<double>::infinity(), "$#0.##,"), "INF");
    EXPECT_EQ(formatMask(-std::numeric_limits<double>::infinity(), "$#0.##,"), "-INF");
    EXPECT_EQ(formatMask(std::numeric_limits<double>::quiet_NaN(), "#0.##"), "NAN");
}

struct Fixed1Case {
    const char *label;
    double value;
    const char *expected;
};

std::ostream &operator<<(std::ostream &os, const Fixed1Case &c) { return os << c.label; }

class FormatFixed1Test : public ::testing::TestWithParam<Fixed1Case> {};

// 1.25 and 0.25 are exact in binary and thus true halves. Rounding them to even, as printf
// commonly does, would give 1.2 and 0.2 where the rows want 1.3 and 0.3. The rows also cover a
// carry into a new digit (9.96 to 10.0) and a lost sign (-0.04 to 0.0).
TEST_P(FormatFixed1Test, RoundsHalvesAwayFromZero) { EXPECT_EQ(formatFixed1(GetParam().value), GetParam().expected); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fixed1, FormatFixed1Test,
                         ::testing::Values(Fixed1Case{"quarter up", 1.25, "1.3"},
                                           Fixed1Case{"small quarter up", 0.25, "0.3"},
                                           Fixed1Case{"zero keeps decimal", 0, "0.0"},
                                           Fixed1Case{"whole", 7, "7.0"},
                                           Fixed1Case{"below half", 1.24, "1.2"},
                                           Fixed1Case{"carry", 9.96, "10.0"},
                                           Fixed1Case{"negative half", -1.25, "-1.3"},
                                           Fixed1Case{"negative to zero", -0.04, "0.0"},
                                           Fixed1Case{"thousand no grouping", 1234.56, "1234.6"}),
                         [](const auto &info) { return rowName(info.param.label); });
// clang-format on

struct MonthsCase {
    // The count also forms the test's name ("m30"), so each row needs a different one.
    int months;
    // The years are months / 12 to one decimal, halves upwards: 15 / 12 = 1.25 gives 1.3, and 1 /
    // 12 = 0.083 gives 0.1. The wording has no singular, hence "1 months".
    const char *expected;
};

std::ostream &operator<<(std::ostream &os, const MonthsCase &c) { return os << c.months; }

class MonthsToStrTest : public ::testing::TestWithParam<MonthsCase> {};

TEST_P(MonthsToStrTest, Text) { EXPECT_EQ(monthsText(GetParam().months), GetParam().expected); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Months, MonthsToStrTest,
                         ::testing::Values(MonthsCase{30, "30 months or 2.5 years"},
                                           MonthsCase{15, "15 months or 1.3 years"},
                                           MonthsCase{3, "3 months or 0.3 years"},
                                           MonthsCase{0, "0 months or 0.0 years"},
                                           MonthsCase{1, "1 months or 0.1 years"},
                                           MonthsCase{6000, "6000 months or 500.0 years"}),
                         [](const auto &info) { return "m" + std::to_string(info.param.months); });
// clang-format on

TEST(CalendarNames, MonthsAndWeekdays)
{
    // Months count from 1, and a number outside 1 to 12 gives an empty text.
    EXPECT_EQ(monthName(1), "January");
    EXPECT_EQ(monthName(9), "September");
    EXPECT_EQ(monthName(12), "December");
    EXPECT_EQ(monthName(0), "");
    EXPECT_EQ(monthName(13), "");
    EXPECT_EQ(monthYearText(3, 2027), "March, 2027");
    // Weekdays count from 0 for Sunday. Unlike a month, a number out of range gives a name, and it
    // is Sunday on both sides: wrapping round would have made -1 a Saturday.
    EXPECT_EQ(weekdayName(0), "Sunday");
    EXPECT_EQ(weekdayName(3), "Wednesday");
    EXPECT_EQ(weekdayName(6), "Saturday");
    EXPECT_EQ(weekdayName(7), "Sunday");
    EXPECT_EQ(weekdayName(-1), "Sunday");
}

// The February rows cover the Gregorian leap rule: 2028 divides by 4 and has 29 days, 1900 divides
// by 100 but not by 400 and has 28, and 2000 divides by 400 and has 29.
struct DaysCase {
    int month, year, days;
};

std::ostream &operator<<(std::ostream &os, const DaysCase &c) { return os << c.month << "/" << c.year; }

class DaysInMonthTest : public ::testing::TestWithParam<DaysCase> {};

TEST_P(DaysInMonthTest, Length) { EXPECT_EQ(daysInMonth(GetParam().month, GetParam().year), GetParam().days); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calendar, DaysInMonthTest,
                         ::testing::Values(DaysCase{1, 2027, 31}, DaysCase{4, 2027, 30},
                                           DaysCase{2, 2027, 28}, DaysCase{2, 2028, 29},
                                           DaysCase{2, 1900, 28}, DaysCase{2, 2000, 29},
                                           DaysCase{12, 2027, 31}),
                         [](const auto &info) {
                             // Month and year together make the name, as in m2_1900, so a pair may
                             // appear just once in the list.
                             return "m" + std::to_string(info.param.month) + "_" +
                                    std::to_string(info.param.year);
                         });
// clang-format on

// fileTimeToDateTime reads the local time zone; pin it to UTC for exact values.
class FileTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char *tz = std::getenv("TZ");
        // Remembered apart from the text, because a TZ that is unset and one that is set but empty
        // must be restored differently.
        m_hadTz = tz != nullptr;
        // The text is copied before setenv runs, since changing the variable may invalidate the
        // pointer from getenv.
        if (m_hadTz)
            m_oldTz = tz;
        setenv("TZ", "UTC", 1);
        // Makes the C library read TZ again. It is called after every change of the variable in
        // these tests.
        tzset();
    }
    // Runs after a failed expectation too, so tests that follow in the same process find the zone
    // they would have had.
    void TearDown() override
    {
        if (m_hadTz)
            setenv("TZ", m_oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_hadTz = false;
    std::string m_oldTz;
};

TEST_F(FileTimeTest, DaysSince1899WithTimeOfDay)
{
    // The result counts days, with the time of day as a fraction. Day 0 is 1899-12-30, which puts
    // 1970-01-01 at 25569.
    EXPECT_DOUBLE_EQ(fileTimeToDateTime(0), 25569.0);                   // 1970-01-01 00:00
    EXPECT_DOUBLE_EQ(fileTimeToDateTime(43200), 25569.5);               // 12:00 the same day
    // 946684800 / 86400 = 10957 days, and 25569 + 10957 = 36526.
    EXPECT_DOUBLE_EQ(fileTimeToDateTime(946684800), 36526.0);           // 2000-01-01
    // The first number is midnight of the leap day, 11016 days after 1970-01-01. The 21600 seconds
    // added are a quarter of a day.
    EXPECT_DOUBLE_EQ(fileTimeToDateTime(951782400 + 21600), 36585.25);  // 2000-02-29 06:00
}

TEST_F(FileTimeTest, FollowsTheLocalZone)
{
    // In a POSIX zone text a positive number means west of Greenwich. SetUp has already saved the
    // original zone, so TearDown undoes this change as well.
    setenv("TZ", "EST5", 1);  // five hours behind UTC, no summer time
    tzset();
    // Time 0 falls on the evening before in this zone, so the whole part drops by one to 25568 and
    // 19 hours make the fraction.
    EXPECT_DOUBLE_EQ(fileTimeToDateTime(0), 25568.0 + 19.0 / 24.0);  // 1969-12-31 19:00
}

}  // namespace
