// The "Payoff Comparison" chart: the total debt left at the end of each month
// under minimum payments only ("Your Strategy", green) against the debt left
// under the chosen method (red), as two filled areas.
//
// The chart's series and axes are built once; setData() replaces each
// series' points in one call, so a refresh after every keystroke stays cheap.
#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>

class AreaExtrusionItem;
class QAreaSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QTimer;

class PayoffComparisonChart : public QWidget {
    Q_OBJECT
public:
    explicit PayoffComparisonChart(QWidget *parent = nullptr);

    // One value per month, the debt left at the end of that month; point x
    // stands for month `startMonth + x` of `startYear` (the plan's start).
    void setData(const QList<double> &minimumOnly, const QList<double> &selected, int startMonth, int startYear);

    // The legend title of the chosen method's area; "Selected Strategy"
    // until set.
    void setSelectedTitle(const QString &title);

    void set3dLook(bool on);
    bool is3dLook() const { return m_3dLook; }

    // Repaints the chart once, 100 ms from now: the window calls this as it
    // comes up, so the chart is drawn again once the window has its final
    // size.
    void repaintShortlyAfterStart();

    QList<QPointF> minimumOnlyPoints() const;
    QList<QPointF> selectedPoints() const;
    QChart *chart() const { return m_chart; }

private:
    QChart *m_chart;
    QChartView *m_view;
    QLineSeries *m_minimumOnlyEdge;
    QLineSeries *m_selectedEdge;
    QAreaSeries *m_minimumOnlyArea;
    QAreaSeries *m_selectedArea;
    QCategoryAxis *m_moneyAxis;
    QCategoryAxis *m_monthAxis;
    AreaExtrusionItem *m_depth;
    QTimer *m_firstRepaintTimer;
    bool m_3dLook = false;
    double m_largestDebt = 0;
    int m_moneyIntervals = 0;

    void paintFronts();
    // The money axis' ticks for the largest debt, as many as the plot's
    // height has room for.
    void showMoneyTicks();
};
