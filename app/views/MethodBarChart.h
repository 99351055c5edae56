// One bar chart of the "Graphs" page: one coloured bar per payoff method,
// side by side in the order given, the method names in the legend and no
// labels under the bars. The value axis starts where the values start (zero,
// as no result is negative) and ends 5 % above the tallest bar.
//
// A bar takes the colour of its method (ChartLook::methodColor), so a
// method looks the same in every chart and after every re-sort. The names
// stand in a legend beside the bars (MethodLegend). The bars are built once
// for a number of methods; setBars() with the same number only rewrites
// their values, names and colours.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/views/AxisTicks.h"
#include "core/engine/PayoffMethod.h"

class BarExtrusionItem;
class MethodLegend;
class QScrollArea;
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

    // `names`, `values` and `methods` have one entry per bar, in the order
    // shown.
    void setBars(const QStringList &names, const QList<double> &values, const QList<PayoffMethod> &methods);

    void set3dLook(bool on);
    bool is3dLook() const { return m_3dLook; }

    // The value axis' end: 1.05 times the tallest bar, 0 when every bar is 0
    // (the axis is then drawn from 0 to 1, as an axis needs some length).
    double valueAxisMaximum() const { return m_axisMaximum; }
    QStringList barNames() const;
    QList<double> barValues() const;
    QChart *chart() const { return m_chart; }

    // The colour of each bar, in the order shown.
    QList<QColor> barColors() const { return m_colors; }
    MethodLegend *legend() const { return m_legend; }

private:
    AxisNumbers m_numbers;
    QChart *m_chart;
    QChartView *m_view;
    QBarSeries *m_series;
    QBarCategoryAxis *m_methodAxis;
    QCategoryAxis *m_valueAxis;
    BarExtrusionItem *m_depth;
    MethodLegend *m_legend;
    QScrollArea *m_legendScroll;
    QList<QColor> m_colors;  // one per bar, from its method
    double m_axisMaximum = 0;
    bool m_3dLook = false;

    void matchBarCount(int count);
    void paintFronts();
    void placeLegend();
};
