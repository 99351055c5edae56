#include "MethodBarChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsDropShadowEffect>
#include <QFontMetricsF>
#include <QLegend>
#include <QLinearGradient>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "BarExtrusionItem.h"
#include "ChartLook.h"

namespace {

// Thirteen colours that stay apart from each other on screen and in print,
// in the order the bars take them.
const QColor kPalette[] = {
    QColor(78, 121, 167),  QColor(242, 142, 43),  QColor(225, 87, 89),   QColor(118, 183, 178), QColor(89, 161, 79),
    QColor(237, 201, 72),  QColor(176, 122, 161), QColor(255, 157, 167), QColor(156, 117, 95),  QColor(186, 176, 172),
    QColor(31, 119, 180),  QColor(188, 189, 34),  QColor(140, 86, 75),
};

constexpr int kMaxValueIntervals = 6;

}  // namespace

QColor MethodBarChart::barColor(int index)
{
    constexpr int count = int(std::size(kPalette));
    return kPalette[((index % count) + count) % count];
}

MethodBarChart::MethodBarChart(const QString &title, AxisNumbers numbers, QWidget *parent)
    : QWidget(parent), m_numbers(numbers)
{
    m_chart = new QChart;
    ChartLook::applyTo(m_chart, title);

    m_series = new QBarSeries;
    // All bars stand in one category, side by side; a little room is left
    // on either side for the depth of the 3D look.
    m_series->setBarWidth(0.9);
    m_series->setLabelsVisible(false);
    m_chart->addSeries(m_series);

    m_methodAxis = new QBarCategoryAxis;
    m_methodAxis->append(QStringLiteral(" "));
    ChartLook::styleAxis(m_methodAxis);
    m_methodAxis->setLabelsVisible(false);
    m_methodAxis->setGridLineVisible(false);
    m_chart->addAxis(m_methodAxis, Qt::AlignBottom);
    m_series->attachAxis(m_methodAxis);

    m_valueAxis = new QCategoryAxis;
    m_valueAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    ChartLook::styleAxis(m_valueAxis);
    m_chart->addAxis(m_valueAxis, Qt::AlignLeft);
    m_series->attachAxis(m_valueAxis);

    QLegend *legend = m_chart->legend();
    // Detached, the alignment says how the names flow: down a column, each
    // name left-aligned behind its colour.
    ChartLook::styleLegend(legend, Qt::AlignLeft);
    legend->setBackgroundVisible(true);
    legend->setBrush(Qt::white);
    legend->setPen(QPen(QColor(150, 150, 150)));
    auto *shadow = new QGraphicsDropShadowEffect;
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(0);
    shadow->setColor(QColor(90, 90, 90));
    legend->setGraphicsEffect(shadow);
    // The chart would stretch a legend box over its whole height; a box
    // just around the names, beside the bars, reads better, so the legend is
    // placed by hand (placeLegend) in room kept free by the right margin.
    legend->detachFromChart();
    connect(m_chart, &QGraphicsWidget::geometryChanged, this, &MethodBarChart::placeLegend);

    m_depth = new BarExtrusionItem(m_chart, m_series);
    m_depth->setVisible(false);
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { m_depth->refresh(); });

    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing, true);
    m_view->setInteractive(false);
    m_view->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    setBars({}, {});
}

void MethodBarChart::setBars(const QStringList &names, const QList<double> &values)
{
    const int count = int(std::min(names.size(), values.size()));
    matchBarCount(count);

    const QList<QBarSet *> sets = m_series->barSets();
    double tallest = 0;
    for (int i = 0; i < count; ++i) {
        QBarSet *set = sets.at(i);
        if (set->label() != names.at(i))
            set->setLabel(names.at(i));
        if (set->at(0) != values.at(i))
            set->replace(0, values.at(i));
        tallest = std::max(tallest, values.at(i));
    }

    m_axisMaximum = 1.05 * tallest;
    const double shownTop = m_axisMaximum > 0 ? m_axisMaximum : 1;
    // Ticks stop at the last round value below the axis' end; plain numbers
    // (months) step by whole numbers at least.
    const double minStep = m_numbers == AxisNumbers::Money ? 0.01 : 1;
    const double step = niceStep(shownTop, kMaxValueIntervals, minStep);
    showTicks(m_valueAxis, valueTicks(m_axisMaximum > 0 ? m_axisMaximum : 0, step, m_numbers));
    m_valueAxis->setRange(0, shownTop);
    m_depth->refresh();
    placeLegend();
}

void MethodBarChart::placeLegend()
{
    // A detached legend flows its names into the rectangle it is given; the
    // rectangle is sized here for one column of names.
    QLegend *legend = m_chart->legend();
    const QFontMetricsF metrics(legend->font());
    qreal widest = 0;
    for (const QString &name : barNames())
        widest = std::max(widest, metrics.horizontalAdvance(name));
    const qsizetype rows = std::max<qsizetype>(m_series->count(), 1);
    const QSizeF size(widest + 48, rows * (metrics.height() + 9) + 20);

    constexpr int kGap = 14;
    QMargins margins = m_chart->margins();
    const int right = int(std::ceil(size.width())) + 2 * kGap;
    if (margins.right() != right) {
        margins.setRight(right);
        m_chart->setMargins(margins);
    }
    const QRectF frame = m_chart->rect();
    const QRectF plot = m_chart->plotArea();
    const qreal top = plot.isEmpty() ? frame.top() : plot.center().y() - size.height() / 2;
    legend->setGeometry(QRectF(QPointF(frame.right() - kGap - size.width(), std::max(frame.top(), top)), size));
    legend->update();
}

void MethodBarChart::set3dLook(bool on)
{
    if (on == m_3dLook)
        return;
    m_3dLook = on;
    paintFronts();
    m_depth->setVisible(on);
}

QStringList MethodBarChart::barNames() const
{
    QStringList names;
    for (const QBarSet *set : m_series->barSets())
        names.append(set->label());
    return names;
}

QList<double> MethodBarChart::barValues() const
{
    QList<double> values;
    for (const QBarSet *set : m_series->barSets())
        values.append(set->at(0));
    return values;
}

void MethodBarChart::matchBarCount(int count)
{
    // Only a change in the number of methods adds or removes bars.
    if (m_series->count() == count)
        return;
    while (m_series->count() > count)
        m_series->remove(m_series->barSets().last());
    QList<QColor> colors;
    for (int i = 0; i < count; ++i)
        colors.append(barColor(i));
    while (m_series->count() < count) {
        auto *set = new QBarSet(QString());
        set->append(0);
        m_series->append(set);
    }
    m_depth->setColors(colors);
    paintFronts();
}

void MethodBarChart::paintFronts()
{
    const QList<QBarSet *> sets = m_series->barSets();
    for (int i = 0; i < sets.size(); ++i) {
        const QColor color = barColor(i);
        sets.at(i)->setPen(QPen(color.darker(150), 0.8));
        if (!m_3dLook) {
            sets.at(i)->setBrush(color);
            continue;
        }
        // In 3D the light comes from the upper left: the front face is
        // brightest on its left.
        QLinearGradient lit(0, 0, 1, 0);
        lit.setCoordinateMode(QGradient::ObjectBoundingMode);
        lit.setColorAt(0, color.lighter(118));
        lit.setColorAt(1, color.darker(108));
        sets.at(i)->setBrush(lit);
    }
}
