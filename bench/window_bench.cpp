// Main window benchmarks: one full recalculation with its views for 20
// debts, loading documents of many debts into the window, and the time from
// start to the first painted window with the resident memory after it. Runs
// offscreen in a temporary HOME.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>

#include "AboutBox.h"
#include "PayoffEngine.h"
#include "DataFile.h"
#include "MainWindow.h"
#include "Seams.h"
#include "SplashWindow.h"

namespace {

QTemporaryDir *workDir = nullptr;

QString twentyDebtFile()
{
    const QString path = workDir->filePath("twenty.pqd");
    if (!QFile::exists(path)) {
        PayoffEngine debts;
        for (int i = 0; i < 20; ++i) {
            const double balance = 500 + 750.0 * i;
            debts.addDebt("Creditor " + std::to_string(i + 1), i + 1, balance, balance * 0.03 + 15,
                          balance * 0.025 + 15, 6 + (i % 7) * 3.5, 5 + (i % 4), 1 + (i * 3) % 28);
        }
        saveDataFile(path.toStdString(), debts, UserInfoRecord{});
    }
    return path;
}

QString manyDebtFile(int count)
{
    const QString path = workDir->filePath(QString("many-%1.pqd").arg(count));
    if (!QFile::exists(path)) {
        PayoffEngine debts;
        for (int i = 0; i < count; ++i) {
            const double balance = 500 + 7.5 * i;
            debts.addDebt("Creditor " + std::to_string(i + 1), i + 1, balance, balance * 0.03 + 15,
                          balance * 0.025 + 15, 6 + (i % 7) * 3.5, 5 + (i % 4), 1 + (i * 3) % 28);
        }
        saveDataFile(path.toStdString(), debts, UserInfoRecord{});
    }
    return path;
}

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

void BM_RefreshAll20Debts(benchmark::State &state)
{
    MainWindow window(twentyDebtFile());
    window.show();
    if (window.engine().debtCount() != 20)
        state.SkipWithError("the 20-debt file did not load");
    for (auto _ : state)
        window.refreshAll();
    window.setDocumentModified(false);
}
BENCHMARK(BM_RefreshAll20Debts)->Unit(benchmark::kMillisecond);

// Loading a document into the window: reading the debts, sorting the
// creditors list and drawing it, without the recalculation (the window is
// not shown, so not ready). The list is drawn once after the last debt, so
// the time grows about linearly with the number of debts.
void BM_LoadDocumentIntoWindow(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const QString file = manyDebtFile(count);
    MainWindow window(workDir->filePath("none.pqd"));
    for (auto _ : state)
        window.loadDocument(file);
    if (window.engine().debtCount() != count)
        state.SkipWithError("the file did not load whole");
    state.SetComplexityN(count);
}
BENCHMARK(BM_LoadDocumentIntoWindow)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WindowToFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        MainWindow window(twentyDebtFile());
        waitForPaint(window);
        window.setDocumentModified(false);
    }
    state.counters["VmRSS_MB"] = residentMegabytes();
}
BENCHMARK(BM_WindowToFirstPaint)->Unit(benchmark::kMillisecond);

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
