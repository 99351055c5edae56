#include "app/printing/SummaryOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <memory>

#include "app/ChoiceSeam.h"
#include "app/SaveFileSeam.h"
#include "app/Seams.h"
#include "app/printing/ReportExports.h"
#include "app/printing/ReportPreviewWindow.h"
#include "app/printing/ReportPrinting.h"
#include "app/printing/SummaryPrinting.h"
#include "reports/layer/NumberText.h"
#include "reports/summary/SummaryReport.h"
#include "reports/summary/SummaryTemplate.h"

namespace {

// Where the save dialogs start: the folder the last export went to (else
// the user's documents folder), with the report's own name.
QString suggestedPath(const QString &suffix)
{
    return QDir(exportFolder(QSettings()))
        .filePath(QCoreApplication::translate("SummaryReport", "Summary") + QLatin1Char('.') + suffix);
}

}  // namespace

std::optional<QByteArray> fillSummary(QWidget *parent, const SummaryFigures &figures, const QString &templatePath)
{
    const std::optional<QByteArray> templateBytes = readSummaryTemplate(templatePath);
    if (!templateBytes) {
        Seams::showError(parent, QCoreApplication::translate("SummaryPrinting", kSummaryTemplateMissingMessage));
        return std::nullopt;
    }
    return fillSummaryDocument(*templateBytes, figures, NumberText());
}

void previewSummary(QWidget *parent, const QByteArray &filledSummary)
{
    auto report = std::make_unique<SummaryReport>(filledSummary, defaultPaperSize());
    ReportPreviewWindow window(std::move(report), parent);
    window.addCommandButton("saveRtfButton", QCoreApplication::translate("SummaryOutput", "Save as RTF..."),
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
    QString path = Seams::saveFileName(parent, QCoreApplication::translate("SummaryOutput", "Save as RTF"),
                                       QCoreApplication::translate("SummaryOutput", "Rich text files (*.rtf)"),
                                       suggestedPath(QStringLiteral("rtf")));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".rtf");
    return writeExportFile(parent, path, filledSummary.toStdString());
}

QStringList summaryAlternatives()
{
    return {QCoreApplication::translate("SummaryOutput", "Preview"),
            QCoreApplication::translate("SummaryOutput", "Save as PDF..."),
            QCoreApplication::translate("SummaryOutput", "Save as RTF...")};
}

void offerSummaryInstead(QWidget *parent, const QByteArray &filledSummary, const QString &reason)
{
    const QString text =
        reason + QLatin1Char('\n') +
        QCoreApplication::translate("SummaryOutput",
                                    "You can look at the summary in the preview, or keep it as a PDF or RTF file.");
    switch (Seams::choose(parent, MessageKind::Warning, text, summaryAlternatives())) {
    case 0: previewSummary(parent, filledSummary); break;
    case 1: saveSummaryAsPdf(parent, filledSummary); break;
    case 2: saveSummaryAsRtf(parent, filledSummary); break;
    default: break;
    }
}
