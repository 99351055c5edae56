#include "app/views/MethodBarChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsDropShadowEffect>
#include <QLegend>
#include <QLinearGradient>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/views/BarExtrusionItem.h"
#include "app/views/ChartLook.h"
#include "app/views/MethodLegend.h"

namespace {

constexpr int kMaxValueIntervals = 6;

}  // namespace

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

    // The chart's own legend can neither wrap its names nor scroll them: at
    // the window's usual size it cut the last names off and covered the
    // bars. The names stand in a legend of their own instead, laid over the
    // chart's right margin (placeLegend).
    m_chart->legend()->setVisible(false);

    m_depth = new BarExtrusionItem(m_chart, m_series);
    m_depth->setVisible(false);
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { m_depth->refresh(); });

    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing, true);
    m_view->setInteractive(false);
    m_view->setFrameShape(QFrame::NoFrame);

    m_legend = new MethodLegend;
    m_legend->setObjectName(QStringLiteral("methodLegend"));
    m_legendScroll = new QScrollArea(m_view->viewport());
    m_legendScroll->setObjectName(QStringLiteral("methodLegendScroll"));
    m_legendScroll->setWidget(m_legend);
    m_legendScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_legendScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_legendScroll->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette framed = m_legendScroll->palette();
    framed.setColor(QPalette::WindowText, QColor(150, 150, 150));
    framed.setColor(QPalette::Window, Qt::white);
    m_legendScroll->setPalette(framed);
    m_legendScroll->viewport()->setAutoFillBackground(true);
    m_legendScroll->viewport()->setPalette(framed);
    auto *shadow = new QGraphicsDropShadowEffect;
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(0);
    shadow->setColor(QColor(90, 90, 90));
    m_legendScroll->setGraphicsEffect(shadow);
    connect(m_chart, &QGraphicsWidget::geometryChanged, this, &MethodBarChart::placeLegend);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    setBars({}, {}, {});
}

void MethodBarChart::setBars(const QStringList &names, const QList<double> &values, const QList<PayoffMethod> &methods)
{
    const int count = int(std::min({names.size(), values.size(), methods.size()}));
    matchBarCount(count);

    const QList<QBarSet *> sets = m_series->barSets();
    QList<QColor> colors;
    double tallest = 0;
    for (int i = 0; i < count; ++i) {
        QBarSet *set = sets.at(i);
        if (set->label() != names.at(i))
            set->setLabel(names.at(i));
        if (set->at(0) != values.at(i))
            set->replace(0, values.at(i));
        colors.append(ChartLook::methodColor(methods.at(i)));
        tallest = std::max(tallest, values.at(i));
    }
    // A bar takes its method's colour, so a method looks the same in every
    // chart and after every sort; only a change repaints the faces.
    if (colors != m_colors) {
        m_colors = colors;
        m_depth->setColors(m_colors);
        paintFronts();
    }
    m_legend->setEntries(names.mid(0, count), m_colors);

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
    // The legend box stands in the chart's right margin, which is kept as
    // wide as the box, centred on the plot's height; lower than its names
    // need only when the chart is, and then it scrolls.
    constexpr int kGap = 14;     // right of the box and left of it, to the plot
    constexpr int kEdgeGap = 6;  // above and below it, to the chart's edges
    const QRectF frame = m_chart->rect();
    const QSize wanted = m_legend->sizeHint();
    const int frameWidth = 2 * m_legendScroll->frameWidth();
    const int room = std::max(40, int(frame.height()) - 2 * kEdgeGap);
    const bool scrolls = wanted.height() + frameWidth > room;
    const int height = std::min(wanted.height() + frameWidth, room);
    const int width =
        wanted.width() + frameWidth + (scrolls ? m_legendScroll->verticalScrollBar()->sizeHint().width() : 0);
    m_legend->resize(wanted);

    QMargins margins = m_chart->margins();
    const int right = width + 2 * kGap;
    if (margins.right() != right) {
        margins.setRight(right);
        m_chart->setMargins(margins);
    }
    const QRectF plot = m_chart->plotArea();
    const qreal middle = plot.isEmpty() ? frame.center().y() : plot.center().y();
    const qreal top = std::clamp(middle - height / 2.0, frame.top() + kEdgeGap,
                                 std::max(frame.top() + kEdgeGap, frame.bottom() - kEdgeGap - height));
    // The view shows the chart whole at its own size, so chart coordinates
    // are the view's.
    m_legendScroll->setGeometry(QRect(int(frame.right()) - kGap - width, int(top), width, height));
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
    while (m_series->count() < count) {
        auto *set = new QBarSet(QString());
        set->append(0);
        m_series->append(set);
    }
    // The new bars get their colours from setBars.
    m_colors.clear();
}

void MethodBarChart::paintFronts()
{
    const QList<QBarSet *> sets = m_series->barSets();
    for (int i = 0; i < sets.size() && i < m_colors.size(); ++i) {
        const QColor color = m_colors.at(i);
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
