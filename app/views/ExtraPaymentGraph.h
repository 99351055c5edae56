// The "Extra payment" graph: what each extra dollar buys under one payoff
// method. The months to pay off (left axis) and the interest paid (right
// axis) as the extra monthly payment goes from 0 to about the amount that
// pays everything off within a year, in about 50 steps, with the plan's own
// extra payment marked on both lines.
//
// A curve is some fifty full runs of the method, so it is computed only while
// the graph is shown: planChanged(), which the window calls after every
// recalculation, only notes that the curve is out of date; the curve is
// computed when the graph is next shown, or once the events of the moment
// have been handled when it is shown already, so a burst of changes costs one
// curve. It is computed on a private copy of the results' plan, so the
// window's results stay exactly as its last recalculation left them.
#pragma once

#include <QWidget>

#include "core/engine/ExtraPaymentCurve.h"
#include "core/engine/PayoffMethod.h"

class Plan;
class PlanResults;
class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;

class ExtraPaymentGraph : public QWidget {
    Q_OBJECT
public:
    // `results` are the window's, read after each of its recalculations.
    explicit ExtraPaymentGraph(const PlanResults &results, QWidget *parent = nullptr);

    // The method of the payoff comparison; the curve is out of date when it
    // changes.
    void setMethod(PayoffMethod method);
    PayoffMethod method() const { return m_method; }
    // The plan has been recalculated.
    void planChanged();

    // What the graph shows, for tests.
    const ExtraPaymentCurve &curve() const { return m_curve; }
    int curvesComputed() const { return m_curvesComputed; }
    QChart *chart() const { return m_chart; }
    const QLineSeries *monthsSeries() const { return m_monthsLine; }
    const QLineSeries *interestSeries() const { return m_interestLine; }
    // The plan's own extra payment on each line.
    const QScatterSeries *currentMonthsMark() const { return m_monthsMark; }
    const QScatterSeries *currentInterestMark() const { return m_interestMark; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void markOutOfDate();
    void updateIfOutOfDate();
    void showCurve();

    const PlanResults &m_results;
    PayoffMethod m_method = PayoffMethod::HighestRateFirst;
    ExtraPaymentCurve m_curve;
    bool m_outOfDate = true;
    bool m_updateQueued = false;
    int m_curvesComputed = 0;

    QChart *m_chart = nullptr;
    QChartView *m_view = nullptr;
    QLineSeries *m_monthsLine = nullptr;
    QLineSeries *m_interestLine = nullptr;
    QLineSeries *m_currentLine = nullptr;  // up from the plan's own extra payment
    QScatterSeries *m_monthsMark = nullptr;
    QScatterSeries *m_interestMark = nullptr;
    QCategoryAxis *m_extraAxis = nullptr;
    QCategoryAxis *m_monthsAxis = nullptr;
    QCategoryAxis *m_interestAxis = nullptr;
};
