#include "TextFitting.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// 1200 dpi: finer than any device the reports go to, so that measuring
// rounds nothing the devices would draw.
constexpr double kMeasureDpi = 1200;
constexpr double kUnitsPerMm = kMeasureDpi / 25.4;

QPaintDevice *measuringDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = static_cast<int>(std::lround(kMeasureDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return &device;
}

}  // namespace

double textWidthMm(const QFont &font, const QString &text)
{
    return QFontMetricsF(font, measuringDevice()).horizontalAdvance(text) / kUnitsPerMm;
}

double lineSpacingMm(const QFont &font) { return QFontMetricsF(font, measuringDevice()).lineSpacing() / kUnitsPerMm; }

double ascentMm(const QFont &font) { return QFontMetricsF(font, measuringDevice()).ascent() / kUnitsPerMm; }

double textHeightMm(const QFont &font) { return QFontMetricsF(font, measuringDevice()).height() / kUnitsPerMm; }

QStringList wrappedLines(const QFont &font, const QString &text, double widthMm)
{
    QTextLayout layout(text, font, measuringDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthMm * kUnitsPerMm);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    lines.removeAll(QString());
    return lines;
}

double pointSizeToFit(const QFont &font, double pointSize, const QStringList &texts, double widthMm)
{
    QFont sized = font;
    sized.setPointSizeF(pointSize);
    double widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, textWidthMm(sized, text));
    if (widest <= widthMm)
        return pointSize;
    // Widths grow with the point size; the size is rounded down to a
    // twentieth of a point so that the texts fit with room to spare.
    return std::floor(pointSize * widthMm / widest * 20) / 20;
}
