// The comparison chart and the method bar charts: their points and bars as
// the plans' results give them, their axes, refreshes that change points in
// place, and a 3D look that really changes the picture.
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "app/views/AxisTicks.h"
#include "app/views/ChartLook.h"
#include "app/views/MethodBarChart.h"
#include "app/views/MethodLegend.h"
#include "app/views/PayoffComparisonChart.h"
#include "app/views/ViewData.h"
#include "core/engine/MethodCatalogue.h"
#include "tests/fixtures/PlanFixtures.h"
#include "tests/views/ViewsFixture.h"

namespace {

// The lookup uses the series' current name, so "Selected Strategy" stops matching once
// setSelectedTitle has renamed that area. A caller that needs the area afterwards keeps its
// pointer. The result is null when no series has the name, or when the first one that has it is
// not an area.
QAreaSeries *areaNamed(const PayoffComparisonChart &chart, const QString &name)
{
    for (QAbstractSeries *s : chart.chart()->series())
        if (s->name() == name)
            return qobject_cast<QAreaSeries *>(s);
    return nullptr;
}

// Renders the widget as it would appear on screen. Pixel comparisons between two calls need the
// same widget size, which the caller sets beforehand.
QImage picture(QWidget &widget)
{
    widget.show();
    // Lets pending show, resize and layout events run before the grab; without this the image
    // could show a chart that is not laid out yet.
    QApplication::processEvents();
    return widget.grab().toImage();
}

// The methods of these display names, in their order.
QList<PayoffMethod> methodsNamed(const QStringList &names)
{
    // A name that matches no method adds nothing, so the result can be shorter than `names`.
    // Callers that index both lists together compare the sizes first.
    QList<PayoffMethod> methods;
    for (const QString &name : names)
        for (const PayoffMethod m : kAllMethods)
            if (methodName(m) == name.toStdString())
                methods << m;
    return methods;
}

// Colour differences as a viewer sees them: sRGB to CIELAB (D65), the
// CIEDE2000 difference, and the colour-vision deficiencies simulated with
// Machado, Oliveira and Fernandes' (2009) matrices at full severity.
using Matrix = std::array<std::array<double, 3>, 3>;
// Lightness `l` runs from 0 for black to 100 for white; `a` goes from green to red and `b` from
// blue to yellow, both near 0 for greys.
struct Lab {
    double l, a, b;
};

// A null `deficiency` means normal vision. Otherwise the matrix is applied between decoding sRGB
// and converting to Lab, because it is meant for linear light, not for the gamma-encoded channels.
Lab labSeen(const QColor &c, const Matrix *deficiency)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    std::array<double, 3> rgb = {linear(c.redF()), linear(c.greenF()), linear(c.blueF())};
    if (deficiency) {
        // A separate array is needed because each output channel mixes all three original ones.
        // The clamp catches results outside the displayable range: pure green under protanopia
        // gives 1.052583 for red and -0.048116 for blue, which become 1 and 0.
        std::array<double, 3> seen{};
        for (int i = 0; i < 3; ++i)
            seen[i] = std::clamp(
                (*deficiency)[i][0] * rgb[0] + (*deficiency)[i][1] * rgb[1] + (*deficiency)[i][2] * rgb[2], 0.0, 1.0);
        rgb = seen;
    }
    // Dividing x and z by the D65 white point makes white come out at about 1 in all three values,
    // so its `a` and `b` are close to 0; y needs no divisor, as its weights already add up to 1.
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    // The straight line replaces the cube root near zero, where the root is too steep. Its offset
    // makes black come out right: f(0) is 16/116, so the lightness is 116 * 16/116 - 16 = 0.
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Identical colours give 0 and swapping the arguments changes nothing, so each pair needs to be
// measured only once. Angles are kept in degrees and multiplied by `rad` wherever a trigonometric
// function takes them.
double deltaE2000(const Lab &p, const Lab &q)
{
    const double rad = M_PI / 180;
    const double cBar = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
    // Stretches the `a` axis for dull colours: the factor 1 + g is 1.5 for pure greys, about 1.15
    // at a mean chroma of 25, and close to 1 for vivid colours.
    const double g = 0.5 * (1 - std::sqrt(std::pow(cBar, 7) / (std::pow(cBar, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
    // atan2 gives -180 to 180 degrees; adding 360 and taking the remainder moves this to 0 up to
    // 360, so -90 becomes 270.
    const auto hue = [rad](double b, double a) { return std::fmod(std::atan2(b, a) / rad + 360, 360); };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    // A grey has no hue, so the hue difference counts as 0 when either chroma is 0. Otherwise the
    // shorter way round the circle is taken: from 350 to 10 the raw difference is -340, which
    // becomes 20.
    double dh = c1 * c2 == 0 ? 0 : h2 - h1;
    if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dL = q.l - p.l, dC = c2 - c1;
    // Turns the hue angle into a distance comparable with dL and dC, so the same angle counts for
    // more between vivid colours than between dull ones. The sign is kept, since the last term of
    // the result multiplies dC by dH.
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2 * rad);
    const double lBar = (p.l + q.l) / 2, cBarP = (c1 + c2) / 2;
    // The plain sum stays when one colour is grey, as there are not two hues to average. Otherwise
    // the mean must lie on the shorter arc: 350 and 10 are 340 apart and add up to 360, so the
    // last branch gives 0 and not 180.
    double hBar = h1 + h2;
    if (c1 * c2 != 0)
        hBar = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2 : (h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2);
    const double t = 1 - 0.17 * std::cos((hBar - 30) * rad) + 0.24 * std::cos(2 * hBar * rad) +
                     0.32 * std::cos((3 * hBar + 6) * rad) - 0.20 * std::cos((4 * hBar - 63) * rad);
    // The rotation is at its strongest at a mean hue of 275, in the blues, and fades quickly on
    // both sides. Through `rt` it links chroma and hue differences, which do not act independently
    // there.
    const double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(cBarP, 7) / (std::pow(cBarP, 7) + std::pow(25.0, 7)));
    // Lightness differences count fully at a mean lightness of 50, where `sl` is 1, and less
    // towards both ends: at 100 it is about 1.75. `sc` and `sh` likewise reduce differences
    // between vivid colours.
    const double sl = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
    const double sc = 1 + 0.045 * cBarP, sh = 1 + 0.015 * cBarP * t;
    const double rt = -std::sin(2 * dTheta * rad) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

// In these matrices a row gives one output channel (red, green, blue) and a column the input
// channel it draws on. Each row adds up to 1 apart from rounding, so white and greys look the same
// under every deficiency.
const Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// The smallest difference between two colours over normal vision and the
// three simulated deficiencies.
double leastDifference(const QColor &p, const QColor &q)
{
    // Starting from infinity lets the first vision set the minimum. A colour pair is thus only as
    // good as its worst case: it may look very different to normal vision and still fail under one
    // deficiency.
    double least = std::numeric_limits<double>::infinity();
    // The null entry stands for normal vision. Its cast is needed because all elements of a braced
    // list in a range-for must have the same type.
    for (const Matrix *vision : {static_cast<const Matrix *>(nullptr), &kProtanopia, &kDeuteranopia, &kTritanopia})
        least = std::min(least, deltaE2000(labSeen(p, vision), labSeen(q, vision)));
    return least;
}

// The total debt left at the end of each month under method `m`.
QList<double> debtLeft(const PlanResults &results, PayoffMethod m)
{
    // Copied into a QList because the chart's setData and the expected values in the tests use
    // that type.
    const std::vector<double> &left = results.debtLeftByMonth(m);
    return QList<double>(left.begin(), left.end());
}

// Debts at 0 % whose months can be worked out by hand.
void addInterestFreeDebts(Plan &plan)
{
    // Without interest only the payments change the balances: 1300 is owed at the start and 350 is
    // paid in a full month.
    addDebts(plan, {{"A", 1000, 250, 250, 0, 0, 1}, {"B", 300, 100, 100, 0, 0, 2}});
}

}  // namespace

// The slots share no members: each builds its own plan, results and chart, so they can run in any
// order. Qt Test calls a slot ending in _data first and then runs its partner once per row,
// fetching the columns by name.
class ResultChartsTest : public QObject {
    Q_OBJECT

private slots:
    void noDebtsGiveOnePointAtZeroPerArea()
    {
        // With no debts there is no month to plot, yet each series must still hold a point, so
        // that the areas and axes have something to work with.
        const PlanResults results = resultsOf(Plan(), PlanInputs{1, 2027, 0, false, 1});
        PayoffComparisonChart chart;
        const PayoffComparison c = payoffComparison(results, 1);
        chart.setData(c.minimumOnly, c.selected, c.startMonth, c.startYear);
        const QList<QPointF> origin{QPointF(0, 0)};
        QCOMPARE(chart.minimumOnlyPoints(), origin);
        QCOMPARE(chart.selectedPoints(), origin);
    }

    void planPaidOffInKMonthsGivesKPointsEndingInZero_data()
    {
        // clang-format off
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("extra");
        QTest::addColumn<bool>("daily");
        QTest::newRow("highest rate first") << 1 << 0.0 << false;
        QTest::newRow("highest rate first, 150 extra") << 1 << 150.0 << false;
        QTest::newRow("debt consolidation, daily interest") << 6 << 0.0 << true;
        QTest::newRow("disburse extra funds equally, 40 extra") << 10 << 40.0 << false;
        // Position 13 is the baseline method itself, so here the selected area is drawn from the
        // same method as the other one.
        QTest::newRow("minimum payments only") << 13 << 0.0 << false;
        // clang-format on
    }
    void planPaidOffInKMonthsGivesKPointsEndingInZero()
    {
        QFETCH(int, position);
        QFETCH(double, extra);
        QFETCH(bool, daily);
        Plan plan;
        addThreeDebts(plan);
        const PlanResults results = resultsOf(plan, PlanInputs{5, 2026, extra, daily, 1});
        // The checks below rely on the debts being paid off: a method that never finishes would
        // not end in a zero balance.
        QVERIFY(results.allPaidOff());

        const PayoffMethod m = *methodAtPosition(position);
        const QList<double> left = debtLeft(results, m);
        const int k = results.monthsToPayOff(m);
        // With a single month the range checked below, which leaves out the last value, would be
        // empty and prove nothing.
        QVERIFY(k > 1);
        QCOMPARE(left.size(), k);
        QCOMPARE(left.last(), 0.0);
        QVERIFY(std::all_of(left.begin(), left.end() - 1, [](double v) { return v > 0; }));
        // The first month already paid something off.
        QVERIFY(left.first() < 4200 + 950 + 7800);

        PayoffComparisonChart chart;
        // Position 13 is passed as 12 here. That does not affect the points under test, because
        // setData gets `left` and not c.selected; the comparison supplies only the baseline and
        // the start month.
        const PayoffComparison c = payoffComparison(results, std::min(position, 12));
        chart.setData(c.minimumOnly, left, c.startMonth, c.startYear);
        const QList<QPointF> points = chart.selectedPoints();
        QCOMPARE(points.size(), k);
        // The first month's end sits at x = 0, so a plan of k months reaches zero at x = k - 1 and
        // not at k.
        for (int x = 0; x < k; ++x)
            QCOMPARE(points.at(x), QPointF(x, left.at(x)));
    }

    void debtLeftIsEachMonthsSumInListOrderToTheLastBit()
    {
        // Many debts of different lengths, whose sums of fractional cents
        // round differently in another order: every month's total must be
        // the month's balances added in the list order of the results' plan,
        // the debts already paid off adding nothing, as the chart has always
        // been drawn.
        Plan plan;
        // Sixty debts with daily interest and an extra payment give many balances with long
        // fractions, so that a different order of adding would show in the last bits.
        fillRealisticPlan(plan, 60);
        const PlanResults results = resultsOf(plan, PlanInputs{1, 2027, 100, true, 1});
        for (const PayoffMethod m : {PayoffMethod::MinimumOnly, *methodAtPosition(1)}) {
            const QList<double> left = debtLeft(results, m);
            QVERIFY(left.size() > 1);
            for (qsizetype month = 0; month < left.size(); ++month) {
                double total = 0;
                for (const PaymentSchedule &schedule : results.schedules(m))
                    if (std::size_t(month) < schedule.size())
                        total += schedule[month].balance;
                // Compared with != on purpose: QCOMPARE treats doubles that differ by a tiny
                // relative amount as equal and would hide a changed order. The 17 digits in the
                // message are enough to tell any two doubles apart.
                if (left.at(month) != total)
                    QFAIL(qPrintable(QString("month %1: %2 instead of %3")
                                         .arg(month)
                                         .arg(left.at(month), 0, 'g', 17)
                                         .arg(total, 0, 'g', 17)));
                // Checks both directions: the total is exactly 0 in the last month and in no
                // earlier one.
                QCOMPARE(total == 0, month == left.size() - 1);
            }
        }
    }

    void interestFreeDebtsLeaveTheDebtWorkedOutByHand()
    {
        // 1000 paid at 250 and 300 at 100 a month: 950, 600 and 250 left,
        // then nothing; what the smaller debt frees in its last month is
        // more than the larger one still needs.
        Plan plan;
        addInterestFreeDebts(plan);
        const PlanResults results = resultsOf(plan, PlanInputs{1, 2027, 0, false, 1});
        const QList<double> left = debtLeft(results, *methodAtPosition(12));  // "User specified"
        // The two debts together: 750 + 200, 500 + 100, then 250 + 0. The fourth month needs only
        // 250 of the 350 available.
        QCOMPARE(left, (QList<double>{950, 600, 250, 0}));
    }

    void setDataReplacesEachSeriesInOneCall()
    {
        Plan plan;
        addThreeDebts(plan);
        const PlanResults results = resultsOf(plan, PlanInputs{5, 2026, 0, false, 1});
        PayoffComparisonChart chart;
        // Taken before any data is set, to show later that setData keeps the series objects and
        // does not build new ones.
        const QList<QAbstractSeries *> before = chart.chart()->series();
        // An area series draws the space under its upper line, so the points and their signals
        // belong to that line, not to the area.
        auto *minimumOnly = areaNamed(chart, "Your Strategy")->upperSeries();
        auto *selected = areaNamed(chart, "Selected Strategy")->upperSeries();
        // QXYSeries::replace emits pointsReplaced once for the whole list, while adding or
        // removing single points emits one signal for each. The counts therefore show how the
        // points were changed, and whether the chart has to update once or many times.
        QSignalSpy minimumReplaced(minimumOnly, &QXYSeries::pointsReplaced);
        QSignalSpy selectedReplaced(selected, &QXYSeries::pointsReplaced);
        QSignalSpy selectedAdded(selected, &QXYSeries::pointAdded);
        QSignalSpy selectedRemoved(selected, &QXYSeries::pointRemoved);

        // Three methods in a row, so that each call after the first has to overwrite points left
        // by another one.
        for (int position : {1, 7, 10}) {
            const PayoffComparison c = payoffComparison(results, position);
            chart.setData(c.minimumOnly, c.selected, c.startMonth, c.startYear);
        }
        QCOMPARE(minimumReplaced.count(), 3);
        QCOMPARE(selectedReplaced.count(), 3);
        QCOMPARE(selectedAdded.count(), 0);
        QCOMPARE(selectedRemoved.count(), 0);
        QCOMPARE(chart.chart()->series(), before);
        QCOMPARE(chart.selectedPoints().size(), results.monthsToPayOff(*methodAtPosition(10)));
    }

    void comparisonChartShowsBothTitlesColoursAndAMoneyAxisFromZero_data()
    {
        // clang-format off
        QTest::addColumn<QList<double>>("minimumOnly");
        QTest::addColumn<QStringList>("moneyLabels");
        // The top label is the first step at or above the largest value: 34,123.5 with steps of
        // 10,000 needs 40,000. In the next row 1,250 already lies on a step of 250, so nothing is
        // added above it.
        QTest::newRow("tens of thousands")
            << QList<double>{34123.5, 20000, 0} << QStringList{"$0", "$10,000", "$20,000", "$30,000", "$40,000"};
        QTest::newRow("a round top stays the top")
            << QList<double>{1250, 0} << QStringList{"$0", "$250", "$500", "$750", "$1,000", "$1,250"};
        QTest::newRow("cents") << QList<double>{0.5, 0} << QStringList{"$0", "$0.1", "$0.2", "$0.3", "$0.4", "$0.5"};
        // With a maximum of 0 there is no step to take, and the axis keeps a single label.
        QTest::newRow("nothing owed") << QList<double>{0} << QStringList{"$0"};
        // clang-format on
    }
    void comparisonChartShowsBothTitlesColoursAndAMoneyAxisFromZero()
    {
        QFETCH(QList<double>, minimumOnly);
        QFETCH(QStringList, moneyLabels);
        PayoffComparisonChart chart;
        // The selected area holds just a zero, so the money labels depend on the row's own values
        // alone.
        chart.setData(minimumOnly, {0}, 1, 2027);

        QAreaSeries *green = areaNamed(chart, "Your Strategy");
        QAreaSeries *red = areaNamed(chart, "Selected Strategy");
        QVERIFY(green && red);
        QCOMPARE(green->brush().color(), QColor(136, 223, 136));
        QCOMPARE(red->brush().color(), QColor(255, 91, 100));
        QCOMPARE(green->pen().style(), Qt::NoPen);
        QVERIFY(!green->pointsVisible() && !red->pointLabelsVisible());

        QStringList legend;
        for (QLegendMarker *marker : chart.chart()->legend()->markers())
            legend << marker->label();
        QCOMPARE(legend, (QStringList{"Your Strategy", "Selected Strategy"}));

        // One axis on the left and one at the bottom: none on the right or top.
        const QList<QAbstractAxis *> vertical = chart.chart()->axes(Qt::Vertical);
        QCOMPARE(vertical.size(), 1);
        QCOMPARE(vertical.first()->alignment(), Qt::AlignLeft);
        QCOMPARE(chart.chart()->axes(Qt::Horizontal).first()->alignment(), Qt::AlignBottom);
        auto *money = qobject_cast<QCategoryAxis *>(vertical.first());
        QVERIFY(money);
        QCOMPARE(money->min(), 0.0);
        QCOMPARE(money->categoriesLabels(), moneyLabels);

        // The area is renamed, not replaced, so the pointer found under the old title must show
        // the new one.
        chart.setSelectedTitle("Highest rate first");
        QCOMPARE(red->name(), QString("Highest rate first"));
    }

    void repaintsOnceShortlyAfterStart()
    {
        PayoffComparisonChart chart;
        // Found by its object name, so the timer has to be a child of the chart and keep that
        // name.
        auto *timer = chart.findChild<QTimer *>("firstRepaintTimer");
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        // The spy is attached before the timer starts, so its first timeout cannot be missed.
        QSignalSpy fired(timer, &QTimer::timeout);
        chart.repaintShortlyAfterStart();
        QCOMPARE(timer->interval(), 100);
        QVERIFY(timer->isSingleShot());
        // QTRY_COMPARE runs the event loop while it waits, which the timer needs in order to fire.
        // That it is inactive afterwards shows it will not repeat.
        QTRY_COMPARE(fired.count(), 1);
        QVERIFY(!timer->isActive());
    }

    void monthLabelsFollowThePlansCalendar_data()
    {
        // clang-format off
        QTest::addColumn<int>("startMonth");
        QTest::addColumn<int>("startYear");
        QTest::addColumn<int>("points");
        // Positions count months from the start month, which is 0; they are not calendar months.
        QTest::addColumn<QList<double>>("at");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("five months, each named")
            << 3 << 2026 << 5 << QList<double>{0, 1, 2, 3, 4}
            << QStringList{"Mar 2026", "Apr 2026", "May 2026", "Jun 2026", "Jul 2026"};
        QTest::newRow("a year across new year, every other month")
            << 11 << 2026 << 12 << QList<double>{0, 2, 4, 6, 8, 10}
            << QStringList{"Nov 2026", "Jan 2027", "Mar 2027", "May 2027", "Jul 2027", "Sep 2027"};
        QTest::newRow("two years, every six months") << 1 << 2027 << 24 << QList<double>{0, 6, 12, 18}
                                                     << QStringList{"Jan 2027", "Jul 2027", "Jan 2028", "Jul 2028"};
        // Starting in December 2026, the first January is 1 month on, then 13 and 25; the next, at
        // 37, lies past the last point at 29.
        QTest::newRow("thirty months: each January")
            << 12 << 2026 << 30 << QList<double>{1, 13, 25} << QStringList{"2027", "2028", "2029"};
        // From March 2026 to January 2030 is 4 * 12 - 2 = 46 months, and each further decade adds
        // 120. The one after 406 would be 526, beyond the last point at 506.
        QTest::newRow("decades of minimum payments: every ten years")
            << 3 << 2026 << 507 << QList<double>{46, 166, 286, 406} << QStringList{"2030", "2040", "2050", "2060"};
        // clang-format on
    }
    void monthLabelsFollowThePlansCalendar()
    {
        QFETCH(int, startMonth);
        QFETCH(int, startYear);
        QFETCH(int, points);
        QFETCH(QList<double>, at);
        QFETCH(QStringList, labels);
        const QList<AxisTick> ticks = monthTicks(startMonth, startYear, points, 7);
        QStringList shown;
        QList<double> where;
        for (const AxisTick &t : ticks) {
            shown << t.label;
            where << t.value;
        }
        QCOMPARE(shown, labels);
        QCOMPARE(where, at);

        // The chart puts exactly these under its points.
        PayoffComparisonChart chart;
        // The height of the points does not matter here; only their number and the start month
        // decide the labels.
        chart.setData(QList<double>(points, 1.0), {0}, startMonth, startYear);
        auto *months = qobject_cast<QCategoryAxis *>(chart.chart()->axes(Qt::Horizontal).first());
        QCOMPARE(months->categoriesLabels(), labels);
        // Points start at 0, so the last one lies at points - 1 and the axis ends exactly there,
        // with no empty month on the right.
        QCOMPARE(months->max(), double(points - 1));
    }

    void barsFollowTheGivenOrderAndTheAxisEndsFivePercentAboveTheTallest_data()
    {
        // clang-format off
        QTest::addColumn<int>("numbers");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("axisEnd");
        QTest::addColumn<QString>("someLabel");
        // The axis ends at 1.05 * 19111.08 = 20066.634, which is not a round number; the labels
        // still stand at round steps such as $5,000.
        QTest::newRow("interest, money labels")
            << int(AxisNumbers::Money)
            << QStringList{"Highest rate first", "Lowest balance first", "Minimum payments only"}
            << QList<double>{6285.3, 6496.92, 19111.08} << 1.05 * 19111.08 << "$5,000";
        QTest::newRow("months, plain labels, tallest first")
            << int(AxisNumbers::Plain) << QStringList{"Minimum payments only", "Brell's method", "User specified"}
            << QList<double>{507, 58, 58} << 1.05 * 507 << "500";
        // Five percent above nothing is still nothing, so the chart has to report an end of 0.
        QTest::newRow("no debts: every bar 0, the axis ends at 0")
            << int(AxisNumbers::Money) << QStringList{"Highest rate first", "Minimum payments only"}
            << QList<double>{0, 0} << 0.0 << "$0";
        // clang-format on
    }
    void barsFollowTheGivenOrderAndTheAxisEndsFivePercentAboveTheTallest()
    {
        QFETCH(int, numbers);
        QFETCH(QStringList, names);
        QFETCH(QList<double>, values);
        QFETCH(double, axisEnd);
        QFETCH(QString, someLabel);
        MethodBarChart chart("Total Interest Paid", AxisNumbers(numbers));
        const QList<PayoffMethod> methods = methodsNamed(names);
        // Guards the loop below, which reads names, bars and methods by the same index; a misspelt
        // name in the table would shift the methods.
        QCOMPARE(methods.size(), names.size());
        chart.setBars(names, values, methods);

        QCOMPARE(chart.barNames(), names);
        QCOMPARE(chart.barValues(), values);
        QCOMPARE(chart.valueAxisMaximum(), axisEnd);
        auto *valueAxis = qobject_cast<QCategoryAxis *>(chart.chart()->axes(Qt::Vertical).first());
        QVERIFY(valueAxis);
        QCOMPARE(valueAxis->min(), 0.0);
        // For all-zero bars only the end reported by the chart is compared, and the Qt axis's own
        // maximum is left out.
        if (axisEnd > 0)
            QCOMPARE(valueAxis->max(), axisEnd);
        QVERIFY2(valueAxis->categoriesLabels().contains(someLabel),
                 qPrintable(valueAxis->categoriesLabels().join('|')));
        if (AxisNumbers(numbers) == AxisNumbers::Plain)
            QVERIFY(!valueAxis->categoriesLabels().join("").contains('$'));

        // Method names in the legend, none under the bars, each bar in its
        // method's colour, the legend's lines too.
        QCOMPARE(chart.legend()->names(), names);
        QVERIFY(!chart.chart()->axes(Qt::Horizontal).first()->labelsVisible());
        // Each method is a bar set of its own with one value, not a category in a shared set. That
        // is why the colour is read from the set's brush and the names can go in the legend.
        auto *series = qobject_cast<QBarSeries *>(chart.chart()->series().first());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(series->barSets().at(i)->brush().color(), ChartLook::methodColor(methods[i]));
            QCOMPARE(chart.legend()->colors().at(i), ChartLook::methodColor(methods[i]));
        }
        QCOMPARE(chart.chart()->title(), QString("Total Interest Paid"));
    }

    // Thirteen colours, one per method, that stay apart for every viewer:
    // any two at least 8 CIEDE2000 units apart (plainly different side by
    // side) and each 12 from the charts' background, for normal vision and
    // with protanopia, deuteranopia or tritanopia; bars next to each other in
    // display order much further apart still.
    void methodColoursStayApartForColourBlindViewers()
    {
        QList<QColor> colors;
        for (int position = 1; position <= kMethodCount; ++position)
            colors << ChartLook::methodColor(*methodAtPosition(position));
        // The difference is symmetric, so `j` starts after `i`: 13 colours make 78 pairs, each
        // measured under four kinds of vision.
        for (int i = 0; i < colors.size(); ++i) {
            for (const QColor &background : {QColor(Qt::white), QColor(192, 192, 192)})
                QVERIFY2(leastDifference(colors[i], background) >= 12, qPrintable(colors[i].name()));
            for (int j = i + 1; j < colors.size(); ++j)
                QVERIFY2(leastDifference(colors[i], colors[j]) >= 8,
                         qPrintable(colors[i].name() + " and " + colors[j].name()));
            // The first colour has no left neighbour. Bars in display order touch, so these pairs
            // need a wider gap than the 8 asked of the others.
            if (i > 0)
                QVERIFY2(leastDifference(colors[i - 1], colors[i]) >= 25, qPrintable(colors[i].name()));
        }
        // Regression: "Largest term debt first" and "Minimum payments only"
        // were the same brown.
        QVERIFY(ChartLook::methodColor(PayoffMethod::LongestTermFirst) !=
                ChartLook::methodColor(PayoffMethod::MinimumOnly));
    }

    void barsFollowTheResultListsSortInPlace_data()
    {
        // clang-format off
        QTest::addColumn<bool>("descending");
        QTest::newRow("interest ascending") << false;
        QTest::newRow("interest descending") << true;
        // clang-format on
    }
    void barsFollowTheResultListsSortInPlace()
    {
        QFETCH(bool, descending);
        Plan plan;
        addThreeDebts(plan);
        PlanResults results = resultsOf(plan, PlanInputs{5, 2026, 0, false, 1});
        MethodBarChart chart("Total Interest Paid", AxisNumbers::Money);
        const MethodBars displayOrder = methodBars(results, BarMeasure::InterestPaid);
        chart.setBars(displayOrder.names, displayOrder.values, displayOrder.methods);
        QCOMPARE(chart.barNames().first(), QString("Highest rate first"));
        QCOMPARE(chart.barNames().last(), QString("Minimum payments only"));
        // Kept to compare pointers after the second setBars call.
        const QList<QBarSet *> sets = qobject_cast<QBarSeries *>(chart.chart()->series().first())->barSets();

        // Sorting changes the rows inside `results`, which is why it is not const here; methodBars
        // has to be called again to pick up the new order.
        results.sortRows(ResultSortKey::InterestPaid, descending);
        const MethodBars sorted = methodBars(results, BarMeasure::InterestPaid);
        chart.setBars(sorted.names, sorted.values, sorted.methods);
        // The expected order is worked out from the unsorted values, independently of sortRows.
        // The names are compared with the sorted rows instead, because methods with equal interest
        // could come in either order.
        QList<double> expected = displayOrder.values;
        std::sort(expected.begin(), expected.end());
        if (descending)
            std::reverse(expected.begin(), expected.end());
        QCOMPARE(chart.barValues(), expected);
        QCOMPARE(chart.barNames(), sorted.names);
        // Paying only the minimum costs the most interest, so this bar comes first when descending
        // and last, at index 12 of 13, when ascending.
        QCOMPARE(chart.barNames().at(descending ? 0 : 12), QString("Minimum payments only"));
        // The same bars, rewritten; the colours go with the methods.
        QCOMPARE(qobject_cast<QBarSeries *>(chart.chart()->series().first())->barSets(), sets);
        // The sets stay in place while their contents move, so a colour left over from the earlier
        // order would now belong to the wrong method.
        for (int i = 0; i < sets.size(); ++i)
            QCOMPARE(sets.at(i)->brush().color(), ChartLook::methodColor(sorted.methods.at(i)));
        QCOMPARE(chart.legend()->names(), sorted.names);
        QCOMPARE(chart.barColors().at(descending ? 0 : 12), ChartLook::methodColor(PayoffMethod::MinimumOnly));
        QCOMPARE(chart.valueAxisMaximum(), 1.05 * *std::max_element(expected.begin(), expected.end()));
    }

    void threeDLookChangesThePicture_data()
    {
        // clang-format off
        QTest::addColumn<bool>("bars");
        QTest::newRow("payoff comparison") << false;
        QTest::newRow("bar chart") << true;
        // clang-format on
    }
    void threeDLookChangesThePicture()
    {
        QFETCH(bool, bars);
        Plan plan;
        addThreeDebts(plan);
        const PlanResults results = resultsOf(plan, PlanInputs{5, 2026, 0, false, 1});

        PayoffComparisonChart comparison;
        MethodBarChart barChart("Total Amount Paid", AxisNumbers::Money);
        // The cast gives both branches the common type QWidget&; without it the two chart classes
        // would have no type in common.
        QWidget &widget = bars ? static_cast<QWidget &>(barChart) : comparison;
        const auto set3d = [&](bool on) { bars ? barChart.set3dLook(on) : comparison.set3dLook(on); };
        const PayoffComparison c = payoffComparison(results, 1);
        comparison.setData(c.minimumOnly, c.selected, c.startMonth, c.startYear);
        const MethodBars b = methodBars(results, BarMeasure::TotalPaid);
        barChart.setBars(b.names, b.values, b.methods);
        // Both looks are drawn at one fixed size, so the same pixel can be compared between the
        // pictures.
        widget.resize(600, 360);

        set3d(false);
        const QImage flat = picture(widget);
        set3d(true);
        const QImage deep = picture(widget);
        // Switching back must restore the flat picture exactly, with no trace of the 3D look. It
        // also leaves the chart flat for the position lookups below.
        set3d(false);
        const QImage flatAgain = picture(widget);

        QVERIFY(!flat.isNull());
        QVERIFY(flat != deep);
        QCOMPARE(flatAgain, flat);

        // Beside a front face, where the flat chart shows its grey
        // background, the 3D look shows the face's depth in the face's hue:
        // right of the tallest bar its side, just above the green area's
        // edge its top.
        QPoint probe;
        QColor hue;
        if (bars) {
            auto *series = qobject_cast<QBarSeries *>(barChart.chart()->series().first());
            const qsizetype tallest = std::max_element(b.values.begin(), b.values.end()) - b.values.begin();
            const double n = b.values.size();
            // All bars share one category centred on x = 0 and split its width evenly, so bar i
            // ends at -w/2 + (i + 1)/n * w. For the last of 13 bars this is w/2, the right edge of
            // the group.
            const double right = -series->barWidth() / 2 + (tallest + 1) / n * series->barWidth();
            // Half the bar's height keeps the probe away from its top and bottom edges; 3 pixels
            // to the right puts it just outside the front face.
            probe = barChart.chart()->mapToPosition(QPointF(right, b.values.at(tallest) / 2), series).toPoint() +
                    QPoint(3, 0);
            hue = ChartLook::methodColor(b.methods.at(tallest));
        } else {
            // The middle month keeps clear of both ends of the area. Pixel rows count downwards,
            // so -4 moves the probe above the edge.
            const qsizetype mid = c.minimumOnly.size() / 2;
            probe =
                comparison.chart()
                    ->mapToPosition(QPointF(double(mid), c.minimumOnly.at(mid)), areaNamed(comparison, "Your Strategy"))
                    .toPoint() +
                QPoint(3, -4);
            hue = QColor(136, 223, 136);
        }
        const QColor before = flat.pixelColor(probe);
        const QColor after = deep.pixelColor(probe);
        // Nearly equal channels mean grey. This proves that the probe lies outside the front face,
        // so the colour found there in the second picture comes from the 3D look.
        QVERIFY2(qAbs(before.red() - before.green()) < 8 && qAbs(before.green() - before.blue()) < 8,
                 qPrintable(before.name()));
        // The side and top may be lighter or darker than the face, so only the hue is compared.
        // The saturation limit keeps out greys, for which a hue means nothing.
        QVERIFY2(qAbs(after.hslHue() - hue.hslHue()) < 12 && after.hslSaturation() > 60, qPrintable(after.name()));
    }
};

// The texts compared above, such as "$10,000" and "Jan 2027", depend on the locale, so these tests
// need US English in place before they run.
PAYQUELL_QTEST_WITH_SETUP(ResultChartsTest, testsupport::useProgramSettingsInUsEnglish)
#include "ResultChartsTest.moc"
