// Printing the summary: the filled file handed to the print command by its
// full path and removed when the command has ended; a missing template, a
// missing command and a failing one, every question answered through the
// seams.
#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QSettings>

#include "NumberText.h"
#include "PayoffEngine.h"
#include "ReportCommands.h"
#include "SummaryPrintCommand.h"
#include "ReportTestUtil.h"
#include "SaveFileSeam.h"
#include "Seams.h"
#include "SummaryPrinting.h"
#include "SummaryTemplate.h"

namespace {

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

QByteArray filledSummary() { return fillSummaryDocument(*readSummaryTemplate(), figures(), NumberText()); }

// Records the messages shown and answers questions with `answer`.
struct Messages {
    QList<MessageRequest> shown;
    MessageAnswer answer = MessageAnswer::No;
    Messages()
    {
        Seams::setMessageResponder([this](const MessageRequest &m) {
            shown << m;
            return m.buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer;
        });
    }
    ~Messages() { Seams::setMessageResponder({}); }
};

}  // namespace

class SummaryPrintingTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Seams::setSaveFileResponder({}); }
    void printsAndRemovesTheFile();
    void missingTemplate();
    void missingCommandOffersToSave_data();
    void missingCommandOffersToSave();
    void failingCommandOffersToSave();
    void summaryFromTheReportsPage();
};

void SummaryPrintingTest::printsAndRemovesTheFile()
{
    Messages messages;
    QTemporaryDir out;
    const QString printed = out.filePath("printed.rtf");
    SummaryPrintJob *job = printSummary(nullptr, figures(), "cp %f \"" + printed + "\"");
    QVERIFY(job);
    const QString path = job->filePath();
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("summary.rtf"));
    const QFileInfo folder(QFileInfo(path).absolutePath());
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());

    QSignalSpy finished(job, &SummaryPrintJob::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(fileBytes(printed), filledSummary());
    QVERIFY(!QFile::exists(path));
    QTRY_VERIFY(!folder.dir().exists(folder.fileName()));
    QVERIFY(messages.shown.isEmpty());
}

void SummaryPrintingTest::missingTemplate()
{
    Messages messages;
    QTemporaryDir empty;
    QVERIFY(!printSummary(nullptr, figures(), "true", empty.filePath("datsummary")));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, MessageKind::Error);
    QCOMPARE(messages.shown[0].text, QStringLiteral("Cannot open \"datsummary\" file."));
}

void SummaryPrintingTest::missingCommandOffersToSave_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("saved instead") << true;
    QTest::newRow("declined") << false;
}

void SummaryPrintingTest::missingCommandOffersToSave()
{
    QFETCH(bool, save);
    Messages messages;
    messages.answer = save ? MessageAnswer::Yes : MessageAnswer::No;
    QTemporaryDir out;
    QString filter;
    Seams::setSaveFileResponder([&](const QString &, const QString &f, const QString &) {
        filter = f;
        return out.filePath("my summary");
    });
    QVERIFY(!printSummary(nullptr, figures(), "payquell-no-such-printer --now %f"));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, MessageKind::Confirmation);
    QVERIFY(messages.shown[0].text.contains("\"payquell-no-such-printer\" was not found"));
    QVERIFY(messages.shown[0].text.contains("save the summary"));
    QCOMPARE(fileBytes(out.filePath("my summary.rtf")), save ? filledSummary() : QByteArray());
    if (save)
        QVERIFY(filter.contains("*.rtf"));
}

void SummaryPrintingTest::failingCommandOffersToSave()
{
    Messages messages;
    SummaryPrintJob *job = printSummary(nullptr, figures(), "cat %f /payquell-no-such-file");
    QVERIFY(job);
    const QString path = job->filePath();
    QSignalSpy finished(job, &SummaryPrintJob::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(messages.shown[0].text.contains("\"cat\" failed"));
    QVERIFY(messages.shown[0].text.contains("No such file or directory"));
    QVERIFY(!QFile::exists(path));
}

// The command of the settings, the engine's results and the window's texts,
// end to end.
void SummaryPrintingTest::summaryFromTheReportsPage()
{
    Messages messages;
    QTemporaryDir out;
    const QString printed = out.filePath("printed.rtf");
    QSettings settings;
    setSummaryPrintCommand(settings, "cp %f \"" + printed + "\"");
    PayoffEngine engine;
    engine.addDebt({"Visa", 4200, 120, 95, 18.9, 9.5, 1, 15});
    engine.addDebt({"Car loan", 11800, 310, 280, 6.4, 5.9, 2, 3});
    engine.recalculate(PlanInputs{1, 2027, 0, false, 1});

    SummaryPrintJob *job = printSummaryDocument(nullptr, engine, "Alex", QString::fromUtf8("Zoë"), 12, "abc");
    QVERIFY(job);
    QSignalSpy finished(job, &SummaryPrintJob::finished);
    QVERIFY(finished.wait(10000));
    const QByteArray text = fileBytes(printed);
    QVERIFY(text.contains("Prepared for Alex Zo\\u235?\\par"));
    QVERIFY(text.contains("$16,000"));         // the total debt
    QVERIFY(text.contains("each month\\tab $0\\par"));  // "abc" as extra payment
    QVERIFY(messages.shown.isEmpty());
    settings.remove(QString::fromLatin1(kSummaryPrintCommandKey));
}

PAYQUELL_REPORT_TEST_MAIN(QApplication, SummaryPrintingTest)
#include "SummaryPrintingTest.moc"
