// The depth of a bar chart's bars in its 3D look.
//
// Qt Charts draws bars flat. This item lies between the grid and the bars
// and draws each bar's right side and top, pushed back to the right and up
// by a depth that follows the bar's width. The bars' front faces, drawn by
// the chart on top, cover whatever of a neighbour's side they stand in front
// of; the bars are painted from left to right, so a bar's top covers the
// side of the taller bar on its left, as in a real row of blocks.
#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QRectF>

class QBarSeries;
class QChart;

class BarExtrusionItem : public QGraphicsItem {
public:
    BarExtrusionItem(QChart *chart, QBarSeries *series);

    // The plain colour of each bar, from which the faces are shaded (the
    // front may be painted with a gradient, which has no single colour).
    void setColors(const QList<QColor> &colors);

    // Call when the plot area or the values changed.
    void refresh();

    // The front rectangle of each bar set's first bar, in chart coordinates,
    // laid out as the bar series lays them out: all sets side by side in the
    // one category, together `barWidth` of it.
    QList<QRectF> frontFaces() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QChart *m_chart;
    QBarSeries *m_series;
    QList<QColor> m_colors;
    QRectF m_bounds;
};
