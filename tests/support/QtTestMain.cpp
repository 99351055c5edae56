// The main of every Qt Test program. Built twice (tests/support/
// CMakeLists.txt): as pqtest_qtest_main with a QApplication and, with
// PAYQUELL_TEST_GUI_ONLY, as pqtest_qtest_gui_main with a QGuiApplication
// for the report tests, which run on Qt Gui alone as the reports do.
#include "tests/support/QtTestMain.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTest>

#ifdef PAYQUELL_TEST_GUI_ONLY
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/TestEnvironment.h"

namespace testsupport {
namespace {

struct Registered {
    QtTestFactory make = nullptr;
    QtTestSetUp setUp = nullptr;
    int count = 0;
};

Registered &registered()
{
    static Registered test;
    return test;
}

}  // namespace

bool registerQtTest(QtTestFactory make, QtTestSetUp setUp)
{
    Registered &test = registered();
    test.make = make;
    test.setUp = setUp;
    ++test.count;
    return true;
}

void useProgramSettings()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName("Payquell");
    QCoreApplication::setApplicationName("Payquell");
}

void useProgramSettingsInUsEnglish()
{
    useProgramSettings();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    qputenv("LC_PAPER", "en_US.UTF-8");
}

}  // namespace testsupport

int main(int argc, char **argv)
{
    // Static, so that exit() removes the folders as well.
    static const testsupport::TestEnvironment environment(argc > 0 ? argv[0] : nullptr);
    const testsupport::Registered &test = testsupport::registered();
    if (test.count != 1) {
        std::fprintf(stderr, "%s: %d Qt Test classes registered with PAYQUELL_QTEST; a test program runs one\n",
                     argc > 0 ? argv[0] : "test", test.count);
        return EXIT_FAILURE;
    }

    TestApplication app(argc, argv);
    // As QTEST_MAIN: fonts measured at 96 dots per inch whatever the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The application has set the C library's locale from the environment,
    // with a UTF-8 character type, on which Qt relies; the C locale replaces
    // it, and the character type stays UTF-8 (C.UTF-8, or what Qt chose).
    const std::string characterType = std::setlocale(LC_CTYPE, nullptr);
    testsupport::useCLocale();
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, characterType.c_str());
    QLocale::setDefault(QLocale::c());

    if (test.setUp)
        test.setUp();
    const std::unique_ptr<QObject> testObject = test.make();
    return QTest::qExec(testObject.get(), argc, argv);
}
