// The CSV export: quoting, record ends and number texts. The read-back by an
// independent reader is csv_read_back.py.
#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "CsvWriter.h"

class CsvFieldTest : public ::testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(CsvFieldTest, QuotesOnlyWhenItMust)
{
    const auto &[text, written] = GetParam();
    EXPECT_EQ(CsvWriter::field(text), written);
}

INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldTest,
                         ::testing::Values(std::tuple{"Visa", "Visa"}, std::tuple{"", ""},
                                           std::tuple{" spaced ", " spaced "},
                                           std::tuple{"Visa, Gold", "\"Visa, Gold\""},
                                           std::tuple{"He said \"hi\"", "\"He said \"\"hi\"\"\""},
                                           std::tuple{"\"", "\"\"\"\""},
                                           std::tuple{"Two\nlines", "\"Two\nlines\""},
                                           std::tuple{"CR\rhere", "\"CR\rhere\""},
                                           std::tuple{"semi;colon", "semi;colon"},
                                           std::tuple{"Cr\xc3\xa9" "dit", "Cr\xc3\xa9" "dit"}));

// Comma as the C++ global locale's decimal point and a dot for thousands, as
// in much of Europe: the written numbers must not follow it.
struct EuropeanNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class CsvNumberTest : public ::testing::TestWithParam<std::tuple<double, int, std::string>> {};

TEST_P(CsvNumberTest, DotDecimalsNoThousandsRoundedAsTheReports)
{
    const auto &[value, decimals, written] = GetParam();
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new EuropeanNumbers));
    const std::string text = CsvCell::number(value, decimals).text();
    std::locale::global(saved);
    EXPECT_EQ(text, written);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, CsvNumberTest,
    ::testing::Values(std::tuple{1234.5, 2, "1234.50"}, std::tuple{1234567.891, 2, "1234567.89"},
                      std::tuple{0.0, 2, "0.00"}, std::tuple{-0.004, 2, "0.00"}, std::tuple{-12.345, 2, "-12.35"},
                      std::tuple{1.005, 2, "1.01"}, std::tuple{2.675, 2, "2.68"}, std::tuple{0.5, 0, "1"},
                      std::tuple{99.995, 2, "100.00"}, std::tuple{1e15, 2, "1000000000000000.00"},
                      std::tuple{0.125, 3, "0.125"}));

TEST(CsvWriterTest, RecordsEndInCrlfUnderTheHeader)
{
    CsvWriter csv({"name", "payment"});
    csv.addRow({"Visa, Gold", CsvCell::number(25, 2)});
    csv.addRow({"Two\nlines", CsvCell::integer(-7)});
    EXPECT_EQ(csv.text(), "name,payment\r\n\"Visa, Gold\",25.00\r\n\"Two\nlines\",-7\r\n");

    CsvWriter marked({"a"}, true);
    EXPECT_EQ(marked.text(), "\xEF\xBB\xBF" "a\r\n");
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
