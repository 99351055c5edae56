// The result views as the main window fills them: the strategies list, the
// summary and savings grids with their sorting and tints, the bar charts, the
// payoff comparison chart and the "Your wealth" box, driven through the
// window's own widgets.
#include <QChart>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <limits>

#include "app/Document.h"
#include "app/dialogs/LostMoneyDialog.h"
#include "app/pages/OverviewBand.h"
#include "app/views/ChartLook.h"
#include "app/views/LostMoney.h"
#include "app/views/MethodBarChart.h"
#include "app/views/MethodLegend.h"
#include "app/views/PayoffComparisonChart.h"
#include "app/views/ResultGrid.h"
#include "app/views/ResultText.h"
#include "app/views/StrategyGrid.h"
#include "app/views/ViewData.h"
#include "app/widgets/PickOnlyCombo.h"
#include "app/widgets/VetoTabWidget.h"
#include "core/engine/MethodCatalogue.h"
#include "core/text/Formats.h"
#include "tests/views/WindowViewsSupport.h"

namespace {

const SampleDebt kVisa{"Visa", 4200, 120, 100, 19.9, 9.9, 1, 15};
const SampleDebt kStore{"Store card", 950, 40, 35, 24.5, 9.9, 2, 28};
const SampleDebt kCar{"Car loan", 7800, 260, 220, 6.5, 5.5, 3, 3};

// "01. Highest rate first" to "13. Minimum payments only".
QStringList numberedNamesInDisplayOrder()
{
    QStringList names;
    for (int position = 1; position <= kMethodCount; ++position) {
        MethodResult r;
        r.position = position;
        r.name = methodName(*methodAtPosition(position));
        names << numberedMethodName(r);
    }
    return names;
}

QStringList numberedNames(const std::vector<MethodResult> &results)
{
    QStringList names;
    for (const MethodResult &r : results)
        names << numberedMethodName(r);
    return names;
}

// Left edge of a column and the border right of it, in grid coordinates.
int columnLeft(const CaptionedGrid &grid, int col)
{
    int x = 0;
    for (int c = 0; c < col; ++c)
        x += grid.cellWidth(c) + 1;
    return x;
}

void releaseMouseAt(CaptionedGrid &grid, QPoint gridPos)
{
    QPoint local;
    QWidget *target = grid.widgetAt(gridPos, &local);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
}

void clickRow(StrategyGrid &grid, int row)
{
    const QRect cell = grid.visualRect(grid.model()->index(row - 1, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

QColor pixelInCell(CaptionedGrid &grid, int col, int row)
{
    const QImage shot = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualRect(grid.model()->index(row - 1, col));
    // Right of the text, left of the grid line or the viewport's edge.
    return shot.pixelColor(std::min(cell.right(), shot.width() - 1) - 3, cell.center().y());
}

}  // namespace

class ResultViewsWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    MessageLog m_log;
    QString documentPath() const { return m_dir.filePath("debt.pqd"); }

    std::unique_ptr<MainWindow> showPlan(std::initializer_list<SampleDebt> debts)
    {
        if (debts.size() > 0)
            writeDataFile(documentPath(), debts, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        QApplication::processEvents();
        return w;
    }

private slots:
    void init()
    {
        QSettings().clear();
        QFile::remove(documentPath());
        m_log = MessageLog{};
        m_log.install();
    }
    void cleanup()
    {
        Seams::setMessageResponder({});
        Seams::setDialogResponder({});
    }

    void withNoDebtsEveryViewStillListsTheMethods()
    {
        auto w = showPlan({});
        QCOMPARE(w->plan().debtCount(), 0);
        const QStringList names = numberedNamesInDisplayOrder();
        for (const char *grid : {"strategyGrid", "summaryGrid", "savingsGrid"})
            QCOMPARE(column(*child<CaptionedGrid>(*w, grid), 0), names);
        auto *chart = child<PayoffComparisonChart>(*w, "comparisonChart");
        const QList<QPointF> origin{QPointF(0, 0)};
        QCOMPARE(chart->minimumOnlyPoints(), origin);
        QCOMPARE(chart->selectedPoints(), origin);
        for (const char *name : {"timeSavingChart", "totalAmountChart", "totalInterestChart", "savingsPlanChart"}) {
            auto *bars = child<MethodBarChart>(*w, name);
            QCOMPARE(bars->barValues(), QList<double>(kMethodCount, 0.0));
            QCOMPARE(bars->valueAxisMaximum(), 0.0);
        }
    }

    void gridsShowTheResultsAndTheirCaptions()
    {
        auto w = showPlan({kVisa, kStore, kCar});
        const std::vector<MethodResult> &results = w->results().rows();
        auto *summary = child<CaptionedGrid>(*w, "summaryGrid");
        auto *savings = child<CaptionedGrid>(*w, "savingsGrid");
        QCOMPARE(summary->columnCount(), 5);
        QCOMPARE(summary->rowCount(), 14);
        QCOMPARE(savings->rowCount(), 14);
        QCOMPARE(column(*summary, 0), numberedNamesInDisplayOrder());
        QStringList captions, months, paid, interest, plans;
        for (int c = 0; c < 5; ++c)
            captions << summary->cellText(c, 0);
        QCOMPARE(captions, QStringList({"   Method", "   Time to pay off all debts", "   Total amount paid",
                                        "   Interest paid", "   Debt-free"}));
        QCOMPARE(QStringList({savings->cellText(0, 0), savings->cellText(1, 0)}),
                 QStringList({"   Method", "   Total Savings Plan"}));
        for (const MethodResult &r : results) {
            months << QString::fromStdString(monthsText(r.months));
            paid << moneyText(r.totalPaid);
            interest << moneyText(r.interestPaid);
            plans << moneyText(r.savingsPlan);
        }
        QCOMPARE(column(*summary, 1), months);
        QCOMPARE(column(*summary, 2), paid);
        QCOMPARE(column(*summary, 3), interest);
        QCOMPARE(column(*savings, 1), plans);
        QVERIFY(paid.first().startsWith("$") && paid.first().contains(","));
        // The strategies list shows the criterion's column.
        auto *list = child<StrategyGrid>(*w, "strategyGrid");
        QCOMPARE(column(*list, 1), months);
        child<PickOnlyCombo>(*w, "strategyCriterionCombo")->setCurrentIndex(StrategyGrid::InterestPaid);
        QCOMPARE(column(*list, 1), interest);
        QCOMPARE(column(*list, 0), numberedNamesInDisplayOrder());
    }

    // Each header click sorts the shared list; the grid, the strategies list
    // and the bars then show the orders they should.
    void headerClicksSortTheSharedList_data()
    {
        // clang-format off
        QTest::addColumn<QString>("grid");
        // Positive: the middle of that column; negative: the border right of
        // column -n - 1; 99: past the last column.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<bool>("descending");
        QTest::newRow("interest paid once: ascending") << "summaryGrid" << QList<int>{3} << 3 << false;
        QTest::newRow("interest paid twice: descending") << "summaryGrid" << QList<int>{3, 3} << 3 << true;
        QTest::newRow("then total amount paid, still descending")
            << "summaryGrid" << QList<int>{3, 3, 2} << 2 << true;
        QTest::newRow("on a column border: no column") << "summaryGrid" << QList<int>{3, -2} << 3 << false;
        QTest::newRow("past the last column: no column") << "summaryGrid" << QList<int>{1, 99} << 1 << false;
        QTest::newRow("total savings plan") << "savingsGrid" << QList<int>{1} << 1 << false;
        QTest::newRow("total savings plan twice") << "savingsGrid" << QList<int>{1, 1} << 1 << true;
        // clang-format on
    }
    void headerClicksSortTheSharedList()
    {
        QFETCH(QString, grid);
        QFETCH(QList<int>, clicks);
        QFETCH(int, sortColumn);
        QFETCH(bool, descending);
        auto w = showPlan({kVisa, kStore, kCar});
        auto *g = child<ResultGrid>(*w, qPrintable(grid));
        const bool summary = grid == "summaryGrid";
        QStringList trace;
        w->setRefreshTrace(&trace);
        for (const int click : clicks) {
            int x = click == 99  ? columnLeft(*g, g->columnCount()) + 20
                    : click >= 0 ? columnLeft(*g, click) + g->cellWidth(click) / 2
                                 : columnLeft(*g, -click) - 1;
            releaseMouseAt(*g, QPoint(x, 5));
        }
        w->setRefreshTrace(nullptr);
        QCOMPARE(g->sortColumn(), sortColumn);
        QCOMPARE(g->isSortDescending(), descending);
        // Every click refreshed the charts, also a click on no column.
        QCOMPARE(trace, QStringList(clicks.size(), "graphs"));

        const std::vector<MethodResult> &results = w->results().rows();
        QCOMPARE(column(*g, 0), numberedNames(results));
        const auto key = [&](const MethodResult &r) {
            if (!summary)
                return sortColumn == 0 ? double(r.position) : r.savingsPlan;
            switch (sortColumn) {
            case 1: return double(r.months);
            case 2: return r.totalPaid;
            case 3: return r.interestPaid;
            default: return double(r.position);
            }
        };
        for (std::size_t i = 1; i < results.size(); ++i)
            QVERIFY2(descending ? key(results[i - 1]) >= key(results[i]) : key(results[i - 1]) <= key(results[i]),
                     results[i].name.c_str());
        if (!summary && sortColumn == 1 && !descending)
            QCOMPARE(results.front().name, std::string("Minimum payments only"));

        // The bars stand in the list's order; the strategies list does not.
        QStringList names;
        QList<double> interest;
        for (const MethodResult &r : results) {
            names << QString::fromStdString(r.name);
            interest << r.interestPaid;
        }
        auto *bars = child<MethodBarChart>(*w, "totalInterestChart");
        QCOMPARE(bars->barNames(), names);
        QCOMPARE(bars->barValues(), interest);
        QCOMPARE(column(*child<StrategyGrid>(*w, "strategyGrid"), 0), numberedNamesInDisplayOrder());
    }

    void clickBelowTheHeaderSortsNothing()
    {
        auto w = showPlan({kVisa, kStore, kCar});
        auto *g = child<ResultGrid>(*w, "summaryGrid");
        QStringList trace;
        w->setRefreshTrace(&trace);
        releaseMouseAt(*g, QPoint(columnLeft(*g, 3) + 10, g->cellHeight(0) + 2 * g->cellHeight(1)));
        w->setRefreshTrace(nullptr);
        QVERIFY(trace.isEmpty());
        QCOMPARE(g->sortColumn(), 0);
        QVERIFY(!g->isSortDescending());
    }

    // Least is light blue, greatest light yellow; a row with both marks
    // (every value of the column equal, so row 01 holds both) is yellow.
    void tintsLandOnTheMarkedRows_data()
    {
        // clang-format off
        QTest::addColumn<bool>("allEqual");
        QTest::newRow("three debts") << false;
        QTest::newRow("every method pays off in one month") << true;
        // clang-format on
    }
    void tintsLandOnTheMarkedRows()
    {
        QFETCH(bool, allEqual);
        auto w = allEqual ? showPlan({{"Small", 100, 100, 100, 0, 0, 1, 5}}) : showPlan({kVisa, kStore, kCar});
        const std::vector<MethodResult> &results = w->results().rows();
        struct Marks {
            const char *grid;
            int col;
            bool MethodResult::*least;
            bool MethodResult::*greatest;
        };
        const Marks columns[] = {
            {"summaryGrid", 1, &MethodResult::leastMonths, &MethodResult::greatestMonths},
            {"summaryGrid", 2, &MethodResult::leastPaid, &MethodResult::greatestPaid},
            {"summaryGrid", 3, &MethodResult::leastInterest, &MethodResult::greatestInterest},
            {"savingsGrid", 1, &MethodResult::leastSavings, &MethodResult::greatestSavings},
        };
        for (const char *name : {"summaryGrid", "savingsGrid"})
            child<ResultGrid>(*w, name)->selectionModel()->clear();
        for (const Marks &m : columns) {
            auto *g = child<ResultGrid>(*w, m.grid);
            child<VetoTabWidget>(*w, "pages")->setActivePage(m.grid == QString("summaryGrid") ? 1 : 2);
            QApplication::processEvents();
            int tinted = 0;
            for (int row = 1; row <= kMethodCount; ++row) {
                const MethodResult &r = results[row - 1];
                std::optional<QColor> expected;
                if (r.*m.least)
                    expected = QColor(204, 235, 255);
                if (r.*m.greatest)
                    expected = QColor(255, 255, 204);
                const QString where = QString("%1 column %2 row %3").arg(m.grid).arg(m.col).arg(row);
                QVERIFY2(g->tint(m.col, row) == expected, qPrintable(where));
                QVERIFY2(!g->tint(0, row), qPrintable(where));
                if (expected) {
                    ++tinted;
                    QCOMPARE(pixelInCell(*g, m.col, row), *expected);
                }
                if (allEqual)
                    QVERIFY2(g->tint(m.col, row) == (row == 1 ? std::optional(QColor(255, 255, 204)) : std::nullopt),
                             qPrintable(where));
            }
            QCOMPARE(tinted, allEqual ? 1 : 2);
        }
    }

    void strategiesListKeepsDisplayOrderWhateverTheSharedOrder()
    {
        auto w = showPlan({kVisa, kStore, kCar});
        auto *summary = child<ResultGrid>(*w, "summaryGrid");
        releaseMouseAt(*summary, QPoint(columnLeft(*summary, 3) + 10, 5));
        releaseMouseAt(*summary, QPoint(columnLeft(*summary, 3) + 10, 5));
        QVERIFY(w->results().rows().front().position != 1);
        // A recalculation refills the list while the shared order is the
        // summary grid's, then the savings grid's.
        child<QDoubleSpinBox>(*w, "yearlyFundRateSpin")->setValue(7);
        QCOMPARE(column(*child<StrategyGrid>(*w, "strategyGrid"), 0), numberedNamesInDisplayOrder());
        QVERIFY(column(*summary, 0) != numberedNamesInDisplayOrder());
        QCOMPARE(column(*child<ResultGrid>(*w, "savingsGrid"), 0), numberedNamesInDisplayOrder());
    }

    // Picking a row makes its method the chart's; "Minimum payments only" is
    // no method of the chart, so its row leaves the chart as it was and
    // empties the wealth box, and another row fills both again at once.
    // The strategies list marks the best method for its criterion, its name
    // bold and a star by its value; methods that read the same value are
    // marked alike. The
    // oracle is what the list shows: the least value of column 1.
    void strategiesListMarksTheBestForItsCriterion_data()
    {
        // clang-format off
        QTest::addColumn<int>("plan");  // see plans below
        QTest::addColumn<int>("criterion");
        QTest::addColumn<bool>("anyMarked");
        QTest::newRow("time to pay off") << 0 << int(StrategyGrid::TimeToPayOff) << true;
        QTest::newRow("total amount paid") << 0 << int(StrategyGrid::TotalPaid) << true;
        QTest::newRow("interest paid") << 0 << int(StrategyGrid::InterestPaid) << true;
        // One debt: every method that sends the spare money to a target
        // pays it the same way, so they tie.
        QTest::newRow("one debt, ties") << 1 << int(StrategyGrid::InterestPaid) << true;
        QTest::newRow("no debts") << 2 << int(StrategyGrid::TimeToPayOff) << false;
        // Payments below a month's interest: no method ever pays it off,
        // and no run that stopped at the month limit is a best result.
        QTest::newRow("never paid off") << 3 << int(StrategyGrid::TotalPaid) << false;
        // clang-format on
    }
    void strategiesListMarksTheBestForItsCriterion()
    {
        QFETCH(int, plan);
        QFETCH(int, criterion);
        QFETCH(bool, anyMarked);
        const std::initializer_list<SampleDebt> plans[] = {
            {kVisa, kStore, kCar}, {kVisa}, {}, {{"Loan", 10000, 50, 50, 24, 24, 1, 1}}};
        auto w = showPlan(plans[plan]);
        child<PickOnlyCombo>(*w, "strategyCriterionCombo")->setCurrentIndex(criterion);
        auto *list = child<StrategyGrid>(*w, "strategyGrid");

        // "58 months or 4.8 years" reads 58, "$6,285.3" 6285.3.
        const auto shown = [&](int row) {
            QString text = list->cellText(1, row);
            if (criterion == StrategyGrid::TimeToPayOff)
                return double(text.section(' ', 0, 0).toInt());
            return text.remove('$').remove(',').toDouble();
        };
        double least = std::numeric_limits<double>::infinity();
        for (int row = 1; row <= kMethodCount; ++row)
            least = std::min(least, shown(row));
        QList<int> expected, marked;
        for (int row = 1; row <= kMethodCount; ++row) {
            if (anyMarked && shown(row) == least)
                expected << row;
            if (list->isMarkedBest(row))
                marked << row;
        }
        QCOMPARE(marked, expected);
        // A marked row's bold name and its value with the star fit their
        // columns: the columns widen for them.
        QFont bold = list->font();
        bold.setBold(true);
        for (const int row : marked) {
            QVERIFY(list->cellWidth(0) >= list->widthToFit(list->cellText(0, row), bold));
            QVERIFY(list->cellWidth(1) >= list->widthToFit(list->cellText(1, row), list->font()) + 12);
        }
        if (QTest::currentDataTag() == QString("one debt, ties"))
            QVERIFY(marked.size() >= 2);

        // As painted: bold names, and gold only in the marked rows' value cells
        // (each drawn whole, as the list may be narrower than its columns).
        for (int row = 1; row <= kMethodCount; ++row) {
            for (int col = 0; col < 2; ++col) {
                QBrush brush;
                QFont font = list->font();
                QColor color;
                emit list->cellColorsRequested(col, row, {}, brush, font, color);
                QCOMPARE(font.bold(), col == 0 && list->isMarkedBest(row));
            }
            QImage cell(list->cellWidth(1), list->cellHeight(row), QImage::Format_RGB32);
            cell.fill(Qt::white);
            QPainter painter(&cell);
            list->drawCell(painter, 1, row, cell.rect(), {});
            painter.end();
            bool gold = false;
            for (int x = 0; x < cell.width(); ++x)
                for (int y = 0; y < cell.height(); ++y) {
                    const QColor c = cell.pixelColor(x, y);
                    gold = gold || (c.red() > 230 && c.green() > 170 && c.green() < 215 && c.blue() < 60);
                }
            QCOMPARE(gold, list->isMarkedBest(row));
        }
        const QString dir = qEnvironmentVariable("PAYQUELL_SHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(list->grab().save(dir + "/strategies-best-" + QString(QTest::currentDataTag()).replace(' ', '-') +
                                      ".png"));
        w->setDocumentModified(false);
    }

    void pickingRowsOfTheStrategiesList()
    {
        auto w = showPlan({kVisa, kStore, kCar});
        auto *band = child<OverviewBand>(*w, "overviewBand");
        const double firstSeen = *w->firstSeen();
        band->setClock([firstSeen] { return firstSeen + 2; });
        auto *list = child<StrategyGrid>(*w, "strategyGrid");
        auto *combo = child<PickOnlyCombo>(*w, "chartMethodCombo");
        auto *chart = child<PayoffComparisonChart>(*w, "comparisonChart");
        auto *amount = child<QLineEdit>(*w, "lostMoneyEdit");
        auto *whatIsThis = child<QPushButton>(*w, "whatIsThisButton");
        const PlanResults &results = w->results();
        const auto leftUnder = [&](int position) {
            QList<QPointF> points;
            const std::vector<double> &left = results.debtLeftByMonth(*methodAtPosition(position));
            for (std::size_t x = 0; x < left.size(); ++x)
                points << QPointF(double(x), left[x]);
            return points;
        };

        clickRow(*list, 4);
        QCOMPARE(combo->currentIndex(), 3);
        QCOMPARE(chart->selectedPoints(), leftUnder(4));
        QCOMPARE(chart->minimumOnlyPoints(), leftUnder(13));
        // A plan paid off in k months has k points, the last one 0.
        const int k = results.monthsToPayOff(*methodAtPosition(4));
        QCOMPARE(chart->selectedPoints().size(), k);
        QCOMPARE(chart->selectedPoints().last().y(), 0.0);
        QCOMPARE(amount->text(), lostMoneyText(lostMoneyFor(results, 4, 12, 2).value()));
        QVERIFY(whatIsThis->isEnabled());

        clickRow(*list, 13);
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(chart->selectedPoints(), leftUnder(4));
        QCOMPARE(amount->text(), QString());
        QVERIFY(!whatIsThis->isEnabled());

        clickRow(*list, 2);
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(chart->selectedPoints(), leftUnder(2));
        QCOMPARE(amount->text(), lostMoneyText(lostMoneyFor(results, 2, 12, 2).value()));
        QVERIFY(whatIsThis->isEnabled());

        // The keyboard picks the row it moves to.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(chart->selectedPoints(), leftUnder(3));
        clickRow(*list, 2);

        // The method list itself redraws the chart, and leaves the list's
        // selection and the amount to the next tick.
        combo->setCurrentIndex(6);
        QCOMPARE(chart->selectedPoints(), leftUnder(7));
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(amount->text(), lostMoneyText(lostMoneyFor(results, 2, 12, 2).value()));
        band->updateLostMoney();
        QCOMPARE(amount->text(), lostMoneyText(lostMoneyFor(results, 7, 12, 2).value()));
    }

    void comparisonChartRepaintsOnceAfterTheWindowComesUp()
    {
        auto window = std::make_unique<MainWindow>(documentPath());
        auto *timer = child<QTimer>(*window, "firstRepaintTimer");
        QVERIFY(!timer->isActive());
        window->show();
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 100);
        QTRY_VERIFY(!timer->isActive());
        window->hide();
        window->show();
        QVERIFY(!timer->isActive());
    }

    void strategiesRowsSnapBackToTheirHeight()
    {
        auto w = showPlan({kVisa});
        auto *list = child<StrategyGrid>(*w, "strategyGrid");
        list->setCellHeight(3, 40);
        list->viewport()->repaint();
        QTRY_COMPARE(list->cellHeight(3), 16);
    }

    // The amount after one day is a day's fund interest on the savings plan
    // of a 360-day year; no fund interest, nothing lost.
    void lostMoneyAfterOneDay_data()
    {
        // clang-format off
        QTest::addColumn<double>("fundApr");
        QTest::newRow("fund APR 12") << 12.0;
        QTest::newRow("fund APR 7.5") << 7.5;
        QTest::newRow("fund APR 0") << 0.0;
        // clang-format on
    }
    void lostMoneyAfterOneDay()
    {
        QFETCH(double, fundApr);
        auto w = showPlan({kVisa, kStore, kCar});
        child<QDoubleSpinBox>(*w, "yearlyFundRateSpin")->setValue(fundApr);
        auto *band = child<OverviewBand>(*w, "overviewBand");
        const double firstSeen = *w->firstSeen();
        band->setClock([firstSeen] { return firstSeen + 1; });
        band->updateLostMoney();
        const double savings = w->results().savingsPlan(*methodAtPosition(1), fundApr / 12);
        QVERIFY(savings > 0);
        const QString shown = child<QLineEdit>(*w, "lostMoneyEdit")->text();
        QCOMPARE(shown, lostMoneyText(fundApr / 100 * savings / 360));
        if (fundApr == 0)
            QCOMPARE(shown, QString("$"));
    }

    void whatIsThisExplainsTheElapsedTimeAndTheAmount()
    {
        auto w = showPlan({kVisa, kStore, kCar});
        auto *band = child<OverviewBand>(*w, "overviewBand");
        const double firstSeen = *w->firstSeen();
        band->setClock([firstSeen] { return firstSeen + 65159.0 / 1440; });
        band->updateLostMoney();
        const QString amount = child<QLineEdit>(*w, "lostMoneyEdit")->text();
        // The explanation quotes the box as the last tick left it.
        band->setClock([firstSeen] { return firstSeen + 65159.0 / 1440 + 0.5 / 1440; });
        QString explanation, title;
        Seams::setDialogResponder([&](QDialog *dialog) {
            if (auto *lost = qobject_cast<LostMoneyDialog *>(dialog)) {
                explanation = lost->explanationText();
                title = lost->windowTitle();
            }
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(child<QPushButton>(*w, "whatIsThisButton"), Qt::LeftButton);
        QCOMPARE(title, QString("Stop Losing YOUR Money!"));
        const QStringList lines = explanation.split('\n');
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.at(0), QString("  You have been using this program for 1 month 15 days and"));
        QVERIFY2(lines.at(1).startsWith("5 hours."), qPrintable(lines.at(1)));
        QCOMPARE(lines.at(10), "Do you have another " + amount + " to lose?");
    }

    void threeDLookBoxesEachSwitchTheirCharts()
    {
        auto w = showPlan({kVisa});
        const char *bars[] = {"timeSavingChart", "totalAmountChart", "totalInterestChart", "savingsPlanChart"};
        auto *comparison = child<PayoffComparisonChart>(*w, "comparisonChart");
        QVERIFY(comparison->is3dLook());
        for (const char *name : bars)
            QVERIFY(child<MethodBarChart>(*w, name)->is3dLook());
        child<QCheckBox>(*w, "graphs3dCheck")->setChecked(false);
        for (const char *name : bars)
            QVERIFY(!child<MethodBarChart>(*w, name)->is3dLook());
        QVERIFY(comparison->is3dLook());
        child<QCheckBox>(*w, "chart3dCheck")->setChecked(false);
        QVERIFY(!comparison->is3dLook());
        child<QCheckBox>(*w, "graphs3dCheck")->setChecked(true);
        QVERIFY(child<MethodBarChart>(*w, "savingsPlanChart")->is3dLook());
        QVERIFY(!comparison->is3dLook());
    }

    // Regression: at the window's first size the Graphs legend lost its last
    // two names and covered the bars, and methods shared colours. Every bar
    // chart gives each method its own colour, the same in all four and
    // after a sort; its legend lists every method beside the bars, clear of
    // the plot, and scrolls when the chart is too low to show them all.
    void graphsLegendsListEveryMethodBesideTheBars_data()
    {
        // clang-format off
        QTest::addColumn<QSize>("size");  // empty: the window's minimum
        QTest::addColumn<bool>("allShown");
        QTest::newRow("first size, 1024 x 720") << QSize(1024, 720) << true;
        QTest::newRow("minimum size") << QSize() << false;
        // clang-format on
    }
    void graphsLegendsListEveryMethodBesideTheBars()
    {
        QFETCH(QSize, size);
        QFETCH(bool, allShown);
        QSettings().setValue("MainWindow/maximized", false);
        auto w = showPlan({kVisa, kStore, kCar});
        w->resize(size.isValid() ? size : QSize(1, 1));
        // Sorted by interest, descending, the bars stand in another order
        // than the methods' display order.
        auto *summary = child<ResultGrid>(*w, "summaryGrid");
        for (int click = 0; click < 2; ++click)
            releaseMouseAt(*summary, QPoint(columnLeft(*summary, 3) + summary->cellWidth(3) / 2, 5));
        child<VetoTabWidget>(*w, "pages")->setCurrentIndex(3);

        const char *charts[] = {"timeSavingChart", "totalAmountChart", "totalInterestChart", "savingsPlanChart"};
        for (int type = 0; type < 4; ++type) {
            child<PickOnlyCombo>(*w, "graphTypeCombo")->setCurrentIndex(type);
            QApplication::processEvents();
            auto *chart = child<MethodBarChart>(*w, charts[type]);
            QVERIFY(chart->isVisible());
            const QStringList names = chart->barNames();
            QCOMPARE(names.size(), kMethodCount);
            QCOMPARE(chart->legend()->names(), names);
            QSet<QRgb> distinct;
            for (int i = 0; i < names.size(); ++i) {
                PayoffMethod m = PayoffMethod::MinimumOnly;
                for (const PayoffMethod named : kAllMethods)
                    if (methodName(named) == names[i].toStdString())
                        m = named;
                QCOMPARE(chart->barColors().at(i), ChartLook::methodColor(m));
                QCOMPARE(chart->legend()->colors().at(i), ChartLook::methodColor(m));
                distinct.insert(chart->barColors().at(i).rgb());
            }
            QCOMPARE(distinct.size(), kMethodCount);

            auto *box = child<QScrollArea>(*chart, "methodLegendScroll");
            auto *view = box->parentWidget();
            const QRect legendBox = box->geometry();
            const QRect plot = chart->chart()->plotArea().toAlignedRect();
            QVERIFY2(view->rect().contains(legendBox), qPrintable(QString("%1").arg(charts[type])));
            QVERIFY2(legendBox.left() > plot.right() + 8, charts[type]);  // room for the 3D look's depth too
            QVERIFY(plot.width() > 200);
            const bool scrolls = box->verticalScrollBar()->isVisible();
            if (allShown) {
                QVERIFY2(!scrolls, charts[type]);
                QVERIFY(box->viewport()->height() >= chart->legend()->height());
                QVERIFY(box->viewport()->width() >= chart->legend()->width());
            } else if (scrolls) {
                // Every line can be scrolled to.
                QCOMPARE(box->verticalScrollBar()->maximum(), chart->legend()->height() - box->viewport()->height());
            }
            const QString dir = qEnvironmentVariable("PAYQUELL_SHOT_DIR");
            if (!dir.isEmpty())
                QVERIFY(w->grab().save(
                    QString("%1/graphs-%2-%3.png").arg(dir, charts[type], size.isValid() ? "first" : "minimum")));
        }
        w->setDocumentModified(false);
    }

    // A refresh writes only the cells whose text changes and keeps every
    // series and bar set it has.
    void refreshWritesOnlyWhatChanged()
    {
        auto w = showPlan({kVisa, kStore, kCar});
        QList<QSignalSpy *> spies;
        const char *grids[] = {"strategyGrid", "summaryGrid", "savingsGrid"};
        for (const char *name : grids)
            spies << new QSignalSpy(child<CaptionedGrid>(*w, name)->model(), &QAbstractItemModel::dataChanged);
        auto *comparison = child<PayoffComparisonChart>(*w, "comparisonChart");
        const QList<QAbstractSeries *> series = comparison->chart()->series();
        auto *bars = child<MethodBarChart>(*w, "totalAmountChart");
        const QList<QAbstractSeries *> barSeries = bars->chart()->series();

        w->refreshAll();
        for (QSignalSpy *spy : spies)
            QCOMPARE(spy->count(), 0);

        // A new fund rate changes the savings plans only.
        child<QDoubleSpinBox>(*w, "yearlyFundRateSpin")->setValue(9);
        QCOMPARE(spies[0]->count(), 0);
        QCOMPARE(spies[1]->count(), 0);
        QVERIFY(spies[2]->count() > 0);
        for (const QList<QVariant> &change : *spies[2])
            QCOMPARE(change.at(0).toModelIndex().column(), 1);
        QCOMPARE(comparison->chart()->series(), series);
        QCOMPARE(bars->chart()->series(), barSeries);
        qDeleteAll(spies);
    }
};

PAYQUELL_QTEST_WITH_SETUP(ResultViewsWindowTest, testsupport::useProgramSettings)
#include "ResultViewsWindowTest.moc"
