// Replacing a file so that a crash, a power cut or another user cannot catch
// it half written.
//
// The new bytes go to a private temporary file beside the target, named
// "NAME.~XXXXXXXX" (eight lower-case hex digits), which the save holds under
// an exclusive flock while it writes. The temporary file is flushed, renamed
// over the target and then the folder is flushed, so that the rename itself
// survives a power cut. A save killed on the way leaves its temporary file
// unlocked; the next save or load of the same document removes it.
//
// A symbolic link at the target's name is followed only where the kernel's
// rule for links in sticky world-writable folders would follow it, so a link
// another user planted in a folder like /tmp cannot redirect a save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <sys/types.h>

struct AtomicWriteResult {
    bool ok = true;
    std::string message;  // one line for the user: "File access denied", "Disk full", ...
};

// The system calls a save makes that tests watch or break. An empty member
// means the real call; a replacement fails as the call does, returning -1
// with errno set.
struct AtomicFileCalls {
    // The number in the next temporary name to try.
    std::function<std::uint32_t()> nextTemporaryNumber;
    // openat() of the temporary file.
    std::function<int(int folderFd, const char *name, int flags, mode_t mode)> createFile;
    // write() of the document's bytes into the temporary file.
    std::function<ssize_t(int fd, const void *data, std::size_t size)> write;
    // fsync() of the folder after the rename.
    std::function<int(int folderFd)> syncFolder;
};

// How often a save draws a new temporary name when the drawn one is taken.
inline constexpr int kTemporaryNameAttempts = 100;

// Replaces the file at `path` by `size` bytes at `data`. An existing file keeps
// its mode and its group where the user may give that group; where the user
// may not, the new file is in the user's group without the group's
// permissions (and others keep only what the old group also had), so a save
// never lets more people read the document. A new file gets the mode a plain
// create would give it (0666 less the umask). On failure the previous
// file is left as it was and no temporary file remains.
AtomicWriteResult writeFileAtomically(const std::string &path, const std::uint8_t *data, std::size_t size,
                                      const AtomicFileCalls &calls = {});

// Removes the temporary files that dead saves of the document at `path` left:
// plain files of this user, named by the temporary-name pattern for exactly
// this document, whose lock can be taken without waiting. Returns how many
// were removed. Never fails: whatever cannot be removed stays.
int removeDeadTemporaries(const std::string &path);
