#include "app/printing/SummaryPrinting.h"

#include <QCoreApplication>
#include <QFile>

#include "app/Seams.h"
#include "app/printing/SummaryOutput.h"
#include "core/storage/AtomicFile.h"
#include "reports/summary/SummaryPrintCommand.h"
#include "translations/SharedTexts.h"

const char *const kSummaryTemplateMissingMessage =
    QT_TRANSLATE_NOOP("SummaryPrinting", "Cannot open \"datsummary\" file.");
const char *const kSummaryNoPrinterMessage =
    QT_TRANSLATE_NOOP("SummaryPrinting", "No printer is installed, so the summary cannot be printed.");

namespace {

constexpr char kSummaryFileName[] = "summary.rtf";

// The last line the command wrote on its error output, for the message.
QString lastErrorLine(QProcess &process)
{
    const QStringList lines =
        QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

// Replaces the file at `path` atomically, as the document is saved; on
// failure `error` says why.
bool writeWhole(const QString &path, const QByteArray &bytes, QString &error)
{
    const AtomicWriteResult written = writeFileAtomically(QFile::encodeName(path).toStdString(),
                                                          reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                                          static_cast<std::size_t>(bytes.size()));
    if (!written.ok)
        error = cannotWriteText(path, written.message);
    return written.ok;
}

}  // namespace

SummaryPrintJob::SummaryPrintJob(QWidget *window, std::unique_ptr<QTemporaryDir> folder, QString filePath,
                                 QByteArray filled)
    : QObject(QCoreApplication::instance()), m_window(window), m_folder(std::move(folder)),
      m_filePath(std::move(filePath)), m_filled(std::move(filled))
{
    connect(&m_process, &QProcess::finished, this, &SummaryPrintJob::onFinished);
}

// Also when the program ends with the command still running: the
// temporary folder goes with the job.
SummaryPrintJob::~SummaryPrintJob()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.disconnect(this);
        m_process.waitForFinished(5000);
    }
}

QString SummaryPrintJob::filePath() const { return m_filePath; }

bool SummaryPrintJob::start(const QStringList &commandLine)
{
    if (commandLine.isEmpty())
        return false;
    m_program = commandLine.first();
    m_process.setProgram(m_program);
    m_process.setArguments(commandLine.mid(1));
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start();
    return m_process.waitForStarted(10000);
}

void SummaryPrintJob::onFinished(int exitCode, QProcess::ExitStatus status)
{
    const bool printed = status == QProcess::NormalExit && exitCode == 0;
    if (!printed) {
        const QString detail = lastErrorLine(m_process);
        QString reason =
            QCoreApplication::translate("SummaryPrinting",
                                        "The print command \"%1\" failed, so the summary may not have been printed.")
                .arg(m_program);
        if (!detail.isEmpty())
            reason += QStringLiteral("\n") + detail;
        offerSummaryInstead(m_window, m_filled, reason);
    }
    end(printed);
}

void SummaryPrintJob::end(bool printed)
{
    if (m_ended)
        return;
    m_ended = true;
    QFile::remove(m_filePath);
    emit finished(printed);
    deleteLater();
}

SummaryPrintJob *printSummary(QWidget *window, const SummaryFigures &figures, const QString &printCommand,
                              const QString &templatePath)
{
    const std::optional<QByteArray> filled = fillSummary(window, figures, templatePath);
    if (!filled)
        return nullptr;

    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) {
        Seams::showError(window, QCoreApplication::translate("SummaryPrinting", "Cannot create a temporary folder: %1")
                                     .arg(folder->errorString()));
        return nullptr;
    }
    const QString path = folder->filePath(QString::fromLatin1(kSummaryFileName));
    QString error;
    if (!writeWhole(path, *filled, error)) {
        Seams::showError(window, error);
        return nullptr;
    }

    auto *job = new SummaryPrintJob(window, std::move(folder), path, *filled);
    const QStringList commandLine = printCommandLine(printCommand, path);
    if (!job->start(commandLine)) {
        const QString program = commandLine.isEmpty() ? printCommand : commandLine.first();
        offerSummaryInstead(window, *filled,
                            QCoreApplication::translate("SummaryPrinting",
                                                        "The summary cannot be printed: the print command \"%1\" was "
                                                        "not found or could not be started.")
                                .arg(program));
        delete job;
        return nullptr;
    }
    return job;
}
