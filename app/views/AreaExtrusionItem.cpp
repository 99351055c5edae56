#include "app/views/AreaExtrusionItem.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "app/views/ChartLook.h"

namespace {

// Shades are quantised so that runs of similar slope share one polygon: a
// plan of decades has hundreds of points, and one polygon per run keeps the
// paint cheap.
constexpr int kShadeLevels = 32;

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

}  // namespace

AreaExtrusionItem::AreaExtrusionItem(QChart *chart, QList<Layer> layers)
    : QGraphicsItem(chart), m_chart(chart), m_layers(std::move(layers))
{
    // Above the series (their z is 4), below the legend (5).
    setZValue(4.5);
    setAcceptedMouseButtons(Qt::NoButton);
    refresh();
}

void AreaExtrusionItem::refresh()
{
    prepareGeometryChange();
    m_bounds = m_chart->plotArea().adjusted(-1, -kDepthY - 2, kDepthX + 2, 1);
    update();
}

QRectF AreaExtrusionItem::boundingRect() const { return m_bounds; }

void AreaExtrusionItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setClipRect(m_bounds);
    for (const Layer &layer : m_layers)
        paintLayer(painter, layer);
}

void AreaExtrusionItem::paintLayer(QPainter *painter, const Layer &layer) const
{
    const QList<QPointF> points = layer.area->upperSeries()->points();
    if (points.size() < 2)
        return;

    // Both axes are linear: two mapped points give the whole transform, so
    // mapping hundreds of points costs no more than the arithmetic.
    const QPointF origin = m_chart->mapToPosition(QPointF(0, 0), layer.area);
    const QPointF unit = m_chart->mapToPosition(QPointF(1, 1), layer.area) - origin;
    QPolygonF edge;
    edge.reserve(points.size());
    for (const QPointF &p : points) {
        const QPointF at(origin.x() + p.x() * unit.x(), origin.y() + p.y() * unit.y());
        // Points closer than a pixel add nothing a user can see.
        if (!edge.isEmpty() && p != points.last() && std::abs(at.x() - edge.last().x()) < 1.0)
            continue;
        edge.append(at);
    }
    if (edge.size() < 2)
        return;

    const QPointF depth(kDepthX, -kDepthY);
    const QColor top = ChartLook::topFace(layer.color);
    const QColor side = ChartLook::sideFace(layer.color);
    const auto shadeOf = [&](int i) {
        const QPointF d = edge.at(i + 1) - edge.at(i);
        const qreal steep = std::abs(d.y()) / (std::abs(d.x()) + std::abs(d.y()) + 1e-9);
        return int(std::lround(steep * kShadeLevels));
    };

    painter->setPen(Qt::NoPen);
    int runStart = 0;
    for (int i = 0; i < edge.size() - 1; ++i) {
        const int shade = shadeOf(i);
        const bool last = i + 1 == edge.size() - 1;
        if (!last && shadeOf(i + 1) == shade)
            continue;
        QPolygonF band;
        for (int k = runStart; k <= i + 1; ++k)
            band.append(edge.at(k));
        for (int k = i + 1; k >= runStart; --k)
            band.append(edge.at(k) + depth);
        painter->setBrush(mix(top, side, qreal(shade) / kShadeLevels));
        painter->drawPolygon(band);
        runStart = i + 1;
    }

    // A thin line along the front edge and the back edge gives the face its
    // outline, as a lit solid has.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(layer.color.darker(135), 1));
    painter->drawPolyline(edge);
    painter->setPen(QPen(layer.color.darker(115), 1));
    painter->drawPolyline(edge.translated(depth));
}
