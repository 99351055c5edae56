// What every test program sets up before anything else runs: a fresh
// temporary HOME and XDG folders of its own (removed at exit), the C locale
// and Qt's offscreen platform, so that no test reads or writes the user's
// settings, data or display, and none depends on the machine's language.
// The shared mains (GTestMain.cpp, QtTestMain.cpp) make one in main().
#pragma once

#include <filesystem>
#include <sys/types.h>

namespace testsupport {

class TestEnvironment {
public:
    // Makes <temp>/<program>-XXXXXX with home/ (HOME), home/.config,
    // home/.local/share, home/.cache (XDG_CONFIG_HOME, XDG_DATA_HOME,
    // XDG_CACHE_HOME) and runtime/ (XDG_RUNTIME_DIR) and points the variables
    // at them; unsets PAYQUELL_DATA; puts the programs a test starts in the
    // C locale (see the .cpp); sets QT_QPA_PLATFORM=offscreen unless it is
    // set. Stops the program with a message when a folder cannot be made.
    explicit TestEnvironment(const char *programPath);
    // Removes the folders, in the process that made them only: a forked
    // child that exits leaves its parent's folders alone.
    ~TestEnvironment();

    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

private:
    std::filesystem::path m_root;
    pid_t m_owner;
};

// The C locale for C and C++ alike (what LC_ALL=C gives): the global
// std::locale is the classic one and setlocale(LC_ALL, "C").
void useCLocale();

}  // namespace testsupport
