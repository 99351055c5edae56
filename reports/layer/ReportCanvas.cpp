#include "reports/layer/ReportCanvas.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// The column widths of the reports are measured for Arial. Where it is not
// installed, a font with the same widths is the next best; failing those, a
// condensed sans serif comes close to them.
const QStringList &arialLikeFamilies()
{
    static const QStringList families = [] {
        QStringList found;
        for (const char *family : {"Arial", "Liberation Sans", "Arimo", "Helvetica", "Nimbus Sans"})
            if (QFontDatabase::hasFamily(family))
                found << family;
        return found;
    }();
    return families;
}

}  // namespace

QFont reportFont(double pointSize, bool bold)
{
    QFont font;
    const QStringList &families = arialLikeFamilies();
    if (!families.isEmpty()) {
        font.setFamilies(families);
    } else {
        font.setFamilies({"DejaVu Sans", "Sans Serif"});
        font.setStretch(QFont::Condensed);
    }
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Text widths must not depend on the device's pixel grid, or a column
    // measured on the preview would differ from the printed one.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

ReportCanvas::ReportCanvas(QPainter &painter)
    : m_painter(painter), m_unitsPerTenthMmX(painter.device()->logicalDpiX() / 254.0),
      m_unitsPerTenthMmY(painter.device()->logicalDpiY() / 254.0)
{}

int ReportCanvas::deviceX(double mm) const { return static_cast<int>(std::lround(mm * m_unitsPerTenthMmX * 10)); }
int ReportCanvas::deviceY(double mm) const { return static_cast<int>(std::lround(mm * m_unitsPerTenthMmY * 10)); }

void ReportCanvas::setPen(const QColor &colour, int width)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
}

void ReportCanvas::setPenMm(const QColor &colour, double widthMm)
{
    setPen(colour, std::max(1, static_cast<int>(std::lround(widthMm * unitsPerMmY()))));
}

void ReportCanvas::setFont(double pointSize, bool bold, const QColor &colour)
{
    m_painter.setFont(reportFont(pointSize, bold));
    m_textColour = colour;
}

// A pen of width w centred on a line would reach half a unit outside the
// rectangle; drawing at the rectangle's edge units with a 1-unit pen
// covers exactly [left, right) x [top, bottom).
void ReportCanvas::rectangle(int left, int top, int right, int bottom, const QColor &fill)
{
    if (right <= left || bottom <= top)
        return;
    if (fill.isValid())
        m_painter.fillRect(QRect(left, top, right - left, bottom - top), fill);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void ReportCanvas::fillRectangle(int left, int top, int right, int bottom, const QColor &fill)
{
    if (right > left && bottom > top)
        m_painter.fillRect(QRect(left, top, right - left, bottom - top), fill);
}

void ReportCanvas::line(int x1, int y1, int x2, int y2)
{
    // Step the end point back by one unit along the line's main axis.
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    if (dx == 0 && dy == 0)
        return;
    if (std::abs(dx) >= std::abs(dy))
        x2 -= dx > 0 ? 1 : -1;
    else
        y2 -= dy > 0 ? 1 : -1;
    m_painter.drawLine(x1, y1, x2, y2);
}

void ReportCanvas::horizontalRule(double leftMm, double rightMm, double yMm)
{
    const int width = std::max(1, m_painter.pen().width());
    m_painter.fillRect(QRect(deviceX(leftMm), deviceY(yMm), deviceX(rightMm) - deviceX(leftMm), width),
                       m_painter.pen().color());
}

void ReportCanvas::text(double leftMm, double topMm, const QString &text)
{
    textAt(deviceX(leftMm), deviceY(topMm), text);
}

void ReportCanvas::textAt(int left, int top, const QString &text)
{
    if (text.isEmpty())
        return;
    m_painter.save();
    m_painter.setPen(m_textColour);
    const QRect box(left, top, 1, 1);
    m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, text);
    m_painter.restore();
}

void ReportCanvas::textBetween(double leftMm, double rightMm, double topMm, Qt::Alignment alignment,
                               const QString &text)
{
    if (text.isEmpty())
        return;
    m_painter.save();
    m_painter.setPen(m_textColour);
    const int left = deviceX(leftMm);
    const QRect box(left, deviceY(topMm), deviceX(rightMm) - left, 1);
    const int flags = static_cast<int>(alignment) | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine;
    m_painter.drawText(box, flags, text);
    m_painter.restore();
}

double ReportCanvas::textWidthMm(const QString &text) const
{
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    return metrics.horizontalAdvance(text) / unitsPerMmX();
}
