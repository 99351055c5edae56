#include "ChartLook.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFont>
#include <QLegend>
#include <QLinearGradient>
#include <QPen>
#include <algorithm>

namespace ChartLook {

void applyTo(QChart *chart, const QString &title)
{
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setDropShadowEnabled(false);
    chart->setBackgroundRoundness(0);

    QLinearGradient background(0, 0, 0, 1);
    background.setCoordinateMode(QGradient::ObjectBoundingMode);
    background.setColorAt(0, Qt::white);
    background.setColorAt(1, QColor(192, 192, 192));  // silver
    chart->setBackgroundBrush(background);
    chart->setBackgroundPen(QPen(QColor(160, 160, 160)));
    chart->setPlotAreaBackgroundVisible(false);

    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(11);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(QColor(20, 20, 20));
    chart->setTitle(title);
    chart->setMargins(QMargins(6, 4, 10, 4));
}

void styleAxis(QAbstractAxis *axis)
{
    QFont labels(QStringLiteral("Arial"));
    labels.setPointSizeF(8);
    axis->setLabelsFont(labels);
    axis->setLabelsColor(QColor(40, 40, 40));
    axis->setLinePen(QPen(QColor(110, 110, 110), 1));
    axis->setGridLinePen(QPen(QColor(170, 170, 170), 1, Qt::DotLine));
    axis->setShadesVisible(false);
}

void styleLegend(QLegend *legend, Qt::Alignment alignment)
{
    legend->setAlignment(alignment);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.5);
    legend->setFont(font);
}

QSizeF depthFor(qreal frontWidth)
{
    // Deep enough to read as a solid at a glance, shallow enough that a
    // narrow bar's side never hides its neighbour.
    const qreal dx = std::clamp(frontWidth * 0.45, 4.0, 16.0);
    return {dx, dx * 0.7};
}

QColor topFace(const QColor &front)
{
    return front.lighter(125);
}

QColor sideFace(const QColor &front)
{
    return front.darker(150);
}

}  // namespace ChartLook
