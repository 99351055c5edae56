// Registers a Qt Test class with the main every Qt Test program shares
// (QtTestMain.cpp), in place of QTEST_MAIN: at the end of the test's file,
//
//     PAYQUELL_QTEST(CaptionedGridTest)
//
// or, with set-up of the whole program that runs once the application and
// the shared environment exist and before the test object is made,
//
//     PAYQUELL_QTEST_WITH_SETUP(MainWindowTest, setUpWindowTests)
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

}  // namespace testsupport

#define PAYQUELL_QTEST_WITH_SETUP(TestClass, setUp)                                                   \
    namespace {                                                                                       \
    [[maybe_unused]] const bool registered##TestClass = testsupport::registerQtTest(                  \
        []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); }, setUp);           \
    }

#define PAYQUELL_QTEST(TestClass) PAYQUELL_QTEST_WITH_SETUP(TestClass, nullptr)
