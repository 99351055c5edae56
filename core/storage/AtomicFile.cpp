// The atomic save: private temporary file, flock, rename, folder flush, and
// the removal of what dead saves left behind.
//
// Everything after the folder has been found works relative to one open
// folder descriptor (openat, renameat, unlinkat), so the temporary file, the
// rename and the flush all happen in the same folder even if its path is
// renamed meanwhile.
#include "core/storage/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/storage/DataFile.h"  // IoErrorMessage

namespace fs = std::filesystem;

namespace {

constexpr const char *kTemporaryMarker = ".~";
constexpr std::size_t kTemporaryDigits = 8;
// The kernel's own limit on links followed in one lookup.
constexpr int kLinkHopLimit = 40;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// The folder and the name of a file; an empty folder is the current one.
struct Location {
    fs::path folder;
    std::string name;

    explicit Location(const fs::path &path) : folder(path.parent_path()), name(path.filename().string()) {}
    const char *folderText() const { return folder.empty() ? "." : folder.c_str(); }
};

AtomicWriteResult failure(int err) { return {false, ioErrorMessage(err)}; }

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::uint32_t randomTemporaryNumber()
{
    static std::mt19937 rng{std::random_device{}()};
    return static_cast<std::uint32_t>(rng());
}

std::string temporaryName(const std::string &documentName, std::uint32_t number)
{
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%s%08x", kTemporaryMarker, static_cast<unsigned>(number));
    return documentName + suffix;
}

// Exactly the names temporaryName() makes for this document.
bool isTemporaryNameOf(const std::string &name, const std::string &documentName)
{
    const std::string prefix = documentName + kTemporaryMarker;
    if (name.size() != prefix.size() + kTemporaryDigits || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// The kernel's rule for links in sticky world-writable folders
// (fs.protected_symlinks): such a link is followed only when it belongs to
// the user or to the folder's owner. It is applied here whatever the system
// setting, so another user's link in /tmp cannot redirect a save.
bool mayFollow(const struct stat &link, const struct stat &folder)
{
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// Follows the links at the end of `path`, one by one and each only where
// mayFollow() allows, to the file a save replaces. A name that does not exist
// is a new document there. Links inside the folder part are the kernel's.
// Returns 0 or an errno value.
int resolveTarget(const std::string &path, fs::path &target)
{
    fs::path current(path);
    for (int hop = 0; hop <= kLinkHopLimit; ++hop) {
        struct stat link {};
        if (::lstat(current.c_str(), &link) != 0 && errno != ENOENT)
            return errno;
        if (!S_ISLNK(link.st_mode)) {  // a file, a folder, or nothing yet
            target = current;
            return 0;
        }
        const Location where(current);
        struct stat folder {};
        if (::stat(where.folderText(), &folder) != 0)
            return errno;
        if (!mayFollow(link, folder))
            return EACCES;
        std::error_code ec;
        const fs::path next = fs::read_symlink(current, ec);
        if (ec)
            return ec.value();
        current = next.is_absolute() ? next : where.folder / next;
    }
    return ELOOP;
}

int openFolder(const Location &where) { return ::open(where.folderText(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

// Reading the umask from /proc leaves it alone; setting it to read it back
// would change it for a moment for every thread of the process.
mode_t currentUmask()
{
    if (std::FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned value = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &value) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(value);
    }
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return mask;
}

// The mode (and group) the new file gets. A file that may not be written is
// not replaced either, although its folder would allow the rename: opening
// it for update, without changing it, is the test the old in-place save made.
// Only plain files are opened: a named pipe would wait for a writer, and a
// rename over a device node would replace the device.
int documentMode(int folderFd, const std::string &name, mode_t &mode, gid_t &group)
{
    struct stat entry {};
    if (::fstatat(folderFd, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return errno;
        mode = 0666 & ~currentUmask();
        return 0;
    }
    if (!S_ISREG(entry.st_mode))
        return EACCES;
    FileDescriptor probe(::openat(folderFd, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!probe.valid())
        return errno;
    if (::fstat(probe.get(), &entry) != 0)
        return errno;
    if (!S_ISREG(entry.st_mode))
        return EACCES;
    mode = entry.st_mode & 0777;
    group = entry.st_gid;
    return 0;
}

// The document's mode as the temporary file may carry it. When the file did
// not get the document's group (a user who is not in that group may not give
// it, and fchown fails with EPERM), the group bits would reach the user's own
// group instead, people who could not read the document before. The mode
// then keeps only what is certain to be no wider than before: no group bits,
// and for everyone else only what both the old group and everyone else had,
// since the old group's members now count as everyone else.
mode_t modeForGroup(int fd, mode_t mode, gid_t group)
{
    struct stat st {};
    if (group == static_cast<gid_t>(-1) || (::fstat(fd, &st) == 0 && st.st_gid == group))
        return mode;
    const mode_t groupBits = (mode & S_IRWXG) >> 3;
    return (mode & S_IRWXU) | (mode & S_IRWXO & groupBits);
}

// Removes one temporary file if no save holds it. Only plain files of this
// user are opened (opening a device node can do things), and the name is
// checked to be still the locked file before it is removed.
bool removeIfDead(int folderFd, const char *name)
{
    struct stat entry {};
    if (::fstatat(folderFd, name, &entry, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(entry.st_mode) ||
        entry.st_uid != ::geteuid())
        return false;
    FileDescriptor file(::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (!file.valid() || ::fstat(file.get(), &opened) != 0 || !sameFile(opened, entry))
        return false;
    // A live save holds this lock from before its first byte to its rename.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    struct stat now {};
    if (::fstatat(folderFd, name, &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, opened))
        return false;
    // Removed while still locked: a save that created this file but had not
    // locked it yet then finds it unlinked and draws another name.
    return ::unlinkat(folderFd, name, 0) == 0;
}

int removeDeadIn(int folderFd, const std::string &documentName)
{
    const int listFd = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    if (listFd < 0)
        return 0;
    DIR *dir = ::fdopendir(listFd);
    if (dir == nullptr) {
        ::close(listFd);
        return 0;
    }
    ::rewinddir(dir);
    // Names first, removals after: the listing is not disturbed by them.
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(dir))
        if (isTemporaryNameOf(entry->d_name, documentName))
            names.emplace_back(entry->d_name);
    ::closedir(dir);

    int removed = 0;
    for (const std::string &name : names)
        removed += removeIfDead(folderFd, name.c_str()) ? 1 : 0;
    return removed;
}

// Creates the temporary file private (0600, never through a link, never an
// existing file) and locks it. EEXIST when every drawn name was taken.
int createTemporary(int folderFd, const std::string &documentName, const AtomicFileCalls &calls, FileDescriptor &file,
                    std::string &tempName)
{
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        tempName = temporaryName(documentName,
                                 calls.nextTemporaryNumber ? calls.nextTemporaryNumber() : randomTemporaryNumber());
        const int fd = calls.createFile ? calls.createFile(folderFd, tempName.c_str(), kFlags, 0600)
                                        : ::openat(folderFd, tempName.c_str(), kFlags, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        file.reset(fd);
        // The lock is busy only when a clean-up found the file first; it
        // removes it. A file system without locks saves unlocked.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            file.reset();
            continue;
        }
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return 0;
        file.reset();  // removed by a clean-up before the lock was taken
    }
    file.reset();
    tempName.clear();
    return EEXIST;
}

int writeAll(int fd, const std::uint8_t *data, std::size_t size, const AtomicFileCalls &calls)
{
    while (size > 0) {
        const ssize_t written = calls.write ? calls.write(fd, data, size) : ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

}  // namespace

AtomicWriteResult writeFileAtomically(const std::string &path, const std::uint8_t *data, std::size_t size,
                                      const AtomicFileCalls &calls)
{
    if (path.empty())
        return failure(ENOENT);
    fs::path target;
    if (const int err = resolveTarget(path, target))
        return failure(err);
    const Location where(target);
    if (where.name.empty() || where.name == "." || where.name == "..")
        return failure(EISDIR);
    FileDescriptor folder(openFolder(where));
    if (!folder.valid())
        return failure(errno);
    removeDeadIn(folder.get(), where.name);

    mode_t mode = 0;
    gid_t group = static_cast<gid_t>(-1);
    if (const int err = documentMode(folder.get(), where.name, mode, group))
        return failure(err);

    FileDescriptor file;
    std::string tempName;
    if (const int err = createTemporary(folder.get(), where.name, calls, file, tempName)) {
        if (err == EEXIST)
            return {false, "Could not create a temporary file beside " + target.string()};
        return failure(err);
    }
    // The document's group and mode before the first byte, so the data is
    // never readable by more people than the document. Failing to set them
    // leaves the file private (0600, the user's group), which loses nothing.
    if (group != static_cast<gid_t>(-1))
        (void)!::fchown(file.get(), static_cast<uid_t>(-1), group);
    (void)!::fchmod(file.get(), modeForGroup(file.get(), mode, group));

    int err = writeAll(file.get(), data, size, calls);
    if (err == 0 && ::fsync(file.get()) != 0)
        err = errno;
    if (err == 0 && ::renameat(folder.get(), tempName.c_str(), folder.get(), where.name.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlinkat(folder.get(), tempName.c_str(), 0);
        return failure(err);
    }
    // Until the folder is on the disk, a power cut can bring back the old
    // name entry: the old document, and the temporary file beside it.
    if ((calls.syncFolder ? calls.syncFolder(folder.get()) : ::fsync(folder.get())) != 0)
        return failure(errno);
    // The data were flushed before the rename; closing reports nothing more.
    return {};
}

int removeDeadTemporaries(const std::string &path)
{
    fs::path target;
    if (path.empty() || resolveTarget(path, target) != 0)
        return 0;
    const Location where(target);
    if (where.name.empty())
        return 0;
    FileDescriptor folder(openFolder(where));
    return folder.valid() ? removeDeadIn(folder.get(), where.name) : 0;
}
