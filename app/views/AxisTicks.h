// Tick positions and labels for the result charts.
//
// Qt Charts formats value-axis labels with printf masks, which know no
// thousands separators; the charts therefore show their value axes as
// category axes whose labels sit on the tick values and are written with the
// program's own number masks. The month labels of the comparison chart are
// chosen here too, so both can be tested without a chart.
#pragma once

#include <QList>
#include <QString>

class QCategoryAxis;

struct AxisTick {
    double value = 0;
    QString label;
};

enum class AxisNumbers {
    Plain,  // 1,234.5
    Money,  // $1,234.5
};

// A round step (1, 2, 2.5 or 5 times a power of ten, never below `minStep`)
// that divides [0, top] into at most `maxIntervals` intervals.
double niceStep(double top, int maxIntervals, double minStep);

// The smallest multiple of `step` at or above `top`.
double roundedUp(double top, double step);

// Ticks 0, step, 2 step, ... up to `top` (inclusive); just 0 when `top` is
// not above zero. Labels show at most two decimals.
QList<AxisTick> valueTicks(double top, double step, AxisNumbers numbers);

// Labels under a plan's months, point x being the month `startMonth + x` of
// `startYear`. Plans of up to two years get month labels ("Mar 2027") every
// 1, 2, 3 or 6 months; longer ones get the year at each January ("2028"),
// every 1, 2, 5, 10, ... years, so there are never more than `maxLabels`.
QList<AxisTick> monthTicks(int startMonth, int startYear, int pointCount, int maxLabels);

// Puts `ticks` on `axis` as on-value labels, and leaves the axis alone when
// it already shows exactly these ticks (a refresh that changes nothing on the
// axis costs nothing).
void showTicks(QCategoryAxis *axis, const QList<AxisTick> &ticks);
