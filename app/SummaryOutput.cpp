#include "SummaryOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

#include "AtomicFile.h"
#include "ChoiceSeam.h"
#include "NumberText.h"
#include "ReportPreviewWindow.h"
#include "ReportPrinting.h"
#include "SaveFileSeam.h"
#include "Seams.h"
#include "SummaryPrinting.h"
#include "SummaryReport.h"
#include "SummaryTemplate.h"

namespace {

// Where the save dialogs start: the user's documents folder, with the
// report's own name.
QString suggestedPath(const QString &suffix)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(QStringLiteral("Summary.") + suffix);
}

}  // namespace

std::optional<QByteArray> fillSummary(QWidget *parent, const SummaryFigures &figures, const QString &templatePath)
{
    const std::optional<QByteArray> templateBytes = readSummaryTemplate(templatePath);
    if (!templateBytes) {
        Seams::showError(parent, QString::fromUtf8(kSummaryTemplateMissingMessage));
        return std::nullopt;
    }
    return fillSummaryDocument(*templateBytes, figures, NumberText());
}

void previewSummary(QWidget *parent, const QByteArray &filledSummary)
{
    auto report = std::make_unique<SummaryReport>(filledSummary, defaultPaperSize());
    ReportPreviewWindow window(std::move(report), parent);
    window.addCommandButton("saveRtfButton", QStringLiteral("Save as RTF..."),
                            [&window, &filledSummary] { saveSummaryAsRtf(&window, filledSummary); });
    Seams::exec(&window);
}

bool saveSummaryAsPdf(QWidget *parent, const QByteArray &filledSummary)
{
    const SummaryReport report(filledSummary, defaultPaperSize());
    return saveReportAsPdf(parent, report, suggestedPath(QStringLiteral("pdf")));
}

bool saveSummaryAsRtf(QWidget *parent, const QByteArray &filledSummary)
{
    QString path = Seams::saveFileName(parent, QStringLiteral("Save as RTF"),
                                       QStringLiteral("Rich text files (*.rtf)"), suggestedPath(QStringLiteral("rtf")));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".rtf");
    const AtomicWriteResult written =
        writeFileAtomically(QFile::encodeName(path).toStdString(),
                            reinterpret_cast<const std::uint8_t *>(filledSummary.constData()),
                            static_cast<std::size_t>(filledSummary.size()));
    if (!written.ok)
        Seams::showError(parent,
                         QStringLiteral("Cannot write \"%1\": %2").arg(path, QString::fromStdString(written.message)));
    return written.ok;
}

QStringList summaryAlternatives()
{
    return {QStringLiteral("Preview"), QStringLiteral("Save as PDF..."), QStringLiteral("Save as RTF...")};
}

void offerSummaryInstead(QWidget *parent, const QByteArray &filledSummary, const QString &reason)
{
    const QString text =
        reason + QStringLiteral("\nYou can look at the summary in the preview, or keep it as a PDF or RTF file.");
    switch (Seams::choose(parent, MessageKind::Warning, text, summaryAlternatives())) {
    case 0: previewSummary(parent, filledSummary); break;
    case 1: saveSummaryAsPdf(parent, filledSummary); break;
    case 2: saveSummaryAsRtf(parent, filledSummary); break;
    default: break;
    }
}
