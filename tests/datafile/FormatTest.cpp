// The byte layout of the data file: what the writer produces and what the
// reader makes of any bytes, well-formed or not.
#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <vector>

#include "DataFileTestUtil.h"

using namespace testdata;

namespace {

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t> &bytes, std::size_t at, std::size_t n)
{
    return {bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

TEST(DataFileLayout, EmptyDocumentIs695ZeroBytes)
{
    PayoffEngine debts;
    const std::vector<std::uint8_t> bytes = EncodeDataFile(debts, UserInfoRecord{});
    ASSERT_EQ(bytes.size(), 695u);
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(695, 0));
}

TEST(DataFileLayout, LoadingTheEmptyDocumentEmptiesTheListAndFillsUserInfo)
{
    PayoffEngine debts;
    debts.AddDebt("Old", 1, 500, 50, 50, 10, 10, 1);
    std::vector<std::uint8_t> file;
    PutInt32(file, 0);
    PutUserInfo(file);
    UserInfoRecord info;
    const DataFileResult r = DecodeDataFile(file.data(), file.size(), debts, info);
    EXPECT_TRUE(r.Ok) << r.Message;
    EXPECT_EQ(debts.DebtCount(), 0);
    EXPECT_TRUE(r.UserInfoRead);
    EXPECT_EQ(info.FirstName, "Ann");
    EXPECT_EQ(info.Fax, "(   )   -    ");
    EXPECT_EQ(info.EMail, "ann@example.org");
}

TEST(DataFileLayout, WriterPlacesEveryFieldLittleEndianWithZeroPadding)
{
    PayoffEngine debts;
    debts.AddDebt("Visa", 7, 5000, 100, 90, 18, 9, 15);
    debts.AddDebt("Car", 3, 0.5, 0, 0, 0, 0, -1);
    const UserInfoRecord info = SampleInfo();
    const std::vector<std::uint8_t> bytes = EncodeDataFile(debts, info);
    ASSERT_EQ(bytes.size(), 695u + 2 * 256);

    EXPECT_EQ(Slice(bytes, 0, 4), Bytes({2, 0, 0, 0}));
    EXPECT_EQ(Slice(bytes, 4, 5), Bytes({4, 'V', 'i', 's', 'a'}));
    EXPECT_EQ(Slice(bytes, 9, 203), std::vector<std::uint8_t>(203, 0)) << "unused name bytes and pad";
    EXPECT_EQ(Slice(bytes, 4 + 208, 8), Bytes({0, 0, 0, 0, 0, 0x88, 0xB3, 0x40}));  // 5000.0
    EXPECT_EQ(Slice(bytes, 4 + 232, 8), Bytes({0, 0, 0, 0, 0, 0, 0x32, 0x40}));     // 18.0
    // Adding "Car" at order 3 raised Visa's 7 to 8.
    EXPECT_EQ(Slice(bytes, 4 + 248, 8), Bytes({8, 0, 0, 0, 15, 0, 0, 0}));
    EXPECT_EQ(Slice(bytes, 260 + 208, 8), Bytes({0, 0, 0, 0, 0, 0, 0xE0, 0x3F}));  // 0.5
    EXPECT_EQ(Slice(bytes, 260 + 252, 4), Bytes({0xFF, 0xFF, 0xFF, 0xFF}));        // -1

    std::vector<std::uint8_t> expected;
    PutInt32(expected, 2);
    PutDebt(expected, "Visa", 8, 5000, 15);
    EXPECT_EQ(Slice(bytes, 0, 260), expected);
    std::vector<std::uint8_t> userInfo;
    PutUserInfo(userInfo);
    EXPECT_EQ(Slice(bytes, 516, 691), userInfo);
}

TEST(DataFileLayout, SaveAndReloadKeepsEveryValue)
{
    PayoffEngine debts;
    debts.AddDebt("Visa", 1, 5234.17, 104.68, 95.5, 18.99, 7.25, 15);
    debts.AddDebt("Student loan", 2, 0.1 + 0.2, 1e-300, 1e300, 0, 29.99, 31);
    const std::vector<std::uint8_t> bytes = EncodeDataFile(debts, SampleInfo());

    PayoffEngine loaded;
    UserInfoRecord info;
    ASSERT_TRUE(DecodeDataFile(bytes.data(), bytes.size(), loaded, info).Ok);
    ASSERT_EQ(loaded.DebtCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const Debt &a = *debts.GetDebt(i);
        const Debt &b = *loaded.GetDebt(i);
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.Balance, b.Balance);  // bit for bit, never rounded
        EXPECT_EQ(a.MinPayment, b.MinPayment);
        EXPECT_EQ(a.ConsolidationPayment, b.ConsolidationPayment);
        EXPECT_EQ(a.Apr, b.Apr);
        EXPECT_EQ(a.ConsolidationApr, b.ConsolidationApr);
        EXPECT_EQ(a.Order, b.Order);
        EXPECT_EQ(a.PayDay, b.PayDay);
    }
    EXPECT_EQ(info.Phone, "(541)555-0100");
    EXPECT_EQ(EncodeDataFile(loaded, info), bytes);
}

// Orders come back through AddDebt's renumbering.
struct OrderCase {
    const char *label;
    std::vector<std::int32_t> saved;
    std::vector<std::int32_t> reloaded;
};

std::ostream &operator<<(std::ostream &os, const OrderCase &c)
{
    return os << c.label;
}

class DataFileOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DataFileOrderTest, ReloadRenumbersLikeAddingByHand)
{
    const OrderCase &c = GetParam();
    std::vector<std::uint8_t> file;
    PutInt32(file, static_cast<std::int32_t>(c.saved.size()));
    for (std::size_t i = 0; i < c.saved.size(); ++i)
        PutDebt(file, "Debt" + std::to_string(i), c.saved[i]);
    PutUserInfo(file);

    PayoffEngine debts;
    UserInfoRecord info;
    ASSERT_TRUE(DecodeDataFile(file.data(), file.size(), debts, info).Ok);
    std::vector<std::int32_t> orders;
    for (int i = 0; i < debts.DebtCount(); ++i)
        orders.push_back(debts.GetDebt(i)->Order);
    EXPECT_EQ(orders, c.reloaded);
}

INSTANTIATE_TEST_SUITE_P(Orders, DataFileOrderTest,
                         ::testing::Values(OrderCase{"two then one", {2, 1}, {3, 1}},
                                           OrderCase{"one then two", {1, 2}, {1, 2}},
                                           OrderCase{"ascending three", {1, 2, 3}, {1, 2, 3}},
                                           OrderCase{"equal orders", {1, 1}, {2, 1}}),
                         [](const auto &info) { return RowName(info.param.label); });

// Counts that read no debt records: the user info follows at offset 4.
class DataFileCountTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(DataFileCountTest, NoDebtRecordsAndUserInfoAtOffset4)
{
    std::vector<std::uint8_t> file;
    PutInt32(file, GetParam());
    PutUserInfo(file, "Bo");
    PayoffEngine debts;
    debts.AddDebt("Old", 1, 500, 50, 50, 10, 10, 1);
    UserInfoRecord info;
    const DataFileResult r = DecodeDataFile(file.data(), file.size(), debts, info);
    EXPECT_TRUE(r.Ok) << r.Message;
    EXPECT_EQ(r.DebtsRead, 0);
    EXPECT_EQ(debts.DebtCount(), 0);
    EXPECT_EQ(info.FirstName, "Bo");
}

INSTANTIATE_TEST_SUITE_P(Counts, DataFileCountTest, ::testing::Values(0, -1, -256, INT_MIN),
                         [](const auto &info) {
                             return info.param == 0 ? std::string("zero")
                                                    : "minus" + std::to_string(-static_cast<long long>(info.param));
                         });

// Files shorter than their count promises keep the debts read so far.
struct ShortCase {
    const char *label;
    std::int32_t count;
    int wholeRecords;       // complete debt records in the file
    std::size_t tailBytes;  // bytes of the next record (or of the user info)
    bool withUserInfo;
    int debtsKept;          // -1: the old list stays, the count was never read
};

std::ostream &operator<<(std::ostream &os, const ShortCase &c)
{
    return os << c.label;
}

class DataFileShortTest : public ::testing::TestWithParam<ShortCase> {};

TEST_P(DataFileShortTest, ReadBeyondEndKeepsDebtsReadSoFar)
{
    const ShortCase &c = GetParam();
    std::vector<std::uint8_t> file;
    PutInt32(file, c.count);
    for (int i = 0; i < c.wholeRecords; ++i)
        PutDebt(file, "Debt" + std::to_string(i), i + 1);
    std::vector<std::uint8_t> tail;
    if (c.withUserInfo)
        PutUserInfo(tail);
    else
        PutDebt(tail, "Partial", 99);
    file.insert(file.end(), tail.begin(), tail.begin() + static_cast<std::ptrdiff_t>(c.tailBytes));
    if (c.count == INT_MIN)  // fewer than four bytes
        file.resize(c.tailBytes);

    PayoffEngine debts;
    debts.AddDebt("Old", 1, 500, 50, 50, 10, 10, 1);
    UserInfoRecord info;
    info.FirstName = "unchanged";
    int calls = 0;
    const DataFileResult r = DecodeDataFile(file.data(), file.size(), debts, info, [&] {
        ++calls;
        EXPECT_EQ(debts.DebtCount(), calls) << "the callback runs after each added debt";
    });
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message, "Read beyond end of file");
    EXPECT_FALSE(r.UserInfoRead);
    EXPECT_EQ(info.FirstName, "unchanged");
    if (c.debtsKept < 0) {
        ASSERT_EQ(debts.DebtCount(), 1);
        EXPECT_EQ(debts.GetDebt(0)->Name, "Old");
    } else {
        EXPECT_EQ(r.DebtsRead, c.debtsKept);
        EXPECT_EQ(calls, c.debtsKept);
        ASSERT_EQ(debts.DebtCount(), c.debtsKept);
        for (int i = 0; i < c.debtsKept; ++i)
            EXPECT_EQ(debts.GetDebt(i)->Name, "Debt" + std::to_string(i));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Truncated, DataFileShortTest, ::testing::Values(
    ShortCase{"empty file",                 INT_MIN, 0, 0,   false, -1},
    ShortCase{"three count bytes",          INT_MIN, 0, 3,   false, -1},
    ShortCase{"count only",                 3,       0, 0,   false, 0},
    ShortCase{"cut inside the first debt",  3,       0, 100, false, 0},
    ShortCase{"cut inside the third debt",  3,       2, 255, false, 2},
    ShortCase{"no user info",               3,       3, 0,   true,  3},
    ShortCase{"user info one byte short",   3,       3, 690, true,  3},
    ShortCase{"huge count, two records",    INT_MAX, 2, 179, true,  2}),
    [](const auto &info) { return RowName(info.param.label); });
// clang-format on

// Length bytes above the field's width are taken as the width.
TEST(DataFileLayout, OverlongLengthBytesAreCutToTheirFieldWidth)
{
    std::vector<std::uint8_t> file;
    PutInt32(file, 1);
    PutDebt(file, Repeat("n", 200), 1, 1000, 15, /*lengthByte=*/255);
    std::vector<std::uint8_t> userInfo;
    PutUserInfo(userInfo, Repeat("f", 35));
    userInfo[0] = 250;         // "First Name", width 35
    userInfo[395] = 200;       // "Zip", width 11
    file.insert(file.end(), userInfo.begin(), userInfo.end());

    PayoffEngine debts;
    UserInfoRecord info;
    ASSERT_TRUE(DecodeDataFile(file.data(), file.size(), debts, info).Ok);
    EXPECT_EQ(debts.GetDebt(0)->Name, Repeat("n", 200));
    EXPECT_EQ(info.FirstName, Repeat("f", 35));
    EXPECT_EQ(info.Zip, std::string("97477-    ") + '\0');  // the eleventh byte, a zero
    EXPECT_EQ(info.LastName, "Lee");
}

struct CutCase {
    const char *label;
    std::string character;  // UTF-8
};

std::ostream &operator<<(std::ostream &os, const CutCase &c)
{
    return os << c.label;
}

class DataFileNameCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(DataFileNameCutTest, LongTextsAreCutByCharacters)
{
    const std::string &ch = GetParam().character;
    PayoffEngine debts;
    debts.AddDebt(Repeat(ch, 250), 1, 1000, 100, 100, 10, 10, 1);
    UserInfoRecord info;
    info.FirstName = Repeat(ch, 40);
    info.Address = Repeat(ch, 300);
    const std::vector<std::uint8_t> bytes = EncodeDataFile(debts, info);
    ASSERT_EQ(bytes.size(), 951u);

    PayoffEngine loaded;
    UserInfoRecord back;
    ASSERT_TRUE(DecodeDataFile(bytes.data(), bytes.size(), loaded, back).Ok);
    EXPECT_EQ(loaded.GetDebt(0)->Name, Repeat(ch, 200));
    EXPECT_EQ(back.FirstName, Repeat(ch, 35));
    EXPECT_EQ(back.Address, Repeat(ch, 255));
}

INSTANTIATE_TEST_SUITE_P(Cut, DataFileNameCutTest,
                         ::testing::Values(CutCase{"ascii", "a"}, CutCase{"e_acute", "\xC3\xA9"},
                                           CutCase{"euro", "\xE2\x82\xAC"}),
                         [](const auto &info) { return std::string(info.param.label); });

}  // namespace
