// Report benchmarks on the sample plan (docs/sample-plan.pqd, from January
// 2025): the amortization schedule ("Highest rate first" beside minimum
// payments) and the payment calendar of "Highest rate first" (about 60 pages)
// and of "Minimum payments only" (over 500 pages) written as PDF files; the
// layout alone; and one page drawn for the preview. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "core/engine/PlanResults.h"
#include "core/storage/DataFile.h"
#include "reports/calendar/CalendarReport.h"
#include "reports/calendar/CalendarSource.h"
#include "reports/layer/NumberText.h"
#include "reports/layer/ReportRendering.h"
#include "reports/schedule/AmortizationReport.h"
#include "reports/schedule/AmortizationSource.h"

namespace {

constexpr int kStartMonth = 1;
constexpr int kStartYear = 2025;
constexpr PayoffMethod kHighestRateFirst = PayoffMethod::HighestRateFirst;

const PlanResults *results = nullptr;
QTemporaryDir *workDir = nullptr;

AmortizationReport scheduleReport()
{
    const AmortizationInput input = amortizationInput(*results, kStartMonth, kStartYear, -1, kHighestRateFirst);
    return AmortizationReport(buildAmortizationSchedule(input, NumberText()));
}

CalendarReport calendarReport(PayoffMethod method)
{
    return CalendarReport(planCalendar(calendarInput(*results, kStartMonth, kStartYear, 7, method), NumberText()));
}

void writePdf(benchmark::State &state, const Report &report)
{
    const QString path = workDir->filePath("bench.pdf");
    for (auto _ : state) {
        if (!writeReportPdf(report, path))
            state.SkipWithError("the PDF was not written");
    }
    state.counters["pages"] = report.pageCount();
    state.counters["pages_per_s"] =
        benchmark::Counter(report.pageCount(), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SchedulePdf(benchmark::State &state) { writePdf(state, scheduleReport()); }
BENCHMARK(BM_SchedulePdf)->Unit(benchmark::kMillisecond);

void BM_CalendarPdf(benchmark::State &state) { writePdf(state, calendarReport(kHighestRateFirst)); }
BENCHMARK(BM_CalendarPdf)->Unit(benchmark::kMillisecond);

void BM_MinimumOnlyCalendarPdf(benchmark::State &state) { writePdf(state, calendarReport(PayoffMethod::MinimumOnly)); }
BENCHMARK(BM_MinimumOnlyCalendarPdf)->Unit(benchmark::kMillisecond);

// What a report costs before its preview can show anything: the rows or
// pages taken from the results and laid out.
void BM_ScheduleLayout(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(scheduleReport().pageCount());
}
BENCHMARK(BM_ScheduleLayout)->Unit(benchmark::kMicrosecond);

void BM_MinimumOnlyCalendarLayout(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calendarReport(PayoffMethod::MinimumOnly).pageCount());
}
BENCHMARK(BM_MinimumOnlyCalendarLayout)->Unit(benchmark::kMicrosecond);

// One page as the preview draws it at 100 % on a 96 dpi screen.
void BM_PreviewPage(benchmark::State &state)
{
    const CalendarReport calendar = calendarReport(PayoffMethod::MinimumOnly);
    const AmortizationReport schedule = scheduleReport();
    const Report &report = state.range(0) == 0 ? static_cast<const Report &>(schedule) : calendar;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderReportPage(report, 0, 96).width());
    state.SetLabel(state.range(0) == 0 ? "schedule" : "calendar");
}
BENCHMARK(BM_PreviewPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir work;
    workDir = &work;

    Plan plan;
    UserInfoRecord info;
    const DataFileResult loaded = loadDataFile(PAYQUELL_SAMPLE_PLAN, plan, info);
    if (!loaded.ok) {
        std::fprintf(stderr, "%s: %s\n", PAYQUELL_SAMPLE_PLAN, loaded.message.c_str());
        return 1;
    }
    plan.setInputs(PlanInputs{kStartMonth, kStartYear, 0, false, 1});
    plan.sortInUserOrder();
    PlanResults planResults;
    planResults.recalculate(plan);
    // The schedules the reports read are computed on first ask: asked here,
    // so that the timed reports only read them.
    for (const PayoffMethod m : {kHighestRateFirst, PayoffMethod::MinimumOnly})
        planResults.schedules(m);
    results = &planResults;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
