// Loading and saving files: the file error messages and the atomic save.
#include <gtest/gtest.h>

#include <ostream>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/datafile/DataFileTestUtil.h"

using namespace testdata;
namespace fs = std::filesystem;

namespace {

// Saves and loads real data files in a temporary folder and checks the result, the message and
// what is left on disk. The fixture makes the folder before each test and removes it afterwards;
// tests fill plans with fillDebts, name files through pathOf and list the folder, so that a
// leftover temporary file fails them. One parameterized suite covers loads that must leave the
// plan and the user info alone, another covers saves that must leave the old file as it was. The
// last test checks the text for system error numbers without touching the disk.
class DataFileIo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        m_dir = fs::temp_directory_path() / ("payquell-datafile-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        // A test may have taken write permission away from the folder, and its entries could then
        // not be removed, so the owner's rights come back first. The error_code overloads keep a
        // failed cleanup from throwing.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_dir, ec);
    }

    std::string pathOf(const std::string &name) const { return (m_dir / name).string(); }

    static std::vector<char> readAll(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The folder's entries, to see that no temporary file is left behind.
    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const auto &e : fs::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        // A directory iterator gives entries in no fixed order; sorted, they can be compared with
        // a literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Debt i gets the balance 1000 + i and the order i + 1. The orders ascend, so adding a debt
    // moves none of the earlier ones: with a count of 3 the last is "Debt 2" with 1002 and order
    // 3.
    static void fillDebts(Plan &debts, int count)
    {
        for (int i = 0; i < count; ++i)
            debts.addDebt({"Debt " + std::to_string(i), 1000.0 + i, 100, 90, 18, 9, i + 1, 15});
    }

    // The effective user id, because permission checks go by it and not by the real user.
    static bool isRoot() { return geteuid() == 0; }

    fs::path m_dir;
};

TEST_F(DataFileIo, SaveThenLoadGivesTheSameDocument)
{
    Plan debts;
    fillDebts(debts, 3);
    const std::string path = pathOf("debt.pqd");
    const DataFileResult saved = saveDataFile(path, debts, sampleInfo());
    ASSERT_TRUE(saved.ok) << saved.message;
    // 695 bytes are the count (4) and the User Info (691), and each debt adds 256, so three debts
    // make 1463.
    EXPECT_EQ(fs::file_size(path), 695u + 3 * 256);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"debt.pqd"});

    Plan loaded;
    UserInfoRecord info;
    const DataFileResult r = loadDataFile(path, loaded, info);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.debtsRead, 3);
    EXPECT_TRUE(r.userInfoRead);
    EXPECT_EQ(loaded.debtAt(2)->name, "Debt 2");
    EXPECT_EQ(info.city, "Springfield");
}

TEST_F(DataFileIo, SaveReplacesTheOldFileAndKeepsItsMode)
{
    const std::string path = pathOf("debt.pqd");
    Plan one;
    fillDebts(one, 1);
    ASSERT_TRUE(saveDataFile(path, one, {}).ok);
    // Mode 0640 is not what a new file usually gets, so a save that puts a fresh file in place
    // without carrying the mode over is noticed.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    Plan none;
    ASSERT_TRUE(saveDataFile(path, none, {}).ok);
    // The file shrinks from 951 bytes to 695; a tail of the longer old file would show here.
    EXPECT_EQ(fs::file_size(path), 695u);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"debt.pqd"});
}

TEST_F(DataFileIo, SaveThroughALinkReplacesTheFileItNames)
{
    Plan none;
    ASSERT_TRUE(saveDataFile(pathOf("real.pqd"), none, {}).ok);
    // The link holds a relative name, which is resolved from the folder of the link, not from the
    // working directory.
    fs::create_symlink("real.pqd", m_dir / "debt.pqd");
    Plan debts;
    fillDebts(debts, 2);
    ASSERT_TRUE(saveDataFile(pathOf("debt.pqd"), debts, {}).ok);
    // A save that renamed its new file over the given path would turn the link into a plain file
    // and leave real.pqd at 695 bytes.
    EXPECT_TRUE(fs::is_symlink(m_dir / "debt.pqd"));
    EXPECT_EQ(fs::file_size(pathOf("real.pqd")), 695u + 2 * 256);
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"debt.pqd", "real.pqd"}));
}

TEST_F(DataFileIo, ReadOnlyFileLoads)
{
    const std::string path = pathOf("debt.pqd");
    Plan debts;
    fillDebts(debts, 2);
    ASSERT_TRUE(saveDataFile(path, debts, {}).ok);
    // Nobody may write the file now, so a load that opened it for writing as well would be
    // refused, unless run by root.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Plan loaded;
    UserInfoRecord info;
    EXPECT_TRUE(loadDataFile(path, loaded, info).ok);
    EXPECT_EQ(loaded.debtCount(), 2);
}

struct LoadFailure {
    const char *label;
    const char *relativePath;  // inside the test folder; "" is the empty path itself
    const char *message;
};

// GoogleTest prints a parameter with this operator, so a failing case shows its label and not the
// raw bytes of the struct.
std::ostream &operator<<(std::ostream &os, const LoadFailure &c) { return os << c.label; }

class DataFileLoadFailure : public DataFileIo, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(DataFileLoadFailure, ReportsTheFileError)
{
    fs::create_directory(m_dir / "folder");
    // Opening a pipe for reading waits until someone opens it for writing. Nobody does here, so a
    // load that simply opened it would hang.
    ASSERT_EQ(mkfifo(pathOf("pipe").c_str(), 0600), 0);
    const std::string rel = GetParam().relativePath;
    Plan debts;
    // The plan and the first name start out filled, so that clearing them before the failure would
    // be seen.
    debts.addDebt({"Kept", 500, 50, 50, 10, 10, 1, 1});
    UserInfoRecord info;
    info.firstName = "Kept";
    // The empty path goes in as it is; pathOf would turn it into the test folder itself, which is
    // a different case.
    const DataFileResult r = loadDataFile(rel.empty() ? rel : pathOf(rel), debts, info);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, GetParam().message);
    EXPECT_EQ(debts.debtCount(), 1) << "nothing was read, nothing changes";
    EXPECT_EQ(info.firstName, "Kept");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Load, DataFileLoadFailure,
                         ::testing::Values(LoadFailure{"missing file", "nothing.pqd", "File not found"},
                                           LoadFailure{"missing folder", "none/debt.pqd", "File not found"},
                                           LoadFailure{"empty path", "", "File not found"},
                                           LoadFailure{"a folder", "folder", "File access denied"},
                                           LoadFailure{"a named pipe, without waiting", "pipe",
                                                       "File access denied"}),
                         [](const auto &info) { return rowName(info.param.label); });
// clang-format on

TEST_F(DataFileIo, TruncatedFileLoadsTheDebtsBeforeTheCut)
{
    const std::string path = pathOf("short.pqd");
    std::vector<std::uint8_t> bytes;
    putInt32(bytes, 5);
    putDebt(bytes, "First", 1);
    putDebt(bytes, "Second", 2);
    // Forty zero bytes stand for the start of a third record, where the count promises five. The
    // file is 4 + 2 * 256 + 40 = 556 bytes long.
    bytes.resize(bytes.size() + 40);
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the load.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Plan debts;
    UserInfoRecord info;
    const DataFileResult r = loadDataFile(path, debts, info);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Read beyond end of file");
    EXPECT_EQ(r.debtsRead, 2);
    EXPECT_FALSE(r.userInfoRead);
    ASSERT_EQ(debts.debtCount(), 2);
    EXPECT_EQ(debts.debtAt(1)->name, "Second");
}

// A failed save leaves the previous file byte for byte and no temporary file.
enum class Breakage { TargetIsFolder, TargetIsPipe, MissingFolder, ReadOnlyFolder, ReadOnlyFile, WriteFails };

struct SaveFailure {
    const char *label;
    Breakage breakage;
    const char *message;
    bool needsNonRoot;  // permissions do not stop root
};

std::ostream &operator<<(std::ostream &os, const SaveFailure &c) { return os << c.label; }

class DataFileSaveFailure : public DataFileIo, public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(DataFileSaveFailure, LeavesTheOldFileWhole)
{
    const SaveFailure &c = GetParam();
    if (c.needsNonRoot && isRoot())
        GTEST_SKIP() << "root ignores file permissions";

    std::string target = pathOf("debt.pqd");
    Plan old;
    fillDebts(old, 1);
    ASSERT_TRUE(saveDataFile(target, old, sampleInfo()).ok);
    // The comparison after the save reads debt.pqd again, even where the target below is another
    // path.
    const std::vector<char> before = readAll(target);

    Plan bigger;
    fillDebts(bigger, 40);  // about 11 KB, more than one stdio buffer
    struct rlimit oldLimit {};
    switch (c.breakage) {
    case Breakage::TargetIsFolder:
        target = pathOf("folder.pqd");
        fs::create_directory(target);
        break;
    case Breakage::TargetIsPipe:
        target = pathOf("pipe.pqd");
        // Opening a pipe for writing waits for a reader, so the save has to recognise it without
        // such an open.
        ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
        break;
    case Breakage::MissingFolder: target = pathOf("missing/debt.pqd"); break;
    // Without write permission on the folder its files can still be read, but none can be created
    // or renamed there.
    case Breakage::ReadOnlyFolder: fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec); break;
    // Renaming over a file needs rights on the folder only, so the save must itself respect the
    // file's missing write permission.
    case Breakage::ReadOnlyFile: fs::permissions(target, fs::perms::owner_read); break;
    // By default SIGXFSZ ends the process. Ignored, it lets the write return EFBIG, which is 27 on
    // Linux, the number in the expected message.
    case Breakage::WriteFails:
        // A file size limit makes the write fail part way, for root as well.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        {
            struct rlimit small = oldLimit;
            // 4096 bytes are well below the 10935 that 40 debts need. Only the soft limit is
            // lowered, so the old one can be set again.
            small.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        break;
    }

    const DataFileResult r = saveDataFile(target, bigger, {});
    if (c.breakage == Breakage::WriteFails) {
        // The limit holds for the whole process, so it is lifted before anything else writes a
        // file.
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);

    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(readAll(pathOf("debt.pqd")), before);
    // The names are appended in alphabetical order, because folderEntries returns them sorted.
    std::vector<std::string> expected{"debt.pqd"};
    if (c.breakage == Breakage::TargetIsFolder) {
        expected.push_back("folder.pqd");
        EXPECT_TRUE(fs::is_directory(target));
    }
    if (c.breakage == Breakage::TargetIsPipe) {
        expected.push_back("pipe.pqd");
        EXPECT_TRUE(fs::is_fifo(target));
    }
    EXPECT_EQ(folderEntries(), expected) << "no temporary file is left behind";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Save, DataFileSaveFailure, ::testing::Values(
    SaveFailure{"target is a folder", Breakage::TargetIsFolder, "File access denied", false},
    SaveFailure{"target is a named pipe", Breakage::TargetIsPipe, "File access denied", false},
    SaveFailure{"folder missing",     Breakage::MissingFolder,  "File not found",     false},
    SaveFailure{"read only folder",   Breakage::ReadOnlyFolder, "File access denied", true},
    SaveFailure{"read only file",     Breakage::ReadOnlyFile,   "File access denied", true},
    SaveFailure{"write fails midway", Breakage::WriteFails,     "I/O error 27",       false}),
    [](const auto &info) { return rowName(info.param.label); });
// clang-format on

TEST(DataFileErrors, EachSystemErrorHasItsMessage)
{
    EXPECT_EQ(ioErrorMessage(ENOENT), "File not found");
    EXPECT_EQ(ioErrorMessage(ENOTDIR), "File not found");
    EXPECT_EQ(ioErrorMessage(EACCES), "File access denied");
    EXPECT_EQ(ioErrorMessage(EROFS), "File access denied");
    EXPECT_EQ(ioErrorMessage(EISDIR), "File access denied");
    EXPECT_EQ(ioErrorMessage(ENOSPC), "Disk full");
    EXPECT_EQ(ioErrorMessage(EIO), "I/O error 5");
    // Zero, no error number at all, still gives a message, the same one as EIO.
    EXPECT_EQ(ioErrorMessage(0), "I/O error 5");
    EXPECT_EQ(ioErrorMessage(EFBIG), "I/O error 27");
}

}  // namespace
