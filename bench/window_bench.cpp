// Main window benchmarks: one full recalculation with every view refilled
// (the strategies list, the summary and savings grids, the four bar charts
// and the payoff comparison chart) for 20 to 10,000 realistic debts,
// loading documents of many debts into the window (also with the
// recalculation that follows), and the time from start to the first painted
// window with the resident memory after it. Runs
// offscreen in a temporary HOME.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "app/Seams.h"
#include "app/dialogs/AboutBox.h"
#include "app/dialogs/SplashWindow.h"
#include "core/engine/PlanResults.h"
#include "core/storage/DataFile.h"
#include "tests/fixtures/PlanFixtures.h"

namespace {

QTemporaryDir *workDir = nullptr;

// Balances 500 to 30000, APRs 0 to 30, minimum payments 2 to 5 % of the
// balance (each above a month's interest, as the add dialog demands),
// consolidation at a slightly higher payment and a lower rate.
QString planFile(int debts)
{
    const QString path = workDir->filePath(QStringLiteral("plan-%1.pqd").arg(debts));
    if (!QFile::exists(path)) {
        Plan plan;
        fillRealisticPlan(plan, debts, "Creditor ");
        saveDataFile(path.toStdString(), plan, UserInfoRecord{});
    }
    return path;
}

QString twentyDebtFile() { return planFile(20); }

// Waits until `window` has painted once.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void waitForPaint(QWidget &window)
{
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    while (!probe.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    window.removeEventFilter(&probe);
}

double residentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// The first showing of a window whose start-up document holds `debts`
// debts: load, first recalculation, every view filled, first paint.
void BM_WindowToFirstPaint(benchmark::State &state)
{
    const QString file = planFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MainWindow window(file);
        waitForPaint(window);
        window.setDocumentModified(false);
    }
    state.counters["VmRSS_MB"] = residentMegabytes();
}
// First, so that its VmRSS_MB is the small window's, not what the large
// plans of the later cases left.
BENCHMARK(BM_WindowToFirstPaint)->Arg(20)->ArgName("debts")->Unit(benchmark::kMillisecond);

// A shown window holding the realistic plan of `debts` debts, with an extra
// payment of 100, as a plan being worked on has.
struct PlanWindow {
    explicit PlanWindow(benchmark::State &state) : debts(static_cast<int>(state.range(0))), window(planFile(debts))
    {
        window.show();
        QApplication::processEvents();
        if (window.plan().debtCount() != debts)
            state.SkipWithError("the plan file did not load");
        window.findChild<QLineEdit *>("extraPaymentEdit")->setText("100");
        window.findChild<QCheckBox *>("extraPaymentCheck")->setChecked(true);
        QApplication::processEvents();
    }
    ~PlanWindow() { window.setDocumentModified(false); }
    int debts;
    MainWindow window;
};

// The second argument 1 also lets the window repaint what changed (the
// band's chart and list and the page shown) after each refresh.
void BM_RefreshAll(benchmark::State &state)
{
    const bool repaint = state.range(1) != 0;
    PlanWindow shown(state);
    for (auto _ : state) {
        shown.window.refreshAll();
        if (repaint)
            QApplication::processEvents();
    }
}
BENCHMARK(BM_RefreshAll)
    ->ArgsProduct({{20, 100, 1000, 10000}, {0, 1}})
    ->ArgNames({"debts", "repaint"})
    ->Unit(benchmark::kMillisecond);

// The engine's part of refreshAll: the recalculation alone of the plan the
// window's last one ran on, with its inputs. refreshAll less this is the
// window's (with the schedules and the debt left by month its views ask for).
void BM_RecalculationInRefreshAll(benchmark::State &state)
{
    PlanWindow shown(state);
    const Plan plan = shown.window.results().plan();
    PlanResults results;
    for (auto _ : state)
        results.recalculate(plan);
}
BENCHMARK(BM_RecalculationInRefreshAll)->Arg(1000)->Arg(10000)->ArgName("debts")->Unit(benchmark::kMillisecond);

// Loading a document into the window: reading the debts, sorting the
// creditors list and drawing it, without the recalculation (the window is
// not shown, so not ready). The list is drawn once after the last debt, so
// the time grows about linearly with the number of debts.
void BM_LoadDocumentIntoWindow(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const QString file = planFile(count);
    MainWindow window(workDir->filePath("none.pqd"));
    for (auto _ : state)
        window.loadDocument(file);
    if (window.plan().debtCount() != count)
        state.SkipWithError("the file did not load whole");
    state.SetComplexityN(count);
}
BENCHMARK(BM_LoadDocumentIntoWindow)->Arg(1000)->Arg(4000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

// A document opened in a window already shown: the load, then the
// recalculation with every view refilled and the window's repaint, as the
// user waits for them after "Open".
void BM_LoadAndRecalculateInShownWindow(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const QString file = planFile(count);
    MainWindow window(workDir->filePath("none.pqd"));
    waitForPaint(window);
    for (auto _ : state) {
        window.loadDocument(file);
        QApplication::processEvents();
    }
    if (window.plan().debtCount() != count)
        state.SkipWithError("the file did not load whole");
    window.setDocumentModified(false);
}
BENCHMARK(BM_LoadAndRecalculateInShownWindow)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_WindowToFirstPaint)->Arg(30000)->ArgName("debts")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    const auto start = std::chrono::steady_clock::now();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Payquell");
    QApplication::setApplicationName("Payquell");
    QTemporaryDir work;
    workDir = &work;
    Seams::setMessageResponder([](const MessageRequest &) { return MessageAnswer::No; });

    // The program's own start, measured once and cold: splash, main window
    // with a 20-debt document, about window, first paint.
    {
        SplashWindow splash;
        splash.show();
        MainWindow window(twentyDebtFile());
        AboutBox about(&window);
        waitForPaint(window);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("start to first painted window (cold): %.1f ms, VmRSS after it: %.1f MB\n", ms,
                    residentMegabytes());
        window.setDocumentModified(false);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
