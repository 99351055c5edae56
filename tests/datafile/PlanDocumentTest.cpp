// The document: what loading and saving do to its User Info, its file name
// and its changed flag, whole files and cut ones alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/storage/PlanDocument.h"
#include "tests/datafile/DataFileTestUtil.h"

using namespace testdata;
namespace fs = std::filesystem;

namespace {

class PlanDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("payquell-document-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    std::string pathOf(const std::string &name) const { return (m_dir / name).string(); }

    std::string write(const std::string &name, const std::vector<std::uint8_t> &bytes) const
    {
        const std::string path = pathOf(name);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // A document that was edited: one debt, User Info "Kept", changed.
    static void edit(PlanDocument &doc)
    {
        doc.plan().addDebt({"Kept", 500, 50, 50, 10, 10, 1, 1});
        UserInfoRecord info;
        info.firstName = "Kept";
        doc.setUserInfo(info);
        doc.setChanged();
    }

    fs::path m_dir;
};

TEST_F(PlanDocumentTest, SaveAndLoadKeepTheDocumentAndClearTheChangedFlag)
{
    PlanDocument doc;
    EXPECT_FALSE(doc.isChanged());
    edit(doc);
    doc.setUserInfo(sampleInfo());
    doc.setFileName(pathOf("debt.pqd"));
    ASSERT_TRUE(doc.save().ok);
    EXPECT_FALSE(doc.isChanged());
    EXPECT_EQ(fs::file_size(pathOf("debt.pqd")), 695u + 256);

    PlanDocument again;
    again.setChanged();
    const DataFileResult r = again.load(pathOf("debt.pqd"));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(again.fileName(), pathOf("debt.pqd"));
    EXPECT_FALSE(again.isChanged());
    ASSERT_EQ(again.plan().debtCount(), 1);
    EXPECT_EQ(again.plan().debtAt(0)->name, "Kept");
    EXPECT_EQ(again.userInfo().city, "Springfield");
    EXPECT_EQ(again.userInfo().email, "ann@example.org");
}

// What a file that cannot be read whole leaves of an edited document.
struct CutFile {
    const char *label;
    int debtsInFile;     // -1: no file at all
    std::size_t cutAt;   // bytes kept of the whole file; 0 keeps it whole
    int debtsAfter;      // in the document after the load
    bool userInfoTaken;  // the file's User Info replaced "Kept"
    bool changedAfter;
};

void PrintTo(const CutFile &c, std::ostream *os) { *os << c.label; }

class PlanDocumentCutFile : public PlanDocumentTest, public ::testing::WithParamInterface<CutFile> {};

TEST_P(PlanDocumentCutFile, KeepsWhatTheFileDidNotReplace)
{
    const CutFile &c = GetParam();
    std::string path = pathOf("missing.pqd");
    if (c.debtsInFile >= 0) {
        std::vector<std::uint8_t> bytes;
        putInt32(bytes, c.debtsInFile);
        for (int i = 0; i < c.debtsInFile; ++i)
            putDebt(bytes, "Read " + std::to_string(i), i + 1);
        putUserInfo(bytes, "Read");
        if (c.cutAt > 0)
            bytes.resize(c.cutAt);
        path = write("plan.pqd", bytes);
    }
    PlanDocument doc;
    edit(doc);
    const DataFileResult r = doc.load(path);
    EXPECT_EQ(r.ok, c.userInfoTaken);
    EXPECT_EQ(doc.fileName(), path);
    EXPECT_EQ(doc.plan().debtCount(), c.debtsAfter);
    EXPECT_EQ(doc.userInfo().firstName, c.userInfoTaken ? "Read" : "Kept");
    EXPECT_EQ(doc.isChanged(), c.changedAfter);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Load, PlanDocumentCutFile,
    ::testing::Values(CutFile{"whole_file", 2, 0, 2, true, false},
                      CutFile{"no_file", -1, 0, 1, false, true},
                      CutFile{"cut_inside_the_count", 2, 3, 1, false, true},
                      CutFile{"cut_inside_the_second_debt", 2, 4 + 256 + 100, 1, false, true},
                      CutFile{"cut_inside_the_user_info", 2, 4 + 2 * 256 + 100, 2, false, true},
                      CutFile{"no_debts_whole", 0, 0, 0, true, false}),
    [](const auto &info) { return std::string(info.param.label); });
// clang-format on

// An import or an open replaces the document by one read into a scratch
// document first. The orders must come over as the scratch load left them,
// also where they were renumbered (saved as 2 then 1, read back as 3 and 1),
// and saving the result must give a file that reads back the same.
TEST_F(PlanDocumentTest, TakingContentsKeepsNamesOrdersAndUserInfo)
{
    std::vector<std::uint8_t> bytes;
    putInt32(bytes, 3);
    putDebt(bytes, "Second", 2, 2000, 3);
    putDebt(bytes, "First", 1, 1000, 28);
    putDebt(bytes, "Fifth", 5, 500, 1);
    putUserInfo(bytes, "Read");
    PlanDocument scratch;
    ASSERT_TRUE(scratch.load(write("plan.pqd", bytes)).ok);

    PlanDocument doc;
    edit(doc);
    doc.setFileName(pathOf("debt.pqd"));
    doc.takeContentsOf(scratch);
    EXPECT_EQ(doc.fileName(), pathOf("debt.pqd"));
    EXPECT_TRUE(doc.isChanged());
    EXPECT_EQ(doc.userInfo().firstName, "Read");
    const auto orders = [](const PlanDocument &d) {
        std::vector<std::pair<std::string, std::int32_t>> list;
        for (int i = 0; i < d.plan().debtCount(); ++i)
            list.emplace_back(d.plan().debtAt(i)->name, d.plan().debtAt(i)->order);
        std::sort(list.begin(), list.end());
        return list;
    };
    const std::vector<std::pair<std::string, std::int32_t>> read = {{"Fifth", 5}, {"First", 1}, {"Second", 3}};
    EXPECT_EQ(orders(scratch), read);
    EXPECT_EQ(orders(doc), read);
    EXPECT_EQ(doc.plan().debtAt(doc.plan().indexOfDebt("First"))->payDay, 28);
    EXPECT_EQ(doc.plan().debtAt(doc.plan().indexOfDebt("Second"))->balance, 2000.0);

    ASSERT_TRUE(doc.save().ok);
    PlanDocument again;
    ASSERT_TRUE(again.load(pathOf("debt.pqd")).ok);
    EXPECT_EQ(orders(again), read);
}

// The block's values belong to the file: a load replaces them (a file
// without them leaves none behind), the plan inputs no file holds stay, and
// a save writes them back.
TEST_F(PlanDocumentTest, LoadAndSaveCarryTheBlocksValuesAndKeepTheOtherInputs)
{
    PlanDocument doc;
    DebtRecord loan{"Loan", 30000, 601.14, 601.14, 7.5, 7.5, 1, 20};
    loan.terms.kind = DebtKind::Installment;
    doc.plan().addDebt(loan);
    PlanInputs inputs;
    inputs.startMonth = 4;
    inputs.extraPayment = 75;
    inputs.lendersInterest = true;
    inputs.changes.oneTimePayments = {{{2027, 3}, 1500}};
    doc.plan().setInputs(inputs);
    doc.setFileName(pathOf("terms.pqd"));
    ASSERT_TRUE(doc.save().ok);
    EXPECT_GT(fs::file_size(pathOf("terms.pqd")), 695u + 256);

    PlanDocument again;
    PlanInputs own;
    own.startMonth = 9;
    own.extraPayment = 10;
    own.changes.extraChanges = {{{2030, 1}, 5}};
    again.plan().setInputs(own);
    ASSERT_TRUE(again.load(pathOf("terms.pqd")).ok);
    EXPECT_EQ(again.plan().debtAt(0)->terms.kind, DebtKind::Installment);
    EXPECT_TRUE(again.plan().inputs().lendersInterest);
    EXPECT_EQ(again.plan().inputs().changes, inputs.changes);
    EXPECT_EQ(again.plan().inputs().startMonth, 9);
    EXPECT_EQ(again.plan().inputs().extraPayment, 10);

    std::vector<std::uint8_t> plain;
    putInt32(plain, 0);
    putUserInfo(plain);
    ASSERT_TRUE(again.load(write("plain.pqd", plain)).ok);
    EXPECT_FALSE(again.plan().inputs().lendersInterest);
    EXPECT_TRUE(again.plan().inputs().changes.isEmpty());
    EXPECT_EQ(again.plan().inputs().startMonth, 9);
}

// Import and Open take the other file's block values with its debts; the
// inputs no file holds stay this document's.
TEST_F(PlanDocumentTest, TakingContentsTakesTheTermsAndChangesAlong)
{
    PlanDocument scratch;
    DebtRecord card{"Card", 2400, 200, 200, 19.99, 19.99, 2, 5};
    card.terms.hasIntro = true;
    card.terms.intro = {0, {2027, 6}, true};
    scratch.plan().addDebt({"Plain", 100, 10, 10, 5, 5, 1, 1});
    scratch.plan().addDebt(card);
    PlanInputs theirs;
    theirs.startMonth = 2;
    theirs.lendersInterest = true;
    theirs.changes.extraChanges = {{{2027, 9}, 300}};
    scratch.plan().setInputs(theirs);

    PlanDocument doc;
    edit(doc);
    PlanInputs ours;
    ours.startMonth = 11;
    ours.changes.oneTimePayments = {{{2026, 1}, 5}};
    doc.plan().setInputs(ours);
    doc.takeContentsOf(scratch);
    const Debt &taken = *doc.plan().debtAt(doc.plan().indexOfDebt("Card"));
    EXPECT_EQ(taken.terms, card.terms);
    EXPECT_TRUE(doc.plan().debtAt(doc.plan().indexOfDebt("Plain"))->terms.isDefault());
    EXPECT_TRUE(doc.plan().inputs().lendersInterest);
    EXPECT_EQ(doc.plan().inputs().changes, theirs.changes);
    EXPECT_EQ(doc.plan().inputs().startMonth, 11);
}

// A file whose block was dropped is not saved over without asking; once
// saved (the caller asked), the file holds what the document holds.
TEST_F(PlanDocumentTest, ADroppedBlockAsksBeforeSaving)
{
    std::vector<std::uint8_t> bytes;
    putInt32(bytes, 1);
    putDebt(bytes, "Visa", 1);
    putUserInfo(bytes, "Read");
    bytes.push_back(0x89);
    PlanDocument doc;
    const DataFileResult r = doc.load(write("plan.pqd", bytes));
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_TRUE(r.blockDamage);
    EXPECT_EQ(doc.userInfo().firstName, "Read");
    EXPECT_EQ(doc.plan().debtCount(), 1);
    EXPECT_FALSE(doc.isChanged());
    EXPECT_TRUE(doc.askBeforeSaving());

    PlanDocument opened;
    opened.takeContentsOf(doc);
    opened.setFileName(doc.fileName());
    opened.setAskBeforeSaving(doc.askBeforeSaving());
    EXPECT_TRUE(opened.askBeforeSaving());
    ASSERT_TRUE(opened.save().ok);
    EXPECT_FALSE(opened.askBeforeSaving());
    EXPECT_EQ(fs::file_size(pathOf("plan.pqd")), 695u + 256);
}

TEST_F(PlanDocumentTest, FailedSaveKeepsTheChangedFlag)
{
    PlanDocument doc;
    edit(doc);
    doc.setFileName(pathOf("no-such-folder/debt.pqd"));
    const DataFileResult r = doc.save();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "File not found");
    EXPECT_TRUE(doc.isChanged());
}

// The inputs are the document's: each setInputs tells the listener once,
// with the inputs before, the two newer fields riding along; loading, taking
// another document's contents and saving keep them and tell nobody.
TEST_F(PlanDocumentTest, InputsTellTheListenerOncePerSetAndOutliveTheDebts)
{
    PlanDocument doc;
    std::vector<PlanInputs> told;
    doc.setInputsListener([&](const PlanInputs &before) { told.push_back(before); });
    PlanInputs inputs;
    inputs.startMonth = 9;
    inputs.startYear = 2031;
    inputs.extraPayment = 125.5;
    inputs.dailyInterest = true;
    inputs.fundRate = 0.75;
    inputs.lendersInterest = true;
    inputs.changes.oneTimePayments.push_back({PlanMonth{2032, 3}, 400});
    doc.setInputs(inputs);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].startYear, PlanInputs{}.startYear);
    EXPECT_EQ(doc.inputs().startMonth, 9);
    EXPECT_EQ(doc.inputs().extraPayment, 125.5);
    EXPECT_TRUE(doc.inputs().lendersInterest);
    EXPECT_EQ(doc.inputs().changes, inputs.changes);
    EXPECT_EQ(&doc.inputs(), &doc.plan().inputs());

    // The same inputs again still tell, once.
    doc.setInputs(inputs);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].extraPayment, 125.5);

    edit(doc);
    doc.setFileName(pathOf("debt.pqd"));
    ASSERT_TRUE(doc.save().ok);
    PlanDocument other;
    other.plan().addDebt({"Other", 100, 10, 10, 5, 5, 1, 1});
    doc.takeContentsOf(other);
    ASSERT_TRUE(doc.load(pathOf("debt.pqd")).ok);
    doc.plan().clearDebts();
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(doc.inputs().startYear, 2031);
    EXPECT_TRUE(doc.inputs().dailyInterest);
    EXPECT_EQ(doc.inputs().changes, inputs.changes);

    doc.setInputsListener({});
    doc.setInputs(PlanInputs{});
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(doc.inputs().startYear, PlanInputs{}.startYear);
}

}  // namespace
