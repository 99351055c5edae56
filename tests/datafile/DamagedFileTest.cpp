// Files that are not plans: what no version of the program writes (a negative
// count) or a simulation cannot compute with (an
// amount or rate that is not a finite number, a due day outside 1 to 31) makes
// the file damaged and loads nothing of it; every other value loads as stored.
// A short file keeps the debts before the cut. Both are worded in one line
// that names the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <random>

#include "core/engine/PlanResults.h"
#include "core/storage/PlanDocument.h"
#include "tests/datafile/DataFileTestUtil.h"

using namespace testdata;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One debt record with every value given; `putDebt` fixes the payments and rates.
void putFullDebt(std::vector<std::uint8_t> &out, const std::string &name, double balance, double minPayment,
                 double consolidationPayment, double apr, double consolidationApr, std::int32_t order,
                 std::int32_t payDay)
{
    putShort(out, 200, name);
    out.insert(out.end(), 7, 0);
    for (const double v : {balance, minPayment, consolidationPayment, apr, consolidationApr})
        putDouble(out, v);
    putInt32(out, order);
    putInt32(out, payDay);
}

struct GoodDebt {
    double balance = 1000, minPayment = 100, consolidationPayment = 90, apr = 18, consolidationApr = 9;
    std::int32_t order = 3, payDay = 15;
};

struct DamageCase {
    const char *label;
    GoodDebt bad;  // the third record; the two before it are sound
    DebtField field;
    const char *text;  // what damageText says
};

std::ostream &operator<<(std::ostream &os, const DamageCase &c) { return os << c.label; }

GoodDebt with(void (*change)(GoodDebt &))
{
    GoodDebt d;
    change(d);
    return d;
}

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, LoadsNothingAndSaysWhichDebtAndValue)
{
    const DamageCase &c = GetParam();
    std::vector<std::uint8_t> file;
    putInt32(file, 4);
    putDebt(file, "First", 1);
    putDebt(file, "Second", 2);
    const GoodDebt &d = c.bad;
    putFullDebt(file, "Third", d.balance, d.minPayment, d.consolidationPayment, d.apr, d.consolidationApr, d.order,
                d.payDay);
    putDebt(file, "Fourth", 4);
    putUserInfo(file, "Garbage");

    Plan debts;
    debts.addDebt({"Old", 500, 50, 50, 10, 10, 1, 1});
    UserInfoRecord info;
    info.firstName = "unchanged";
    // Twice: a second read of the same file changes nothing either.
    for (const int attempt : {1, 2}) {
        SCOPED_TRACE("read " + std::to_string(attempt));
        const DataFileResult r = decodeDataFile(file.data(), file.size(), debts, info);
        EXPECT_FALSE(r.ok);
        ASSERT_TRUE(r.damage.has_value());
        EXPECT_EQ(r.damage->debt, 3);
        EXPECT_EQ(r.damage->field, c.field);
        EXPECT_EQ(r.message, c.text);
        EXPECT_EQ(damageText(*r.damage), c.text);
        EXPECT_FALSE(r.incomplete);
        EXPECT_TRUE(r.askBeforeOverwrite);
        EXPECT_EQ(r.debtsRead, 0);
        EXPECT_FALSE(r.userInfoRead);
        EXPECT_EQ(loadFailureMessage("/home/ann/debt.pqd", r),
                  std::string("The file \"/home/ann/debt.pqd\" is damaged: ") + c.text + ". Nothing was loaded.");
    }
    ASSERT_EQ(debts.debtCount(), 1);
    EXPECT_EQ(debts.debtAt(0)->name, "Old");
    EXPECT_EQ(debts.debtAt(0)->order, 1);
    EXPECT_EQ(info.firstName, "unchanged");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Load, DamagedFile, ::testing::Values(
    DamageCase{"balance_not_a_number", with([](GoodDebt &d) { d.balance = kNaN; }), DebtField::Balance,
               "debt 3 has a balance that is not a finite number"},
    DamageCase{"minimum_payment_not_a_number", with([](GoodDebt &d) { d.minPayment = -kNaN; }), DebtField::MinPayment,
               "debt 3 has a minimum payment that is not a finite number"},
    DamageCase{"infinite_consolidation_payment", with([](GoodDebt &d) { d.consolidationPayment = kInf; }),
               DebtField::ConsolidationPayment, "debt 3 has a debt consolidation payment that is not a finite number"},
    DamageCase{"minus_infinite_apr", with([](GoodDebt &d) { d.apr = -kInf; }), DebtField::Apr,
               "debt 3 has an APR that is not a finite number"},
    DamageCase{"infinite_consolidation_apr", with([](GoodDebt &d) { d.consolidationApr = kInf; }),
               DebtField::ConsolidationApr, "debt 3 has a debt consolidation APR that is not a finite number"},
    DamageCase{"due_day_zero", with([](GoodDebt &d) { d.payDay = 0; }), DebtField::PayDay,
               "debt 3 has a due day of 0"},
    DamageCase{"due_day_32", with([](GoodDebt &d) { d.payDay = 32; }), DebtField::PayDay,
               "debt 3 has a due day of 32"},
    DamageCase{"negative_due_day", with([](GoodDebt &d) { d.payDay = INT_MIN; }), DebtField::PayDay,
               "debt 3 has a due day of -2147483648"},
    DamageCase{"due_day_of_random_bytes", with([](GoodDebt &d) { d.payDay = 99825678; }), DebtField::PayDay,
               "debt 3 has a due day of 99825678"},
    DamageCase{"first_bad_value_of_the_record", with([](GoodDebt &d) { d.apr = kNaN; d.payDay = 40; }),
               DebtField::Apr, "debt 3 has an APR that is not a finite number"}),
    [](const auto &info) { return std::string(info.param.label); });
// clang-format on

// Every finite value, and any order, is one a version of the program wrote:
// orders of 0 and below (no range check), a paid-off debt of balance 0,
// negative balances, payments and rates (the earlier dialog took them). They
// load as stored, keep their orders, compute, and save back byte for byte.
TEST(DamagedFileEdges, EveryFiniteValueAndAnyOrderLoadsAsStored)
{
    std::vector<std::uint8_t> file;
    putInt32(file, 9);
    putFullDebt(file, "Lowest", 300, 20, 20, 12, 12, INT_MIN, 1);
    putFullDebt(file, "Minus two", 1000, 40, 35, 18, 9, -2, 5);
    putFullDebt(file, "Paid-off card", 0, 0, 0, 19.9, 19.9, 0, 12);
    putFullDebt(file, "Seven", 2500, 90, 80, 7.5, 5, 7, 28);
    putFullDebt(file, "Overpaid", -120.5, -15, -15, -3, -3, 8, 31);
    putFullDebt(file, "Minus zero", -0.0, 0, 0, -0.0, 0, 9, 31);
    putFullDebt(file, "Negative payment", 800, -25, 30, 10, -1200, 10, 3);
    putFullDebt(file, "Huge", 1e300, 1e-300, 1e300, 1e300, 1e300, 11, 31);
    putFullDebt(file, "Largest order", 400, 50, 50, 0, 0, INT_MAX, 15);
    putUserInfo(file);
    Plan debts;
    UserInfoRecord info;
    const DataFileResult r = decodeDataFile(file.data(), file.size(), debts, info);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_FALSE(r.damage.has_value());
    EXPECT_FALSE(r.askBeforeOverwrite);
    EXPECT_EQ(loadFailureMessage("debt.pqd", r), "");
    ASSERT_EQ(debts.debtCount(), 9);
    const std::int32_t orders[] = {INT_MIN, -2, 0, 7, 8, 9, 10, 11, INT_MAX};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(debts.debtAt(i)->order, orders[i]) << debts.debtAt(i)->name;
    EXPECT_EQ(debts.debtAt(4)->balance, -120.5);
    EXPECT_EQ(debts.debtAt(6)->minPayment, -25);
    EXPECT_EQ(debts.debtAt(6)->consolidationApr, -1200);
    EXPECT_TRUE(std::signbit(debts.debtAt(5)->balance));
    EXPECT_EQ(encodeDataFile(debts, info), file);

    // A simulation computes with them: a debt of 0 or less has no schedule,
    // a payment that lets the balance grow is stopped by the month guard and
    // named, and the values stay as they were.
    debts.setInputs(PlanInputs{});
    debts.sortInUserOrder();
    PlanResults results;
    results.recalculate(debts);
    for (const int paidOff : {2, 4, 5})
        for (const PayoffMethod m : kAllMethods)
            EXPECT_TRUE(results.schedules(m)[static_cast<std::size_t>(paidOff)].empty())
                << results.plan().debtAt(paidOff)->name;
    const std::vector<std::string> never = results.neverPaidOffByAnyMethod();
    EXPECT_NE(std::find(never.begin(), never.end(), "Negative payment"), never.end());
    EXPECT_EQ(std::find(never.begin(), never.end(), "Paid-off card"), never.end());
    EXPECT_EQ(encodeDataFile(debts, info), file);
    EXPECT_EQ(encodeDataFile(results.plan(), info), file);
}

// What random bytes make of a file that says it holds debts: never a plan.
TEST(DamagedFileEdges, RandomBytesLoadNothing)
{
    for (unsigned seed = 1; seed <= 50; ++seed) {
        std::mt19937 random(seed);
        std::vector<std::uint8_t> file(3000);
        for (std::uint8_t &b : file)
            b = static_cast<std::uint8_t>(random());
        file[0] = 11;  // a count of 11 + 256 * (byte 1), ...: at least one record
        file[3] = 0;
        Plan debts;
        debts.addDebt({"Old", 500, 50, 50, 10, 10, 1, 1});
        UserInfoRecord info;
        const DataFileResult r = decodeDataFile(file.data(), file.size(), debts, info);
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.damage.has_value()) << r.message;
        EXPECT_EQ(debts.debtCount(), 1);
        EXPECT_EQ(info.firstName, "");
    }
}

// A file whose layout no version of the program writes: a negative count
// (the first four bytes of about half of all random files read as one).
// Damaged, from memory and from a file alike, and nothing changes. (Bytes
// after the User Info are the block of plan values, whose damage loses only
// those: PlanBlockTest.)
struct LayoutCase {
    const char *label;
    std::int32_t count;
    int records;           // whole debt records written
    bool userInfo;         // the user-info record written
    std::size_t trailing;  // bytes after it
    const char *text;      // what damageText says
};

std::ostream &operator<<(std::ostream &os, const LayoutCase &c) { return os << c.label; }

class DamagedLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DamagedLayout, LoadsNothingAndSaysWhatIsWrong)
{
    const LayoutCase &c = GetParam();
    std::vector<std::uint8_t> file;
    putCountAndDebts(file, c.count, c.records);
    if (c.userInfo)
        putUserInfo(file, "Garbage");
    file.insert(file.end(), c.trailing, 0x5A);

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("payquell-layout-" + std::to_string(std::random_device{}()) + ".pqd");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(file.data()), static_cast<std::streamsize>(file.size()));
    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "from a file" : "from memory");
        Plan debts;
        debts.addDebt({"Old", 500, 50, 50, 10, 10, 1, 1});
        UserInfoRecord info;
        info.firstName = "unchanged";
        const DataFileResult r =
            fromFile ? loadDataFile(path.string(), debts, info) : decodeDataFile(file.data(), file.size(), debts, info);
        EXPECT_FALSE(r.ok);
        ASSERT_TRUE(r.damage.has_value());
        EXPECT_EQ(r.message, c.text);
        EXPECT_EQ(loadFailureMessage("plan.pqd", r),
                  std::string("The file \"plan.pqd\" is damaged: ") + c.text + ". Nothing was loaded.");
        EXPECT_FALSE(r.incomplete);
        EXPECT_TRUE(r.askBeforeOverwrite);
        EXPECT_EQ(r.debtsRead, 0);
        EXPECT_FALSE(r.userInfoRead);
        ASSERT_EQ(debts.debtCount(), 1);
        EXPECT_EQ(debts.debtAt(0)->name, "Old");
        EXPECT_EQ(info.firstName, "unchanged");
    }
    std::filesystem::remove(path);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Load, DamagedLayout, ::testing::Values(
    LayoutCase{"minus_one",          -1,      0, true,  0,   "its number of debts is -1"},
    LayoutCase{"minus_256",          -256,    0, true,  0,   "its number of debts is -256"},
    LayoutCase{"lowest_count_alone", INT_MIN, 0, false, 0,   "its number of debts is -2147483648"},
    LayoutCase{"negative_with_more", -1,      2, true,  256, "its number of debts is -1"}),
    [](const auto &info) { return std::string(info.param.label); });
// clang-format on

// Random bytes that start with a negative count are refused, never loaded as
// an empty plan with garbage User Info.
TEST(DamagedLayoutRandom, NegativeCountsOfRandomFilesLoadNothing)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::vector<std::uint8_t> file(695 + random() % 2000);
        for (std::uint8_t &b : file)
            b = static_cast<std::uint8_t>(random());
        file[3] |= 0x80;
        Plan debts;
        UserInfoRecord info;
        const DataFileResult r = decodeDataFile(file.data(), file.size(), debts, info);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_TRUE(r.damage.has_value()) << r.message;
        EXPECT_EQ(r.damage->kind, FileDamage::Kind::NegativeCount);
        EXPECT_EQ(info.firstName, "");
    }
}

// A damaged record before the cut of a short file: damaged wins, nothing loads.
TEST(DamagedFileEdges, DamageBeforeTheCutLoadsNothing)
{
    std::vector<std::uint8_t> file;
    putInt32(file, 5);
    putDebt(file, "First", 1);
    putDebt(file, "Broken", 2, 1000, 0);
    putDebt(file, "Third", 3);
    file.resize(file.size() - 10);
    Plan debts;
    UserInfoRecord info;
    const DataFileResult r = decodeDataFile(file.data(), file.size(), debts, info);
    ASSERT_TRUE(r.damage.has_value());
    EXPECT_EQ(r.damage->debt, 2);
    EXPECT_FALSE(r.incomplete);
    EXPECT_EQ(debts.debtCount(), 0);
}

// The one-line messages of a failed load, whatever failed.
struct MessageCase {
    const char *label;
    std::int32_t count;  // INT_MIN: fewer than four bytes
    int wholeRecords;
    std::size_t tailBytes;  // of the next debt record, or of the user info once all records are there
    const char *message;
};

std::ostream &operator<<(std::ostream &os, const MessageCase &c) { return os << c.label; }

class LoadMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(LoadMessage, NamesTheFileAndWhatCouldBeRead)
{
    const MessageCase &c = GetParam();
    std::vector<std::uint8_t> file;
    putCountAndDebts(file, c.count, c.wholeRecords);
    std::vector<std::uint8_t> tail;
    if (c.wholeRecords == c.count || c.count <= 0)
        putUserInfo(tail);
    else
        putDebt(tail, "Cut", 99);
    file.insert(file.end(), tail.begin(), tail.begin() + static_cast<std::ptrdiff_t>(c.tailBytes));
    if (c.count == INT_MIN)
        file.resize(c.tailBytes);
    Plan debts;
    UserInfoRecord info;
    const DataFileResult r = decodeDataFile(file.data(), file.size(), debts, info);
    EXPECT_EQ(loadFailureMessage("plan.pqd", r), c.message);
    if (!r.ok) {
        EXPECT_TRUE(r.incomplete);
        EXPECT_TRUE(r.askBeforeOverwrite);
        EXPECT_EQ(r.message, "Read beyond end of file");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Load, LoadMessage, ::testing::Values(
    MessageCase{"whole_file",             3,       3, kUserInfoRecordSize, ""},
    MessageCase{"two_of_five",            5,       2, 100, "The file \"plan.pqd\" is incomplete: 2 of 5 debts could be read."},
    MessageCase{"none_of_one",            1,       0, 255, "The file \"plan.pqd\" is incomplete: 0 of 1 debt could be read."},
    MessageCase{"huge_count",             INT_MAX, 2, 0,
                "The file \"plan.pqd\" is incomplete: 2 of 2147483647 debts could be read."},
    MessageCase{"every_debt_no_user_info", 3,      3, 690,
                "The file \"plan.pqd\" is incomplete: 3 of 3 debts could be read, but not the User Info."},
    MessageCase{"no_debts_no_user_info",  0,       0, 10, "The file \"plan.pqd\" is incomplete: its User Info could not be read."},
    MessageCase{"inside_the_count",       INT_MIN, 0, 3,
                "The file \"plan.pqd\" is incomplete: not even its number of debts could be read."}),
    [](const auto &info) { return std::string(info.param.label); });
// clang-format on

TEST(LoadMessageOfFileErrors, QuotesThePlatformMessage)
{
    DataFileResult r;
    r.ok = false;
    r.message = "File access denied";
    EXPECT_EQ(loadFailureMessage("/srv/x.pqd", r), "The file \"/srv/x.pqd\" could not be read: File access denied.");
    r.message = "Disk full";
    EXPECT_EQ(saveFailureMessage("/srv/x.pqd", r), "The file \"/srv/x.pqd\" could not be saved: Disk full.");
    EXPECT_EQ(saveFailureMessage("/srv/x.pqd", DataFileResult{}), "");
}

// Whether a later save must ask first, after each kind of load; the document
// keeps the answer until it saves or changes its file.
class AskBeforeSaving : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("payquell-damaged-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string write(const std::string &name, const std::vector<std::uint8_t> &bytes) const
    {
        const std::string path = (m_dir / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::filesystem::path m_dir;
};

TEST_F(AskBeforeSaving, AfterALoadThatDidNotReadTheFileWhole)
{
    std::vector<std::uint8_t> whole;
    putInt32(whole, 1);
    putDebt(whole, "Visa", 1);
    putUserInfo(whole);
    std::vector<std::uint8_t> damaged;
    putInt32(damaged, 1);
    putDebt(damaged, "Visa", 1, 1000, 99825678);
    putUserInfo(damaged);
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + 100);
    std::filesystem::create_directory(m_dir / "folder");

    const struct {
        const char *label;
        std::string path;
        bool ask;
    } cases[] = {
        {"whole", write("whole.pqd", whole), false},      {"missing", (m_dir / "missing.pqd").string(), false},
        {"damaged", write("damaged.pqd", damaged), true}, {"short", write("short.pqd", cut), true},
        {"a folder", (m_dir / "folder").string(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        PlanDocument doc;
        const DataFileResult r = doc.load(c.path);
        EXPECT_EQ(r.askBeforeOverwrite, c.ask);
        EXPECT_EQ(doc.askBeforeSaving(), c.ask);
    }

    PlanDocument doc;
    doc.plan().addDebt({"Kept", 500, 50, 50, 10, 10, 1, 1});
    doc.setChanged();
    const std::string damagedPath = (m_dir / "damaged.pqd").string();
    EXPECT_FALSE(doc.load(damagedPath).ok);
    EXPECT_EQ(doc.fileName(), damagedPath);
    EXPECT_EQ(doc.plan().debtCount(), 1) << "a damaged file loads nothing";
    EXPECT_TRUE(doc.isChanged());
    ASSERT_TRUE(doc.askBeforeSaving());
    doc.setFileName((m_dir / "elsewhere.pqd").string());
    EXPECT_FALSE(doc.askBeforeSaving());
    EXPECT_FALSE(doc.load(damagedPath).ok);
    ASSERT_TRUE(doc.askBeforeSaving());
    ASSERT_TRUE(doc.save().ok);  // the caller asked, the user said yes
    EXPECT_FALSE(doc.askBeforeSaving());
}

}  // namespace
