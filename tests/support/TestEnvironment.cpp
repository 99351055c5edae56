#include "tests/support/TestEnvironment.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {
namespace {

[[noreturn]] void stop(const std::string &what, const std::string &why)
{
    std::fprintf(stderr, "test set-up: %s: %s\n", what.c_str(), why.c_str());
    std::exit(EXIT_FAILURE);
}

fs::path makeRoot(const char *programPath)
{
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    if (error)
        stop("no temporary folder", error.message());
    std::string program = programPath ? fs::path(programPath).filename().string() : std::string();
    if (program.empty())
        program = "test";
    std::string pattern = (temp / (program + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        stop("cannot make " + pattern, std::strerror(errno));
    return pattern;
}

// A folder only its owner may enter; XDG_RUNTIME_DIR must be so, or Qt
// refuses it.
fs::path makeFolder(const fs::path &path)
{
    std::error_code error;
    fs::create_directories(path, error);
    if (!error)
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error)
        stop("cannot make " + path.string(), error.message());
    return path;
}

void point(const char *variable, const fs::path &folder) { ::setenv(variable, folder.c_str(), 1); }

}  // namespace

TestEnvironment::TestEnvironment(const char *programPath) : m_root(makeRoot(programPath)), m_owner(::getpid())
{
    const fs::path home = makeFolder(m_root / "home");
    point("HOME", home);
    point("XDG_CONFIG_HOME", makeFolder(home / ".config"));
    point("XDG_DATA_HOME", makeFolder(home / ".local" / "share"));
    point("XDG_CACHE_HOME", makeFolder(home / ".cache"));
    point("XDG_RUNTIME_DIR", makeFolder(m_root / "runtime"));
    // The program's own data file variable would lead a test to the user's plan.
    ::unsetenv("PAYQUELL_DATA");
    // Programs a test starts (payquell-cli, commands of the summary's print)
    // run in the C locale, whatever the developer's: English texts and
    // messages, which the tests expect, and A4 paper, the C locale's. Every
    // locale variable that would override LANG goes (LANGUAGE would choose a
    // language even then); a test that wants other paper or another language
    // sets LC_PAPER, LANG or LANGUAGE itself.
    for (const char *name : {"LC_ALL", "LANGUAGE", "LC_MESSAGES", "LC_NUMERIC", "LC_MONETARY", "LC_TIME"})
        ::unsetenv(name);
    ::setenv("LANG", "C.UTF-8", 1);
    ::setenv("LC_PAPER", "C", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

TestEnvironment::~TestEnvironment()
{
    if (::getpid() != m_owner)
        return;
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

void useCLocale()
{
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}

}  // namespace testsupport
