#include "app/printing/ReportPrinting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <memory>

#include "app/SaveFileSeam.h"
#include "app/Seams.h"
#include "reports/layer/PaperSize.h"
#include "reports/layer/Report.h"
#include "reports/layer/ReportRendering.h"

const char *const kNoPrinterMessage =
    QT_TRANSLATE_NOOP("ReportPrinting", "No printer is installed, so the report cannot be printed.\n"
                                        "Use \"Preview\" and \"Save as PDF...\" to keep it as a file instead.");

namespace {

// A progress window that appears only when the work takes longer than half
// a second, with a Cancel button. It is not run modally: each page's step
// keeps the window responsive.
class PageProgress {
public:
    PageProgress(QWidget *parent, const QString &label, int pageCount)
        : m_dialog(label, QCoreApplication::translate("ReportPrinting", "Cancel"), 0, pageCount, parent)
    {
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(500);
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
    }
    RenderProgress callback()
    {
        return [this](int done, int) {
            m_dialog.setValue(done);
            return !m_dialog.wasCanceled();
        };
    }
    bool cancelled() const { return m_dialog.wasCanceled(); }

private:
    QProgressDialog m_dialog;
};

bool printOn(QWidget *parent, const Report &report, QPrinter &printer, int firstPage, int lastPage)
{
    printer.setDocName(report.title());
    const int count = (lastPage < 0 ? report.pageCount() - 1 : lastPage) - firstPage + 1;
    PageProgress progress(
        parent, QCoreApplication::translate("ReportPrinting", "Printing \"%1\"...").arg(report.title()), count);
    // A cancelled run is withdrawn from the printer, not ended with the
    // pages printed so far.
    const RenderProgress step = progress.callback();
    const auto stepOrAbort = [&printer, &step](int done, int total) {
        if (step(done, total))
            return true;
        printer.abort();
        return false;
    };
    if (paintReport(report, printer, stepOrAbort, firstPage, lastPage))
        return true;
    if (!progress.cancelled())
        Seams::showError(
            parent, QCoreApplication::translate("ReportPrinting", "The report could not be printed on \"%1\".")
                        .arg(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName()));
    return false;
}

}  // namespace

QPageSize defaultPaperSize()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull() && printer.defaultPageSize().isValid())
        return printer.defaultPageSize();
    // The same paper payquell-cli takes: the environment's LC_PAPER locale,
    // which QLocale does not read.
    return localePaperSize();
}

bool printReportWithDialog(QWidget *parent, Report &report)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(report.pageLayout());
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("ReportPrinting", "Print \"%1\"").arg(report.title()));
    dialog.setMinMax(1, std::max(1, report.pageCount()));
    if (Seams::exec(&dialog) != QDialog::Accepted)
        return false;

    const QPageSize chosen = printer.pageLayout().pageSize();
    if (chosen.isValid() && !chosen.isEquivalentTo(report.pageLayout().pageSize()))
        report.setPaperSize(chosen);
    int first = 0;
    int last = -1;
    if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage() - 1;
        last = printer.toPage() - 1;
    }
    return printOn(parent, report, printer, first, last);
}

bool printReportOnDefaultPrinter(QWidget *parent, Report &report)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        Seams::showError(parent, QCoreApplication::translate("ReportPrinting", kNoPrinterMessage));
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(true);
    if (info.defaultPageSize().isValid())
        report.setPaperSize(info.defaultPageSize());
    return printOn(parent, report, printer, 0, -1);
}

bool saveReportAsPdf(QWidget *parent, const Report &report, const QString &suggestedPath)
{
    QString path =
        Seams::saveFileName(parent, QCoreApplication::translate("ReportPrinting", "Save as PDF"),
                            QCoreApplication::translate("ReportPrinting", "PDF files (*.pdf)"), suggestedPath);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    PageProgress progress(
        parent, QCoreApplication::translate("ReportPrinting", "Saving \"%1\"...").arg(QFileInfo(path).fileName()),
        report.pageCount());
    QString error;
    if (writeReportPdf(report, path, &error, progress.callback()))
        return true;
    if (!progress.cancelled())
        Seams::showError(parent, error);
    return false;
}
