// Printing a report from the window, and saving it as a PDF file. Every
// dialog and message goes through Seams, so no test ever waits on one.
// Printing many pages shows its progress once it takes longer than half a
// second, and can be cancelled there.
#pragma once

#include <QPageSize>
#include <QString>

class QWidget;
class Report;

extern const char *const kNoPrinterMessage;

// The default printer's paper; without a printer (or one that names no
// paper), the paper of the user's locale (localePaperSize()).
QPageSize defaultPaperSize();

// The platform's print dialog, then the report on the printer chosen there
// (the pages chosen there, too). A report whose paper can change is laid out
// again for the paper chosen. True when it was printed.
bool printReportWithDialog(QWidget *parent, Report &report);

// The report on the default printer, without a dialog. With no printer
// installed, says so (kNoPrinterMessage) and prints nothing.
bool printReportOnDefaultPrinter(QWidget *parent, Report &report);

// Asks for a file name (".pdf" added when it has no suffix) and writes the
// report there as PDF. True when written.
bool saveReportAsPdf(QWidget *parent, const Report &report, const QString &suggestedPath = QString());
