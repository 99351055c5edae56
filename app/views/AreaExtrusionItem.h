// The depth of the comparison chart's areas in its 3D look.
//
// Qt Charts draws areas flat. This item lies over the chart's series and
// draws, for each area, the band its top edge sweeps when pushed back (right
// and up): the area's top face, shaded by how steeply the edge falls, so that
// a gentle slope catches the light and a steep drop reads as a darker side.
// The area listed last is taken to stand in front, so its band is drawn last
// and covers the others. Geometry comes from the series' own points mapped
// through the chart, so the band follows every refresh and resize.
#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QList>

class QChart;
class QAreaSeries;

class AreaExtrusionItem : public QGraphicsItem {
public:
    struct Layer {
        QAreaSeries *area = nullptr;
        QColor color;
    };

    AreaExtrusionItem(QChart *chart, QList<Layer> layers);

    // Call when the plot area or the points changed.
    void refresh();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    static constexpr qreal kDepthX = 11;
    static constexpr qreal kDepthY = 8;

private:
    QChart *m_chart;
    QList<Layer> m_layers;
    QRectF m_bounds;

    void paintLayer(QPainter *painter, const Layer &layer) const;
};
