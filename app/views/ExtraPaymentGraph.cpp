/*
 * Draws months and interest against the extra payment, recomputing the curve lazily. Changes of
 * plan or method only raise m_outOfDate; a zero timer or the next show event then leads to
 * updateIfOutOfDate, which computes the curve and hands it to showCurve. That method refills the
 * series, places the marks from the window's own results and rescales the three axes. The series
 * and axes are created once in the constructor and reused for every curve.
 */
#include "app/views/ExtraPaymentGraph.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/views/AxisTicks.h"
#include "app/views/ChartLook.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/Plan.h"
#include "core/engine/PlanResults.h"
#include "core/text/Formats.h"
#include "translations/SharedTexts.h"

namespace {

const QColor kMonthsColour(78, 121, 167);
const QColor kInterestColour(225, 87, 89);
// Shared by setTicks and the dashed line's height in showCurve, which must use the same step for
// the line to end at the top of the axis.
constexpr int kMaxIntervals = 6;

// Ends the axis on a whole step, so that its last tick is also its top: 1300 gives a step of 250
// and an end of 1500. The old labels are removed before the new ones are added, because labels on
// a category axis must be unique.
void setTicks(QCategoryAxis *axis, double top, double minStep, AxisNumbers numbers)
{
    const double step = niceStep(top, kMaxIntervals, minStep);
    const double end = std::max(step, roundedUp(top, step));
    for (const QString &label : axis->categoriesLabels())
        axis->remove(label);
    for (const AxisTick &tick : valueTicks(end, step, numbers))
        axis->append(tick.label, tick.value);
    axis->setRange(0, end);
}

QCategoryAxis *valueAxis(const QString &title, const QColor &colour)
{
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    ChartLook::styleAxis(axis);
    axis->setTitleText(title);
    axis->setTitleBrush(colour);
    return axis;
}

// A white dot ringed in the line's colour.
QScatterSeries *mark(const QString &name, const QColor &colour)
{
    auto *series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(12);
    series->setBrush(Qt::white);
    series->setPen(QPen(colour, 3));
    return series;
}

}  // namespace

// Keeps a reference to `results`, which must therefore outlive the widget. No curve is computed
// here; m_outOfDate starts out true, so the first show event does it.
ExtraPaymentGraph::ExtraPaymentGraph(const PlanResults &results, QWidget *parent) : QWidget(parent), m_results(results)
{
    m_chart = new QChart;
    ChartLook::applyTo(m_chart, tr("Extra payment"));

    m_monthsLine = new QLineSeries;
    m_monthsLine->setName(tr("Months to pay off"));
    m_monthsLine->setPen(QPen(kMonthsColour, 2.5));
    m_interestLine = new QLineSeries;
    m_interestLine->setName(tr("Interest paid"));
    m_interestLine->setPen(QPen(kInterestColour, 2.5));
    m_currentLine = new QLineSeries;
    m_currentLine->setPen(QPen(QColor(90, 90, 90), 1.5, Qt::DashLine));
    m_monthsMark = mark(tr("Your extra payment"), kMonthsColour);
    m_interestMark = mark(tr("Your extra payment"), kInterestColour);
    for (QAbstractSeries *series : std::initializer_list<QAbstractSeries *>{m_currentLine, m_monthsLine, m_interestLine,
                                                                            m_monthsMark, m_interestMark})
        m_chart->addSeries(series);

    m_extraAxis = valueAxis(tr("Extra monthly payment"), Qt::black);
    m_monthsAxis = valueAxis(tr("Months to pay off"), kMonthsColour);
    m_interestAxis = valueAxis(tr("Interest paid"), kInterestColour);
    // The two vertical axes have unrelated steps, so a second set of horizontal grid lines would
    // fall between the first.
    m_interestAxis->setGridLineVisible(false);
    m_chart->addAxis(m_extraAxis, Qt::AlignBottom);
    m_chart->addAxis(m_monthsAxis, Qt::AlignLeft);
    m_chart->addAxis(m_interestAxis, Qt::AlignRight);
    // An axis can be attached only once both it and the series belong to the chart, hence the
    // order: series added, axes added, then attached.
    for (QAbstractSeries *series : m_chart->series())
        series->attachAxis(m_extraAxis);
    // The dashed line is measured in months, so its upper end has to be a value on the left axis.
    m_currentLine->attachAxis(m_monthsAxis);
    m_monthsLine->attachAxis(m_monthsAxis);
    m_monthsMark->attachAxis(m_monthsAxis);
    m_interestLine->attachAxis(m_interestAxis);
    m_interestMark->attachAxis(m_interestAxis);

    // One legend entry for the two marks and none for the line through them.
    ChartLook::styleLegend(m_chart->legend(), Qt::AlignBottom);
    // The mark on the months line keeps the entry, which is why showCurve puts the amount into
    // that series' name only.
    for (QAbstractSeries *series :
         {static_cast<QAbstractSeries *>(m_interestMark), static_cast<QAbstractSeries *>(m_currentLine)})
        m_chart->legend()->markers(series).constFirst()->setVisible(false);

    // The view takes ownership of the chart, and with it of the series and axes added to it.
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName("extraPaymentChartView");
    m_view->setRenderHint(QPainter::Antialiasing);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void ExtraPaymentGraph::setMethod(PayoffMethod method)
{
    // Choosing the same method again must not cost another curve.
    if (method == m_method)
        return;
    m_method = method;
    markOutOfDate();
}

void ExtraPaymentGraph::planChanged() { markOutOfDate(); }

void ExtraPaymentGraph::markOutOfDate()
{
    m_outOfDate = true;
    // While hidden, the flag alone is enough, as showEvent picks it up. While an update is queued,
    // that one will cover this change too.
    if (!isVisible() || m_updateQueued)
        return;
    m_updateQueued = true;
    // A zero timer fires once control is back in the event loop. With `this` as its context, it is
    // dropped if the widget is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before updating, so that a later change can queue again even if the update
        // returns early because the widget was hidden meanwhile.
        m_updateQueued = false;
        updateIfOutOfDate();
    });
}

void ExtraPaymentGraph::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateIfOutOfDate();
}

void ExtraPaymentGraph::updateIfOutOfDate()
{
    if (!m_outOfDate || !isVisible())
        return;
    m_outOfDate = false;
    // The curve's runs only read the plan: the shown results stay as they are.
    m_curve = computeExtraPaymentCurve(m_results.plan(), m_method);
    ++m_curvesComputed;
    showCurve();
}

void ExtraPaymentGraph::showCurve()
{
    QList<QPointF> months;
    QList<QPointF> interest;
    // Starting at 1 keeps the axes from collapsing when there are no points or all the values are
    // 0.
    double topMonths = 1;
    double topInterest = 1;
    for (const ExtraPaymentPoint &point : m_curve.points) {
        // A run stopped at the month limit is no result: the lines leave it out.
        if (!point.paidOff)
            continue;
        months << QPointF(point.extra, point.months);
        interest << QPointF(point.extra, point.interestPaid);
        topMonths = std::max(topMonths, double(point.months));
        topInterest = std::max(topInterest, point.interestPaid);
    }
    m_monthsLine->replace(months);
    m_interestLine->replace(interest);

    // The plan's own extra payment, with the results the window shows for it.
    const double extra = m_results.plan().inputs().extraPayment;
    QList<QPointF> monthsMark;
    QList<QPointF> interestMark;
    // With no debts, or with some never paid off, both marks stay empty, and the dashed line with
    // them.
    if (m_results.plan().debtCount() > 0 && m_results.neverPaidOff(m_method).empty()) {
        const double interestPaid = m_results.totals(m_method).interest;
        monthsMark << QPointF(extra, m_results.monthsToPayOff(m_method));
        interestMark << QPointF(extra, interestPaid);
        // The plan's own payment need not coincide with a point of the curve, so its results may
        // raise the tops; otherwise a mark could fall outside the axis.
        topMonths = std::max(topMonths, monthsMark.front().y());
        topInterest = std::max(topInterest, interestPaid);
    }
    m_monthsMark->replace(monthsMark);
    m_interestMark->replace(interestMark);
    // Repeats the rounding in setTicks: 130 months give a step of 25, so the line ends at 150, the
    // top of the axis.
    const double monthsEnd = roundedUp(topMonths, niceStep(topMonths, kMaxIntervals, 1));
    m_currentLine->replace(monthsMark.isEmpty() ? QList<QPointF>()
                                                : QList<QPointF>{QPointF(extra, 0), QPointF(extra, monthsEnd)});
    m_monthsMark->setName(tr("Your extra payment (%1)").arg(QString::fromStdString(formatMask(extra, "$#0.##,"))));

    // The last point is taken as the curve's largest payment. The plan's own may lie beyond it and
    // must still fit on the axis.
    const double topExtra = std::max({1.0, extra, m_curve.points.empty() ? 0.0 : m_curve.points.back().extra});
    setTicks(m_extraAxis, topExtra, 1, AxisNumbers::Money);
    setTicks(m_monthsAxis, topMonths, 1, AxisNumbers::Plain);
    setTicks(m_interestAxis, topInterest, 1, AxisNumbers::Money);
    m_chart->setTitle(tr("Extra payment: %1").arg(translatedMethodName(m_method)));
}
