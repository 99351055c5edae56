// The main of every GoogleTest program. Built twice (tests/support/
// CMakeLists.txt): as pqtest_gtest_main for the standard-library suites and,
// with PAYQUELL_TEST_WITH_QT, as pqtest_gtest_qt_main for suites that link
// Qt, where the default QLocale is the C locale as well. No suite needs a
// QCoreApplication, so none is made.
#include <gtest/gtest.h>

#include "tests/support/TestEnvironment.h"

#ifdef PAYQUELL_TEST_WITH_QT
#include <QLocale>
#endif

int main(int argc, char **argv)
{
    // Static, so that exit() removes the folders as well.
    static const testsupport::TestEnvironment environment(argc > 0 ? argv[0] : nullptr);
    testsupport::useCLocale();
#ifdef PAYQUELL_TEST_WITH_QT
    QLocale::setDefault(QLocale::c());
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
