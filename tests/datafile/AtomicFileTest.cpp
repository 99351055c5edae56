// The atomic save: folder flush, clean-up of dead saves' temporary files,
// private temporary files, links in shared folders, and running out of
// temporary names. System calls the tests cannot break from outside go
// through AtomicFileCalls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/storage/AtomicFile.h"
#include "tests/datafile/DataFileTestUtil.h"

namespace fs = std::filesystem;

namespace {

// Also passed as the group in the chown and lchown calls, so an entry given away belongs neither
// to root nor to root's group. Only root can give files away, so each use comes after an isRoot()
// check.
constexpr uid_t kOtherUser = 65534;  // "nobody"

bool isRoot() { return ::geteuid() == 0; }

// Uses lstat, so a link is described rather than the file it names. The mask keeps the set-id and
// sticky bits along with the permissions. A failed lstat gives 0, which no caller expects, so a
// missing file shows up as a mismatch.
mode_t modeOf(const std::string &path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Reads the mode through the descriptor, which works while the file still has its temporary name.
// A descriptor of -1 gives 0.
mode_t modeOf(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? st.st_mode & 07777 : 0;
}

// Sets the umask for one test and puts the old one back.
class UmaskScope {
public:
    // The umask belongs to the whole process and umask() returns the previous one, so setting and
    // remembering are one call. The object must live until the save under test has returned.
    explicit UmaskScope(mode_t mask) : m_old(::umask(mask)) {}
    ~UmaskScope() { ::umask(m_old); }

private:
    mode_t m_old;
};

// Gives each test an empty folder of its own, so a test can compare the complete listing of that
// folder and notice both a stray temporary file and an entry that went missing.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random number keeps test processes running at the same time out of each other's
        // folders.
        m_dir = fs::temp_directory_path() / ("payquell-atomic-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        // With an error code remove_all reports a failure instead of throwing out of TearDown; the
        // result is ignored on purpose, since the checks are over by then.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    std::string path(const std::string &name) const { return (m_dir / name).string(); }

    // Stream buffer iterators copy the bytes as they are, white space included. A file that cannot
    // be opened reads as an empty string, which then fails a comparison with the expected text.
    static std::string readAll(const std::string &file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The mode is set with chmod after the write, so the file has exactly the requested bits
    // whatever the umask is.
    static void writeText(const std::string &file, const std::string &text, mode_t mode = 0644)
    {
        // The unnamed stream is destroyed at the end of this statement, so the text has been
        // flushed and the file closed before the chmod.
        std::ofstream(file, std::ios::binary) << text;
        ::chmod(file.c_str(), mode);
    }

    // The iterator leaves out "." and ".." but gives the rest in no fixed order, hence the sort.
    // Lists compared with the result must be in the same byte order.
    static std::vector<std::string> entries(const fs::path &folder)
    {
        std::vector<std::string> names;
        for (const auto &e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> entries() const { return entries(m_dir); }

    // Tests assign only the members of AtomicFileCalls they want to watch or break, and the rest
    // keep their defaults. The length comes from the string, so no terminator is written.
    static AtomicWriteResult save(const std::string &file, const std::string &text, const AtomicFileCalls &calls = {})
    {
        return writeFileAtomically(file, reinterpret_cast<const std::uint8_t *>(text.data()), text.size(), calls);
    }

    fs::path m_dir;
};

// Joins the folder fixture with a table row as the test parameter. Each row type makes a distinct
// class, and the alias given to it below becomes the suite name in TEST_P.
template<class Row> class AtomicFileTable : public AtomicFileTest, public ::testing::WithParamInterface<Row> {};

// GoogleTest prints a parameter through operator<< when it finds one and as raw bytes otherwise,
// so this makes a failing row show its label. The operator must be in the row's own namespace to
// be found.
#define PRINT_BY_LABEL(Row)                                                                                            \
    [[maybe_unused]] std::ostream &operator<<(std::ostream &os, const Row &row) { return os << row.label; }

// GoogleTest accepts only letters, digits and underscores in the name of a case, while the labels
// hold spaces and punctuation, so they go through rowName first.
const auto kRowName = [](const auto &info) { return testdata::rowName(info.param.label); };

// ---------------------------------------------------------------------------
// The folder is flushed after the rename, and a failed flush is a failed save.

struct FolderFlushRow {
    const char *label;
    bool throughLinkIntoOtherFolder;
    // Given to errno by the replaced flush, as a failing system call would do.
    int flushError;  // 0: the flush succeeds
    // Compared in full. The 5 in "I/O error 5" is the value of EIO on Linux.
    const char *message;
};
PRINT_BY_LABEL(FolderFlushRow)

using FolderFlush = AtomicFileTable<FolderFlushRow>;

// The checks on order sit inside the replaced syncFolder, because only there can the test see what
// the folder looked like at the moment of the flush.
TEST_P(FolderFlush, ComesAfterTheRenameInTheDocumentsFolder)
{
    const FolderFlushRow &row = GetParam();
    std::string document = path("debt.pqd");
    std::string target = document;
    // The link text is relative, so it resolves from the folder that holds the link: debt.pqd
    // leads to real/debt.pqd, and the folder to flush is then "real" and not the one the caller
    // named.
    if (row.throughLinkIntoOtherFolder) {
        fs::create_directory(m_dir / "real");
        target = path("real/debt.pqd");
        fs::create_symlink("real/debt.pqd", document);
    }
    writeText(target, "old");
    const fs::path targetFolder = fs::path(target).parent_path();

    int flushes = 0;
    AtomicFileCalls calls;
    calls.syncFolder = [&](int folderFd) {
        ++flushes;
        struct stat flushed {
        }, expected{};
        ::fstat(folderFd, &flushed);
        ::stat(targetFolder.c_str(), &expected);
        // A descriptor carries no path, so the folders are compared by device and inode, which
        // together identify one.
        EXPECT_TRUE(flushed.st_dev == expected.st_dev && flushed.st_ino == expected.st_ino)
            << "the flushed folder is the one holding the new file";
        EXPECT_EQ(readAll(target), "new") << "the rename has happened";
        // The target's folder holds nothing but the document in both arrangements, so a second
        // entry would be a temporary name not yet renamed.
        EXPECT_EQ(entries(targetFolder).size(), 1u) << "the temporary name is gone";
        if (row.flushError == 0)
            return ::fsync(folderFd);
        // Behaves like a failed fsync: errno is set and -1 returned, without touching the disk.
        errno = row.flushError;
        return -1;
    };
    const AtomicWriteResult result = save(document, "new", calls);

    // Also shows that a failed flush is not tried again.
    EXPECT_EQ(flushes, 1);
    // A failed flush fails the save although the new text is already in place: the rename has
    // replaced the old file, so ok being false does not mean that the old content is still there.
    EXPECT_EQ(result.ok, row.flushError == 0);
    EXPECT_EQ(result.message, row.message);
    // Renaming onto the link's own name would have turned it into a plain file and left the target
    // with the old text.
    EXPECT_EQ(fs::is_symlink(document), row.throughLinkIntoOtherFolder);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Save, FolderFlush,
    ::testing::Values(FolderFlushRow{"flushed", false, 0, ""},
                      FolderFlushRow{"flush fails", false, EIO, "I/O error 5"},
                      FolderFlushRow{"flush finds the disk full", false, ENOSPC, "Disk full"},
                      FolderFlushRow{"through a link, the target's folder is flushed", true, 0, ""},
                      FolderFlushRow{"through a link, flush fails", true, EIO, "I/O error 5"}),
    kRowName);
// clang-format on

// ---------------------------------------------------------------------------
// Temporary files of dead saves go; nothing else does.

enum class Cleaner { Save, Load, RemoveDeadTemporaries };

struct CleanerRow {
    const char *label;
    // Chooses the entry point that has to trigger the clean-up; the folder and the expected result
    // are the same for each.
    Cleaner cleaner;
};
PRINT_BY_LABEL(CleanerRow)

using DeadTemporaries = AtomicFileTable<CleanerRow>;

// Fills the folder with files to be removed and with look-alikes to be kept, runs one cleaner,
// then compares the whole listing, so that removing too little and removing too much both fail.
TEST_P(DeadTemporaries, OnlyUnlockedOnesOfThisDocumentAreRemoved)
{
    Plan debts;
    debts.addDebt({"Card", 1000, 50, 40, 18, 9, 1, 15});
    const std::string document = path("debt.pqd");
    ASSERT_TRUE(saveDataFile(document, debts, testdata::sampleInfo()).ok);

    // These have the full shape: the document's name, ".~" and eight lower-case hex digits, and
    // nobody holds a lock on them.
    const std::vector<std::string> dead{"debt.pqd.~0123abcd", "debt.pqd.~ffffffff"};
    for (const std::string &name : dead)
        writeText(path(name), "partial");
    // A save in progress in another process: its file is locked.
    writeText(path("debt.pqd.~89abcdef"), "being written", 0600);
    // A flock lock belongs to the open file description, so it conflicts with a lock tried through
    // a separate open even inside one process. The descriptor must stay open until the cleaner has
    // run, as closing it drops the lock.
    const int busy = ::open(path("debt.pqd.~89abcdef").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX | LOCK_NB), 0);
    // Names close to the pattern, and things of the pattern that are no
    // temporary file of this user.
    writeText(path("victim"), "keep me");
    // After the first three, each name breaks the pattern in one place: another document, a letter
    // in front, too few digits ("short" and the seven of 0123abc), the nine of 0123abcde,
    // capitals, or a different ending or separator.
    std::vector<std::string> kept{"debt.pqd",
                                  "debt.pqd.~89abcdef",
                                  "victim",
                                  "other.pqd.~0123abcd",
                                  "xdebt.pqd.~0123abcd",
                                  "debt.pqd.~short",
                                  "debt.pqd.~0123abc",
                                  "debt.pqd.~0123abcde",
                                  "debt.pqd.~0123ABCD",
                                  "debt.pqd.bak",
                                  "debt.pqd~0123abcd",
                                  "debt.pqd.~0123abcd.bak"};
    // The first three names exist by now and must keep their content and lock, so only the missing
    // ones are written.
    for (const std::string &name : kept)
        if (!fs::exists(path(name)))
            writeText(path(name), "not ours");
    // From here on the names fit the pattern exactly and only the kind of entry differs: a folder,
    // a link and a pipe.
    fs::create_directory(path("debt.pqd.~fedcba98"));
    fs::create_symlink("victim", path("debt.pqd.~00000001"));
    // Opening a pipe for reading waits for a writer unless O_NONBLOCK is given, so a clean-up that
    // opened this without care would hang the test.
    ASSERT_EQ(::mkfifo(path("debt.pqd.~00000002").c_str(), 0600), 0);
    kept.insert(kept.end(), {"debt.pqd.~fedcba98", "debt.pqd.~00000001", "debt.pqd.~00000002"});
    if (isRoot()) {
        // Root has the power to delete this file, so its survival shows that the owner is looked
        // at and not merely that the removal was denied.
        writeText(path("debt.pqd.~0000beef"), "another user's");
        ASSERT_EQ(::lchown(path("debt.pqd.~0000beef").c_str(), kOtherUser, kOtherUser), 0);
        kept.push_back("debt.pqd.~0000beef");
    }
    std::sort(kept.begin(), kept.end());

    switch (GetParam().cleaner) {
    case Cleaner::Save: EXPECT_TRUE(saveDataFile(document, debts, {}).ok); break;
    case Cleaner::Load: {
        Plan loaded;
        UserInfoRecord info;
        EXPECT_TRUE(loadDataFile(document, loaded, info).ok);
        EXPECT_EQ(loaded.debtCount(), 1);
        break;
    }
    case Cleaner::RemoveDeadTemporaries:
        // The return value counts removed files only; the locked file and the look-alikes do not
        // add to it.
        EXPECT_EQ(removeDeadTemporaries(document), static_cast<int>(dead.size()));
        break;
    }
    ::close(busy);

    EXPECT_EQ(entries(), kept);
    // The link to this file was among the candidates, so this shows that nothing was done through
    // it.
    EXPECT_EQ(readAll(path("victim")), "keep me");
    EXPECT_EQ(readAll(path("debt.pqd.~89abcdef")), "being written");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cleanup, DeadTemporaries,
                         ::testing::Values(CleanerRow{"by the next save", Cleaner::Save},
                                           CleanerRow{"by the next load", Cleaner::Load},
                                           CleanerRow{"by removeDeadTemporaries", Cleaner::RemoveDeadTemporaries}),
                         kRowName);
// clang-format on

TEST_F(AtomicFileTest, AKilledSaveLeavesTheOldDocumentAndTheNextLoadRemovesItsFile)
{
    Plan old;
    old.addDebt({"Old", 500, 50, 40, 18, 9, 1, 15});
    const std::string document = path("debt.pqd");
    ASSERT_TRUE(saveDataFile(document, old, {}).ok);
    const std::string before = readAll(document);

    Plan bigger;
    for (int i = 0; i < 20; ++i)
        bigger.addDebt({"New " + std::to_string(i), 900, 90, 80, 12, 6, i + 1, 1});
    const std::vector<std::uint8_t> bytes = encodeDataFile(bigger, {});

    // The save runs in a child, so that it can end in the middle without any of its own clean-up
    // and leave behind what a killed program leaves.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Dies in the middle of the data, as a killed program would.
        AtomicFileCalls calls;
        // Writes half of what it is given and ends the process on the spot. _exit runs no
        // destructors or exit handlers, so the temporary file stays, while the kernel closes the
        // descriptor and with it drops the lock. Exit code 0 means it died here as planned, 1 that
        // the write failed, and 2, set after the call, that the save returned.
        calls.write = [](int fd, const void *data, std::size_t size) {
            if (::write(fd, data, size / 2) > 0)
                ::_exit(0);
            ::_exit(1);
            // Not reached; it gives the lambda its return type.
            return ssize_t{-1};
        };
        writeFileAtomically(document, bytes.data(), bytes.size(), calls);
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save died in its write";

    EXPECT_EQ(readAll(document), before);
    const std::vector<std::string> left = entries();
    // The document's name is a prefix of the temporary name and therefore sorts first, which makes
    // left[1] the leftover.
    ASSERT_EQ(left.size(), 2u);
    // Holds because the first write is handed the whole data at once: for 1000 bytes the leftover
    // would be 500 long.
    EXPECT_EQ(fs::file_size(path(left[1])), bytes.size() / 2) << left[1];

    Plan loaded;
    UserInfoRecord info;
    // The lock died with the child, so the load now finds the leftover unlocked and removes it,
    // and still reads the old plan.
    ASSERT_TRUE(loadDataFile(document, loaded, info).ok);
    EXPECT_EQ(loaded.debtAt(0)->name, "Old");
    EXPECT_EQ(entries(), std::vector<std::string>{"debt.pqd"});
}

TEST_F(AtomicFileTest, ASaveHoldsItsTemporaryFileAgainstCleanUpWhileWriting)
{
    const std::string document = path("debt.pqd");
    writeText(document, "old");
    // Starting at -1 makes the later comparison with 0 fail if the replaced write was never
    // called.
    int removedMeanwhile = -1;
    nlink_t links = 0;
    AtomicFileCalls calls;
    // Runs a clean-up from inside the save, at the point where the temporary file is open but
    // still empty. The clean-up opens the file anew, so the save's lock stops it although both are
    // in one process.
    calls.write = [&](int fd, const void *data, std::size_t size) {
        removedMeanwhile = removeDeadTemporaries(document);
        struct stat st {};
        ::fstat(fd, &st);
        // An open file whose name has been deleted can still be written but has a link count of 0;
        // a count of 1 proves that the name is still there.
        links = st.st_nlink;
        return ::write(fd, data, size);
    };
    const AtomicWriteResult result = save(document, "new", calls);
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(removedMeanwhile, 0);
    EXPECT_EQ(links, 1u) << "the temporary file was still in its folder";
    EXPECT_EQ(readAll(document), "new");
}

// Saves in one process and clean-ups in another, racing: the clean-up may win
// the race for a freshly created temporary file, and the save must then
// simply use another name.
TEST_F(AtomicFileTest, CleanUpRacingSavesNeverBreaksOne)
{
    const std::string document = path("debt.pqd");
    writeText(document, "start");
    constexpr int kSaves = 100;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Failures are counted and passed on as the exit code, since a GoogleTest check failing in
        // the child would not be recorded in the parent.
        int failed = 0;
        for (int i = 0; i < kSaves; ++i)
            failed += save(document, "save " + std::to_string(i)).ok ? 0 : 1;
        ::_exit(failed == 0 ? 0 : 1);
    }
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child is running, so the parent cleans without
    // pause until the child ends; the call that then returns its id also fills in status.
    while (::waitpid(child, &status, WNOHANG) == 0)
        removeDeadTemporaries(document);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    // The saves count from 0, so the last of 100 writes "save 99".
    EXPECT_EQ(readAll(document), "save " + std::to_string(kSaves - 1));
    EXPECT_EQ(entries(), std::vector<std::string>{"debt.pqd"});
}

// The same temporary name is put beside the link and beside the file it names. Only the one in
// "real" may go, which shows that the clean-up works on the resolved path and not on the path
// given to the load.
TEST_F(AtomicFileTest, ALoadThroughALinkCleansBesideTheFileItNames)
{
    fs::create_directory(m_dir / "real");
    Plan none;
    ASSERT_TRUE(saveDataFile(path("real/debt.pqd"), none, {}).ok);
    writeText(path("real/debt.pqd.~0badf00d"), "dead");
    writeText(path("debt.pqd.~0badf00d"), "beside the link, not a temporary file of the document");
    fs::create_symlink("real/debt.pqd", path("debt.pqd"));

    Plan loaded;
    UserInfoRecord info;
    ASSERT_TRUE(loadDataFile(path("debt.pqd"), loaded, info).ok);
    EXPECT_EQ(entries(m_dir / "real"), std::vector<std::string>{"debt.pqd"});
    EXPECT_TRUE(fs::exists(path("debt.pqd.~0badf00d")));
}

// ---------------------------------------------------------------------------
// The temporary file is private from its creation and has the document's mode
// before the first byte is written.

struct PrivateModeRow {
    const char *label;
    mode_t umask;
    int existingMode;  // -1: a new document
    // An existing document keeps its mode and the umask plays no part. A new one gets 0666 less
    // the umask bits: 022 gives 0644 and 077 gives 0600.
    mode_t documentMode;
};
PRINT_BY_LABEL(PrivateModeRow)

using PrivateTemporary = AtomicFileTable<PrivateModeRow>;

TEST_P(PrivateTemporary, HasTheDocumentsModeBeforeTheFirstByte)
{
    const PrivateModeRow &row = GetParam();
    // Set before the save and kept to the end of the test. The existing document is not affected,
    // because writeText sets its mode with chmod.
    const UmaskScope umaskScope(row.umask);
    const std::string document = path("debt.pqd");
    if (row.existingMode >= 0)
        writeText(document, "old", static_cast<mode_t>(row.existingMode));

    mode_t createdMode = 0, modeAtFirstByte = 0;
    std::string createdName;
    int writes = 0;
    AtomicFileCalls calls;
    // Opens the file with exactly the arguments the save chose and reads the mode at once, before
    // the save has a chance to change it.
    calls.createFile = [&](int folderFd, const char *name, int flags, mode_t mode) {
        const int fd = ::openat(folderFd, name, flags, mode);
        createdMode = modeOf(fd);
        createdName = name;
        return fd;
    };
    calls.write = [&](int fd, const void *data, std::size_t size) {
        // Only the first call counts: a mode put right after some data was written would already
        // have exposed that data.
        if (writes++ == 0)
            modeAtFirstByte = modeOf(fd);
        return ::write(fd, data, size);
    };
    const AtomicWriteResult result = save(document, "new", calls);

    ASSERT_TRUE(result.ok) << result.message;
    // The row with umask 0 is the strictest here, as nothing is masked off and the mode the save
    // asked for is seen directly.
    EXPECT_EQ(createdMode, 0600u) << "created private whatever the umask";
    EXPECT_EQ(modeAtFirstByte, row.documentMode);
    EXPECT_EQ(modeOf(document), row.documentMode);
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(createdName.rfind("debt.pqd.~", 0), 0u) << createdName;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Save, PrivateTemporary,
    ::testing::Values(PrivateModeRow{"private document", 022, 0600, 0600},
                      PrivateModeRow{"group readable document", 022, 0640, 0640},
                      PrivateModeRow{"document mode wins over the umask", 077, 0644, 0644},
                      PrivateModeRow{"new document, umask 022", 022, -1, 0644},
                      PrivateModeRow{"new document, umask 077", 077, -1, 0600},
                      PrivateModeRow{"new document, umask 0", 0, -1, 0666}),
    kRowName);
// clang-format on

// A save by a user who may not give the new file the document's group: the
// document's group bits must not pass to the user's own group. The save runs
// as "nobody" in a folder of its own; the document belongs to it, in a group
// it is a member of or not.

struct KeptGroupRow {
    const char *label;
    mode_t existingMode;
    // Decides whether the child gets the document's group as a supplementary group, which is what
    // lets a user other than root give a file to that group.
    bool memberOfDocumentsGroup;
    // Without membership the new file lands in another group, so the group bits go: 0664 becomes
    // 0604. Members of the old group then count as others, so where the group had no access others
    // lose theirs too, and 0604 becomes 0600.
    mode_t savedMode;
};
PRINT_BY_LABEL(KeptGroupRow)

using KeptGroup = AtomicFileTable<KeptGroupRow>;

TEST_P(KeptGroup, NeverWidensWhoMayReadTheDocument)
{
    const KeptGroupRow &row = GetParam();
    if (!isRoot())
        GTEST_SKIP() << "saving as another user needs root";
    constexpr gid_t kUsersGroup = 65534;      // "nogroup", nobody's own
    constexpr gid_t kDocumentsGroup = 65533;  // a second group
    // The save creates its temporary file beside the document, so "nobody" needs a folder it may
    // write to.
    const fs::path folder = m_dir / "nobody";
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), kOtherUser, kUsersGroup), 0);
    // Lets "nobody" pass through the test's folder even if the umask made it private.
    ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0);
    const std::string document = (folder / "debt.pqd").string();
    writeText(document, "old", row.existingMode);
    ASSERT_EQ(::chown(document.c_str(), kOtherUser, kDocumentsGroup), 0);
    // The mode is set last, after the change of owner and group, so the save meets exactly the
    // bits of the row.
    ASSERT_EQ(::chmod(document.c_str(), row.existingMode), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const gid_t groups[] = {kDocumentsGroup};
        // The order matters: setgroups and setgid need root, and setuid gives root up for good. A
        // count of 0 empties the list, so the groups root had are not carried over.
        if (::setgroups(row.memberOfDocumentsGroup ? 1 : 0, groups) != 0 || ::setgid(kUsersGroup) != 0 ||
            ::setuid(kOtherUser) != 0)
            ::_exit(3);
        // A folder above the test's own may be closed to other users (a
        // chroot made in a private folder): then there is nothing to test.
        if (::access(folder.c_str(), W_OK | X_OK) != 0)
            ::_exit(4);
        const AtomicWriteResult result = save(document, "new");
        // stderr is not buffered, so the message gets out although _exit flushes nothing.
        if (!result.ok)
            std::fprintf(stderr, "the save as nobody failed: %s\n", result.message.c_str());
        ::_exit(result.ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the save as nobody did not end normally";
    ASSERT_NE(WEXITSTATUS(status), 3) << "could not become nobody";
    // The skip is made here in the parent, because one made in the child would be lost with that
    // process.
    if (WEXITSTATUS(status) == 4)
        GTEST_SKIP() << "nobody cannot reach " << folder << ": a folder above it is private";
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the save as nobody failed (its message is above)";

    struct stat st {};
    ASSERT_EQ(::stat(document.c_str(), &st), 0);
    EXPECT_EQ(readAll(document), "new");
    EXPECT_EQ(st.st_uid, kOtherUser);
    // A new file takes the group of the process that makes it, so without membership the document
    // ends up in the user's own group.
    EXPECT_EQ(st.st_gid, row.memberOfDocumentsGroup ? kDocumentsGroup : kUsersGroup);
    EXPECT_EQ(st.st_mode & 07777, row.savedMode);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Save, KeptGroup, ::testing::Values(
    //           label                                              before  member  after
    KeptGroupRow{"member: group readable document stays so",        0640,   true,   0640},
    KeptGroupRow{"member: shared document stays shared",            0664,   true,   0664},
    KeptGroupRow{"not a member: group bits are dropped",            0640,   false,  0600},
    KeptGroupRow{"not a member: others keep what they had",         0664,   false,  0604},
    KeptGroupRow{"not a member: a group shut out stays shut out",   0604,   false,  0600},
    KeptGroupRow{"not a member: a private document stays private",  0600,   false,  0600}),
    kRowName);
// clang-format on

TEST_F(AtomicFileTest, ATemporaryNameTakenByALinkIsNeverOpened)
{
    const std::string document = path("debt.pqd");
    writeText(document, "old");
    writeText(path("victim"), "keep me", 0600);
    // One link leads to an existing file and the other to a missing one. Opening the first would
    // overwrite the victim; creating through the second would make "nothing-yet".
    fs::create_symlink("victim", path("debt.pqd.~00000001"));
    fs::create_symlink("nothing-yet", path("debt.pqd.~00000002"));
    // The numbers become eight hex digits in the name, so 1 and 2 hit the two links and 3 is free.
    const std::vector<std::uint32_t> draws{1, 2, 3};
    std::size_t next = 0;
    AtomicFileCalls calls;
    // at() throws if a fourth number is asked for, so a save that goes on drawing cannot pass
    // unnoticed.
    calls.nextTemporaryNumber = [&] { return draws.at(next++); };

    const AtomicWriteResult result = save(document, "new", calls);
    ASSERT_TRUE(result.ok) << result.message;
    // All three draws were used, so both links were met and passed over.
    EXPECT_EQ(next, 3u);
    EXPECT_EQ(readAll(document), "new");
    EXPECT_EQ(readAll(path("victim")), "keep me");
    EXPECT_FALSE(fs::exists(path("nothing-yet")));
    EXPECT_EQ(entries(), (std::vector<std::string>{"debt.pqd", "debt.pqd.~00000001", "debt.pqd.~00000002", "victim"}));
}

// ---------------------------------------------------------------------------
// A link at the document's name is followed only where the kernel's rule for
// links in sticky world-writable folders would follow it.

struct LinkRuleRow {
    const char *label;
    mode_t folderMode;
    bool folderOwnedByOther;
    bool linkOwnedByOther;
    // False only when the folder is both sticky and world-writable and the link belongs neither to
    // the saving user nor to the folder's owner. With mode 01777, another user's link is refused
    // in one's own folder but followed in a folder of that same user.
    bool followed;
};
PRINT_BY_LABEL(LinkRuleRow)

using LinkRule = AtomicFileTable<LinkRuleRow>;

// The file the link names is in a different folder from the link, so a save that follows it and
// one that replaces it leave clearly different results.
TEST_P(LinkRule, FollowsOnlyWhereTheKernelWould)
{
    const LinkRuleRow &row = GetParam();
    if ((row.folderOwnedByOther || row.linkOwnedByOther) && !isRoot())
        GTEST_SKIP() << "giving a link to another user needs root";

    const std::string secret = path("secret.pqd");
    writeText(secret, "secret", 0600);
    const fs::path shared = m_dir / "shared";
    fs::create_directory(shared);
    const std::string link = (shared / "debt.pqd").string();
    fs::create_symlink(secret, link);
    if (row.linkOwnedByOther) {
        // lchown changes the link itself; chown would follow it and give away the secret file
        // instead.
        ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
    }
    if (row.folderOwnedByOther) {
        ASSERT_EQ(::chown(shared.c_str(), kOtherUser, kOtherUser), 0);
    }
    // Comes after the link is made and the owners are set, and uses chmod because the mode from
    // create_directory depends on the umask.
    ASSERT_EQ(::chmod(shared.c_str(), row.folderMode), 0);

    const AtomicWriteResult result = save(link, "new");
    EXPECT_EQ(result.ok, row.followed) << result.message;
    EXPECT_EQ(result.message, row.followed ? "" : "File access denied");
    EXPECT_EQ(readAll(secret), row.followed ? "new" : "secret");
    EXPECT_EQ(modeOf(secret), 0600u);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), secret);
    // Both folders are listed, since a temporary file could be left beside the link or beside the
    // file it names.
    EXPECT_EQ(entries(shared), std::vector<std::string>{"debt.pqd"});
    EXPECT_EQ(entries(), (std::vector<std::string>{"secret.pqd", "shared"}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Save, LinkRule, ::testing::Values(
    //          label                                           folder  folder's link's followed
    LinkRuleRow{"own link, private folder",                      0755, false, false, true},
    LinkRuleRow{"own link, sticky world-writable folder",        01777, false, false, true},
    LinkRuleRow{"other's link, sticky world-writable folder",    01777, false, true, false},
    LinkRuleRow{"other's link, in that user's sticky folder",    01777, true, true, true},
    LinkRuleRow{"other's link, world-writable but not sticky",   0777, false, true, true},
    LinkRuleRow{"other's link, sticky but not world-writable",   01775, false, true, true},
    LinkRuleRow{"other's link, private folder",                  0755, false, true, true}),
    kRowName);
// clang-format on

struct LinkChainRow {
    const char *label;
    // A relative text resolves from the folder of its own link: debt.pqd names a/hop.pqd, and that
    // link's b/real.pqd is looked up from "a", which ends at a/b/real.pqd.
    std::vector<std::pair<std::string, std::string>> links;  // name -> what it names, made in order
    const char *target;                                      // "" when the save fails
    // The 40 in the row with the loop is the value of ELOOP on Linux.
    const char *message;
};
PRINT_BY_LABEL(LinkChainRow)

using LinkChain = AtomicFileTable<LinkChainRow>;

TEST_P(LinkChain, SavesToTheFileAtTheEnd)
{
    const LinkChainRow &row = GetParam();
    fs::create_directories(m_dir / "a" / "b");
    writeText(path("a/b/real.pqd"), "old");
    // Making a link does not require that what it names exists, so loops and links to missing
    // files can be made in any order.
    for (const auto &[name, what] : row.links)
        fs::create_symlink(what, m_dir / name);

    const AtomicWriteResult result = save(path("debt.pqd"), "new");
    EXPECT_EQ(result.message, row.message);
    // The links must survive in failing rows as well as in successful ones.
    for (const auto &link : row.links)
        EXPECT_TRUE(fs::is_symlink(m_dir / link.first)) << link.first;
    if (*row.target != '\0') {
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(readAll(path(row.target)), "new");
        for (const std::string &name : entries(fs::path(path(row.target)).parent_path()))
            EXPECT_EQ(name.find(".~"), std::string::npos) << "temporary file left: " << name;
    } else {
        // In the failing rows no link leads to this file, so it must be untouched.
        EXPECT_EQ(readAll(path("a/b/real.pqd")), "old");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Save, LinkChain, ::testing::Values(
    LinkChainRow{"relative link into a subfolder",
                 {{"debt.pqd", "a/b/real.pqd"}}, "a/b/real.pqd", ""},
    LinkChainRow{"link to a link, each relative to its own folder",
                 {{"a/hop.pqd", "b/real.pqd"}, {"debt.pqd", "a/hop.pqd"}}, "a/b/real.pqd", ""},
    LinkChainRow{"link to a file not made yet",
                 {{"debt.pqd", "a/new.pqd"}}, "a/new.pqd", ""},
    LinkChainRow{"link into a missing folder",
                 {{"debt.pqd", "none/new.pqd"}}, "", "File not found"},
    LinkChainRow{"links in a loop",
                 {{"debt.pqd", "loop.pqd"}, {"loop.pqd", "debt.pqd"}}, "", "I/O error 40"}),
    kRowName);
// clang-format on

// The rule holds for every link of a chain, not only the first.
TEST_F(AtomicFileTest, AnotherUsersLinkFurtherDownAChainIsRefused)
{
    if (!isRoot())
        GTEST_SKIP() << "giving a link to another user needs root";
    writeText(path("secret.pqd"), "secret", 0600);
    const fs::path shared = m_dir / "shared";
    fs::create_directory(shared);
    fs::create_symlink(path("secret.pqd"), shared / "planted.pqd");
    ASSERT_EQ(::lchown((shared / "planted.pqd").c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    // This first link belongs to the saving user and lies in a folder that is not shared, so it
    // may be followed. The refusal must come from the second link, which another user owns in a
    // sticky world-writable folder.
    fs::create_symlink("shared/planted.pqd", path("debt.pqd"));

    const AtomicWriteResult result = save(path("debt.pqd"), "new");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "File access denied");
    EXPECT_EQ(readAll(path("secret.pqd")), "secret");
    EXPECT_EQ(entries(), (std::vector<std::string>{"debt.pqd", "secret.pqd", "shared"}));
}

// ---------------------------------------------------------------------------
// Running out of temporary names says so.

struct NamesTakenRow {
    const char *label;
    // The numbers drawn are 0, 1, 2 and so on, so this many folders block the draws from 0 to
    // taken - 1.
    int taken;  // the first draws that name an existing entry
};
PRINT_BY_LABEL(NamesTakenRow)

using TemporaryNames = AtomicFileTable<NamesTakenRow>;

TEST_P(TemporaryNames, AllTakenSaysWhatHappened)
{
    const NamesTakenRow &row = GetParam();
    const std::string document = path("debt.pqd");
    writeText(document, "old");
    // Folders of the temporary pattern: taken, and no clean-up removes them.
    for (int i = 0; i < row.taken; ++i) {
        char name[32];
        // Must match the way the save spells a number, or the folders would block nothing: 10
        // becomes debt.pqd.~0000000a. That is 18 characters and the terminator, which fits the
        // buffer.
        std::snprintf(name, sizeof name, "debt.pqd.~%08x", static_cast<unsigned>(i));
        fs::create_directory(path(name));
    }
    std::uint32_t next = 0;
    AtomicFileCalls calls;
    // Counts up from 0 in place of random numbers, so the draws meet the folders in the order they
    // were made.
    calls.nextTemporaryNumber = [&] { return next++; };

    const AtomicWriteResult result = save(document, "new", calls);
    // With one folder fewer than there are attempts the last draw succeeds; with as many folders
    // as attempts none is left. The two rows therefore pin the limit from both sides.
    const bool oneFree = row.taken < kTemporaryNameAttempts;
    EXPECT_EQ(result.ok, oneFree);
    EXPECT_EQ(result.message, oneFree ? "" : "Could not create a temporary file beside " + document);
    EXPECT_EQ(readAll(document), oneFree ? "new" : "old");
    EXPECT_EQ(entries().size(), static_cast<std::size_t>(row.taken) + 1) << "only the document was added to";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Save, TemporaryNames,
                         ::testing::Values(NamesTakenRow{"the last draw is free", kTemporaryNameAttempts - 1},
                                           NamesTakenRow{"every draw is taken", kTemporaryNameAttempts}),
                         kRowName);
// clang-format on

// ---------------------------------------------------------------------------
// Writing: partial and interrupted writes are carried on; a failure keeps the
// old file and leaves no temporary file.

enum class WriteBehaviour { OneByteAtATime, InterruptedOnce, DiskFull, DiskFullAfterSomeBytes, IoError };

struct WriteRow {
    const char *label;
    WriteBehaviour behaviour;
    // Also decides which outcome the test expects: an empty message stands for success.
    const char *message;  // "" when the save succeeds
};
PRINT_BY_LABEL(WriteRow)

using AtomicWrite = AtomicFileTable<WriteRow>;

// The replaced write misbehaves in one way per row. Afterwards the document must hold either all
// of the new text or all of the old, with nothing else in the folder.
TEST_P(AtomicWrite, EndsWithTheNewOrTheOldFileWhole)
{
    const WriteRow &row = GetParam();
    const std::string document = path("debt.pqd");
    writeText(document, "old document");
    // Long enough that a write can end part of the way through.
    const std::string text(5000, 'n');
    int calls = 0;
    AtomicFileCalls seam;
    seam.write = [&](int fd, const void *data, std::size_t size) -> ssize_t {
        ++calls;
        switch (row.behaviour) {
        // A short write is no error: it returns 1, and the save has to go on from the next byte,
        // which takes 5000 calls here.
        case WriteBehaviour::OneByteAtATime: return ::write(fd, data, 1);
        case WriteBehaviour::InterruptedOnce:
            // Only the first call is interrupted. It wrote nothing, so the save must repeat it
            // with the same data, and the second call reaches the plain write at the end.
            if (calls == 1) {
                errno = EINTR;
                return -1;
            }
            break;
        case WriteBehaviour::DiskFull: errno = ENOSPC; return -1;
        case WriteBehaviour::DiskFullAfterSomeBytes:
            // The first call stores 2500 of the 5000 bytes and the second fails, so a partly
            // filled temporary file has to be removed.
            if (calls > 1) {
                errno = ENOSPC;
                return -1;
            }
            return ::write(fd, data, size / 2);
        case WriteBehaviour::IoError: errno = EIO; return -1;
        }
        return ::write(fd, data, size);
    };
    const AtomicWriteResult result = save(document, text, seam);

    const bool succeeds = *row.message == '\0';
    EXPECT_EQ(result.ok, succeeds);
    EXPECT_EQ(result.message, row.message);
    // A failed write comes before the rename, so the old document must still be complete.
    EXPECT_EQ(readAll(document), succeeds ? text : "old document");
    EXPECT_EQ(entries(), std::vector<std::string>{"debt.pqd"});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Save, AtomicWrite,
    ::testing::Values(WriteRow{"one byte per write", WriteBehaviour::OneByteAtATime, ""},
                      WriteRow{"interrupted by a signal", WriteBehaviour::InterruptedOnce, ""},
                      WriteRow{"disk full", WriteBehaviour::DiskFull, "Disk full"},
                      WriteRow{"disk full half way", WriteBehaviour::DiskFullAfterSomeBytes, "Disk full"},
                      WriteRow{"input output error", WriteBehaviour::IoError, "I/O error 5"}),
    kRowName);
// clang-format on

}  // namespace
