// TfrmMain: the first showing and the recalculation flow. Which event runs
// which steps, and in what order, is kept here in one place.
#include <QCheckBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <set>

#include "AllDebt.h"
#include "CreditorsView.h"
#include "DebtPage.h"
#include "GraphsPage.h"
#include "LocaleText.h"
#include "Main.h"
#include "PageControl.h"
#include "PickCombo.h"
#include "ReportsPage.h"
#include "SavingsPage.h"
#include "Seams.h"
#include "SummaryPage.h"
#include "UpperBand.h"

namespace {
constexpr int kDebtPage = 0;
constexpr int kReportsPage = 5;
// The engine keeps years in 16 bits and runs up to 500 years past the start.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
}  // namespace

void TfrmMain::Step(const char *name)
{
    if (Trace)
        Trace->append(QString::fromLatin1(name));
}

void TfrmMain::FormShow()
{
    // 1. The what-if dialog joins here once it exists.
    // 2. The start-up document; a missing file leaves the document empty.
    OpenData(DocumentFile);
    // 3, 4. "APR Daily" into the engine; the extra payment starts at 0.
    debts_->AprDaily = SummaryPage->ckAprDaily->isChecked();
    DebtPage->CheckBox1->setChecked(false);
    {
        const QSignalBlocker blocker(DebtPage->Edit1);
        DebtPage->Edit1->setText("0");
    }
    // 5.
    ShowSummPmt(0);
    // 6. The graph type shown is the item of its text.
    GraphsPage->ComboBox1->setCurrentIndex(GraphsPage->ComboBox1->findText(GraphsPage->ComboBox1->currentText()));
    // 7. Today's month and year where the stored settings gave none.
    const QDate today = QDate::currentDate();
    TPickCombo *month = DebtPage->cbMonthFrom;
    if (month->currentText().isEmpty())
        month->setCurrentIndex(today.month() - 1);
    if (DebtPage->edYearFrom->text().isEmpty())
        DebtPage->edYearFrom->setText(QString::number(today.year()));
    // 8. The first run. A start year that is no integer is reported and the
    // showing goes on, so the window still becomes ready.
    Recalculate(0);
    // 9. The method lists hold display positions 1 to 12. Their names are
    // taken from the display order itself, so they are there even when the
    // first run could not be made.
    QStringList methods;
    for (int position = 1; position <= kMethodCount - 1; ++position)
        methods << QString::fromStdString(TAllDebt::MethodName(debts_->MethodAt(position)));
    Panel2->ComboBox2->addItems(methods);
    Panel2->ComboBox2->setCurrentIndex(0);
    ReportsPage->ComboBox4->addItems(methods);
    ReportsPage->ComboBox4->setCurrentIndex(0);
    ReportsPage->ComboBox5->addItems(methods);
    // A stored method name that is no longer an item selects the first item
    // rather than leaving the schedule without a method.
    const int stored = ReportsPage->ComboBox5->findText(storedComboBox5Text_);
    ReportsPage->ComboBox5->setCurrentIndex(storedComboBox5Text_.isEmpty() || stored < 0 ? 0 : stored);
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
    const bool hasDebt = DebtPage->Creditors->ShowsDebt();
    for (QPushButton *b : {DebtPage->SpeedButton2, DebtPage->SpeedButton3, DebtPage->BitBtn6})
        b->setEnabled(hasDebt);
    // 13.
    Changed = false;
    Ready = true;
    // 14.
    Timer2->start();
    Timer2Timer();
}

void TfrmMain::UpdateAll()
{
    const double fundRate = SavingsPage->RxSpinEdit2->value() / 12;
    SavingsPage->Edit6->setText(FormatMaskText(fundRate, ".##"));
    if (!Ready)
        return;
    debts_->AprDaily = SummaryPage->ckAprDaily->isChecked();
    const double extra = testExtraPmt();
    if (!Recalculate(extra))
        return;
    ShowSummPmt(extra);
    ShowSummaryTable();
    ShowChGrid();
    ShowSavingGrid();
    ShowGraph();
}

double TfrmMain::testExtraPmt()
{
    if (!DebtPage->CheckBox1->isChecked())
        return 0;
    if (const auto value = ParseLocaleDouble(DebtPage->Edit1->text()))
        return *value;
    Seams::Warn(this, "Invalid number.");
    DebtPage->Edit1->setFocus();
    return 0;
}

bool TfrmMain::StartYear(int &year)
{
    const QString text = DebtPage->edYearFrom->text();
    const auto value = ParseInteger(text);
    if (!value) {
        Seams::ShowError(this, QString("'%1' is not a valid integer value").arg(text));
        return false;
    }
    // The engine counts years in 16 bits and a plan may run 500 years on.
    if (*value < kFirstYear || *value > kLastYear) {
        Seams::ShowError(this, QString("The start year must be between %1 and %2.").arg(kFirstYear).arg(kLastYear));
        return false;
    }
    year = *value;
    return true;
}

bool TfrmMain::Recalculate(double extra)
{
    int year = 0;
    if (!StartYear(year))
        return false;
    ++RecalculateCount;
    Step("Recalculate");
    paymentErrors_.clear();
    debts_->Recalculate(DebtPage->cbMonthFrom->currentIndex() + 1, year,
                        SavingsPage->RxSpinEdit2->value() / 12, extra);
    ReportEngineProblems();
    return true;
}

// A payment fault inside a run is reported once after the run, with its three
// lines, instead of one box per failing month. A plan that never ends (debts
// loaded from a file whose payments do not cover the interest) is reported
// once for each new set of such debts, not on every keystroke that keeps it.
void TfrmMain::ReportEngineProblems()
{
    if (!paymentErrors_.empty()) {
        QString text = QString::fromStdString(paymentErrors_.front());
        if (paymentErrors_.size() > 1)
            text += QString("\r(%1 more like this)").arg(paymentErrors_.size() - 1);
        paymentErrors_.clear();
        Seams::Ask(this, TMsgKind::Information, TMsgButtons::Ok, text);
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
    Seams::Warn(this, QString("These debts are never paid off with their payments: %1.\r"
                              "Please raise their payments above a month's interest.")
                          .arg(names.join(", ")));
}

void TfrmMain::UpdateBtnState()
{
    const bool hasDebt = DebtPage->Creditors->ShowsDebt();
    for (QPushButton *b : {DebtPage->SpeedButton2, DebtPage->SpeedButton3, DebtPage->BitBtn6})
        b->setEnabled(hasDebt);
    UpdateAll();
}

void TfrmMain::ShowSummPmt(double extra)
{
    Step("ShowSummPmt");
    double sum = 0;
    for (int i = 0; i < debts_->DebtCount(); ++i)
        sum += debts_->GetDebt(i)->MinPayment;
    DebtPage->Edit8->setText(FormatMaskText(extra + sum, "$#0.##"));
}

void TfrmMain::ShowSummaryTable()
{
    Step("ShowSummaryTable");
    SummaryPage->ShowSummaryTable();
}

void TfrmMain::ShowChGrid()
{
    Step("ShowChGrid");
    Panel2->ShowChGrid();
}

void TfrmMain::ShowSavingGrid()
{
    Step("ShowSavingGrid");
    SavingsPage->ShowSavingGrid();
}

void TfrmMain::ShowGraph()
{
    Step("ShowGraph");
    GraphsPage->ShowGraph();
    Panel2->DrawPayoffCompChart();
}

void TfrmMain::Set3dLook() { GraphsPage->Set3dLook(); }
void TfrmMain::ComboBox1Change() { GraphsPage->ComboBox1Change(); }
void TfrmMain::Timer2Timer() { Panel2->Timer2Timer(); }

void TfrmMain::ckAprDailyClick()
{
    if (!Ready)
        return;
    debts_->AprDaily = SummaryPage->ckAprDaily->isChecked();
    const double extra = testExtraPmt();
    if (!Recalculate(extra))
        return;
    ShowSummaryTable();
    ShowGraph();
    ShowChGrid();
    ShowSavingGrid();
}

void TfrmMain::cbMonthFromChange() { UpdateAll(); }

void TfrmMain::Edit1Change()
{
    PlanChanged = true;
    UpdateAll();
}

void TfrmMain::CheckBox1Click()
{
    PlanChanged = true;
    UpdateAll();
}

void TfrmMain::edYearFromExit()
{
    if (checkingYear_)
        return;
    const auto value = ParseInteger(DebtPage->edYearFrom->text());
    if (value && *value >= kFirstYear && *value <= kLastYear)
        return;
    checkingYear_ = true;
    PageControl2->SetActivePage(kDebtPage);
    DebtPage->edYearFrom->setFocus();
    Seams::Warn(this, "Invalid number. Please correct.");
    // When a page switch hid the box, the rest of that switch still moves
    // the focus to the other page after this check. That is no second exit:
    // the check stays off, and the focus comes back to the box, until the
    // switch has ended.
    QTimer::singleShot(0, this, [this] {
        DebtPage->edYearFrom->setFocus();
        checkingYear_ = false;
    });
}

bool TfrmMain::PageControl1Changing()
{
    if (DebtPage->CheckBox1->isChecked() && !ParseLocaleDouble(DebtPage->Edit1->text())) {
        Seams::Warn(this, "Invalid number.");
        DebtPage->Edit1->setFocus();
        return false;
    }
    return true;
}

void TfrmMain::PageControl1Change(int index)
{
    if (index == kReportsPage)
        ReportsPage->Refresh(*debts_);
    if (!(Changed || PlanChanged) || index == kDebtPage)
        return;
    double extra = 0;
    if (DebtPage->CheckBox1->isChecked()) {
        const auto value = ParseLocaleDouble(DebtPage->Edit1->text());
        if (!value) {
            Seams::Warn(this, "Invalid number.");
            DebtPage->Edit1->setFocus();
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

void TfrmMain::Edit2Change() { Changed = true; }
