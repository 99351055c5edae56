/*
 * Turns a chart's top value or a plan's months into round tick positions with labels, and writes
 * such ticks to a category axis. For values, niceStep picks a step, roundedUp stretches the top to
 * a multiple of it, and valueTicks lists the positions from 0. monthTicks works alone, from a
 * start month and a point count. Nothing is kept between calls.
 */
#include "app/views/AxisTicks.h"

#include <QCategoryAxis>
#include <cmath>

#include "app/widgets/LocaleText.h"
#include "core/text/Formats.h"
#include "translations/CalendarNames.h"

double niceStep(double top, int maxIntervals, double minStep)
{
    // The negated test turns away NaN as well as zero and negative tops.
    if (!(top > 0) || !std::isfinite(top) || maxIntervals < 1)
        return minStep;
    const double rough = top / maxIntervals;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Stands when the rough step exceeds 5 powers: top 480 in 6 intervals gives 80, so the step is
    // 100. Top 130 gives 21.67, and 25 is the first candidate to reach it.
    double step = 10 * power;
    for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    }
    return std::max(step, minStep);
}

double roundedUp(double top, double step)
{
    if (!(top > 0) || !(step > 0))
        return 0;
    // A top a rounding error above a multiple stays on that multiple.
    return std::ceil(top / step - 1e-9) * step;
}

QList<AxisTick> valueTicks(double top, double step, AxisNumbers numbers)
{
    const char *mask = numbers == AxisNumbers::Money ? "$#,##0.##" : "#,##0.##";
    QList<AxisTick> ticks;
    for (int i = 0;; ++i) {
        const double value = i * step;
        // A tick a rounding error above the top still belongs on the axis.
        if (value > top + step * 1e-9 && i > 0)
            break;
        ticks.append({value, formatMaskText(value, mask)});
        // Leaves the single tick 0; a zero step would otherwise never pass a positive top.
        if (!(top > 0) || !(step > 0))
            break;
    }
    return ticks;
}

QList<AxisTick> monthTicks(int startMonth, int startYear, int pointCount, int maxLabels)
{
    QList<AxisTick> ticks;
    if (pointCount < 1 || maxLabels < 1 || startMonth < 1 || startMonth > 12)
        return ticks;
    // Months count from zero here: start month 11 and x = 3 give 13, month 2 of the next year.
    const auto monthOf = [&](int x) { return (startMonth - 1 + x) % 12 + 1; };
    const auto yearOf = [&](int x) { return startYear + (startMonth - 1 + x) / 12; };

    if (pointCount <= 24) {
        int step = 6;
        for (const int s : {1, 2, 3, 6}) {
            if ((pointCount + s - 1) / s <= maxLabels) {
                step = s;
                break;
            }
        }
        for (int x = 0; x < pointCount; x += step) {
            const QString month = localeShortMonthName(monthOf(x));
            ticks.append({double(x), QStringLiteral("%1 %2").arg(month).arg(yearOf(x))});
        }
        return ticks;
    }

    const int years = pointCount / 12 + 1;
    int step = 1;
    for (int magnitude = 1;; magnitude *= 10) {
        bool found = false;
        for (const int s : {1, 2, 5}) {
            // Rounds up: 31 years with 8 labels fail at steps 1 (31) and 2 (16) and fit at 5 (7).
            if ((years + s * magnitude - 1) / (s * magnitude) <= maxLabels) {
                step = s * magnitude;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    // The first January of the plan; a plan starting in January labels its
    // first point.
    const int firstJanuary = (13 - startMonth) % 12;
    for (int x = firstJanuary; x < pointCount; x += 12) {
        // Tied to the calendar year, so step 5 from 2028 labels 2030 and 2035.
        if (yearOf(x) % step == 0)
            ticks.append({double(x), QString::number(yearOf(x))});
    }
    return ticks;
}

void showTicks(QCategoryAxis *axis, const QList<AxisTick> &ticks)
{
    const QStringList current = axis->categoriesLabels();
    bool same = current.size() == ticks.size();
    for (int i = 0; same && i < ticks.size(); ++i)
        same = current.at(i) == ticks.at(i).label && axis->endValue(current.at(i)) == ticks.at(i).value;
    if (same)
        return;
    // Old labels go first, since the axis refuses a repeated label or a value not above its last
    // one.
    for (const QString &label : current)
        axis->remove(label);
    // The first label sits on the start value itself; the category axis
    // then shows it at the axis origin.
    axis->setStartValue(ticks.isEmpty() ? 0 : ticks.first().value);
    for (const AxisTick &tick : ticks)
        axis->append(tick.label, tick.value);
}
