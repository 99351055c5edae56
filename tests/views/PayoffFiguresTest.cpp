// The debt-free month of each method and each debt's payoff month and
// interest, worked out by hand for small plans of 0 % and 12 % debts.
#include "app/pages/SummaryPage.h"
#include "app/views/DebtPayoffs.h"
#include "app/views/ResultText.h"
#include "app/views/StrategyGrid.h"
#include "app/views/ViewData.h"
#include "core/engine/MethodResult.h"
#include "core/storage/PlanDocument.h"
#include "tests/views/ViewsFixture.h"

namespace {

// Start November 2026, no extra payment. Under "Highest rate first" the 12 %
// debt is the target: the 0 % one pays its 100 in months 1 to 3 (its last
// in January 2027); the 12 % one pays 100 a month, then 200 from month 4,
// and its last 134.13 in month 7 (May 2027), after interest of 9, 8.09,
// 7.1709, 5.242609, 3.29503509 and 1.3279854409 (charged on what is left
// after each month's payment).
PlanResults twoDebts()
{
    Plan plan;
    plan.addDebt({"Zero", 300, 100, 100, 0, 0, 1, 5});
    plan.addDebt({"Twelve", 1000, 100, 100, 12, 12, 2, 20});
    PlanInputs inputs;
    inputs.startMonth = 11;
    inputs.startYear = 2026;
    return resultsOf(plan, inputs);
}

const DebtPayoff *payoffOf(const std::vector<DebtPayoff> &payoffs, const std::string &name)
{
    for (const DebtPayoff &p : payoffs)
        if (p.name == name)
            return &p;
    return nullptr;
}

}  // namespace

class PayoffFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void debtFreeText_data();
    void debtFreeText();
    void eachDebtsPayoffMonthAndInterest();
    void debtLeftOwingReadsAsTheMethodsTime();
    void strategiesListAndSummaryTellTheDebtFreeMonth();
};

void PayoffFiguresTest::debtFreeText_data()
{
    // clang-format off
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("startMonth");
    QTest::addColumn<int>("startYear");
    QTest::addColumn<bool>("paidOff");
    QTest::addColumn<bool>("neverEnds");
    QTest::addColumn<QString>("text");
    QTest::newRow("58 months from January 2027") << 58 << 1 << 2027 << true << false << "58 months, Oct 2031";
    QTest::newRow("one month: the start month") << 1 << 12 << 2026 << true << false << "1 month, Dec 2026";
    QTest::newRow("into the next year") << 3 << 11 << 2026 << true << false << "3 months, Jan 2027";
    QTest::newRow("twelve months end in the month before the start's") << 12 << 3 << 2027 << true << false << "12 months, Feb 2028";
    QTest::newRow("nothing owed") << 0 << 5 << 2027 << true << false << "0 months";
    QTest::newRow("never") << 6000 << 1 << 2027 << false << true << "never";
    QTest::newRow("too slow") << 6000 << 1 << 2027 << false << false << "over 500 years";
    // clang-format on
}

void PayoffFiguresTest::debtFreeText()
{
    QFETCH(int, months);
    QFETCH(int, startMonth);
    QFETCH(int, startYear);
    QFETCH(bool, paidOff);
    QFETCH(bool, neverEnds);
    QFETCH(QString, text);
    MethodResult row;
    row.months = months;
    row.paidOff = paidOff;
    row.neverEnds = neverEnds;
    QCOMPARE(::debtFreeText(row, PlanMonth{startYear, startMonth}), text);
}

void PayoffFiguresTest::eachDebtsPayoffMonthAndInterest()
{
    const PlanResults results = twoDebts();
    const std::vector<DebtPayoff> payoffs = debtPayoffs(results, PayoffMethod::HighestRateFirst);
    QCOMPARE(payoffs.size(), std::size_t(2));
    const DebtPayoff *zero = payoffOf(payoffs, "Zero");
    const DebtPayoff *twelve = payoffOf(payoffs, "Twelve");
    QVERIFY(zero && twelve);
    QCOMPARE(zero->months, 3);
    QCOMPARE(zero->interest, 0.0);
    QCOMPARE(twelve->months, 7);
    QVERIFY(std::abs(twelve->interest - 34.1265295309) < 1e-9);
    const PlanMonth start{2026, 11};
    const std::vector<DebtPayoffTexts> texts = debtPayoffTexts(payoffs, start);
    const std::size_t z = std::size_t(zero - payoffs.data()), t = std::size_t(twelve - payoffs.data());
    QCOMPARE(texts[z].paidOff, QStringLiteral("Jan 2027"));
    QCOMPARE(texts[z].interest, QStringLiteral("$0"));
    QCOMPARE(texts[t].paidOff, QStringLiteral("May 2027"));
    QCOMPARE(texts[t].interest, QStringLiteral("$34.13"));
    // The plan is debt-free with its last debt.
    const MethodResult *row = resultOf(results, PayoffMethod::HighestRateFirst);
    QVERIFY(row);
    QCOMPARE(::debtFreeText(*row, start), QStringLiteral("7 months, May 2027"));
}

// A debt whose payment never covers its interest reads "never" with a dash
// for its interest; one with nothing owed has no month at all.
void PayoffFiguresTest::debtLeftOwingReadsAsTheMethodsTime()
{
    Plan plan;
    plan.addDebt({"Stuck", 10000, 50, 50, 12, 12, 1, 1});
    plan.addDebt({"Settled", 0, 10, 10, 5, 5, 2, 1});
    const PlanResults results = resultsOf(plan, january2027(false));
    const std::vector<DebtPayoff> payoffs = debtPayoffs(results, PayoffMethod::HighestRateFirst);
    const DebtPayoff *stuck = payoffOf(payoffs, "Stuck");
    const DebtPayoff *settled = payoffOf(payoffs, "Settled");
    QVERIFY(stuck && settled);
    QVERIFY(!stuck->paidOff);
    const std::vector<DebtPayoffTexts> texts = debtPayoffTexts(payoffs, PlanMonth{2027, 1});
    QCOMPARE(texts[std::size_t(stuck - payoffs.data())].paidOff, QStringLiteral("never"));
    QCOMPARE(texts[std::size_t(stuck - payoffs.data())].interest, QStringLiteral("\u2014"));
    QVERIFY(settled->paidOff);
    QCOMPARE(texts[std::size_t(settled - payoffs.data())].paidOff, QString());
}

// Both lists add the debt-free month after their own columns, which keep
// their texts.
void PayoffFiguresTest::strategiesListAndSummaryTellTheDebtFreeMonth()
{
    PlanResults results = twoDebts();
    StrategyGrid list;
    list.showResults(results.rows(), StrategyGrid::TimeToPayOff, PlanMonth{2026, 11});
    QCOMPARE(list.columnCount(), 3);
    QCOMPARE(list.cellText(StrategyGrid::DebtFreeColumn, 0), QStringLiteral(" Debt-free"));
    QCOMPARE(list.cellText(StrategyGrid::ValueColumn, 1), QStringLiteral("7 months or 0.6 years"));
    QCOMPARE(list.cellText(StrategyGrid::DebtFreeColumn, 1), QStringLiteral("7 months, May 2027"));

    PlanDocument document;
    SummaryPage page(results, document);
    page.refresh();
    const auto *grid = page.findChild<CaptionedGrid *>("summaryGrid");
    QVERIFY(grid);
    QCOMPARE(grid->cellText(4, 0), QStringLiteral("   Debt-free"));
    QCOMPARE(grid->cellText(0, 1), QStringLiteral("01. Highest rate first"));
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("7 months or 0.6 years"));
    QCOMPARE(grid->cellText(4, 1), QStringLiteral("7 months, May 2027"));
}

PAYQUELL_QTEST(PayoffFiguresTest)
#include "PayoffFiguresTest.moc"
