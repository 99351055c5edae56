// Printing the summary: the filled file handed to the print command by its
// full path and removed when the command has ended; a missing template, a
// missing command and a failing one, each offering the preview, a PDF file
// and the rich-text file instead; the summary's preview with its two saves.
// Every question is answered through the seams.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QSettings>

#include "app/ChoiceSeam.h"
#include "app/SaveFileSeam.h"
#include "app/Seams.h"
#include "app/printing/ReportCommands.h"
#include "app/printing/ReportPreviewWindow.h"
#include "app/printing/SummaryOutput.h"
#include "app/printing/SummaryPrinting.h"
#include "reports/layer/NumberText.h"
#include "reports/summary/SummaryPrintCommand.h"
#include "reports/summary/SummaryReport.h"
#include "reports/summary/SummaryTemplate.h"
#include "tests/reports/ReportTestUtil.h"

namespace {

// The first name carries a group brace and a backslash word, so a fill that put it in unescaped
// would change the markup around it. The tests call this anew for what is printed and for what is
// expected, so both sides start from equal figures.
SummaryFigures figures()
{
    SummaryFigures f;
    f.firstName = QStringLiteral("Alex {\\b x}");
    f.lastName = QStringLiteral("Morgan");
    f.yourMonths = 507;
    f.drpMonths = 58;
    f.dcpMonths = 67;
    f.totalDebt = 34800;
    f.extraPaymentText = QStringLiteral("100");
    return f;
}

// The expected bytes in the comparisons below. The dereference needs a template that can be read,
// so these tests depend on the shipped one being in place.
QByteArray filledSummary() { return fillSummaryDocument(*readSummaryTemplate(), figures(), NumberText()); }

// Records the messages shown and answers questions with `answer`.
struct Messages {
    QList<MessageRequest> shown;
    // Used just for questions; a message with a lone Ok button gets Ok whatever stands here.
    MessageAnswer answer = MessageAnswer::No;
    Messages()
    {
        // The lambda captures `this`, so the object has to stay where it was built for as long as
        // the responder is set.
        Seams::setMessageResponder([this](const MessageRequest &m) {
            shown << m;
            return m.buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer;
        });
    }
    // Clears the responder before its captured `this` dangles, also when a failed check leaves the
    // test early.
    ~Messages() { Seams::setMessageResponder({}); }
};

// Records the offers made and picks the choice `pick` (-1: Cancel).
struct Offers {
    QList<MessageRequest> shown;
    QList<QStringList> choices;
    // An index into the offered list: 0 is the preview, 1 the PDF file, 2 the rich-text file. A
    // test that leaves it alone cancels the offer.
    int pick = -1;
    Offers()
    {
        // Both lists grow in the same call, so shown[i] and choices[i] belong to one offer.
        Seams::setChoiceResponder([this](const MessageRequest &m, const QStringList &c) {
            shown << m;
            choices << c;
            return pick;
        });
    }
    ~Offers() { Seams::setChoiceResponder({}); }
};

// What the summary's preview showed; its buttons pressed when `press` names
// them.
struct PreviewSeen {
    bool opened = false;
    QString title;
    int pages = 0;
    QByteArray richText;
    QStringList press;
    PreviewSeen()
    {
        // All that the tests compare is copied out here, while the dialog is at hand; they never
        // keep a pointer to it.
        Seams::setDialogResponder([this](QDialog *dialog) {
            auto *preview = qobject_cast<ReportPreviewWindow *>(dialog);
            // Another kind of dialog is turned down and leaves `opened` false, so it cannot pass
            // for the preview.
            if (!preview)
                return int(QDialog::Rejected);
            opened = true;
            title = preview->windowTitle();
            pages = preview->report().pageCount();
            // For a report of another class richText stays empty, and the comparison with the
            // filled summary then fails.
            if (auto *summary = dynamic_cast<SummaryReport *>(&preview->report()))
                richText = summary->richText();
            // The clicks come in list order and before the dialog's result is returned. Each name
            // must be the object name of a button in the preview, as the pointer found is used at
            // once.
            for (const QString &name : press)
                preview->findChild<QPushButton *>(name)->click();
            return int(QDialog::Accepted);
        });
    }
    ~PreviewSeen() { Seams::setDialogResponder({}); }
};

}  // namespace

class SummaryPrintingTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, failed ones too. The save
    // responders capture locals of the test by reference, so none may stay set for the next one.
    void cleanup() { Seams::setSaveFileResponder({}); }
    void printsAndRemovesTheFile();
    void missingTemplate();
    void missingCommandOffersAlternatives_data();
    void missingCommandOffersAlternatives();
    void failingCommandOffersAlternatives();
    void previewSavesBothWays();
    void noPrinterOffersAlternatives();
    void summaryFromTheReportsPage();
};

// `cp` plays the printer: it leaves a copy that can be compared after the job has removed its own
// file.
void SummaryPrintingTest::printsAndRemovesTheFile()
{
    Messages messages;
    QTemporaryDir out;
    const QString printed = out.filePath("printed.rtf");
    SummaryPrintJob *job = printSummary(nullptr, figures(), "cp %f \"" + printed + "\"");
    QVERIFY(job);
    // Taken now, so that nothing below has to ask the job once it has finished.
    const QString path = job->filePath();
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("summary.rtf"));
    const QFileInfo folder(QFileInfo(path).absolutePath());
    // The mask keeps the read and write bits of group and others, and none may be set: a folder
    // with mode 0700 passes, one with 0755 fails on its two read bits. The file inside holds a
    // person's name and debts.
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());

    // Connected before wait() runs the event loop, so the signal cannot slip past; the wait gives
    // up after ten seconds.
    QSignalSpy finished(job, &SummaryPrintJob::finished);
    QVERIFY(finished.wait(10000));
    // The first argument of the first emission tells whether the command succeeded.
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(fileBytes(printed), filledSummary());
    QVERIFY(!QFile::exists(path));
    // The file must be gone as soon as the signal is seen, but its folder may follow a little
    // later, hence the retrying check. folder.dir() is the parent, asked for the folder by name.
    QTRY_VERIFY(!folder.dir().exists(folder.fileName()));
    QVERIFY(messages.shown.isEmpty());
}

void SummaryPrintingTest::missingTemplate()
{
    Messages messages;
    QTemporaryDir empty;
    // The folder exists and the template in it does not. The command `true` would succeed, so the
    // null result comes from the template alone.
    QVERIFY(!printSummary(nullptr, figures(), "true", empty.filePath("datsummary")));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, MessageKind::Error);
    QCOMPARE(messages.shown[0].text, QStringLiteral("Cannot open \"datsummary\" file."));
}

void SummaryPrintingTest::missingCommandOffersAlternatives_data()
{
    // clang-format off
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("savedAs");  // the file the choice wrote; empty for none
    // The numbers follow the order of the offered choices, which the test checks as well; -1 picks
    // none of them.
    QTest::newRow("preview") << 0 << "";
    QTest::newRow("PDF") << 1 << "my summary.pdf";
    QTest::newRow("RTF") << 2 << "my summary.rtf";
    QTest::newRow("cancelled") << -1 << "";
    // clang-format on
}

void SummaryPrintingTest::missingCommandOffersAlternatives()
{
    QFETCH(int, pick);
    QFETCH(QString, savedAs);
    Messages messages;
    Offers offers;
    offers.pick = pick;
    PreviewSeen preview;
    QTemporaryDir out;
    QStringList filters;
    // The name goes back without a suffix, yet the rows expect "my summary.pdf" and "my
    // summary.rtf": the save adds the suffix that fits the choice.
    Seams::setSaveFileResponder([&](const QString &, const QString &f, const QString &) {
        filters << f;
        return out.filePath("my summary");
    });
    // A program that cannot be found gives no job, so the offer has been made and answered by the
    // time the call returns.
    QVERIFY(!printSummary(nullptr, figures(), "payquell-no-such-printer --now %f"));
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(offers.shown.size(), 1);
    QCOMPARE(offers.shown[0].kind, MessageKind::Warning);
    QVERIFY(offers.shown[0].text.contains("\"payquell-no-such-printer\" was not found"));
    QVERIFY(offers.shown[0].text.contains("preview"));
    QCOMPARE(offers.choices[0], QStringList({"Preview", "Save as PDF...", "Save as RTF..."}));

    QCOMPARE(preview.opened, pick == 0);
    if (pick == 0) {
        QCOMPARE(preview.title, QStringLiteral("Summary"));
        QCOMPARE(preview.pages, 1);
        QCOMPARE(preview.richText, filledSummary());
    }
    // Lists every file in the folder, so it also proves that nothing else was written: the RTF row
    // expects just "my summary.rtf", the preview and cancelled rows an empty list.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), savedAs.isEmpty() ? QStringList() : QStringList{savedAs});
    if (pick == 1)
        QCOMPARE(pdfPageCount(fileBytes(out.filePath(savedAs))), 1);
    // The rich-text file must hold the very bytes that would have been printed; of the PDF file
    // just the page count is compared.
    if (pick == 2)
        QCOMPARE(fileBytes(out.filePath(savedAs)), filledSummary());
}

void SummaryPrintingTest::failingCommandOffersAlternatives()
{
    Messages messages;
    Offers offers;
    // `cat` starts and reads the filled file, then fails on the second name. So there is a job
    // here, unlike with a missing command, and the failure arrives through its signal.
    SummaryPrintJob *job = printSummary(nullptr, figures(), "cat %f /payquell-no-such-file");
    QVERIFY(job);
    const QString path = job->filePath();
    QSignalSpy finished(job, &SummaryPrintJob::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(messages.shown.isEmpty());
    // The offer is already recorded when the wait ends. With `pick` left at -1 it is cancelled, so
    // no preview or save responder is needed.
    QCOMPARE(offers.shown.size(), 1);
    QVERIFY(offers.shown[0].text.contains("\"cat\" failed"));
    // The command's own error output reaches the user. The wording is the system's, so the command
    // has to run with English messages.
    QVERIFY(offers.shown[0].text.contains("No such file or directory"));
    QCOMPARE(offers.choices[0], summaryAlternatives());
    QVERIFY(!QFile::exists(path));
}

// The preview shows the filled document and saves it both ways; a file
// that cannot be written says why.
void SummaryPrintingTest::previewSavesBothWays()
{
    Messages messages;
    PreviewSeen preview;
    // Pressed in this order, which is also the order of the captions expected below.
    preview.press = QStringList{"savePdfButton", "saveRtfButton"};
    QTemporaryDir out;
    QStringList captions;
    Seams::setSaveFileResponder([&](const QString &caption, const QString &, const QString &suggested) {
        // Only the file name of the suggestion is kept, as its folder may differ from one machine
        // to the next.
        captions << caption + " " + QFileInfo(suggested).fileName();
        // Both saves get the same bare name; the suffixes make them kept.pdf and kept.rtf, so the
        // second does not overwrite the first.
        return out.filePath("kept");
    });
    previewSummary(nullptr, filledSummary());
    QVERIFY(preview.opened);
    QCOMPARE(captions, QStringList({"Save as PDF Summary.pdf", "Save as RTF Summary.rtf"}));
    QCOMPARE(pdfPageCount(fileBytes(out.filePath("kept.pdf"))), 1);
    QCOMPARE(fileBytes(out.filePath("kept.rtf")), filledSummary());
    QVERIFY(messages.shown.isEmpty());

    // Replaces the responder with one whose folder does not exist, so the write must fail. The
    // name already ends in .rtf and the message shows it without a second suffix.
    Seams::setSaveFileResponder(
        [&](const QString &, const QString &, const QString &) { return out.filePath("no such folder/kept.rtf"); });
    QVERIFY(!saveSummaryAsRtf(nullptr, filledSummary()));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, MessageKind::Error);
    QVERIFY(messages.shown[0].text.startsWith("Cannot write \"" + out.filePath("no such folder/kept.rtf") + "\""));
}

// With no printer installed, the default command is not even started: the
// user is told so and offered the rest. A command of the user's own is run.
void SummaryPrintingTest::noPrinterOffersAlternatives()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this machine has a printer");
    Messages messages;
    Offers offers;
    offers.pick = 2;
    QTemporaryDir out;
    Seams::setSaveFileResponder(
        [&](const QString &, const QString &, const QString &) { return out.filePath("summary.rtf"); });
    Plan plan;
    plan.addDebt({"Visa", 4200, 120, 95, 18.9, 9.5, 1, 15});
    const PlanResults results = resultsOf(plan, PlanInputs{1, 2027, 0, false, 1});
    // With no command stored, the call below falls back to the default one.
    QSettings().remove(QString::fromLatin1(kSummaryPrintCommandKey));
    QVERIFY(!printSummaryDocument(nullptr, results, "Alex", "Morgan", 12, "0"));
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(offers.shown.size(), 1);
    QVERIFY(offers.shown[0].text.startsWith(QString::fromUtf8(kSummaryNoPrinterMessage)));
    QVERIFY(fileBytes(out.filePath("summary.rtf")).contains("Prepared for Alex Morgan\\par"));

    QSettings settings;
    // `true` succeeds without printing, which shows that a command of the user's own starts with
    // no printer installed.
    setSummaryPrintCommand(settings, "true");
    SummaryPrintJob *job = printSummaryDocument(nullptr, results, "Alex", "Morgan", 12, "0");
    QVERIFY(job);
    QSignalSpy finished(job, &SummaryPrintJob::finished);
    QVERIFY(finished.wait(10000));
    // Still the one offer from the first call; the second run added none.
    QCOMPARE(offers.shown.size(), 1);
    // Stored settings outlast the test, so the key is taken out again for those that follow.
    settings.remove(QString::fromLatin1(kSummaryPrintCommandKey));
}

// The command of the settings, the plan's results and the window's texts,
// end to end.
void SummaryPrintingTest::summaryFromTheReportsPage()
{
    Messages messages;
    QTemporaryDir out;
    const QString printed = out.filePath("printed.rtf");
    QSettings settings;
    setSummaryPrintCommand(settings, "cp %f \"" + printed + "\"");
    Plan plan;
    plan.addDebt({"Visa", 4200, 120, 95, 18.9, 9.5, 1, 15});
    // The two debts, 4200 and 11800, add up to the $16,000 looked for below.
    plan.addDebt({"Car loan", 11800, 310, 280, 6.4, 5.9, 2, 3});
    const PlanResults results = resultsOf(plan, PlanInputs{1, 2027, 0, false, 1});

    // The last name needs a Unicode escape and the extra payment is no number, so one run covers
    // both paths.
    SummaryPrintJob *job = printSummaryDocument(nullptr, results, "Alex", QString::fromUtf8("Zoë"), 12, "abc");
    QVERIFY(job);
    QSignalSpy finished(job, &SummaryPrintJob::finished);
    QVERIFY(finished.wait(10000));
    const QByteArray text = fileBytes(printed);
    QVERIFY(text.contains("Prepared for Alex Zo\\u235?\\par"));
    QVERIFY(text.contains("$16,000"));                  // the total debt
    QVERIFY(text.contains("each month\\tab $0\\par"));  // "abc" as extra payment
    QVERIFY(messages.shown.isEmpty());
    settings.remove(QString::fromLatin1(kSummaryPrintCommandKey));
}

PAYQUELL_QTEST_WITH_SETUP(SummaryPrintingTest, testsupport::useProgramSettingsInUsEnglish)
#include "SummaryPrintingTest.moc"
