// One bar chart of the "Graphs" page: one coloured bar per payoff method,
// side by side in the order given, the method names in the legend and no
// labels under the bars. The value axis starts where the values start (zero,
// as no result is negative) and ends 5 % above the tallest bar.
//
// A bar takes the colour of its place, not of its method: after a re-sort
// the names move and the colours stay. The bars are built once for a number
// of methods; setBars() with the same number only rewrites their values and
// names.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "AxisTicks.h"

class BarExtrusionItem;
class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QCategoryAxis;
class QChart;
class QChartView;

class MethodBarChart : public QWidget {
    Q_OBJECT
public:
    MethodBarChart(const QString &title, AxisNumbers numbers, QWidget *parent = nullptr);

    // `names` and `values` have one entry per bar, in the order shown.
    void setBars(const QStringList &names, const QList<double> &values);

    void set3dLook(bool on);
    bool is3dLook() const { return m_3dLook; }

    // The value axis' end: 1.05 times the tallest bar, 0 when every bar is 0
    // (the axis is then drawn from 0 to 1, as an axis needs some length).
    double valueAxisMaximum() const { return m_axisMaximum; }
    QStringList barNames() const;
    QList<double> barValues() const;
    QChart *chart() const { return m_chart; }

    // The colour of the bar at `index`; the list repeats after its end.
    static QColor barColor(int index);

private:
    AxisNumbers m_numbers;
    QChart *m_chart;
    QChartView *m_view;
    QBarSeries *m_series;
    QBarCategoryAxis *m_methodAxis;
    QCategoryAxis *m_valueAxis;
    BarExtrusionItem *m_depth;
    double m_axisMaximum = 0;
    bool m_3dLook = false;

    void matchBarCount(int count);
    void paintFronts();
    void placeLegend();
};
