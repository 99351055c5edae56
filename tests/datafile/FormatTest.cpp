// The byte layout of the data file: what the writer produces and what the
// reader makes of any bytes, well-formed or not.
#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <vector>

#include "tests/datafile/DataFileTestUtil.h"

using namespace testdata;

namespace {

// Holds encodeDataFile and decodeDataFile to the byte layout, entirely in memory. Written bytes
// are compared with bytes laid out by hand, and hand-built files go through the reader, so a
// mistake made alike in both directions still shows. The parameterized suites cover the
// renumbering of orders on a load, files that end before their count is met and texts longer than
// their fields. Some tests load into a plan that already holds a debt, which tells an emptied list
// from an untouched one.
std::vector<std::uint8_t> bytesOf(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// The range must lie inside the bytes, as nothing is checked here; the caller asserts the size of
// the file before it cuts any piece.
std::vector<std::uint8_t> slice(const std::vector<std::uint8_t> &bytes, std::size_t at, std::size_t n)
{
    return {bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

TEST(DataFileLayout, EmptyDocumentIs695ZeroBytes)
{
    Plan debts;
    const std::vector<std::uint8_t> bytes = encodeDataFile(debts, UserInfoRecord{});
    ASSERT_EQ(bytes.size(), 695u);
    // The count is 0, and an empty text is a zero length byte followed by its full width in zeros.
    // The nine User Info fields take 9 length bytes and 682 characters, with the count 695 bytes.
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(695, 0));
}

TEST(DataFileLayout, LoadingTheEmptyDocumentEmptiesTheListAndFillsUserInfo)
{
    Plan debts;
    // This debt must be gone after the load: a count of 0 replaces the list with an empty one.
    debts.addDebt({"Old", 500, 50, 50, 10, 10, 1, 1});
    std::vector<std::uint8_t> file;
    putInt32(file, 0);
    putUserInfo(file);
    UserInfoRecord info;
    const DataFileResult r = decodeDataFile(file.data(), file.size(), debts, info);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(debts.debtCount(), 0);
    EXPECT_TRUE(r.userInfoRead);
    EXPECT_EQ(info.firstName, "Ann");
    EXPECT_EQ(info.fax, "(   )   -    ");
    EXPECT_EQ(info.email, "ann@example.org");
}

TEST(DataFileLayout, WriterPlacesEveryFieldLittleEndianWithZeroPadding)
{
    Plan debts;
    debts.addDebt({"Visa", 5000, 100, 90, 18, 9, 7, 15});
    debts.addDebt({"Car", 0.5, 0, 0, 0, 0, 3, -1});
    const UserInfoRecord info = sampleInfo();
    const std::vector<std::uint8_t> bytes = encodeDataFile(debts, info);
    ASSERT_EQ(bytes.size(), 695u + 2 * 256);

    // The count fills bytes 0 to 3, so the first record starts at 4 and the second at 260. Within
    // a record the name is at 0, the balance at 208, the APR at 232, the order at 248 and the pay
    // day at 252.
    EXPECT_EQ(slice(bytes, 0, 4), bytesOf({2, 0, 0, 0}));
    EXPECT_EQ(slice(bytes, 4, 5), bytesOf({4, 'V', 'i', 's', 'a'}));
    // "Visa" leaves 196 of its 200 characters unused, and 7 bytes of padding follow: 203 zeros,
    // from 9 up to the balance at 212.
    EXPECT_EQ(slice(bytes, 9, 203), std::vector<std::uint8_t>(203, 0)) << "unused name bytes and pad";
    EXPECT_EQ(slice(bytes, 4 + 208, 8), bytesOf({0, 0, 0, 0, 0, 0x88, 0xB3, 0x40}));  // 5000.0
    EXPECT_EQ(slice(bytes, 4 + 232, 8), bytesOf({0, 0, 0, 0, 0, 0, 0x32, 0x40}));     // 18.0
    // Adding "Car" at order 3 raised Visa's 7 to 8.
    EXPECT_EQ(slice(bytes, 4 + 248, 8), bytesOf({8, 0, 0, 0, 15, 0, 0, 0}));
    EXPECT_EQ(slice(bytes, 260 + 208, 8), bytesOf({0, 0, 0, 0, 0, 0, 0xE0, 0x3F}));  // 0.5
    // A pay day of -1 is stored as a signed 32-bit number, all bits set, and not cut to a valid
    // day.
    EXPECT_EQ(slice(bytes, 260 + 252, 4), bytesOf({0xFF, 0xFF, 0xFF, 0xFF}));        // -1

    std::vector<std::uint8_t> expected;
    putInt32(expected, 2);
    // putDebt fills in 100, 90, 18 and 9 by itself, the amounts and rates given to Visa above, so
    // the whole record can be compared.
    putDebt(expected, "Visa", 8, 5000, 15);
    EXPECT_EQ(slice(bytes, 0, 260), expected);
    std::vector<std::uint8_t> userInfo;
    putUserInfo(userInfo);
    // The User Info starts after the count and two records, at 4 + 2 * 256 = 516, and takes the
    // remaining 691 bytes.
    EXPECT_EQ(slice(bytes, 516, 691), userInfo);
}

TEST(DataFileLayout, SaveAndReloadKeepsEveryValue)
{
    Plan debts;
    debts.addDebt({"Visa", 5234.17, 104.68, 95.5, 18.99, 7.25, 1, 15});
    // These values show any detour through text or a smaller type: 0.1 + 0.2 is not quite 0.3, and
    // 1e-300 and 1e300 do not fit a float.
    debts.addDebt({"Student loan", 0.1 + 0.2, 1e-300, 1e300, 0, 29.99, 2, 31});
    const std::vector<std::uint8_t> bytes = encodeDataFile(debts, sampleInfo());

    Plan loaded;
    UserInfoRecord info;
    ASSERT_TRUE(decodeDataFile(bytes.data(), bytes.size(), loaded, info).ok);
    ASSERT_EQ(loaded.debtCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const Debt &a = *debts.debtAt(i);
        const Debt &b = *loaded.debtAt(i);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.balance, b.balance);  // bit for bit, never rounded
        EXPECT_EQ(a.minPayment, b.minPayment);
        EXPECT_EQ(a.consolidationPayment, b.consolidationPayment);
        EXPECT_EQ(a.apr, b.apr);
        EXPECT_EQ(a.consolidationApr, b.consolidationApr);
        EXPECT_EQ(a.order, b.order);
        EXPECT_EQ(a.payDay, b.payDay);
    }
    EXPECT_EQ(info.phone, "(541)555-0100");
    // The orders 1 and 2 ascend, so the load renumbers nothing and writing again gives the same
    // bytes.
    EXPECT_EQ(encodeDataFile(loaded, info), bytes);
}

// Orders come back through addDebt's renumbering.
struct OrderCase {
    const char *label;
    std::vector<std::int32_t> saved;
    // In the order of the records in the file, not sorted by their value.
    std::vector<std::int32_t> reloaded;
};

std::ostream &operator<<(std::ostream &os, const OrderCase &c) { return os << c.label; }

class DataFileOrderTest : public ::testing::TestWithParam<OrderCase> {};

// Adding a debt raises the orders at or above its own by one. With 2 and 1 stored, the first debt
// comes in as 2 and moves to 3 when the second takes 1, giving {3, 1}. With 1 and 1 the later debt
// keeps the place and the earlier one moves to 2.
TEST_P(DataFileOrderTest, ReloadRenumbersLikeAddingByHand)
{
    const OrderCase &c = GetParam();
    std::vector<std::uint8_t> file;
    putInt32(file, static_cast<std::int32_t>(c.saved.size()));
    for (std::size_t i = 0; i < c.saved.size(); ++i)
        putDebt(file, "Debt" + std::to_string(i), c.saved[i]);
    putUserInfo(file);

    Plan debts;
    UserInfoRecord info;
    ASSERT_TRUE(decodeDataFile(file.data(), file.size(), debts, info).ok);
    std::vector<std::int32_t> orders;
    for (int i = 0; i < debts.debtCount(); ++i)
        orders.push_back(debts.debtAt(i)->order);
    EXPECT_EQ(orders, c.reloaded);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, DataFileOrderTest,
                         ::testing::Values(OrderCase{"two then one", {2, 1}, {3, 1}},
                                           OrderCase{"one then two", {1, 2}, {1, 2}},
                                           OrderCase{"ascending three", {1, 2, 3}, {1, 2, 3}},
                                           OrderCase{"equal orders", {1, 1}, {2, 1}}),
                         [](const auto &info) { return rowName(info.param.label); });
// clang-format on

// A count of 0 reads no debt records: the user info follows at offset 4, and
// the 695 bytes are the empty document. (A negative count is a damaged file.)
TEST(DataFileCount, ZeroIsTheEmptyDocument)
{
    std::vector<std::uint8_t> file;
    putInt32(file, 0);
    putUserInfo(file, "Bo");
    ASSERT_EQ(file.size(), 695u);
    Plan debts;
    debts.addDebt({"Old", 500, 50, 50, 10, 10, 1, 1});
    UserInfoRecord info;
    const DataFileResult r = decodeDataFile(file.data(), file.size(), debts, info);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.debtsRead, 0);
    EXPECT_EQ(debts.debtCount(), 0);
    EXPECT_EQ(info.firstName, "Bo");
}

// Files shorter than their count promises keep the debts read so far.
struct ShortCase {
    const char *label;
    // INT_MIN marks a file cut inside the count itself; wholeRecords is then 0 and tailBytes is
    // the size of the whole file.
    std::int32_t count;
    int wholeRecords;       // complete debt records in the file
    std::size_t tailBytes;  // bytes of the next record (or of the user info)
    bool withUserInfo;
    int debtsKept;  // -1: the old list stays, the count was never read
};

std::ostream &operator<<(std::ostream &os, const ShortCase &c) { return os << c.label; }

class DataFileShortTest : public ::testing::TestWithParam<ShortCase> {};

TEST_P(DataFileShortTest, ReadBeyondEndKeepsDebtsReadSoFar)
{
    const ShortCase &c = GetParam();
    std::vector<std::uint8_t> file;
    // The count and the records need not agree. With INT_MAX and two records the file is 4 + 512 +
    // 179 = 695 bytes long, and the reader must stop at its end without relying on the size the
    // count asks for.
    putCountAndDebts(file, c.count, c.wholeRecords);
    std::vector<std::uint8_t> tail;
    if (c.withUserInfo)
        putUserInfo(tail);
    else
        putDebt(tail, "Partial", 99);
    // The tail was built whole, 691 or 256 bytes, and only its first tailBytes go in. A User Info
    // of 690 bytes is thus one byte short.
    file.insert(file.end(), tail.begin(), tail.begin() + static_cast<std::ptrdiff_t>(c.tailBytes));
    if (c.count == INT_MIN)  // fewer than four bytes
        file.resize(c.tailBytes);

    Plan debts;
    debts.addDebt({"Old", 500, 50, 50, 10, 10, 1, 1});
    UserInfoRecord info;
    info.firstName = "unchanged";
    const DataFileResult r = decodeDataFile(file.data(), file.size(), debts, info);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Read beyond end of file");
    EXPECT_FALSE(r.userInfoRead);
    EXPECT_EQ(info.firstName, "unchanged");
    if (c.debtsKept < 0) {
        // With the count unread, the load had not begun to replace the list.
        ASSERT_EQ(debts.debtCount(), 1);
        EXPECT_EQ(debts.debtAt(0)->name, "Old");
    } else {
        EXPECT_EQ(r.debtsRead, c.debtsKept);
        ASSERT_EQ(debts.debtCount(), c.debtsKept);
        for (int i = 0; i < c.debtsKept; ++i)
            EXPECT_EQ(debts.debtAt(i)->name, "Debt" + std::to_string(i));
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
    [](const auto &info) { return rowName(info.param.label); });
// clang-format on

// Length bytes above the field's width are taken as the width.
TEST(DataFileLayout, OverlongLengthBytesAreCutToTheirFieldWidth)
{
    std::vector<std::uint8_t> file;
    putInt32(file, 1);
    putDebt(file, repeat("n", 200), 1, 1000, 15, /*lengthByte=*/255);
    std::vector<std::uint8_t> userInfo;
    putUserInfo(userInfo, repeat("f", 35));
    // The length byte is changed in place, and the 35 characters after it stay as they are.
    userInfo[0] = 250;    // "First Name", width 35
    // Zip starts after First Name, Last Name, Address, City and State with their length bytes: 36
    // + 36 + 256 + 36 + 31 = 395.
    userInfo[395] = 200;  // "Zip", width 11
    file.insert(file.end(), userInfo.begin(), userInfo.end());

    Plan debts;
    UserInfoRecord info;
    ASSERT_TRUE(decodeDataFile(file.data(), file.size(), debts, info).ok);
    EXPECT_EQ(debts.debtAt(0)->name, repeat("n", 200));
    EXPECT_EQ(info.firstName, repeat("f", 35));
    EXPECT_EQ(info.zip, std::string("97477-    ") + '\0');  // the eleventh byte, a zero
    // The next field is found by the width of the one before it; a reader that moved on by the
    // length byte would miss "Lee".
    EXPECT_EQ(info.lastName, "Lee");
}

struct CutCase {
    const char *label;
    std::string character;  // UTF-8
};

std::ostream &operator<<(std::ostream &os, const CutCase &c) { return os << c.label; }

class DataFileNameCutTest : public ::testing::TestWithParam<CutCase> {};

// A character of these texts takes one byte in the file but up to three in UTF-8. A cut counted in
// UTF-8 bytes would keep 66 euro signs of a name and split the next; counted in characters it
// keeps 200, which are 600 bytes after loading.
TEST_P(DataFileNameCutTest, LongTextsAreCutByCharacters)
{
    const std::string &ch = GetParam().character;
    Plan debts;
    debts.addDebt({repeat(ch, 250), 1000, 100, 100, 10, 10, 1, 1});
    UserInfoRecord info;
    info.firstName = repeat(ch, 40);
    info.address = repeat(ch, 300);
    const std::vector<std::uint8_t> bytes = encodeDataFile(debts, info);
    // One debt, so 695 + 256: texts that are too long do not make the file longer.
    ASSERT_EQ(bytes.size(), 951u);

    Plan loaded;
    UserInfoRecord back;
    ASSERT_TRUE(decodeDataFile(bytes.data(), bytes.size(), loaded, back).ok);
    EXPECT_EQ(loaded.debtAt(0)->name, repeat(ch, 200));
    EXPECT_EQ(back.firstName, repeat(ch, 35));
    EXPECT_EQ(back.address, repeat(ch, 255));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cut, DataFileNameCutTest,
                         ::testing::Values(CutCase{"ascii", "a"}, CutCase{"e_acute", "\xC3\xA9"},
                                           CutCase{"euro", "\xE2\x82\xAC"}),
                         [](const auto &info) { return std::string(info.param.label); });
// clang-format on

}  // namespace
