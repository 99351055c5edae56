// The main window, MainWindow: menus, tool bar, the commands, and the order in
// which things refresh. It owns the debt list; each page is its own class
// that owns its widgets.
//
//   Main.cpp          creation, layout, commands, stored settings, closing
//   MainFlow.cpp      the first showing and the recalculation flow
//   MainDocument.cpp  loading, saving, New, Import and the changed flag
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLineEdit;
class QSplitter;
class QTimer;
class AboutBox;
class PayoffEngine;
class DebtPage;
class GraphsPage;
class VetoTabWidget;
class ReportsPage;
class SavingsPage;
class SummaryPage;
class OverviewBand;
class UserInfoPage;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `documentFile` is the current document file; empty means the default
    // start-up document (see startupDocumentPath).
    explicit MainWindow(const QString &documentFile = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    PayoffEngine &Debts() { return *debts_; }

    // Pages and bands, in the order they are shown.
    OverviewBand *Panel2 = nullptr;
    VetoTabWidget *PageControl2 = nullptr;
    DebtPage *debtPage = nullptr;
    SummaryPage *summaryPage = nullptr;
    SavingsPage *savingsPage = nullptr;
    GraphsPage *graphsPage = nullptr;
    UserInfoPage *userInfoPage = nullptr;
    ReportsPage *reportsPage = nullptr;
    QSplitter *BandSplitter = nullptr;  // the splitter under the upper band
    QLineEdit *edTimeStart = nullptr;   // hidden: first-seen moment, decimal text
    QLineEdit *edLastOpendFile = nullptr;  // hidden: the data file loaded last
    QTimer *Timer2 = nullptr;           // lost-money counter
    AboutBox *aboutBox = nullptr;      // set by the program; not owned

    // Menu items and tool buttons (separate, since their states differ).
    QAction *New1 = nullptr, *Open1 = nullptr, *Save1 = nullptr, *Saveas1 = nullptr,
            *Import1 = nullptr, *Close1 = nullptr, *Settings1 = nullptr, *About1 = nullptr;
    QAction *ToolButton3 = nullptr /* New */, *ToolButton4 = nullptr /* Open */,
            *ToolButton2 = nullptr /* Save */, *ToolButton5 = nullptr /* Save as */,
            *ToolButton9 = nullptr /* Import data */, *ToolButton6 = nullptr /* Settings */,
            *ToolButton7 = nullptr /* About */;

    // Window state.
    QString DocumentFile;
    bool Ready = false;
    bool Changed = false;
    bool PlanChanged = false;

    // Every PayoffEngine::Recalculate this window starts is counted here, and,
    // when Trace is set, each step of the refresh is appended to it.
    int RecalculateCount = 0;
    QStringList *Trace = nullptr;

    // Recalculation flow.
    void UpdateAll();
    double testExtraPmt();
    void UpdateBtnState();
    void ShowSummPmt(double extra);
    void ShowSummaryTable();
    void ShowChGrid();
    void ShowSavingGrid();
    void ShowGraph();
    void Set3dLook();
    void ComboBox1Change();
    void Timer2Timer();

    // Document.
    bool OpenData(const QString &fileName);
    bool SaveData(const QString &fileName);
    void doNew();
    void DoOpen();
    bool DoSave();
    void DoInport();
    bool FormCloseQuery();

    // Commands.
    void doAbout();
    void BitBtn6Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildMenus();
    void BuildPages();
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormKeyPress(const QString &key);
    void readSettings();
    void writeSettings();

    void ckAprDailyClick();
    void cbMonthFromChange();
    void edYearFromExit();
    void Edit1Change();
    void CheckBox1Click();
    bool PageControl1Changing();
    void PageControl1Change(int index);
    void Edit2Change();

    // The start year as an integer; otherwise shows the conversion error and
    // returns false, and the recalculation that asked is abandoned.
    bool StartYear(int &year);
    // PayoffEngine::Recalculate with the window's inputs and `extra`; false, with
    // nothing recalculated, when the start year is not a valid integer.
    bool Recalculate(double extra);
    void ReportEngineProblems();
    void Step(const char *name);

    std::unique_ptr<PayoffEngine> debts_;
    std::vector<std::string> paymentErrors_;
    std::vector<std::string> reportedStalled_;
    QString storedComboBox5Text_;
    int storedPanel2Height_ = 0;
    int storedGroupBox4Width_ = 0;
    const QEvent *lastKey_ = nullptr;
    QPointer<QWidget> lastKeyReceiver_;
    bool shownOnce_ = false;
    bool checkingYear_ = false;
};
