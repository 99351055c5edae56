#include "app/views/PayoffComparisonChart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QLinearGradient>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/views/AreaExtrusionItem.h"
#include "app/views/AxisTicks.h"
#include "app/views/ChartLook.h"

namespace {

const QColor kMinimumOnlyColor(136, 223, 136);
const QColor kSelectedColor(255, 91, 100);

// At most this many labels fit under a chart group of the band's usual
// width, and at most this many intervals up its side. A label needs about
// this many pixels of height: in a lower chart Qt Charts would cut labels
// that crowd each other down to "...", so such a chart gets fewer of them.
constexpr int kMaxMonthLabels = 7;
constexpr int kMaxMoneyIntervals = 5;
constexpr qreal kMoneyLabelSpacing = 24;

int moneyIntervalsFor(qreal plotHeight)
{
    if (plotHeight <= 0)
        return kMaxMoneyIntervals;
    return std::clamp(int(plotHeight / kMoneyLabelSpacing), 1, kMaxMoneyIntervals);
}

QList<QPointF> monthPoints(const QList<double> &values)
{
    QList<QPointF> points;
    points.reserve(values.size());
    for (qsizetype x = 0; x < values.size(); ++x)
        points.append(QPointF(double(x), values.at(x)));
    return points;
}

QAreaSeries *filledArea(QLineSeries *edge, const QString &title)
{
    auto *area = new QAreaSeries(edge);
    area->setName(title);
    area->setPen(Qt::NoPen);
    area->setPointsVisible(false);
    area->setPointLabelsVisible(false);
    return area;
}

}  // namespace

PayoffComparisonChart::PayoffComparisonChart(QWidget *parent) : QWidget(parent)
{
    m_chart = new QChart;
    ChartLook::applyTo(m_chart, tr("Payoff Comparison"));

    m_minimumOnlyEdge = new QLineSeries(this);
    m_selectedEdge = new QLineSeries(this);
    m_minimumOnlyArea = filledArea(m_minimumOnlyEdge, tr("Your Strategy"));
    m_selectedArea = filledArea(m_selectedEdge, tr("Selected Strategy"));
    // Minimum payments only take longest and owe most, so their area stands
    // behind the chosen method's.
    m_chart->addSeries(m_minimumOnlyArea);
    m_chart->addSeries(m_selectedArea);

    m_moneyAxis = new QCategoryAxis;
    m_moneyAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    ChartLook::styleAxis(m_moneyAxis);
    m_chart->addAxis(m_moneyAxis, Qt::AlignLeft);

    // The points are months of the plan, counted from its start month. A bare
    // month index means nothing to a user, so the axis shows the calendar:
    // months for a plan of up to two years, years at each January beyond that
    // (minimum payments alone often run for decades, where month labels
    // would crowd each other out).
    m_monthAxis = new QCategoryAxis;
    m_monthAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    ChartLook::styleAxis(m_monthAxis);
    m_monthAxis->setGridLineVisible(false);
    m_chart->addAxis(m_monthAxis, Qt::AlignBottom);

    for (QAreaSeries *area : {m_minimumOnlyArea, m_selectedArea}) {
        area->attachAxis(m_moneyAxis);
        area->attachAxis(m_monthAxis);
    }

    QLegend *legend = m_chart->legend();
    ChartLook::styleLegend(legend, Qt::AlignBottom);

    m_depth =
        new AreaExtrusionItem(m_chart, {{m_minimumOnlyArea, kMinimumOnlyColor}, {m_selectedArea, kSelectedColor}});
    m_depth->setVisible(false);
    connect(m_chart, &QChart::plotAreaChanged, this, [this](const QRectF &plot) {
        if (moneyIntervalsFor(plot.height()) != m_moneyIntervals)
            showMoneyTicks();
        m_depth->refresh();
    });

    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(QStringLiteral("payoffComparisonView"));
    m_view->setRenderHint(QPainter::Antialiasing, true);
    m_view->setInteractive(false);
    m_view->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    m_firstRepaintTimer = new QTimer(this);
    m_firstRepaintTimer->setObjectName(QStringLiteral("firstRepaintTimer"));
    m_firstRepaintTimer->setSingleShot(true);
    m_firstRepaintTimer->setInterval(100);
    connect(m_firstRepaintTimer, &QTimer::timeout, this, [this] { m_view->viewport()->update(); });

    paintFronts();
    setData({}, {}, 1, 2000);
}

void PayoffComparisonChart::setData(const QList<double> &minimumOnly, const QList<double> &selected, int startMonth,
                                    int startYear)
{
    m_minimumOnlyEdge->replace(monthPoints(minimumOnly));
    m_selectedEdge->replace(monthPoints(selected));

    double top = 0;
    for (const QList<double> *values : {&minimumOnly, &selected})
        for (double v : *values)
            top = std::max(top, v);
    m_largestDebt = top;
    showMoneyTicks();

    const int months = int(std::max(minimumOnly.size(), selected.size()));
    showTicks(m_monthAxis, monthTicks(startMonth, startYear, std::max(months, 1), kMaxMonthLabels));
    m_monthAxis->setRange(0, std::max(months - 1, 1));

    m_depth->refresh();
}

void PayoffComparisonChart::showMoneyTicks()
{
    m_moneyIntervals = moneyIntervalsFor(m_chart->plotArea().height());
    // The axis starts at zero and ends on the first round value at or above
    // the largest debt, so the highest point never touches the frame.
    // Money needs no ticks finer than a cent.
    const double step = niceStep(m_largestDebt, m_moneyIntervals, 0.01);
    const double moneyTop = roundedUp(m_largestDebt, step);
    showTicks(m_moneyAxis, valueTicks(moneyTop, step, AxisNumbers::Money));
    // An axis needs some length: with nothing owed it runs from $0 to 1.
    m_moneyAxis->setRange(0, moneyTop > 0 ? moneyTop : 1);
}

void PayoffComparisonChart::setSelectedTitle(const QString &title) { m_selectedArea->setName(title); }

void PayoffComparisonChart::set3dLook(bool on)
{
    if (on == m_3dLook)
        return;
    m_3dLook = on;
    paintFronts();
    m_depth->setVisible(on);
}

void PayoffComparisonChart::repaintShortlyAfterStart() { m_firstRepaintTimer->start(); }

QList<QPointF> PayoffComparisonChart::minimumOnlyPoints() const { return m_minimumOnlyEdge->points(); }

QList<QPointF> PayoffComparisonChart::selectedPoints() const { return m_selectedEdge->points(); }

void PayoffComparisonChart::paintFronts()
{
    for (auto [area, color] :
         {std::pair{m_minimumOnlyArea, kMinimumOnlyColor}, std::pair{m_selectedArea, kSelectedColor}}) {
        if (!m_3dLook) {
            area->setBrush(color);
            continue;
        }
        // In 3D the front faces are lit from above: lighter at the top edge.
        QLinearGradient lit(0, 0, 0, 1);
        lit.setCoordinateMode(QGradient::ObjectBoundingMode);
        lit.setColorAt(0, color.lighter(112));
        lit.setColorAt(1, color.darker(112));
        area->setBrush(lit);
    }
}
