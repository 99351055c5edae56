// The CSV export: quoting, record ends and number texts. The read-back by an
// independent reader is csv_read_back.py.
#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "reports/export/CsvWriter.h"

// Each case: its name, the text, the field written.
class CsvFieldTest : public ::testing::TestWithParam<std::tuple<std::string, std::string, std::string>> {};

TEST_P(CsvFieldTest, QuotesOnlyWhenItMust)
{
    const auto &[label, text, written] = GetParam();
    EXPECT_EQ(CsvWriter::field(text), written);
}

// The first element of a case, its name, names the test.
template<typename Case> std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    return std::get<0>(info.param);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldTest,
                         ::testing::Values(std::tuple{"plain", "Visa", "Visa"}, std::tuple{"empty", "", ""},
                                           std::tuple{"spaces_kept", " spaced ", " spaced "},
                                           std::tuple{"comma", "Visa, Gold", "\"Visa, Gold\""},
                                           std::tuple{"quotes", "He said \"hi\"", "\"He said \"\"hi\"\"\""},
                                           std::tuple{"lone_quote", "\"", "\"\"\"\""},
                                           std::tuple{"line_feed", "Two\nlines", "\"Two\nlines\""},
                                           std::tuple{"carriage_return", "CR\rhere", "\"CR\rhere\""},
                                           std::tuple{"semicolon", "semi;colon", "semi;colon"},
                                           std::tuple{"utf8", "Cr\xc3\xa9" "dit", "Cr\xc3\xa9" "dit"}),
                         caseName<CsvFieldTest::ParamType>);
// clang-format on

// A text a spreadsheet would run as a formula gets a "'" in front; the
// quoting rules then apply to the whole field.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Formulas, CsvFieldTest,
    ::testing::Values(std::tuple{"equals_sign", "=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
                      std::tuple{"plus_sign", "+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
                      std::tuple{"at_sign", "@SUM(A1)", "'@SUM(A1)"}, std::tuple{"minus_sign", "-2+3", "'-2+3"},
                      std::tuple{"negative_number", "-2.5", "'-2.5"}, std::tuple{"tab_first", "\t=1", "'\t=1"},
                      std::tuple{"carriage_return_first", "\r=1", "\"'\r=1\""},
                      std::tuple{"equals_sign_inside", "a=1", "a=1"}, std::tuple{"space_first", " =1", " =1"},
                      std::tuple{"quote_first", "'=1", "'=1"}),
    caseName<CsvFieldTest::ParamType>);
// clang-format on

// Comma as the C++ global locale's decimal point and a dot for thousands, as
// in much of Europe: the written numbers must not follow it.
struct EuropeanNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Each case: its name, the value, its decimals, the text written.
class CsvNumberTest : public ::testing::TestWithParam<std::tuple<std::string, double, int, std::string>> {};

TEST_P(CsvNumberTest, DotDecimalsNoThousandsRoundedAsTheReports)
{
    const auto &[label, value, decimals, written] = GetParam();
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new EuropeanNumbers));
    const std::string text = CsvCell::number(value, decimals).text();
    std::locale::global(saved);
    EXPECT_EQ(text, written);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Numbers, CsvNumberTest,
    ::testing::Values(std::tuple{"thousands", 1234.5, 2, "1234.50"},
                      std::tuple{"millions", 1234567.891, 2, "1234567.89"}, std::tuple{"zero", 0.0, 2, "0.00"},
                      std::tuple{"negative_rounds_to_zero", -0.004, 2, "0.00"},
                      std::tuple{"negative_half", -12.345, 2, "-12.35"}, std::tuple{"1_005_as_read", 1.005, 2, "1.01"},
                      std::tuple{"2_675_as_read", 2.675, 2, "2.68"}, std::tuple{"no_decimals", 0.5, 0, "1"},
                      std::tuple{"carry", 99.995, 2, "100.00"},
                      std::tuple{"fifteen_digits", 1e15, 2, "1000000000000000.00"},
                      std::tuple{"three_decimals", 0.125, 3, "0.125"}),
    caseName<CsvNumberTest::ParamType>);
// clang-format on

TEST(CsvWriterTest, RecordsEndInCrlfUnderTheHeader)
{
    CsvWriter csv({"name", "payment"});
    csv.addRow({"Visa, Gold", CsvCell::number(25, 2)});
    csv.addRow({"Two\nlines", CsvCell::integer(-7)});
    EXPECT_EQ(csv.text(), "name,payment\r\n\"Visa, Gold\",25.00\r\n\"Two\nlines\",-7\r\n");

    CsvWriter marked({"a"}, true);
    EXPECT_EQ(marked.text(), "\xEF\xBB\xBF"
                             "a\r\n");
}

// Number cells are written as they are, a negative amount included; a
// "number" that is not one is a text and gets the text's safe form.
TEST(CsvWriterTest, NumbersStayPlainTextsThatLookLikeFormulasDoNot)
{
    CsvWriter csv({"name", "amount", "count", "given"});
    csv.addRow({"-2.5", CsvCell::number(-2.5, 2), CsvCell::integer(-7), CsvCell::numberText("-2.5")});
    csv.addRow({"ok", CsvCell::numberText("1e-05"), CsvCell::numberText("-0"), CsvCell::numberText("1.5E+300")});
    csv.addRow({"x", CsvCell::numberText("-1+1"), CsvCell::numberText("=1"), CsvCell::numberText("-")});
    EXPECT_EQ(csv.text(), "name,amount,count,given\r\n"
                          "'-2.5,-2.50,-7,-2.5\r\n"
                          "ok,1e-05,-0,1.5E+300\r\n"
                          "x,'-1+1,'=1,'-\r\n");
    EXPECT_TRUE(CsvCell::number(-2.5, 2).isNumber());
    EXPECT_FALSE(CsvCell::numberText("2.").isNumber());
    EXPECT_FALSE(CsvCell::numberText("").isNumber());
}

TEST(CsvWriterTest, RefusesRowsOfAnotherWidthAndBadDecimals)
{
    CsvWriter csv({"a", "b"});
    EXPECT_THROW(csv.addRow({"1"}), std::invalid_argument);
    EXPECT_THROW(csv.addRow({"1", "2", "3"}), std::invalid_argument);
    EXPECT_EQ(csv.text(), "a,b\r\n");
    EXPECT_THROW(CsvCell::number(1, -1), std::invalid_argument);
    EXPECT_THROW(CsvCell::number(1, 16), std::invalid_argument);
}
