// Putting a report's pages on a device: any paged device (a printer, a PDF
// writer), a PDF file, or one page as an image. All of them paint through
// Report::paintPage.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "core/text/UserText.h"

class QPagedPaintDevice;
class Report;

// Told after each page; returning false stops the rendering there.
using RenderProgress = std::function<bool(int pagesDone, int pageCount)>;

// Paints pages `firstPage` to `lastPage` (0-based, both included; -1 for the
// last page) on `device`, which gets the report's page layout first. Returns
// false when the device could not be opened or `progress` stopped it.
bool paintReport(const Report &report, QPagedPaintDevice &device, const RenderProgress &progress = {},
                 int firstPage = 0, int lastPage = -1);

// Writes the report as a PDF file (600 dpi). The file is replaced atomically
// (writeFileAtomically), so a failure leaves no half file and an earlier
// file of that name whole. On failure returns false and sets `error` to a
// text for the user, in the language of the loaded translations.
bool writeReportPdf(const Report &report, const QString &path, QString *error = nullptr,
                    const RenderProgress &progress = {});
// The same with the failure as a text to translate; payquell-cli prints its
// English form, as all its messages.
bool writeReportPdf(const Report &report, const QString &path, UserText &error, const RenderProgress &progress = {});

// Page `index` as a white image at `dotsPerInch`.
QImage renderReportPage(const Report &report, int index, double dotsPerInch);
