/*
 * Paints the side and top of each bar as two shaded polygons hung on rectangles taken from the
 * chart's own mapping. The rectangles are worked out anew at every paint, while the bounds are
 * stored and follow the plot area only through refresh(). As a child of the chart, the item shares
 * its coordinates.
 */
#include "app/views/BarExtrusionItem.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QPainter>
#include <QPolygonF>

#include "app/views/ChartLook.h"

BarExtrusionItem::BarExtrusionItem(QChart *chart, QBarSeries *series)
    : QGraphicsItem(chart), m_chart(chart), m_series(series)
{
    // Above the grid and axes (z 3), below the series (4).
    setZValue(3.5);
    setAcceptedMouseButtons(Qt::NoButton);
    refresh();
}

void BarExtrusionItem::setColors(const QList<QColor> &colors)
{
    m_colors = colors;
    update();
}

void BarExtrusionItem::refresh()
{
    // Must come before m_bounds changes, so that the scene can still find the item by its old
    // rectangle.
    prepareGeometryChange();
    // Leaves room for the depth, at most 16 to the right and 11.2 up, plus the outline.
    m_bounds = m_chart->plotArea().adjusted(-1, -20, 20, 1);
    update();
}

QList<QRectF> BarExtrusionItem::frontFaces() const
{
    QList<QRectF> faces;
    const QList<QBarSet *> sets = m_series->barSets();
    if (sets.isEmpty())
        return faces;
    const qreal count = sets.size();
    const qreal width = m_series->barWidth();
    for (int i = 0; i < sets.size(); ++i) {
        // The category is centred on 0: with 4 sets and a bar width of 0.8, set 1 runs from -0.2
        // to 0.
        const qreal left = -width / 2 + i / count * width;
        const qreal right = -width / 2 + (i + 1) / count * width;
        const QPointF topLeft = m_chart->mapToPosition(QPointF(left, sets.at(i)->at(0)), m_series);
        const QPointF bottomRight = m_chart->mapToPosition(QPointF(right, 0), m_series);
        faces.append(QRectF(topLeft, bottomRight).normalized());
    }
    return faces;
}

QRectF BarExtrusionItem::boundingRect() const { return m_bounds; }

void BarExtrusionItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QList<QRectF> faces = frontFaces();
    if (faces.isEmpty())
        return;
    // The sets share the width equally, so the first face gives the depth of all: 20 wide gives 9
    // right and 6.3 up.
    const QSizeF depth = ChartLook::depthFor(faces.first().width());
    const QPointF back(depth.width(), -depth.height());

    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setClipRect(m_bounds);
    for (int i = 0; i < faces.size(); ++i) {
        const QRectF &f = faces.at(i);
        const QColor front = i < m_colors.size() ? m_colors.at(i) : QColor(Qt::gray);
        const QPolygonF side({f.topRight(), f.topRight() + back, f.bottomRight() + back, f.bottomRight()});
        const QPolygonF top({f.topLeft(), f.topLeft() + back, f.topRight() + back, f.topRight()});
        const QColor edge = front.darker(170);
        painter->setPen(QPen(edge, 0.8));
        painter->setBrush(ChartLook::sideFace(front));
        painter->drawPolygon(side);
        painter->setBrush(ChartLook::topFace(front));
        painter->drawPolygon(top);
    }
}
