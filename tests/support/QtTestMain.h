// Registers a Qt Test class with the main every Qt Test program shares
// (QtTestMain.cpp), in place of QTEST_MAIN: at the end of the test's file,
//
//     PAYQUELL_QTEST(CaptionedGridTest)
//
// or, with set-up of the whole program that runs once the application and
// the shared environment exist and before the test object is made,
//
//     PAYQUELL_QTEST_WITH_SETUP(MainWindowTest, testsupport::useProgramSettings)
//
// A program holds exactly one test class.
#pragma once

#include <QObject>
#include <memory>

namespace testsupport {

using QtTestFactory = std::unique_ptr<QObject> (*)();
using QtTestSetUp = void (*)();

// Records the test the shared main runs; returns true, for a static initialiser.
bool registerQtTest(QtTestFactory make, QtTestSetUp setUp);

// Set-ups for PAYQUELL_QTEST_WITH_SETUP.
// Settings and data kept under the program's own organisation and
// application name ("Payquell"), in Qt's test-mode paths below the HOME of
// the shared main.
void useProgramSettings();
// The same, with US English number and date texts, in which the expected
// texts of the report and view tests are written, and US paper (Letter)
// where no printer names one.
void useProgramSettingsInUsEnglish();

}  // namespace testsupport

#define PAYQUELL_QTEST_WITH_SETUP(TestClass, setUp)                                                                    \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool registered##TestClass = testsupport::registerQtTest(                                   \
        []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); }, setUp);                            \
    }

#define PAYQUELL_QTEST(TestClass) PAYQUELL_QTEST_WITH_SETUP(TestClass, nullptr)
