#include "reports/layer/ReportRendering.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "core/storage/AtomicFile.h"
#include "reports/layer/Report.h"
#include "translations/SharedTexts.h"
#include "translations/TranslatedText.h"

namespace {
constexpr int kPdfResolution = 600;
}

bool paintReport(const Report &report, QPagedPaintDevice &device, const RenderProgress &progress, int firstPage,
                 int lastPage)
{
    device.setPageLayout(report.pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int first = std::max(0, firstPage);
    const int last = lastPage < 0 ? report.pageCount() - 1 : std::min(lastPage, report.pageCount() - 1);
    const int count = last - first + 1;
    for (int i = first; i <= last; ++i) {
        if (i > first)
            device.newPage();
        painter.save();
        report.paintPage(painter, i);
        painter.restore();
        if (progress && !progress(i - first + 1, count)) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

bool writeReportPdf(const Report &report, const QString &path, QString *error, const RenderProgress &progress)
{
    UserText failure;
    const bool written = writeReportPdf(report, path, failure, progress);
    if (!written && error)
        *error = translatedText(failure);
    return written;
}

bool writeReportPdf(const Report &report, const QString &path, UserText &error, const RenderProgress &progress)
{
    // The pages are drawn into memory first and the file replaced as the
    // document is, so that a failure on the way leaves no half file and the
    // previous file whole.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(report.title());
        writer.setCreator(QStringLiteral("Payquell"));
        painted = paintReport(report, writer, progress);
    }
    if (!painted) {
        error = UserText(PQ_TEXT("ReportRendering", "The PDF file \"%1\" was not written."), {path.toStdString()});
        return false;
    }
    const QByteArray &bytes = buffer.data();
    const AtomicWriteResult written = writeFileAtomically(QFile::encodeName(path).toStdString(),
                                                          reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                                          static_cast<std::size_t>(bytes.size()));
    if (!written.ok) {
        error = cannotWriteUserText(path, written.message);
        return false;
    }
    return true;
}

QImage renderReportPage(const Report &report, int index, double dotsPerInch)
{
    const QSizeF paperMm = report.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const QSize pixels(static_cast<int>(std::lround(paperMm.width() / 25.4 * dotsPerInch)),
                       static_cast<int>(std::lround(paperMm.height() / 25.4 * dotsPerInch)));
    QImage image(pixels, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    if (index >= 0 && index < report.pageCount()) {
        QPainter painter(&image);
        report.paintPage(painter, index);
    }
    return image;
}
