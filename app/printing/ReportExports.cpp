/*
 * Writes a report to a file the user picks. Each export first checks its request and stops when
 * there is no debt, then suggests a file name built from the report's title and method, asks for
 * the path and passes the bytes to writeExportFile. A successful write stores the file's folder in
 * the settings, and exportFolder reads it back to start the next dialog there. The export
 * functions return true only once the file is written, so a cancelled dialog also gives false.
 */
#include "app/printing/ReportExports.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <stdexcept>

#include "app/Document.h"
#include "app/SaveFileSeam.h"
#include "app/Seams.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/PlanResults.h"
#include "core/storage/AtomicFile.h"
#include "reports/calendar/CalendarExport.h"
#include "reports/layer/NumberText.h"
#include "reports/schedule/AmortizationCsv.h"
#include "reports/schedule/AmortizationSource.h"
#include "translations/SharedTexts.h"

namespace {

// Asks for the file, `suffix` added when the name has none; empty when the
// user cancelled.
QString askForFile(QWidget *parent, const QString &caption, const QString &filter, const QString &suffix,
                   const QString &suggestedName)
{
    QSettings settings;
    QString path = Seams::saveFileName(parent, caption, filter, QDir(exportFolder(settings)).filePath(suggestedName));
    if (path.isEmpty())
        return path;
    // A typed "plan" becomes "plan.csv" for the suffix "csv", while "plan.txt" keeps the ending
    // the user chose.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    return path;
}

// A file name made of the report's title and its parts; characters a file
// name cannot hold on some systems become "-".
QString fileNameOf(const QStringList &parts, const QString &suffix)
{
    // The parts "A/B" and "C" with the suffix "csv" give "A-B - C.csv". Control characters below
    // 0x20 are replaced too. The suffix is added after the loop and is not checked.
    QString name = parts.join(QStringLiteral(" - "));
    for (QChar &c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('-');
    return name + QLatin1Char('.') + suffix;
}

QString methodText(PayoffMethod method) { return translatedMethodName(method); }

}  // namespace

QString exportFolder(const QSettings &settings)
{
    // The stored folder may have been deleted or replaced by a file since, so it counts only while
    // it is still a directory.
    const QString stored = settings.value(QString::fromLatin1(kExportFolderKey)).toString();
    if (!stored.isEmpty() && QFileInfo(stored).isDir())
        return stored;
    // Before any export, or once its folder is gone: where the document
    // dialogs start without a document (the documents folder, or home).
    return fileDialogFolder(QString());
}

void rememberExportFolder(QSettings &settings, const QString &exportedFile)
{
    // Stores the folder without the file name: "/home/a/x.csv" is remembered as "/home/a".
    settings.setValue(QString::fromLatin1(kExportFolderKey), QFileInfo(exportedFile).absolutePath());
}

bool writeExportFile(QWidget *parent, const QString &path, const std::string &bytes)
{
    // encodeName turns the path into the bytes the file system uses, so names with accents reach
    // the writer in the right form.
    const AtomicWriteResult written = writeFileAtomically(
        QFile::encodeName(path).toStdString(), reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    if (!written.ok) {
        Seams::showError(parent, cannotWriteText(path, written.message));
        return false;
    }
    // Reached only after a successful write, so a folder that could not be written to does not
    // become the next starting folder.
    QSettings settings;
    rememberExportFolder(settings, path);
    return true;
}

bool exportPaymentCalendar(QWidget *parent, const PlanResults &results, const CalendarRequest &request,
                           const QString &documentPath)
{
    if (!isValidDaysPrior(request.daysPrior)) {
        Seams::warn(parent, daysPriorRangeText());
        return false;
    }
    if (results.plan().debtCount() == 0)
        return false;
    std::string ics;
    // The file's content is made before the dialog opens. A request that cannot be exported is
    // reported at once, and the user is not asked for a name first.
    try {
        ics = paymentCalendarIcsFile(results, request.startMonth, request.startYear, request.method, request.daysPrior,
                                     documentPath, calendarStampNow());
    } catch (const std::invalid_argument &e) {
        Seams::showError(parent, QCoreApplication::translate("ReportExports", "The calendar cannot be exported: %1.")
                                     .arg(QString::fromUtf8(e.what())));
        return false;
    }
    const QString path = askForFile(
        parent, QCoreApplication::translate("ReportExports", "Export to calendar"),
        QCoreApplication::translate("ReportExports", "iCalendar files (*.ics)"), QStringLiteral("ics"),
        fileNameOf({QCoreApplication::translate("ReportExports", "Payment Calendar"), methodText(request.method)},
                   QStringLiteral("ics")));
    // An empty path means the dialog was cancelled; the && then skips the write and no error is
    // shown.
    return !path.isEmpty() && writeExportFile(parent, path, ics);
}

bool exportAmortizationSchedule(QWidget *parent, const PlanResults &results, const AmortizationRequest &request)
{
    const AmortizationInput input = amortizationInputFor(results, request);
    if (input.debts.empty())
        return false;
    const AmortizationSchedule schedule = buildAmortizationSchedule(input, NumberText());
    // The suggested name is the title and the method, followed by the creditor when the input
    // carries one. The name is taken from the input rather than the request, whose creditor may be
    // given by index alone.
    QStringList nameParts = {schedule.title, methodText(request.method)};
    if (!input.creditorName.isEmpty())
        nameParts << input.creditorName;
    const QString path = askForFile(parent, QCoreApplication::translate("ReportExports", "Export to CSV"),
                                    QCoreApplication::translate("ReportExports", "CSV files (*.csv)"),
                                    QStringLiteral("csv"), fileNameOf(nameParts, QStringLiteral("csv")));
    return !path.isEmpty() && writeExportFile(parent, path, amortizationScheduleCsv(schedule));
}
