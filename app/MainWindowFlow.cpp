// MainWindow: the first showing and the recalculation flow. Which event runs
// which steps, and in what order, is kept here in one place.
#include <QDate>
#include <QLabel>
#include <QTimer>

#include "app/MainWindow.h"
#include "app/NeverEndingPlanText.h"
#include "app/Seams.h"
#include "app/WhatIfFlow.h"
#include "app/pages/DebtPage.h"
#include "app/pages/GraphsPage.h"
#include "app/pages/OverviewBand.h"
#include "app/pages/ReportsPage.h"
#include "app/pages/SavingsPage.h"
#include "app/pages/SummaryPage.h"
#include "app/pages/ThisMonthPage.h"
#include "app/widgets/LocaleText.h"
#include "app/widgets/VetoTabWidget.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/Plan.h"
#include "core/storage/PlanDocument.h"
#include "translations/SharedTexts.h"

namespace {

constexpr int kDebtPage = 0;
constexpr int kReportsPage = 5;
const char *const kInvalidNumber = QT_TRANSLATE_NOOP("MainWindow", "Invalid number. Please correct.");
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
    loadDocument(documentFile());
    // 3, 4. The extra payment and "APR Daily" are the stored ones, which
    // the pages wrote into the document's inputs (an extra payment whose box
    // holds no amount as 0).
    // 5.
    refresh(RefreshStep::TotalPayment);
    // 6. The graph type shown is the item of its text.
    m_graphsPage->reselectGraphType();
    // 7. Today's month and year where the stored settings gave none.
    const QDate today = QDate::currentDate();
    if (m_debtPage->startMonth() == 0)
        m_debtPage->setStartMonth(today.month());
    if (m_debtPage->startYearText().isEmpty())
        m_debtPage->setStartYearText(QString::number(today.year()));
    // 8. The first run. A start year that is no year is marked in its box and
    // the showing goes on, so the window still becomes ready.
    recalculate();
    // 9. The method lists hold display positions 1 to 12. Their names are
    // taken from the display order itself, so they are there even when the
    // first run could not be made.
    QStringList methods;
    for (int position = 1; position <= kMethodCount - 1; ++position)
        methods << translatedMethodName(*methodAtPosition(position));
    m_overviewBand->setMethods(methods);
    m_whatIfFlow->prepare(methods);
    m_reportsPage->setMethods(methods, m_storedScheduleMethod);
    m_thisMonthPage->setMethods(methods);
    // 10.
    m_overviewBand->selectFirstCriterion();
    // 11.
    m_graphsPage->apply3dLook();
    refresh(RefreshStep::SummaryTable);
    refresh(RefreshStep::Graphs);
    m_graphsPage->showChosenGraph();
    refresh(RefreshStep::StrategyList);
    refresh(RefreshStep::SavingsGrid);
    // 12. The button states, without the recalculation a finished debt
    // command adds.
    m_debtPage->updateCommandStates();
    // 13.
    setDocumentModified(false);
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

void MainWindow::refreshAll() { recalculateAndRefresh(RefreshEvent::PlanInputChanged); }

void MainWindow::onPlanInputsChanged(const PlanInputs &before)
{
    // The lenders' interest switch and the plan's changes are kept in the
    // data file, so changing them changes the document.
    const PlanInputs &now = m_document->inputs();
    if (before.lendersInterest != now.lendersInterest || before.changes != now.changes)
        setDocumentModified(true);
    // "Interest as lenders charge it", beside "APR Daily", refreshes as it does.
    const bool interestRule =
        before.dailyInterest != now.dailyInterest || before.lendersInterest != now.lendersInterest;
    recalculateAndRefresh(interestRule ? RefreshEvent::AprDailySwitched : RefreshEvent::PlanInputChanged);
}

void MainWindow::onPageSwitched(int index)
{
    if (index == kReportsPage)
        m_reportsPage->refresh();
    if (!(isDocumentModified() || m_planChanged) || index == kDebtPage)
        return;
    // A wrong extra payment stops the switch's refresh (the switch itself
    // was refused already).
    if (!m_debtPage->isExtraPaymentValid() || !recalculate())
        return;
    refresh(stepsAfter(RefreshEvent::PageSwitchedAfterEdits));
}

void MainWindow::recalculateAndRefresh(RefreshEvent event)
{
    // A wrong extra payment is marked in its box and planned as 0.
    if (!m_ready || !recalculate())
        return;
    refresh(stepsAfter(event));
}

void MainWindow::refresh(std::span<const RefreshStep> steps)
{
    for (const RefreshStep step : steps)
        refresh(step);
}

void MainWindow::refresh(RefreshStep step)
{
    switch (step) {
    case RefreshStep::TotalPayment:
        traceStep("totalPayment");
        m_debtPage->refresh();
        break;
    case RefreshStep::SummaryTable:
        traceStep("summaryTable");
        m_summaryPage->refresh();
        break;
    case RefreshStep::StrategyList:
        traceStep("strategyList");
        m_overviewBand->refreshStrategyList();
        break;
    case RefreshStep::SavingsGrid:
        traceStep("savingsGrid");
        m_savingsPage->refresh();
        break;
    case RefreshStep::Graphs:
        traceStep("graphs");
        m_graphsPage->refresh();
        m_overviewBand->drawComparisonChart();
        break;
    }
}

bool MainWindow::recalculate()
{
    // A wrong year is marked in its box; the views keep their results. No
    // month is chosen only before the first showing picks one.
    if (!m_debtPage->isStartValid())
        return false;
    ++m_recalculationCount;
    traceStep("recalculate");
    m_paymentErrors.clear();
    // The inputs are the document's, as the pages wrote them. A
    // recalculation leaves the document's list in user order, which what
    // reads the list next relies on (the Reports page's creditor list, say);
    // the creditors list keeps its rows, each on its debt.
    Plan &debts = plan();
    m_debtPage->followDebtOrder(debts.sortInUserOrder());
    m_results.recalculate(debts);
    // The pages that show figures of one method follow every recalculation,
    // whatever else the event refreshes.
    m_debtPage->showPayoffs(m_results, std::nullopt);
    m_thisMonthPage->resultsChanged();
    reportRunProblems();
    return true;
}

// A payment fault inside a run is reported once after the run, with its three
// lines, instead of one box per failing month. Runs that stop at the month
// limit (debts loaded from a file whose payments do not cover the interest,
// or a minimum-only run too slow to end) are reported once for each new set
// of such methods, debts and reasons, not on every keystroke
// that keeps it; the status bar says while it lasts why figures show a dash.
void MainWindow::reportRunProblems()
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
    m_unfinishedRunsLabel->setText(unfinishedRunsNote(m_results));
    const QString warning = neverEndingPlanWarning(m_results);
    if (warning == m_reportedNeverEnding)
        return;
    m_reportedNeverEnding = warning;
    if (!warning.isEmpty())
        Seams::warn(this, warning);
}

void MainWindow::onDebtCommandFinished()
{
    // A document that came without a first-seen moment (a start-up document
    // not written yet, an untitled one) is first seen when it first holds a
    // debt: the lost money counts from then, without waiting for a reload.
    const bool firstDebt = !m_firstSeen && plan().debtCount() > 0;
    if (firstDebt)
        m_firstSeen = m_overviewBand->now();
    m_debtPage->updateCommandStates();
    refreshAll();
    if (firstDebt)
        m_overviewBand->updateLostMoney();
}

void MainWindow::checkInputOnLeave()
{
    if (m_checkingInput || m_debtPage->inputProblem().isEmpty())
        return;
    m_checkingInput = true;
    m_pages->setActivePage(kDebtPage);
    m_debtPage->focusInvalidInput();
    Seams::warn(this, tr(kInvalidNumber));
    // When a page switch hid the box, the rest of that switch still moves
    // the focus to the other page after this check. That is no second exit:
    // the check stays off, and the focus comes back to the box, until the
    // switch has ended.
    QTimer::singleShot(0, this, [this] {
        m_debtPage->focusInvalidInput();
        m_checkingInput = false;
    });
}

// The page stays while the extra payment or the start year is wrong: the
// same one message as when the box is left, and the focus back in the box.
bool MainWindow::canLeavePage()
{
    if (m_debtPage->inputProblem().isEmpty())
        return true;
    if (m_checkingInput)
        return false;
    // Moving the focus leaves the other box, which must not warn again.
    m_checkingInput = true;
    m_debtPage->focusInvalidInput();
    Seams::warn(this, tr(kInvalidNumber));
    m_checkingInput = false;
    return false;
}
