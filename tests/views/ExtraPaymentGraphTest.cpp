// The "Extra payment" graph: its curve is the engine's own and leaves the
// plan untouched, in the window the window's results too; it is computed only
// while the graph is shown, once per burst of changes; it shows both lines and
// the plan's own extra payment.
#include <QChart>
#include <QCheckBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTabBar>
#include <QValueAxis>
#include <memory>
#include <sstream>

#include "app/MainWindow.h"
#include "app/Seams.h"
#include "app/pages/CreditorsView.h"
#include "app/views/ExtraPaymentGraph.h"
#include "app/widgets/PickOnlyCombo.h"
#include "app/widgets/VetoTabWidget.h"
#include "core/engine/MethodCatalogue.h"
#include "core/storage/DataFile.h"
#include "grid/CaptionedGrid.h"
#include "tests/views/ViewsFixture.h"

namespace {

// A plan's inputs and its debts in list order, as text, every double to the
// last bit.
std::string snapshot(const Plan &plan)
{
    std::ostringstream out;
    out.precision(17);
    const PlanInputs &in = plan.inputs();
    out << in.startMonth << ' ' << in.startYear << ' ' << in.extraPayment << ' ' << in.dailyInterest << ' '
        << in.fundRate << '\n';
    for (int i = 0; i < plan.debtCount(); ++i) {
        const Debt &d = *plan.debtAt(i);
        out << d.name << ' ' << d.balance << ' ' << d.minPayment << ' ' << d.consolidationPayment << ' ' << d.apr << ' '
            << d.consolidationApr << ' ' << d.order << ' ' << d.payDay << '\n';
    }
    return out.str();
}

// Everything a recalculation leaves that the window's views read, as text:
// the result rows in their current order with their marks, and the results'
// own plan with every method's schedules.
std::string snapshot(const PlanResults &results)
{
    std::ostringstream out;
    out.precision(17);
    for (const MethodResult &r : results.rows())
        out << r.position << ' ' << r.name << ' ' << r.months << ' ' << r.totalPaid << ' ' << r.interestPaid << ' '
            << r.savingsPlan << ' ' << r.paidOff << r.neverEnds << r.savingsPlanKnown << r.leastMonths
            << r.greatestMonths << r.leastPaid << r.greatestPaid << r.leastInterest << r.greatestInterest
            << r.leastSavings << r.greatestSavings << '\n';
    out << snapshot(results.plan());
    for (PayoffMethod m : kAllMethods)
        for (const PaymentSchedule &schedule : results.schedules(m)) {
            for (const ScheduleEntry &e : schedule)
                out << e.payment << ' ' << e.interest << ' ' << e.balance << ';';
            out << '\n';
        }
    return out.str();
}

// A curve's points, every double to the last bit.
std::string pointsOf(const ExtraPaymentCurve &curve)
{
    std::ostringstream out;
    out.precision(17);
    for (const ExtraPaymentPoint &p : curve.points)
        out << p.extra << ' ' << p.months << ' ' << p.totalPaid << ' ' << p.interestPaid << ' ' << p.paidOff << '\n';
    return out.str();
}

// Three debts with the given orders and inputs, in user order as a
// recalculation leaves a plan.
void fill(Plan &plan, const QList<int> &orders, double extra)
{
    const PlanDebt debts[] = {{"Visa", 4200, 120, 100, 19.9, 9.9, 0},
                              {"Store card", 950, 40, 35, 24.5, 9.9, 0},
                              {"Car loan", 7800, 260, 220, 6.5, 5.5, 0}};
    for (int i = 0; i < 3; ++i)
        plan.addDebt({debts[i].name, debts[i].balance, debts[i].minPayment, debts[i].consolidationPayment, debts[i].apr,
                      debts[i].consolidationApr, orders[i], 15});
    plan.setInputs(PlanInputs{3, 2026, extra, false, 1});
    plan.sortInUserOrder();
}

// The window's widget named `name`; a name that is not there stops the test
// program with the name.
QWidget *find(const MainWindow &window, const char *name)
{
    QWidget *widget = window.findChild<QWidget *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// The sample plan in a window, opened from a copy in `dir`, with 120 a month
// extra typed on the Debt page (each key recalculates).
std::unique_ptr<MainWindow> samplePlanWindow(const QTemporaryDir &dir)
{
    const QString document = dir.filePath("debt.pqd");
    if (!QFile::copy(PAYQUELL_SAMPLE_PLAN, document))
        qFatal("cannot copy the sample plan");
    auto window = std::make_unique<MainWindow>(document);
    window->show();
    qobject_cast<QCheckBox *>(find(*window, "extraPaymentCheck"))->setChecked(true);
    QTest::keyClicks(find(*window, "extraPaymentEdit"), "120");
    QCoreApplication::processEvents();
    return window;
}

void clickPage(MainWindow &window, int index)
{
    QTabBar *tabs = qobject_cast<VetoTabWidget *>(find(window, "pages"))->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

// Every text of a grid, row by row.
QStringList cellTexts(const CaptionedGrid &grid)
{
    QStringList texts;
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int col = 0; col < grid.columnCount(); ++col)
            texts << grid.cellText(col, row);
    return texts;
}

}  // namespace

class ExtraPaymentGraphTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Seams::setMessageResponder([](const MessageRequest &) { return MessageAnswer::Ok; });
    }
    void cleanup() { Seams::setMessageResponder({}); }
    void curveIsTheEnginesAndLeavesThePlanAlone_data();
    void curveIsTheEnginesAndLeavesThePlanAlone();
    void computedOnlyWhileShown();
    void showsBothLinesAndTheOwnExtraPayment_data();
    void showsBothLinesAndTheOwnExtraPayment();
    void samplePlan();
    void followsTheWindow();
    void leavesTheWindowsResultsAndPlanAlone();
};

void ExtraPaymentGraphTest::curveIsTheEnginesAndLeavesThePlanAlone_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("orders");
    QTest::addColumn<int>("sortKey");  // the creditors list's sort column, -1 for none
    QTest::addColumn<int>("method");
    QTest::newRow("orders 1, 2, 3") << QList<int>{1, 2, 3} << -1 << int(PayoffMethod::HighestRateFirst);
    // The creditors list re-sorts the debts for display; copied in that
    // order they must still run as the plan's own debts do.
    QTest::newRow("listed by name, user specified") << QList<int>{1, 2, 3} << 0 << int(PayoffMethod::UserOrder);
    QTest::newRow("orders backwards, listed by balance") << QList<int>{3, 1, 2} << 1 << int(PayoffMethod::UserOrder);
    QTest::newRow("even split, listed by name") << QList<int>{1, 2, 3} << 0 << int(PayoffMethod::EvenSplit);
    // clang-format on
}

void ExtraPaymentGraphTest::curveIsTheEnginesAndLeavesThePlanAlone()
{
    QFETCH(QList<int>, orders);
    QFETCH(int, sortKey);
    QFETCH(int, method);
    Plan plan;
    fill(plan, orders, 75);
    if (sortKey >= 0)
        plan.sortDebts(static_cast<DebtSortKey>(sortKey), false);
    const std::string before = snapshot(plan);
    const ExtraPaymentCurve curve = computeExtraPaymentCurve(plan, PayoffMethod(method));
    QCOMPARE(snapshot(plan), before);

    Plan same;
    fill(same, orders, 75);
    const ExtraPaymentCurve expected = computeExtraPaymentCurve(same, PayoffMethod(method));
    QCOMPARE(curve.points.size(), std::size_t(ExtraPaymentCurve::kDefaultSteps + 1));
    QCOMPARE(pointsOf(curve), pointsOf(expected));
}

void ExtraPaymentGraphTest::computedOnlyWhileShown()
{
    Plan plan;
    fill(plan, {1, 2, 3}, 0);
    PlanResults results;
    results.recalculate(plan);
    QWidget page;
    auto *graph = new ExtraPaymentGraph(results, &page);
    // The window's recalculations while another graph or page is shown.
    for (int i = 0; i < 20; ++i)
        graph->planChanged();
    graph->setMethod(PayoffMethod::LowestBalanceFirst);
    QCoreApplication::processEvents();
    QCOMPARE(graph->curvesComputed(), 0);

    page.show();
    QCOMPARE(graph->curvesComputed(), 1);
    QCOMPARE(graph->curve().method, PayoffMethod::LowestBalanceFirst);
    // Shown: a burst of changes is one curve, once the events are handled.
    graph->planChanged();
    graph->setMethod(PayoffMethod::HighestRateFirst);
    graph->planChanged();
    QCOMPARE(graph->curvesComputed(), 1);
    QTRY_COMPARE(graph->curvesComputed(), 2);
    QCOMPARE(graph->curve().method, PayoffMethod::HighestRateFirst);
    // The same method again is no change; showing again without a change
    // computes nothing.
    graph->setMethod(PayoffMethod::HighestRateFirst);
    page.hide();
    page.show();
    QCoreApplication::processEvents();
    QCOMPARE(graph->curvesComputed(), 2);
    page.hide();
    graph->planChanged();
    QCoreApplication::processEvents();
    QCOMPARE(graph->curvesComputed(), 2);
}

void ExtraPaymentGraphTest::showsBothLinesAndTheOwnExtraPayment_data()
{
    // clang-format off
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("extra");
    QTest::addColumn<int>("points");
    QTest::newRow("highest rate first, 100 extra") << int(PayoffMethod::HighestRateFirst) << 100.0 << 51;
    QTest::newRow("no extra payment") << int(PayoffMethod::LowestBalanceFirst) << 0.0 << 51;
    QTest::newRow("an extra payment beyond the curve's end") << int(PayoffMethod::HighestRateFirst) << 20000.0 << -1;
    QTest::newRow("minimum payments only: a single point") << int(PayoffMethod::MinimumOnly) << 0.0 << 1;
    // clang-format on
}

void ExtraPaymentGraphTest::showsBothLinesAndTheOwnExtraPayment()
{
    QFETCH(int, method);
    QFETCH(double, extra);
    QFETCH(int, points);
    Plan plan;
    fill(plan, {1, 2, 3}, extra);
    PlanResults results;
    results.recalculate(plan);
    ExtraPaymentGraph graph(results);
    graph.setMethod(PayoffMethod(method));
    graph.resize(800, 500);
    graph.show();
    const ExtraPaymentCurve &curve = graph.curve();
    if (points > 0)
        QCOMPARE(int(curve.points.size()), points);
    QCOMPARE(graph.monthsSeries()->count(), int(curve.points.size()));
    QCOMPARE(graph.interestSeries()->count(), int(curve.points.size()));
    for (int i = 0; i < graph.monthsSeries()->count(); ++i) {
        QCOMPARE(graph.monthsSeries()->at(i),
                 QPointF(curve.points[std::size_t(i)].extra, curve.points[std::size_t(i)].months));
        QCOMPARE(graph.interestSeries()->at(i).y(), curve.points[std::size_t(i)].interestPaid);
    }
    // The months fall as the extra payment grows, to about a year at the end.
    if (curve.points.size() > 1) {
        QVERIFY(curve.points.front().months > curve.points.back().months);
        QVERIFY(curve.points.back().months <= ExtraPaymentCurve::kTargetMonths);
    }

    // The mark sits on the plan's own figures, inside the axes.
    QCOMPARE(graph.currentMonthsMark()->count(), 1);
    QCOMPARE(graph.currentMonthsMark()->at(0), QPointF(extra, results.monthsToPayOff(PayoffMethod(method))));
    QCOMPARE(graph.currentInterestMark()->at(0), QPointF(extra, results.totals(PayoffMethod(method)).interest));
    QCOMPARE(graph.chart()->axes(Qt::Vertical).size(), 2);
    for (QAbstractAxis *axis : graph.chart()->axes()) {
        const auto *values = qobject_cast<QValueAxis *>(axis);
        QVERIFY2(values && values->min() == 0 && values->max() > 0, qPrintable(axis->titleText()));
    }
    const auto *extraAxis = qobject_cast<QValueAxis *>(graph.chart()->axes(Qt::Horizontal).constFirst());
    QVERIFY(extraAxis->max() >= extra && extraAxis->max() >= curve.points.back().extra);
    QVERIFY(graph.chart()->title().endsWith(QString::fromStdString(methodName(PayoffMethod(method)))));
}

// The sample plan from March 2026 with 50 a month extra: without extra
// payment "Highest rate first" takes 58 months, with 50 it takes 53.
void ExtraPaymentGraphTest::samplePlan()
{
    Plan plan;
    UserInfoRecord info;
    QVERIFY(loadDataFile(PAYQUELL_SAMPLE_PLAN, plan, info).ok);
    plan.setInputs(PlanInputs{3, 2026, 50, false, 1});
    PlanResults results;
    results.recalculate(plan);
    ExtraPaymentGraph graph(results);
    graph.resize(760, 470);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    QCOMPARE(graph.curve().points.front().months, 58);
    QCOMPARE(graph.currentMonthsMark()->at(0), QPointF(50, 53));
    QVERIFY(graph.curve().points.back().months <= 12);
    const QString shots = qEnvironmentVariable("PAYQUELL_SHOTS");
    if (!shots.isEmpty())
        QVERIFY(graph.grab().save(shots + "/extra-payment-graph.png"));
}

// In the window: the fifth graph type, computed only once it is chosen on
// the Graphs page, for the payoff comparison's method.
void ExtraPaymentGraphTest::followsTheWindow()
{
    QTemporaryDir dir;
    const std::unique_ptr<MainWindow> window = samplePlanWindow(dir);
    auto *graph = qobject_cast<ExtraPaymentGraph *>(find(*window, "extraPaymentGraph"));
    QVERIFY(graph);
    QCOMPARE(graph->curvesComputed(), 0);

    clickPage(*window, 3);
    auto *graphType = qobject_cast<PickOnlyCombo *>(find(*window, "graphTypeCombo"));
    QCOMPARE(graphType->itemText(4), QStringLiteral("Extra payment"));
    QCoreApplication::processEvents();
    QCOMPARE(graph->curvesComputed(), 0);
    graphType->setCurrentIndex(4);
    QCOMPARE(graph->curvesComputed(), 1);
    QVERIFY(!find(*window, "graphs3dCheck")->isEnabled());
    QCOMPARE(graph->curve().method, PayoffMethod::HighestRateFirst);
    QCOMPARE(graph->currentMonthsMark()->at(0).x(), 120.0);

    qobject_cast<PickOnlyCombo *>(find(*window, "chartMethodCombo"))->setCurrentIndex(1);
    QTRY_COMPARE(graph->curvesComputed(), 2);
    QCOMPARE(graph->curve().method, PayoffMethod::LowestBalanceFirst);

    clickPage(*window, 0);
    QTest::keyClicks(find(*window, "extraPaymentEdit"), "5");
    QCoreApplication::processEvents();
    QCOMPARE(graph->curvesComputed(), 2);
    window->setDocumentModified(false);
}

// The curves run on a copy: choosing the graph and computing its curves
// leaves the window's results (their rows, the strategies list) and the
// document's plan as the last recalculation left them, while the creditors
// list shows the debts in an order of its own; the curve is that of the
// results' plan with the window's inputs.
void ExtraPaymentGraphTest::leavesTheWindowsResultsAndPlanAlone()
{
    QTemporaryDir dir;
    const std::unique_ptr<MainWindow> window = samplePlanWindow(dir);
    clickPage(*window, 3);
    QCoreApplication::processEvents();
    // The list sorted by the balance, largest first: not the order the
    // results' plan is in.
    auto *creditors = qobject_cast<CreditorsView *>(find(*window, "creditors"));
    creditors->setSort(1, true);
    creditors->sortDebts();
    QCOMPARE(window->plan().debtAt(0)->name, std::string("Student loan"));
    QVERIFY(window->results().plan().debtAt(0)->name != window->plan().debtAt(0)->name);
    QCOMPARE(window->results().plan().inputs().extraPayment, 120.0);

    auto *graph = qobject_cast<ExtraPaymentGraph *>(find(*window, "extraPaymentGraph"));
    const auto *strategies = qobject_cast<CaptionedGrid *>(find(*window, "strategyGrid"));
    const std::string plan = snapshot(window->plan());
    const std::string results = snapshot(window->results());
    const QStringList listed = cellTexts(*strategies);
    qobject_cast<PickOnlyCombo *>(find(*window, "graphTypeCombo"))->setCurrentIndex(4);
    QCOMPARE(graph->curvesComputed(), 1);
    qobject_cast<PickOnlyCombo *>(find(*window, "chartMethodCombo"))->setCurrentIndex(1);
    QTRY_COMPARE(graph->curvesComputed(), 2);
    QCOMPARE(snapshot(window->plan()), plan);
    QCOMPARE(snapshot(window->results()), results);
    QCOMPARE(cellTexts(*strategies), listed);

    const ExtraPaymentCurve expected =
        computeExtraPaymentCurve(window->results().plan(), PayoffMethod::LowestBalanceFirst);
    QCOMPARE(pointsOf(graph->curve()), pointsOf(expected));
    window->setDocumentModified(false);
}

PAYQUELL_QTEST_WITH_SETUP(ExtraPaymentGraphTest, testsupport::useProgramSettingsInUsEnglish)
#include "ExtraPaymentGraphTest.moc"
