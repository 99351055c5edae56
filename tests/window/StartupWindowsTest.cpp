// The splash and about windows.
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "Version.h"
#include "app/dialogs/AboutBox.h"
#include "app/dialogs/SplashWindow.h"
#include "tests/window/WindowFixture.h"

// Checks the splash's placement, size and timed hiding, then how the about box is laid out, closed
// and opened from the main window. The placement and closing tests run once for each row of their
// data functions, while the other two run once. Windows are made on the stack within each test, so
// no state passes from one test or row to the next. The last test works through the main window's
// actions and catches the dialog instead of letting it run.
class StartupWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void splashPlacement_data()
    {
        // clang-format off
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("topLeft");
        // Half of 1024 - 265 is 379.5, which goes to 380; half of 768 - 137 is 315.5, which goes
        // to 316, and the expected top is 70 above that, 246.
        QTest::newRow("1024 x 768: halves go to the even pixel") << QSize(1024, 768) << QPoint(380, 246);
        QTest::newRow("800 x 600") << QSize(800, 600) << QPoint(268, 162);
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << QPoint(508, 374);
        // Half of 1366 - 265 is 550.5 and must give 550; rounding halves up would give 551, so
        // this row tells the two rules apart.
        QTest::newRow("1366 x 768, .5 rounds down to even") << QSize(1366, 768) << QPoint(550, 246);
        // The position is not clamped to the screen: -32.5 goes to -32, and -18.5 goes to -18,
        // less 70 is -88.
        QTest::newRow("screen smaller than the splash") << QSize(200, 100) << QPoint(-32, -88);
        // clang-format on
    }
    void splashPlacement()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, topLeft);
        QCOMPARE(splashTopLeft(screen, QSize(265, 137)), topLeft);
    }

    void splashHidesAfterThreeSecondsAndStays()
    {
        SplashWindow splash;
        QCOMPARE(splash.size(), QSize(265, 137));
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        auto *hideTimer = splash.findChild<QTimer *>("hideTimer");
        QVERIFY(hideTimer);
        QCOMPARE(hideTimer->interval(), 3000);
        QVERIFY(hideTimer->isActive());
        splash.show();
        const QPixmap picture = splash.findChild<QLabel *>("artwork")->pixmap();
        QCOMPARE(picture.size(), QSize(265, 137));
        // Restarting with 5 ms replaces the interval and spares the test the real wait, so the
        // 3000 has to be checked before this.
        hideTimer->start(5);
        QTRY_VERIFY(splash.isHidden());
        // A timer still running here would fire again after the splash has gone.
        QVERIFY(!hideTimer->isActive());
    }

    void aboutBoxClosesOnAnyClickOrKey_data()
    {
        // clang-format off
        QTest::addColumn<QString>("how");
        QTest::newRow("click on the picture") << "image";
        QTest::newRow("click on the name") << "name";
        QTest::newRow("click on the version") << "version";
        QTest::newRow("click on the window") << "window";
        QTest::newRow("letter key") << "key";
        QTest::newRow("Escape") << "escape";
        // clang-format on
    }
    void aboutBoxClosesOnAnyClickOrKey()
    {
        QFETCH(QString, how);
        AboutBox about;
        auto *artwork = about.findChild<QLabel *>("artwork");
        auto *name = about.findChild<QLabel *>("nameLabel");
        auto *version = about.findChild<QLabel *>("versionLabel");
        // Stops the test before a missing label is dereferenced below.
        QVERIFY(artwork && name && version);
        QCOMPARE(name->text(), QString("Payquell"));
        QCOMPARE(name->pos(), QPoint(3, 142));
        QCOMPARE(version->text(), QString("version " PAYQUELL_VERSION));
        QVERIFY(!artwork->pixmap().isNull());
        // Regression: the box was 265 x 160 whatever the font, and the version
        // came out cut ("version 1.("). It is as large as its texts need, at
        // least the picture's width, with the version under its right edge.
        QVERIFY(about.width() >= 265 && about.height() >= 160);
        // Equal minimum and maximum sizes mean the user can't resize the box.
        QCOMPARE(about.minimumSize(), about.maximumSize());
        // QRect::right() is the last column inside the rectangle, hence the - 1; the 3 matches the
        // name's left margin.
        QCOMPARE(version->geometry().right(), about.width() - 1 - 3);
        for (QLabel *text : {name, version}) {
            QVERIFY(about.rect().contains(text->geometry()));
            QVERIFY(text->width() >= text->sizeHint().width());
        }
        QVERIFY(name->geometry().right() < version->geometry().left());
        QCOMPARE(artwork->size(), QSize(265, 137));
        about.show();
        // Without this, the last check would also pass for a box that never opened.
        QVERIFY(about.isVisible());
        if (how == "image")
            QTest::mouseClick(artwork, Qt::LeftButton);
        else if (how == "name")
            QTest::mouseClick(name, Qt::LeftButton);
        else if (how == "version")
            QTest::mouseClick(version, Qt::LeftButton);
        else if (how == "window")
            QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(200, 155));
        else if (how == "key")
            QTest::keyClick(&about, Qt::Key_Q);
        else
            QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(!about.isVisible());
    }

    void aboutCommandShowsTheBoxModally()
    {
        MessageLog log;
        log.install();
        QTemporaryDir dir;
        auto w = showWindow(dir.filePath("debt.pqd"));
        // Declared after the window, so it is destroyed first and its parent never deletes an
        // object on the stack.
        AboutBox about(w.get());
        w->setAboutBox(&about);
        QList<QDialog *> shown;
        Seams::setDialogResponder([&](QDialog *d) {
            shown << d;
            return 1;
        });
        child<QAction>(*w, "aboutAction")->trigger();
        child<QAction>(*w, "aboutTool")->trigger();
        // The responder refers to the local list, so it is removed before the test returns.
        Seams::setDialogResponder({});
        Seams::setMessageResponder({});
        // The same pointer twice shows that the action and the tool each open the box that was
        // set.
        QCOMPARE(shown, QList<QDialog *>({&about, &about}));
    }
};

PAYQUELL_QTEST_WITH_SETUP(StartupWindowsTest, testsupport::useProgramSettings)
#include "StartupWindowsTest.moc"
