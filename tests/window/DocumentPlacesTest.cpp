// Where the window's document comes from and where its files go: the
// document a start opens (the one named on the command line, the one last
// used, the start-up document), Recent Files, the folders the file dialogs
// start in, and the first-seen moment of a document that came without one.
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>

#include "app/Document.h"
#include "app/SaveFileSeam.h"
#include "app/WindowCommandLine.h"
#include "app/dialogs/DebtDialog.h"
#include "app/pages/OverviewBand.h"
#include "app/printing/ReportExports.h"
#include "tests/window/WindowFixture.h"

namespace {

const SampleDebt kVisa{"Visa", 1000, 50, 40, 18, 10, 1, 15};
const SampleDebt kCar{"Car loan", 8000, 250, 200, 7.5, 5, 2, 3};
const SampleDebt kDoctor{"Doctor", 300, 25, 25, 0, 0, 4, 9};
}  // namespace

class DocumentPlacesTest : public QObject, DocumentFolder {
    Q_OBJECT

private slots:
    void init() { startInEmptyFolder(); }
    void cleanup() { restoreSeams(); }

    // Recent Files lists what was opened or saved, the latest first, across
    // runs; an entry opens its file, and one whose file is gone says so and
    // leaves the list.
    void recentFilesOpenAndOutliveTheWindow()
    {
        writeDataFile(documentPath(), {kVisa}, sampleUserInfo("Jane"));
        writeDataFile(otherPath("a.pqd"), {kCar}, sampleUserInfo("Ann"));
        writeDataFile(otherPath("b.pqd"), {kDoctor}, sampleUserInfo("Bob"));
        {
            auto w = showWindow(documentPath());
            for (const char *name : {"a.pqd", "b.pqd"})
                QVERIFY(w->openFile(otherPath(name)));
            QCOMPARE(w->recentFiles(), QStringList({otherPath("b.pqd"), otherPath("a.pqd"), documentPath()}));
            QVERIFY(w->close());
        }
        QFile::remove(otherPath("b.pqd"));
        auto w = showWindow(documentPath());
        QCOMPARE(w->recentFiles(), QStringList({documentPath(), otherPath("b.pqd"), otherPath("a.pqd")}));
        auto *menu = child<QMenu>(*w, "recentFilesMenu");
        QStringList entries;
        for (QAction *a : menu->actions())
            entries << a->text();
        const QString folder = QDir::toNativeSeparators(m_dir.path());
        QCOMPARE(entries,
                 QStringList({QString("&1 debt.pqd (%1)").arg(QDir::toNativeSeparators(m_dir.filePath("data"))),
                              QString("&2 b.pqd (%1)").arg(folder), QString("&3 a.pqd (%1)").arg(folder)}));
        QCOMPARE(menu->actions().at(1)->toolTip(), QDir::toNativeSeparators(otherPath("b.pqd")));
        m_log.messages.clear();
        menu->actions().at(2)->trigger();
        QCOMPARE(debtNames(w->plan()), QStringList{"Car loan"});
        QCOMPARE(w->documentFile(), otherPath("a.pqd"));
        menu->actions().at(2)->trigger();  // b.pqd, now third
        QCOMPARE(m_log.texts(),
                 QStringList{QString("The file \"%1\" could not be read: File not found.").arg(otherPath("b.pqd"))});
        QCOMPARE(w->recentFiles(), QStringList({otherPath("a.pqd"), documentPath()}));
        QCOMPARE(debtNames(w->plan()), QStringList{"Car loan"});
    }

    void startupDocumentFollowsOptionsAndEnvironment_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{"payquell"} << "" << "";
        QTest::newRow("--data FILE") << QStringList{"payquell", "--data", "/plans/a.pqd"} << "" << "/plans/a.pqd";
        QTest::newRow("--data=FILE wins over the variable") << QStringList{"payquell", "--data=/plans/b.pqd"} << "/env/c.pqd" << "/plans/b.pqd";
        QTest::newRow("environment variable") << QStringList{"payquell"} << "/env/c.pqd" << "/env/c.pqd";
        QTest::newRow("relative path") << QStringList{"payquell", "--data", "mine.pqd"} << "" << QDir::current().absoluteFilePath("mine.pqd");
        // clang-format on
    }
    void startupDocumentFollowsOptionsAndEnvironment()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QFETCH(QString, expected);
        if (environment.isEmpty())
            qunsetenv("PAYQUELL_DATA");
        else
            qputenv("PAYQUELL_DATA", environment.toLocal8Bit());
        QCommandLineParser parser;
        QCOMPARE(chosenDocumentPath(parseWindowCommandLine(parser, arguments).dataFile), expected);
        qunsetenv("PAYQUELL_DATA");
    }

    // The window's command line: --data in both forms (the last one counts),
    // --help and --version in their short and long forms, and what the
    // window refuses instead of starting on another document than the one
    // meant.
    void commandLineIsReadAsQtProgramsReadIt_data()
    {
        // clang-format off
        using Action = WindowCommandLine::Action;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("dataFile");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing") << QStringList{} << Action::OpenWindow << "" << "";
        QTest::newRow("--data FILE") << QStringList{"--data", "a.pqd"} << Action::OpenWindow << "a.pqd" << "";
        QTest::newRow("--data=FILE") << QStringList{"--data=/plans/b.pqd"} << Action::OpenWindow << "/plans/b.pqd"
                                     << "";
        QTest::newRow("the last --data counts")
            << QStringList{"--data", "a.pqd", "--data=b.pqd"} << Action::OpenWindow << "b.pqd" << "";
        QTest::newRow("a file named like an option") << QStringList{"--data", "-x.pqd"} << Action::OpenWindow
                                                     << "-x.pqd" << "";
        QTest::newRow("--data= names none") << QStringList{"--data="} << Action::OpenWindow << "" << "";
        for (const char *help : {"-h", "--help", "--help-all"})
            QTest::newRow(help) << QStringList{"--data", "a.pqd", help} << Action::ShowHelp << "" << "";
        for (const char *version : {"-v", "--version"})
            QTest::newRow(version) << QStringList{version} << Action::ShowVersion << "" << "";
        QTest::newRow("--version before --help, as Qt answers them")
            << QStringList{"--help", "--version"} << Action::ShowVersion << "" << "";
        QTest::newRow("unknown option") << QStringList{"--dat", "a.pqd"} << Action::Refuse << ""
                                        << "Unknown option 'dat'.";
        QTest::newRow("--data without its file") << QStringList{"--data"} << Action::Refuse << ""
                                                 << "Missing value after '--data'.";
        QTest::newRow("a file without --data")
            << QStringList{"plan.pqd"} << Action::Refuse << ""
            << "Unexpected argument 'plan.pqd'; a data file is named with --data FILE.";
        // clang-format on
    }
    void commandLineIsReadAsQtProgramsReadIt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(WindowCommandLine::Action, action);
        QFETCH(QString, dataFile);
        QFETCH(QString, error);
        QCommandLineParser parser;
        const WindowCommandLine commandLine = parseWindowCommandLine(parser, QStringList{"payquell"} + arguments);
        QCOMPARE(commandLine.action, action);
        QCOMPARE(commandLine.dataFile, dataFile);
        QCOMPARE(commandLine.error, error);
        QVERIFY(parser.helpText().contains("--data <FILE>"));
    }

    // Regression: every start opened the fixed start-up document, not the
    // document last used. A start without a file named on the command line
    // reopens the last document (opened, or saved under a new name) while it
    // exists; on a first start, or once it is gone, the start-up document.
    void restartReopensTheLastDocument()
    {
        const QString startup = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/debt.pqd";
        QCOMPARE(defaultDocumentPath(), startup);
        writeDataFile(otherPath("a.pqd"), {kCar}, sampleUserInfo("Ann"));
        {
            auto w = showWindow(QString());  // a first start
            QCOMPARE(w->documentFile(), startup);
            QVERIFY(w->openFile(otherPath("a.pqd")));
            QVERIFY(w->close());
        }
        {
            auto w = showWindow(QString());
            QCOMPARE(w->documentFile(), otherPath("a.pqd"));
            QCOMPARE(debtNames(w->plan()), QStringList{"Car loan"});
            // Saved under a new name, then left untitled by New: the file
            // saved last comes back.
            Seams::setSaveFileResponder(
                [&](const QString &, const QString &, const QString &) { return otherPath("b.pqd"); });
            QVERIFY(w->saveAs());
            w->newDocument();
            QVERIFY(w->close());
        }
        {
            auto w = showWindow(QString());
            QCOMPARE(w->documentFile(), otherPath("b.pqd"));
            QCOMPARE(debtNames(w->plan()), QStringList{"Car loan"});
            // A file named on the command line wins.
            QVERIFY(w->close());
            auto named = showWindow(otherPath("a.pqd"));
            QCOMPARE(named->documentFile(), otherPath("a.pqd"));
            QVERIFY(named->close());
        }
        QVERIFY(QFile::remove(otherPath("a.pqd")));
        QVERIFY(QFile::remove(otherPath("b.pqd")));
        auto w = showWindow(QString());
        QCOMPARE(w->documentFile(), startup);
        QVERIFY(m_log.messages.isEmpty());
        QCOMPARE(startupDocumentPath(QString(), otherPath("b.pqd")), startup);
        QCOMPARE(startupDocumentPath(otherPath("x.pqd"), documentPath()), otherPath("x.pqd"));
    }

    // Regression: Open and Save As started in the process's working folder.
    // Open, Import and Save As start in the folder of the document's file;
    // for an untitled document, or one whose folder is gone, in the user's
    // documents folder (else the home folder).
    void fileDialogsStartInTheDocumentsFolder()
    {
        writeDataFile(documentPath(), {kVisa}, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        QStringList folders;
        Seams::setFileInFolderResponder([&](const QString &, const QString &, const QString &folder) {
            folders << folder;
            return QString();
        });
        QString suggested;
        Seams::setSaveFileResponder([&](const QString &, const QString &, const QString &path) {
            suggested = path;
            return QString();
        });
        w->openDocument();
        w->importDocument();
        QVERIFY(!w->saveAs());
        const QString own = m_dir.filePath("data");
        QCOMPARE(folders, QStringList({own, own}));
        QCOMPARE(suggested, documentPath());

        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(!documents.isEmpty());
        QDir(documents).removeRecursively();
        QCOMPARE(fileDialogFolder(QString()), QDir::homePath());
        QVERIFY(QDir().mkpath(documents));
        QCOMPARE(fileDialogFolder(QString()), documents);
        QCOMPARE(fileDialogFolder(otherPath("gone/plan.pqd")), documents);
        QVERIFY(fileDialogFolder(QString()) != QDir::currentPath());
        // The exports start where the last one went while that folder is
        // there, else where the document dialogs start.
        QSettings settings;
        settings.remove(QString::fromLatin1(kExportFolderKey));
        QCOMPARE(exportFolder(settings), documents);
        rememberExportFolder(settings, m_dir.filePath("data/schedule.csv"));
        QCOMPARE(exportFolder(settings), own);
        rememberExportFolder(settings, otherPath("gone/schedule.csv"));
        QCOMPARE(exportFolder(settings), documents);
        QDir(documents).removeRecursively();
        QCOMPARE(exportFolder(settings), QDir::homePath());
        QVERIFY(QDir().mkpath(documents));
        folders.clear();
        w->newDocument();
        w->openDocument();
        QVERIFY(!w->saveAs());
        QCOMPARE(folders, QStringList{documents});
        QCOMPARE(suggested, documents + "/Untitled.pqd");
        // A document whose folder is gone.
        auto gone = showWindow(otherPath("gone/plan.pqd"));
        folders.clear();
        gone->openDocument();
        QVERIFY(!gone->saveAs());
        QCOMPARE(folders, QStringList{documents});
        QCOMPARE(suggested, documents + "/plan.pqd");
        QDir(documents).removeRecursively();
    }

    // Regression: a document that came without a first-seen moment (the
    // start-up document not written yet) kept "Your wealth" empty and "What
    // is this?" disabled after debts were entered and saved, until the next
    // start. It is first seen when it first holds a debt, and a save keeps
    // that moment for the next start.
    void firstDebtSetsTheFirstSeenMoment()
    {
        const double now = 46000.25;
        {
            auto w = showWindow(documentPath());
            auto *band = child<OverviewBand>(*w, "overviewBand");
            band->setClock([now] { return now; });
            QVERIFY(!w->firstSeen());
            QVERIFY(!child<QPushButton>(*w, "whatIsThisButton")->isEnabled());
            Seams::setDialogResponder([](QDialog *d) {
                auto *dialog = qobject_cast<DebtDialog *>(d);
                if (!dialog)
                    return int(QDialog::Rejected);
                const QStringList boxes{
                    "nameEdit", "balanceEdit",          "minPaymentEdit", "consolidationPaymentEdit",
                    "aprEdit",  "consolidationAprEdit", "orderEdit",      "payDayEdit"};
                const QStringList texts{"Visa", "1000", "50", "40", "18", "10", "1", "15"};
                for (int i = 0; i < boxes.size(); ++i)
                    child<QLineEdit>(*dialog, qPrintable(boxes[i]))->setText(texts[i]);
                QTest::mouseClick(child<QPushButton>(*dialog, "okButton"), Qt::LeftButton);
                return dialog->result();
            });
            QTest::mouseClick(child<QPushButton>(*w, "addButton"), Qt::LeftButton);
            Seams::setDialogResponder({});
            QCOMPARE(w->plan().debtCount(), 1);
            QCOMPARE(w->firstSeen(), std::optional(now));
            QVERIFY(child<QPushButton>(*w, "whatIsThisButton")->isEnabled());
            QCOMPARE(child<QLineEdit>(*w, "lostMoneyEdit")->text(), QString("$"));  // no time has passed
            band->setClock([now] { return now + 1; });
            band->updateLostMoney();
            QVERIFY(child<QLineEdit>(*w, "lostMoneyEdit")->text().startsWith("$"));
            QVERIFY(child<QLineEdit>(*w, "lostMoneyEdit")->text().size() > 1);
            QVERIFY(w->save());
            QVERIFY(w->close());
        }
        auto w = showWindow(documentPath());
        QCOMPARE(w->firstSeen(), std::optional(now));
    }
};

PAYQUELL_QTEST_WITH_SETUP(DocumentPlacesTest, testsupport::useProgramSettings)
#include "DocumentPlacesTest.moc"
