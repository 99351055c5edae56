// A plan whose runs stop at the month limit, as the window shows it: no
// impossible figure anywhere (cells read "never" or "over 500 years", the
// savings plans and the lost money a dash, the charts leave the runs out),
// one warning that names the method and its reason, a status bar line while
// it lasts; and amount boxes that show a large amount whole.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/NeverEndingPlanText.h"
#include "app/pages/OverviewBand.h"
#include "app/views/AmountBox.h"
#include "app/views/MethodBarChart.h"
#include "app/views/PayoffComparisonChart.h"
#include "app/views/ResultGrid.h"
#include "app/views/ResultText.h"
#include "app/views/StrategyGrid.h"
#include "app/views/WealthBox.h"
#include "app/widgets/PickOnlyCombo.h"
#include "app/widgets/VetoTabWidget.h"
#include "tests/views/WindowViewsSupport.h"

namespace {

// The debt dialog accepts 66.16 against 66.15 of interest; only "Minimum
// payments only", whose payment shrinks with the balance, runs past 500 years.
const SampleDebt kSlowVisa{"Visa", 4200, 66.16, 66.16, 18.9, 18.9, 1, 15};
// A card from a file whose payment never covers its interest, and a loan.
const SampleDebt kEndlessCard{"Store card", 5000, 20, 20, 24, 24, 1, 10};
const SampleDebt kCarLoan{"Car loan", 3000, 30, 30, 5, 5, 2, 20};

// The text of `col` in the row of the method named `name`.
QString cellOf(const CaptionedGrid &grid, const QString &name, int col)
{
    for (int row = 1; row < grid.rowCount(); ++row)
        if (grid.cellText(0, row).mid(3).trimmed() == name)
            return grid.cellText(col, row);
    return QStringLiteral("(no row)");
}

// Leaves a picture of `widget` in the folder PAYQUELL_SHOTS names, if any.
void shoot(QWidget &widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("PAYQUELL_SHOTS");
    if (!folder.isEmpty())
        widget.grab().save(QDir(folder).filePath(name + ".png"));
}

const QString kMinimumOnly = QStringLiteral("Minimum payments only");

}  // namespace

Q_DECLARE_METATYPE(SampleDebt)

class UnfinishedRunsWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    MessageLog m_log;
    QString documentPath() const { return m_dir.filePath("debt.pqd"); }

    std::unique_ptr<MainWindow> showPlan(std::initializer_list<SampleDebt> debts)
    {
        writeDataFile(documentPath(), debts, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        w->showNormal();
        w->resize(1600, 900);
        auto *band = child<OverviewBand>(*w, "overviewBand");
        const double firstSeen = *w->firstSeen();
        band->setClock([firstSeen] { return firstSeen + 30; });
        band->updateLostMoney();
        QApplication::processEvents();
        return w;
    }

private slots:
    void init() { startCleanWindowTest(m_log, documentPath()); }
    void cleanup() { Seams::setMessageResponder({}); }

    void slowMinimumOnlyShowsNoImpossibleFigure()
    {
        auto w = showPlan({kSlowVisa});

        // One warning, naming the method and its reason, not the advice for
        // a payment below the interest (every payment is above it).
        QCOMPARE(m_log.messages.size(), 1);
        const QString warning = m_log.messages.front().text;
        QVERIFY2(warning.contains("Under \"Minimum payments only\", whose payment shrinks with the balance, Visa is "
                                  "not paid off within 500 years"),
                 qPrintable(warning));
        QVERIFY(!warning.contains("raise their payments"));
        QVERIFY(!warning.contains("Highest rate first"));

        auto *list = child<StrategyGrid>(*w, "strategyGrid");
        QCOMPARE(cellOf(*list, kMinimumOnly, 1), QString("over 500 years"));
        const MethodResult &first = w->results().rows().front();
        QCOMPARE(cellOf(*list, QString::fromStdString(first.name), 1), monthsOrYearsText(first.months));
        auto *criterion = child<PickOnlyCombo>(*w, "strategyCriterionCombo");
        for (int c : {1, 2}) {
            criterion->setCurrentIndex(c);
            QCOMPARE(cellOf(*list, kMinimumOnly, 1), noResultText());
        }
        criterion->setCurrentIndex(0);

        auto *summary = child<ResultGrid>(*w, "summaryGrid");
        QCOMPARE(cellOf(*summary, kMinimumOnly, 1), QString("over 500 years"));
        QCOMPARE(cellOf(*summary, kMinimumOnly, 2), noResultText());
        QCOMPARE(cellOf(*summary, kMinimumOnly, 3), noResultText());
        // Every savings plan rests on the baseline, so none is known.
        const QStringList savings = column(*child<ResultGrid>(*w, "savingsGrid"), 1);
        QCOMPARE(savings, QStringList(kMethodCount, noResultText()));

        QCOMPARE(child<QLineEdit>(*w, "lostMoneyEdit")->text(), noResultText());
        QVERIFY(child<QLineEdit>(*w, "lostMoneyEdit")->toolTip().contains("500 years"));
        QVERIFY(!child<QPushButton>(*w, "whatIsThisButton")->isEnabled());
        const QString note = child<QLabel>(*w, "unfinishedRunsLabel")->text();
        QVERIFY2(note.contains("\"Minimum payments only\" does not pay off within 500 years"), qPrintable(note));

        // The charts leave the baseline out; the chosen method is drawn.
        auto *comparison = child<PayoffComparisonChart>(*w, "comparisonChart");
        QVERIFY(comparison->minimumOnlyPoints().isEmpty());
        QVERIFY(!comparison->selectedPoints().isEmpty());
        for (const char *name : {"timeSavingChart", "totalAmountChart", "totalInterestChart", "savingsPlanChart"}) {
            auto *chart = child<MethodBarChart>(*w, name);
            const qsizetype at = chart->barNames().indexOf(kMinimumOnly);
            QVERIFY(at >= 0);
            QCOMPARE(chart->barValues().at(at), 0.0);
        }
        shoot(*w, "slow-minimum-window");
        auto *pages = child<VetoTabWidget>(*w, "pages");
        pages->setActivePage(1);
        QApplication::processEvents();
        shoot(*w, "slow-minimum-summary");
        pages->setActivePage(2);
        QApplication::processEvents();
        shoot(*w, "slow-minimum-savings");
        pages->setActivePage(3);
        QApplication::processEvents();
        shoot(*w, "slow-minimum-graphs");

        // Nothing new on the next refresh: the warning is not repeated.
        w->refreshAll();
        QCOMPARE(m_log.messages.size(), 1);
    }

    void endlessCardReadsNeverAndNamesTheReason()
    {
        auto w = showPlan({kEndlessCard, kCarLoan});
        QCOMPARE(m_log.messages.size(), 1);
        const QString warning = m_log.messages.front().text;
        QVERIFY2(warning.contains("Under every method but \"Minimum payments only\", Store card is never paid off: "
                                  "its payment does not cover a month's interest."),
                 qPrintable(warning));
        QVERIFY2(warning.contains("Under \"Minimum payments only\", Store card is never paid off: the minimum payment "
                                  "does not cover a month's interest."),
                 qPrintable(warning));
        QVERIFY(!warning.contains("Car loan"));

        const QStringList times = column(*child<StrategyGrid>(*w, "strategyGrid"), 1);
        QCOMPARE(times, QStringList(kMethodCount, QStringLiteral("never")));
        QCOMPARE(column(*child<ResultGrid>(*w, "summaryGrid"), 2), QStringList(kMethodCount, noResultText()));
        auto *comparison = child<PayoffComparisonChart>(*w, "comparisonChart");
        QVERIFY(comparison->minimumOnlyPoints().isEmpty());
        QVERIFY(comparison->selectedPoints().isEmpty());
        QCOMPARE(child<QLineEdit>(*w, "lostMoneyEdit")->text(), noResultText());
        QVERIFY(child<QLabel>(*w, "unfinishedRunsLabel")->text().startsWith("No method pays off within 500 years"));
        shoot(*w, "endless-card-window");

        // Mended, the plan's figures and the status bar come back.
        Plan &plan = w->plan();
        plan.editDebt(plan.indexOfDebt("Store card"), {"Store card", 5000, 200, 200, 24, 24, 1, 10});
        w->refreshAll();
        QVERIFY(child<QLabel>(*w, "unfinishedRunsLabel")->text().isEmpty());
        QVERIFY(!column(*child<StrategyGrid>(*w, "strategyGrid"), 1).contains("never"));
        QVERIFY(!column(*child<ResultGrid>(*w, "savingsGrid"), 1).contains(noResultText()));
    }

    // The warning groups the methods that leave the same debts owing for the
    // same reason, and says what holds for each group.
    void warningNamesMethodsAndReasons_data()
    {
        // clang-format off
        QTest::addColumn<QList<SampleDebt>>("debts");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::newRow("consolidation payment below its interest")
            << QList<SampleDebt>{{"Card", 3000, 100, 20, 18, 12, 1, 1}}
            << QStringList{"Under both debt consolidation methods, Card is never paid off: the consolidation payment "
                           "does not cover a month's interest at the consolidation APR. Please raise that payment "
                           "above a month's interest."};
        QTest::newRow("fixed payments too small for 500 years")
            << QList<SampleDebt>{{"Family loan", 10000, 1, 1, 0, 0, 1, 1}}
            << QStringList{"Under every method but \"Minimum payments only\", Family loan is not paid off within 500 "
                           "years: its payment is too small. Please raise it."};
        QTest::newRow("two debts, every method")
            << QList<SampleDebt>{{"Card A", 5000, 20, 20, 24, 24, 1, 1}, {"Card B", 6000, 20, 20, 24, 24, 2, 1}}
            << QStringList{"Under every method but \"Minimum payments only\", Card A and Card B are never paid off: "
                           "their payments do not cover a month's interest. Please raise them above a month's "
                           "interest.",
                           "Under \"Minimum payments only\", Card A and Card B are never paid off: the minimum "
                           "payment does not cover a month's interest. Please raise them above a month's interest."};
        QTest::newRow("a plan that ends") << QList<SampleDebt>{{"Loan", 2000, 100, 100, 6, 6, 1, 1}} << QStringList{};
        // clang-format on
    }
    void warningNamesMethodsAndReasons()
    {
        QFETCH(QList<SampleDebt>, debts);
        QFETCH(QStringList, paragraphs);
        Plan plan;
        for (const SampleDebt &d : debts)
            addDebts(plan, {d});
        PlanInputs inputs;
        inputs.startMonth = 1;
        inputs.startYear = 2027;
        plan.setInputs(inputs);
        PlanResults results;
        results.recalculate(plan);
        const QString warning = neverEndingPlanWarning(results);
        QCOMPARE(warning.split("\n\n", Qt::SkipEmptyParts), paragraphs);
        QCOMPARE(unfinishedRunsNote(results).isEmpty(), paragraphs.isEmpty());
    }

    // A large amount is shown whole: the box is as wide as its text needs,
    // and the tooltip holds the same text.
    void amountBoxesShowLargeAmountsWhole()
    {
        auto w = showPlan({{"Estate", 1e15, 80494e9, 80494e9, 0, 0, 1, 1}});
        auto *total = child<AmountBox>(*w, "totalPaymentEdit");
        QCOMPARE(total->text(), QString("$80494000000000"));
        QCOMPARE(total->toolTip(), total->text());
        QVERIFY(total->width() >= total->widthFor(total->text()));
        // The creditors list widens its number columns to the longest amount
        // and to the total under it, so neither is cut.
        auto *creditors = child<CaptionedGrid>(*w, "creditorsGrid");
        for (int col = 1; col <= 7; ++col)
            QCOMPARE(creditors->shownCellText(col, 1), creditors->cellText(col, 1));
        QCOMPARE(creditors->cellText(2, 1), QString("$80,494,000,000,000"));
        int columnRight = creditors->cellWidth(0);
        for (const char *name : {"balanceTotalLabel", "minPaymentTotalLabel", "consolidationTotalLabel"}) {
            const int columnLeft = columnRight;
            columnRight += creditors->cellWidth(name == QLatin1String("balanceTotalLabel")      ? 1
                                                : name == QLatin1String("minPaymentTotalLabel") ? 2
                                                                                                : 3);
            QVERIFY2(child<QLabel>(*w, name)->geometry().left() >= columnLeft, name);
        }
        shoot(*w, "large-total-payment");

        // The "Your wealth" box of the band grows with its amount; the
        // estate's savings plan is large enough for that within days.
        auto *band = child<OverviewBand>(*w, "overviewBand");
        auto *wealth = child<WealthBox>(*w, "wealthBox");
        auto *box = child<AmountBox>(*wealth, "lostMoneyEdit");
        const double firstSeen = *w->firstSeen();
        int widest = 0;
        for (double days : {0.001, 1.0, 3000.0}) {
            band->setClock([firstSeen, days] { return firstSeen + days; });
            band->updateLostMoney();
            // Each level of the band lays itself out on its own posted request.
            QTRY_VERIFY2(box->width() >= box->widthFor(box->text()), qPrintable(box->text()));
            QCOMPARE(box->toolTip(), box->text());
            QCOMPARE(box->cursorPosition(), 0);
            widest = std::max(widest, wealth->width());
        }
        QVERIFY(box->text().size() > 20);
        QVERIFY(widest > 150);
        shoot(*w, "large-wealth");
    }
};

PAYQUELL_QTEST_WITH_SETUP(UnfinishedRunsWindowTest, testsupport::useProgramSettings)
#include "UnfinishedRunsWindowTest.moc"
