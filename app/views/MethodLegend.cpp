/*
 * Draws a column of coloured squares, each with a name beside it, and works out the size that
 * column needs. setEntries stores the two lists; sizeHint and entryRect both build on lineHeight,
 * so the measured box and the painted lines agree. MethodBarChart::setBars passes new entries
 * before placeLegend reads the size hint.
 */
#include "app/views/MethodLegend.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "app/views/ChartLook.h"

namespace {

constexpr int kPadding = 4;    // inside the box, around the lines
constexpr int kSwatch = 10;    // the colour square
constexpr int kSwatchGap = 6;  // between the square and the name
constexpr int kLineGap = 1;    // between two lines

}  // namespace

MethodLegend::MethodLegend(QWidget *parent) : QWidget(parent)
{
    setFont(ChartLook::legendFont());
    setAutoFillBackground(false);
}

void MethodLegend::setEntries(const QStringList &names, const QList<QColor> &colors)
{
    if (names == m_names && colors == m_colors)
        return;
    // Compared before m_names is overwritten; new colours alone leave the size as it is and need
    // just the repaint.
    const bool renamed = names != m_names;
    m_names = names;
    m_colors = colors;
    if (renamed) {
        updateGeometry();
        adjustSize();
    }
    update();
}

int MethodLegend::lineHeight() const { return std::max(QFontMetrics(font()).height(), kSwatch) + kLineGap; }

QSize MethodLegend::sizeHint() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString &name : m_names)
        widest = std::max(widest, metrics.horizontalAdvance(name));
    // An empty legend still takes the height of one line.
    const int lines = int(std::max<qsizetype>(m_names.size(), 1));
    // The last line has no gap below it: three lines of height 16 give 8 + 48 - 1 = 55.
    return {2 * kPadding + kSwatch + kSwatchGap + widest + 2, 2 * kPadding + lines * lineHeight() - kLineGap};
}

QRect MethodLegend::entryRect(int index) const
{
    return {kPadding, kPadding + index * lineHeight(), width() - 2 * kPadding, lineHeight() - kLineGap};
}

void MethodLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(font());
    for (int i = 0; i < m_names.size(); ++i) {
        const QRect line = entryRect(i);
        // An entry without a colour of its own is drawn grey.
        const QColor color = m_colors.value(i, Qt::gray);
        const QRect swatch(line.left(), line.center().y() - kSwatch / 2, kSwatch, kSwatch);
        painter.setPen(color.darker(150));
        painter.setBrush(color);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so 9 by 9
        // covers the full 10 by 10 square.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.setPen(QColor(20, 20, 20));
        painter.drawText(line.adjusted(kSwatch + kSwatchGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_names.at(i));
    }
}
