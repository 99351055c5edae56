// MainWindow: the first showing and the recalculation flow. Which event runs
// which steps, and in what order, is kept here in one place.
#include <QCheckBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <set>

#include "PayoffEngine.h"
#include "CreditorsView.h"
#include "DebtPage.h"
#include "GraphsPage.h"
#include "LocaleText.h"
#include "MainWindow.h"
#include "VetoTabWidget.h"
#include "PickOnlyCombo.h"
#include "ReportsPage.h"
#include "SavingsPage.h"
#include "Seams.h"
#include "SummaryPage.h"
#include "OverviewBand.h"

namespace {
constexpr int kDebtPage = 0;
constexpr int kReportsPage = 5;
// The engine keeps years in 16 bits and runs up to 500 years past the start.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
}  // namespace

void MainWindow::Step(const char *name)
{
    if (Trace)
        Trace->append(QString::fromLatin1(name));
}

void MainWindow::FormShow()
{
    // 1. The what-if dialog joins here once it exists.
    // 2. The start-up document; a missing file leaves the document empty.
    OpenData(DocumentFile);
    // 3, 4. "APR Daily" into the engine; the extra payment starts at 0.
    debts_->AprDaily = summaryPage->ckAprDaily->isChecked();
    debtPage->CheckBox1->setChecked(false);
    {
        const QSignalBlocker blocker(debtPage->Edit1);
        debtPage->Edit1->setText("0");
    }
    // 5.
    ShowSummPmt(0);
    // 6. The graph type shown is the item of its text.
    graphsPage->ComboBox1->setCurrentIndex(graphsPage->ComboBox1->findText(graphsPage->ComboBox1->currentText()));
    // 7. Today's month and year where the stored settings gave none.
    const QDate today = QDate::currentDate();
    PickOnlyCombo *month = debtPage->cbMonthFrom;
    if (month->currentText().isEmpty())
        month->setCurrentIndex(today.month() - 1);
    if (debtPage->edYearFrom->text().isEmpty())
        debtPage->edYearFrom->setText(QString::number(today.year()));
    // 8. The first run. A start year that is no integer is reported and the
    // showing goes on, so the window still becomes ready.
    Recalculate(0);
    // 9. The method lists hold display positions 1 to 12. Their names are
    // taken from the display order itself, so they are there even when the
    // first run could not be made.
    QStringList methods;
    for (int position = 1; position <= kMethodCount - 1; ++position)
        methods << QString::fromStdString(PayoffEngine::MethodName(debts_->MethodAt(position)));
    Panel2->ComboBox2->addItems(methods);
    Panel2->ComboBox2->setCurrentIndex(0);
    reportsPage->ComboBox4->addItems(methods);
    reportsPage->ComboBox4->setCurrentIndex(0);
    reportsPage->ComboBox5->addItems(methods);
    // A stored method name that is no longer an item selects the first item
    // rather than leaving the schedule without a method.
    const int stored = reportsPage->ComboBox5->findText(storedComboBox5Text_);
    reportsPage->ComboBox5->setCurrentIndex(storedComboBox5Text_.isEmpty() || stored < 0 ? 0 : stored);
    // 10.
    Panel2->ComboBox7->setCurrentIndex(0);
    // 11.
    Set3dLook();
    ShowSummaryTable();
    ShowGraph();
    ComboBox1Change();
    ShowChGrid();
    ShowSavingGrid();
    // 12. The button states, without the recalculation UpdateBtnState adds.
    const bool hasDebt = debtPage->Creditors->showsDebt();
    for (QPushButton *b : {debtPage->SpeedButton2, debtPage->SpeedButton3, debtPage->BitBtn6})
        b->setEnabled(hasDebt);
    // 13.
    Changed = false;
    Ready = true;
    // 14.
    Timer2->start();
    Timer2Timer();
}

void MainWindow::UpdateAll()
{
    const double fundRate = savingsPage->RxSpinEdit2->value() / 12;
    savingsPage->Edit6->setText(formatMaskText(fundRate, ".##"));
    if (!Ready)
        return;
    debts_->AprDaily = summaryPage->ckAprDaily->isChecked();
    const double extra = testExtraPmt();
    if (!Recalculate(extra))
        return;
    ShowSummPmt(extra);
    ShowSummaryTable();
    ShowChGrid();
    ShowSavingGrid();
    ShowGraph();
}

double MainWindow::testExtraPmt()
{
    if (!debtPage->CheckBox1->isChecked())
        return 0;
    if (const auto value = parseLocaleDouble(debtPage->Edit1->text()))
        return *value;
    Seams::warn(this, "Invalid number.");
    debtPage->Edit1->setFocus();
    return 0;
}

bool MainWindow::StartYear(int &year)
{
    const QString text = debtPage->edYearFrom->text();
    const auto value = parseInteger(text);
    if (!value) {
        Seams::showError(this, QString("'%1' is not a valid integer value").arg(text));
        return false;
    }
    // The engine counts years in 16 bits and a plan may run 500 years on.
    if (*value < kFirstYear || *value > kLastYear) {
        Seams::showError(this, QString("The start year must be between %1 and %2.").arg(kFirstYear).arg(kLastYear));
        return false;
    }
    year = *value;
    return true;
}

bool MainWindow::Recalculate(double extra)
{
    int year = 0;
    if (!StartYear(year))
        return false;
    ++RecalculateCount;
    Step("Recalculate");
    paymentErrors_.clear();
    debts_->Recalculate(debtPage->cbMonthFrom->currentIndex() + 1, year,
                        savingsPage->RxSpinEdit2->value() / 12, extra);
    ReportEngineProblems();
    return true;
}

// A payment fault inside a run is reported once after the run, with its three
// lines, instead of one box per failing month. A plan that never ends (debts
// loaded from a file whose payments do not cover the interest) is reported
// once for each new set of such debts, not on every keystroke that keeps it.
void MainWindow::ReportEngineProblems()
{
    if (!paymentErrors_.empty()) {
        QString text = QString::fromStdString(paymentErrors_.front());
        if (paymentErrors_.size() > 1)
            text += QString("\r(%1 more like this)").arg(paymentErrors_.size() - 1);
        paymentErrors_.clear();
        Seams::ask(this, MessageKind::Information, MessageButtons::Ok, text);
    }
    std::vector<std::string> stalled;
    if (!debts_->AllPaidOff()) {
        std::set<std::string> names;
        for (PayoffMethod m = 0; m < kMethodCount; ++m)
            for (const std::string &name : debts_->Stalled(m))
                names.insert(name);
        stalled.assign(names.begin(), names.end());
    }
    if (stalled == reportedStalled_)
        return;
    reportedStalled_ = stalled;
    if (stalled.empty())
        return;
    QStringList names;
    for (const std::string &name : stalled)
        names << QString::fromStdString(name);
    Seams::warn(this, QString("These debts are never paid off with their payments: %1.\r"
                              "Please raise their payments above a month's interest.")
                          .arg(names.join(", ")));
}

void MainWindow::UpdateBtnState()
{
    const bool hasDebt = debtPage->Creditors->showsDebt();
    for (QPushButton *b : {debtPage->SpeedButton2, debtPage->SpeedButton3, debtPage->BitBtn6})
        b->setEnabled(hasDebt);
    UpdateAll();
}

void MainWindow::ShowSummPmt(double extra)
{
    Step("ShowSummPmt");
    double sum = 0;
    for (int i = 0; i < debts_->DebtCount(); ++i)
        sum += debts_->GetDebt(i)->MinPayment;
    debtPage->Edit8->setText(formatMaskText(extra + sum, "$#0.##"));
}

void MainWindow::ShowSummaryTable()
{
    Step("ShowSummaryTable");
    summaryPage->ShowSummaryTable();
}

void MainWindow::ShowChGrid()
{
    Step("ShowChGrid");
    Panel2->ShowChGrid();
}

void MainWindow::ShowSavingGrid()
{
    Step("ShowSavingGrid");
    savingsPage->ShowSavingGrid();
}

void MainWindow::ShowGraph()
{
    Step("ShowGraph");
    graphsPage->ShowGraph();
    Panel2->DrawPayoffCompChart();
}

void MainWindow::Set3dLook() { graphsPage->Set3dLook(); }
void MainWindow::ComboBox1Change() { graphsPage->ComboBox1Change(); }
void MainWindow::Timer2Timer() { Panel2->Timer2Timer(); }

void MainWindow::ckAprDailyClick()
{
    if (!Ready)
        return;
    debts_->AprDaily = summaryPage->ckAprDaily->isChecked();
    const double extra = testExtraPmt();
    if (!Recalculate(extra))
        return;
    ShowSummaryTable();
    ShowGraph();
    ShowChGrid();
    ShowSavingGrid();
}

void MainWindow::cbMonthFromChange() { UpdateAll(); }

void MainWindow::Edit1Change()
{
    PlanChanged = true;
    UpdateAll();
}

void MainWindow::CheckBox1Click()
{
    PlanChanged = true;
    UpdateAll();
}

void MainWindow::edYearFromExit()
{
    if (checkingYear_)
        return;
    const auto value = parseInteger(debtPage->edYearFrom->text());
    if (value && *value >= kFirstYear && *value <= kLastYear)
        return;
    checkingYear_ = true;
    PageControl2->setActivePage(kDebtPage);
    debtPage->edYearFrom->setFocus();
    Seams::warn(this, "Invalid number. Please correct.");
    // When a page switch hid the box, the rest of that switch still moves
    // the focus to the other page after this check. That is no second exit:
    // the check stays off, and the focus comes back to the box, until the
    // switch has ended.
    QTimer::singleShot(0, this, [this] {
        debtPage->edYearFrom->setFocus();
        checkingYear_ = false;
    });
}

bool MainWindow::PageControl1Changing()
{
    if (debtPage->CheckBox1->isChecked() && !parseLocaleDouble(debtPage->Edit1->text())) {
        Seams::warn(this, "Invalid number.");
        debtPage->Edit1->setFocus();
        return false;
    }
    return true;
}

void MainWindow::PageControl1Change(int index)
{
    if (index == kReportsPage)
        reportsPage->Refresh(*debts_);
    if (!(Changed || PlanChanged) || index == kDebtPage)
        return;
    double extra = 0;
    if (debtPage->CheckBox1->isChecked()) {
        const auto value = parseLocaleDouble(debtPage->Edit1->text());
        if (!value) {
            Seams::warn(this, "Invalid number.");
            debtPage->Edit1->setFocus();
            return;
        }
        extra = *value;
    }
    if (!Recalculate(extra))
        return;
    ShowSummaryTable();
    ShowGraph();
    ShowSavingGrid();
}

void MainWindow::Edit2Change() { Changed = true; }
