// The window's parts of a debt's terms and the plan's changes: "Interest as
// lenders charge it" and the "Plan changes" panel are values of the plan
// (switching or editing them changes the document, recalculates, and they
// come back from its file), and the creditors list's payoff columns follow
// the payoff comparison's method and stay with their debts when sorted.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/pages/DebtPage.h"
#include "app/widgets/PickOnlyCombo.h"
#include "core/storage/PlanDocument.h"
#include "grid/CaptionedGrid.h"
#include "tests/window/WindowFixture.h"

namespace {

// Start November 2026, no extra: under "Highest rate first" the 0 % debt
// pays its last 100 in January 2027, the 12 % one its last in May 2027 after
// 34.13 of interest (worked out in PayoffFiguresTest).
const SampleDebt kZero{"Zero", 300, 100, 100, 0, 0, 1, 5};
const SampleDebt kTwelve{"Twelve", 1000, 100, 100, 12, 12, 2, 20};

QString rowOf(const CaptionedGrid &grid, const QString &name)
{
    for (int row = 1; row < grid.rowCount(); ++row)
        if (grid.cellText(0, row) == name)
            return QStringList{grid.cellText(8, row), grid.cellText(9, row)}.join(" | ");
    return QString();
}

}  // namespace

class PlanTermsWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    MessageLog m_log;
    QString documentPath() const { return m_dir.filePath("debt.pqd"); }

    std::unique_ptr<MainWindow> openPlan()
    {
        auto w = showWindow(documentPath());
        QApplication::processEvents();
        child<PickOnlyCombo>(*w, "startMonthCombo")->setCurrentIndex(10);
        child<QLineEdit>(*w, "startYearEdit")->setText("2026");
        w->setDocumentModified(false);
        return w;
    }

private slots:
    void init()
    {
        QSettings().clear();
        writeDataFile(documentPath(), {kZero, kTwelve}, sampleUserInfo("Jane"));
        m_log = MessageLog{};
        m_log.answer = MessageAnswer::Yes;
        m_log.install();
    }
    void cleanup() { Seams::setMessageResponder({}); }

    void lendersInterestSwitchIsAPlanValue()
    {
        {
            auto w = openPlan();
            const int runs = w->recalculationCount();
            auto *check = child<QCheckBox>(*w, "lendersInterestCheck");
            QVERIFY(!check->isChecked());
            check->click();
            QVERIFY(w->document().inputs().lendersInterest);
            QVERIFY(w->isDocumentModified());
            QCOMPARE(w->recalculationCount(), runs + 1);
            QVERIFY(w->save());
        }
        auto w = showWindow(documentPath());
        QApplication::processEvents();
        QVERIFY(child<QCheckBox>(*w, "lendersInterestCheck")->isChecked());
        QVERIFY(!w->isDocumentModified());
    }

    void planChangesPanelEditsThePlan()
    {
        {
            auto w = openPlan();
            const int runs = w->recalculationCount();
            child<PickOnlyCombo>(*w, "changeMonth")->setCurrentIndex(2);
            child<QLineEdit>(*w, "changeYear")->setText("2027");
            child<QLineEdit>(*w, "changeAmountEdit")->setText("250");
            QTest::mouseClick(child<QPushButton>(*w, "addChangeButton"), Qt::LeftButton);
            QVERIFY2(m_log.messages.isEmpty(), qPrintable(m_log.texts().join('\n')));
            const PlanChanges expected{{{PlanMonth{2027, 3}, 250}}, {}};
            QVERIFY(w->document().inputs().changes == expected);
            QVERIFY(w->results().plan().inputs().changes == expected);
            QVERIFY(w->isDocumentModified());
            QCOMPARE(w->recalculationCount(), runs + 1);
            QVERIFY(w->save());
        }
        auto w = showWindow(documentPath());
        QApplication::processEvents();
        const auto *grid = child<CaptionedGrid>(*w, "planChangesGrid");
        QCOMPARE(grid->cellText(0, 1), QStringLiteral("Mar 2027"));
        QCOMPARE(grid->cellText(2, 1), QStringLiteral("$250"));
        QVERIFY(!w->isDocumentModified());
    }

    // The columns read the comparison's method, say so under them, and keep
    // each debt's figures when the list is sorted another way.
    void payoffColumnsFollowTheComparisonsMethod()
    {
        auto w = openPlan();
        const auto *grid = child<CaptionedGrid>(*w, "creditorsGrid");
        QCOMPARE(grid->cellText(8, 0), QStringLiteral("   Paid off"));
        QCOMPARE(grid->cellText(9, 0), QStringLiteral("   Interest"));
        QCOMPARE(rowOf(*grid, "Zero"), QStringLiteral("Jan 2027 | $0"));
        QCOMPARE(rowOf(*grid, "Twelve"), QStringLiteral("May 2027 | $34.13"));
        QCOMPARE(child<QLabel>(*w, "payoffMethodLabel")->text(), QStringLiteral("under \"Highest rate first\""));
        // Sorted by balance, highest first: the figures stay with their debts.
        auto *page = child<DebtPage>(*w, "debtPage");
        page->setCreditorsSort(1, true);
        page->sortCreditors();
        QCOMPARE(grid->cellText(0, 1), QStringLiteral("Twelve"));
        QCOMPARE(rowOf(*grid, "Twelve"), QStringLiteral("May 2027 | $34.13"));
        QCOMPARE(rowOf(*grid, "Zero"), QStringLiteral("Jan 2027 | $0"));
        // Another method in the comparison: the columns follow it, and keep
        // it while the row of "Minimum payments only" leaves none chosen.
        child<PickOnlyCombo>(*w, "chartMethodCombo")->setCurrentIndex(2);  // "Highest balance first"
        QCOMPARE(child<QLabel>(*w, "payoffMethodLabel")->text(), QStringLiteral("under \"Highest balance first\""));
        child<PickOnlyCombo>(*w, "chartMethodCombo")->setCurrentIndex(-1);
        child<QLineEdit>(*w, "startYearEdit")->setText("2027");
        QCOMPARE(child<QLabel>(*w, "payoffMethodLabel")->text(), QStringLiteral("under \"Highest balance first\""));
        QCOMPARE(rowOf(*grid, "Twelve"), QStringLiteral("May 2028 | $34.13"));
    }

    // Pictures of the "Debt" page with the payoff columns and a plan change,
    // and of the "This Month" page, written only when PAYQUELL_SHOT_DIR
    // names a folder.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("PAYQUELL_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("PAYQUELL_SHOT_DIR not set");
        auto w = openPlan();
        w->resize(1024, 720);
        child<PickOnlyCombo>(*w, "changeMonth")->setCurrentIndex(0);
        child<QLineEdit>(*w, "changeYear")->setText("2027");
        child<QLineEdit>(*w, "changeAmountEdit")->setText("150");
        QTest::mouseClick(child<QPushButton>(*w, "addChangeButton"), Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(child<QWidget>(*w, "debtPage")->grab().save(dir + "/debt-page.png"));
        QVERIFY(w->grab().save(dir + "/window-debt-page.png"));
    }
};

PAYQUELL_QTEST_WITH_SETUP(PlanTermsWindowTest, testsupport::useProgramSettingsInUsEnglish)
#include "PlanTermsWindowTest.moc"
