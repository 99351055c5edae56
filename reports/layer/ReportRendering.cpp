#include "ReportRendering.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "Report.h"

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setTitle(report.title());
        writer.setCreator(QStringLiteral("Payquell"));
        painted = paintReport(report, writer, progress);
    }
    if (!painted) {
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("The PDF file \"%1\" was not written.").arg(path);
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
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
