// Printing the summary document: the template filled, written as
// "summary.rtf" into a private temporary folder, and handed by its full path
// to the print command (a setting; see SummaryPrintCommand.h), which is
// started directly, never through a shell. The file and its folder are
// removed once the command has finished. When the command cannot be started
// or fails, the user is told so plainly and offered the preview, a PDF file
// or the rich-text file instead (SummaryOutput.h), so the command always
// gives something.
#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "reports/summary/SummaryDocument.h"

extern const char *const kSummaryTemplateMissingMessage;

// One summary on its way to the printer. It deletes itself, with the file,
// when the print command has ended.
class SummaryPrintJob : public QObject {
    Q_OBJECT
public:
    ~SummaryPrintJob() override;

    // The filled "summary.rtf"; gone once the job has finished.
    QString filePath() const;

signals:
    // The command ended (printed is false when it failed); the file is
    // removed right after.
    void finished(bool printed);

private:
    friend SummaryPrintJob *printSummary(QWidget *, const SummaryFigures &, const QString &, const QString &);
    SummaryPrintJob(QWidget *window, std::unique_ptr<QTemporaryDir> folder, QString filePath, QByteArray filled);
    bool start(const QStringList &commandLine);
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void end(bool printed);

    QPointer<QWidget> m_window;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_filePath;
    QByteArray m_filled;  // what the file holds, for what is offered instead
    QString m_program;
    QProcess m_process;
    bool m_ended = false;
};

// Fills the template at `templatePath` (empty: the one
// locateSummaryTemplate() finds) and starts printing it with `printCommand`
// (see printCommandLine). Returns the running job, or nullptr when nothing is
// left running: the template could not be read ("Cannot open "datsummary"
// file."), the file could not be written, or the command could not be
// started (after offering what can be done instead).
SummaryPrintJob *printSummary(QWidget *window, const SummaryFigures &figures, const QString &printCommand,
                              const QString &templatePath = QString());

extern const char *const kSummaryNoPrinterMessage;
