// payquell-cli report: the amortization schedule or the payment calendar
// drawn by the window's own report code into a PDF file, without a display
// (main() starts the offscreen platform for it), on the paper --paper names
// or else the paper of the user's locale, and the schedule's rows as the
// window's "Export to CSV..." writes them. Every file is written atomically;
// the command prints nothing.
#include "cli/Commands.h"

#include <QString>

#include "cli/CommandSupport.h"
#include "core/storage/AtomicFile.h"
#include "reports/layer/NumberText.h"
#include "reports/layer/PaperSize.h"
#include "reports/pdf/ReportPdf.h"
#include "reports/schedule/AmortizationCsv.h"
#include "reports/schedule/AmortizationSource.h"

namespace {

void checkWritten(bool written, const QString &error)
{
    if (!written)
        throw CliError(error.toStdString(), kExitBadInput);
}

void writeCsv(const std::string &path, const std::string &text)
{
    const AtomicWriteResult written =
        writeFileAtomically(path, reinterpret_cast<const std::uint8_t *>(text.data()), text.size());
    if (!written.ok)
        throw CliError("Cannot write \"" + path + "\": " + written.message, kExitBadInput);
}

}  // namespace

std::string reportCommand(const CliOptions &options)
{
    PlanDocument doc;
    loadPlan(options, doc);
    const PlanResults results = recalculatePlan(options, doc);
    const PayoffMethod method = *options.method;
    const QString pdf = QString::fromStdString(options.pdf);
    // The command line reads and writes its numbers in the C locale whatever
    // the user's; the paper is the one thing it takes from the user's locale,
    // read from the environment (LC_ALL, LC_PAPER, LANG) as the C library
    // reads it, since no QLocale follows LC_PAPER. C and POSIX print on A4.
    const QPageSize paper =
        options.paper.empty() ? localePaperSize() : *paperSizeNamed(QString::fromStdString(options.paper));
    QString error;

    if (options.reportKind == "calendar") {
        checkWritten(writePaymentCalendarPdf(results, options.startMonth, options.startYear, method, options.daysPrior,
                                             pdf, &error, paper),
                     error);
        return {};
    }

    // The window's list holds only the debts there are; here a name that is
    // not one is a mistake to say, not a reason to report every debt.
    const QString debt = options.debt ? QString::fromStdString(*options.debt) : QString();
    if (options.debt && results.plan().indexOfDebt(*options.debt) < 0)
        throw CliError(options.file + ": no debt named \"" + *options.debt + "\"", kExitBadInput);
    if (!options.pdf.empty())
        checkWritten(writeAmortizationSchedulePdf(results, options.startMonth, options.startYear, method, debt, pdf,
                                                  &error, paper),
                     error);
    if (!options.csv.empty())
        writeCsv(options.csv,
                 amortizationScheduleCsv(buildAmortizationSchedule(
                     amortizationInput(results, options.startMonth, options.startYear, debt, method), NumberText())));
    return {};
}
