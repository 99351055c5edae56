// MainWindow: the first showing and the recalculation flow. Which event runs
// which steps, and in what order, is kept here in one place.
#include <QDate>
#include <QTimer>

#include "DebtPage.h"
#include "GraphsPage.h"
#include "LocaleText.h"
#include "MainWindow.h"
#include "WhatIfFlow.h"
#include "OverviewBand.h"
#include "PayoffEngine.h"
#include "ReportsPage.h"
#include "SavingsPage.h"
#include "Seams.h"
#include "SummaryPage.h"
#include "VetoTabWidget.h"

namespace {

constexpr int kDebtPage = 0;
constexpr int kReportsPage = 5;
// The engine keeps years in 16 bits and runs up to 500 years past the start.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
}  // namespace

void MainWindow::traceStep(const char *name)
{
    if (m_trace)
        m_trace->append(QString::fromLatin1(name));
}

void MainWindow::prepareFirstShowing()
{
    // 1. The what-if dialog is created with the method list below.
    // 2. The start-up document; a missing file leaves the document empty.
    loadDocument(m_documentFile);
    // 3, 4. The extra payment starts at 0 ("APR Daily" travels with every
    // recalculation's inputs).
    {
        const QSignalBlocker quiet(m_debtPage);
        m_debtPage->resetExtraPayment();
    }
    // 5.
    refresh(RefreshStep::TotalPayment, 0);
    // 6. The graph type shown is the item of its text.
    m_graphsPage->reselectGraphType();
    // 7. Today's month and year where the stored settings gave none.
    const QDate today = QDate::currentDate();
    if (m_debtPage->startMonth() == 0)
        m_debtPage->setStartMonth(today.month());
    if (m_debtPage->startYearText().isEmpty())
        m_debtPage->setStartYearText(QString::number(today.year()));
    // 8. The first run. A start year that is no integer is reported and the
    // showing goes on, so the window still becomes ready.
    recalculate(0);
    // 9. The method lists hold display positions 1 to 12. Their names are
    // taken from the display order itself, so they are there even when the
    // first run could not be made.
    QStringList methods;
    for (int position = 1; position <= kMethodCount - 1; ++position)
        methods << QString::fromStdString(PayoffEngine::methodName(*PayoffEngine::methodAt(position)));
    m_overviewBand->setMethods(methods);
    m_whatIfFlow->prepare(methods);
    m_reportsPage->setMethods(methods, m_storedScheduleMethod);
    // 10.
    m_overviewBand->selectFirstCriterion();
    // 11.
    m_graphsPage->apply3dLook();
    refresh(RefreshStep::SummaryTable, 0);
    refresh(RefreshStep::Graphs, 0);
    m_graphsPage->showChosenGraph();
    refresh(RefreshStep::StrategyList, 0);
    refresh(RefreshStep::SavingsGrid, 0);
    // 12. The button states, without the recalculation a finished debt
    // command adds.
    m_debtPage->updateCommandStates();
    // 13.
    m_documentModified = false;
    m_ready = true;
    // 14.
    m_lostMoneyTimer->start();
    m_overviewBand->updateLostMoney();
}

// What each event refreshes after its recalculation, in this order. The
// orders differ on purpose (the tests pin them): a change of a plan input
// refreshes every view, the "APR Daily" switch all but the total payment, and
// a page switch after edits only what the other pages show.
std::span<const MainWindow::RefreshStep> MainWindow::stepsAfter(RefreshEvent event)
{
    using S = RefreshStep;
    static constexpr S kPlanInputChanged[] = {S::TotalPayment, S::SummaryTable, S::StrategyList, S::SavingsGrid,
                                              S::Graphs};
    static constexpr S kAprDailySwitched[] = {S::SummaryTable, S::Graphs, S::StrategyList, S::SavingsGrid};
    static constexpr S kPageSwitchedAfterEdits[] = {S::SummaryTable, S::Graphs, S::SavingsGrid};
    switch (event) {
    case RefreshEvent::PlanInputChanged: return kPlanInputChanged;
    case RefreshEvent::AprDailySwitched: return kAprDailySwitched;
    case RefreshEvent::PageSwitchedAfterEdits: return kPageSwitchedAfterEdits;
    }
    return {};
}

void MainWindow::refreshAll()
{
    m_savingsPage->updateMonthlyFundRate();
    recalculateAndRefresh(RefreshEvent::PlanInputChanged);
}

void MainWindow::onAprDailyToggled() { recalculateAndRefresh(RefreshEvent::AprDailySwitched); }

void MainWindow::onPageSwitched(int index)
{
    if (index == kReportsPage)
        m_reportsPage->refresh(*m_engine);
    if (!(m_documentModified || m_planChanged) || index == kDebtPage)
        return;
    // A bad extra payment is warned about and stops the switch's refresh.
    const std::optional<double> extra = m_debtPage->extraPayment();
    if (!extra || !recalculate(*extra))
        return;
    refresh(stepsAfter(RefreshEvent::PageSwitchedAfterEdits), *extra);
}

void MainWindow::recalculateAndRefresh(RefreshEvent event)
{
    if (!m_ready)
        return;
    // A bad extra payment is warned about and planned as 0.
    const double extra = m_debtPage->extraPayment().value_or(0.0);
    if (!recalculate(extra))
        return;
    refresh(stepsAfter(event), extra);
}

void MainWindow::refresh(std::span<const RefreshStep> steps, double extra)
{
    for (const RefreshStep step : steps)
        refresh(step, extra);
}

void MainWindow::refresh(RefreshStep step, double extra)
{
    switch (step) {
    case RefreshStep::TotalPayment:
        traceStep("totalPayment");
        m_debtPage->showTotalPayment(extra);
        break;
    case RefreshStep::SummaryTable:
        traceStep("summaryTable");
        m_summaryPage->refreshSummaryTable();
        break;
    case RefreshStep::StrategyList:
        traceStep("strategyList");
        m_overviewBand->refreshStrategyList();
        break;
    case RefreshStep::SavingsGrid:
        traceStep("savingsGrid");
        m_savingsPage->refreshSavingsGrid();
        break;
    case RefreshStep::Graphs:
        traceStep("graphs");
        m_graphsPage->refreshCharts();
        m_overviewBand->drawComparisonChart();
        break;
    }
}

std::optional<int> MainWindow::startYear()
{
    const QString text = m_debtPage->startYearText();
    const auto value = parseInteger(text);
    if (!value) {
        Seams::showError(this, tr("'%1' is not a valid integer value").arg(text));
        return std::nullopt;
    }
    // The engine counts years in 16 bits and a plan may run 500 years on.
    if (*value < kFirstYear || *value > kLastYear) {
        Seams::showError(this, tr("The start year must be between %1 and %2.").arg(kFirstYear).arg(kLastYear));
        return std::nullopt;
    }
    return value;
}

bool MainWindow::recalculate(double extra)
{
    const std::optional<int> year = startYear();
    // No month is chosen only before the first showing picks one.
    if (!year || m_debtPage->startMonth() < 1)
        return false;
    ++m_recalculationCount;
    traceStep("recalculate");
    m_paymentErrors.clear();
    PlanInputs inputs;
    inputs.startMonth = m_debtPage->startMonth();
    inputs.startYear = *year;
    inputs.extraPayment = extra;
    inputs.dailyInterest = m_summaryPage->isAprDaily();
    inputs.fundRate = m_savingsPage->monthlyFundRate();
    m_engine->recalculate(inputs);
    reportEngineProblems();
    return true;
}

// A payment fault inside a run is reported once after the run, with its three
// lines, instead of one box per failing month. A plan that never ends (debts
// loaded from a file whose payments do not cover the interest) is reported
// once for each new set of such debts, not on every keystroke that keeps it.
void MainWindow::reportEngineProblems()
{
    if (!m_paymentErrors.empty()) {
        // The debt's list position, the month and the year, a line each.
        const PaymentFault &fault = m_paymentErrors.front();
        QString text = QString("%1\n%2\n%3").arg(fault.debt).arg(fault.month).arg(fault.year);
        if (m_paymentErrors.size() > 1)
            text += tr("\n(%1 more like this)").arg(m_paymentErrors.size() - 1);
        m_paymentErrors.clear();
        Seams::ask(this, MessageKind::Information, MessageButtons::Ok, text);
    }
    const std::vector<std::string> stalled = m_engine->neverPaidOffByAnyMethod();
    if (stalled == m_reportedStalled)
        return;
    m_reportedStalled = stalled;
    if (stalled.empty())
        return;
    QStringList names;
    for (const std::string &name : stalled)
        names << QString::fromStdString(name);
    Seams::warn(this, tr("These debts are never paid off with their payments: %1.\n"
                         "Please raise their payments above a month's interest.")
                          .arg(names.join(", ")));
}

void MainWindow::onDebtCommandFinished()
{
    m_debtPage->updateCommandStates();
    refreshAll();
}

void MainWindow::onExtraPaymentChanged()
{
    m_planChanged = true;
    refreshAll();
}

void MainWindow::checkStartYearOnLeave()
{
    if (m_checkingStartYear)
        return;
    const auto value = parseInteger(m_debtPage->startYearText());
    if (value && *value >= kFirstYear && *value <= kLastYear)
        return;
    m_checkingStartYear = true;
    m_pages->setActivePage(kDebtPage);
    m_debtPage->focusStartYear();
    Seams::warn(this, tr("Invalid number. Please correct."));
    // When a page switch hid the box, the rest of that switch still moves
    // the focus to the other page after this check. That is no second exit:
    // the check stays off, and the focus comes back to the box, until the
    // switch has ended.
    QTimer::singleShot(0, this, [this] {
        m_debtPage->focusStartYear();
        m_checkingStartYear = false;
    });
}

bool MainWindow::canLeavePage() { return m_debtPage->extraPayment().has_value(); }
