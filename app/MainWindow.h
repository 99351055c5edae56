// The main window, MainWindow: menus, tool bar, the commands, and the order in
// which things refresh. It owns the payoff engine with the debt list; each
// page is its own class that owns its widgets, and the window wires the pages
// through their signals and getters.
//
//   MainWindow.cpp          creation, layout, commands, stored settings, closing
//   MainWindowFlow.cpp      the first showing and the recalculation flow
//   MainWindowDocument.cpp  loading, saving, New, Import and the changed flag
#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "PaymentFault.h"

class QAction;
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
class WhatIfFlow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `documentFile` is the current document file; empty means the default
    // start-up document (see startupDocumentPath).
    explicit MainWindow(const QString &documentFile = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    PayoffEngine &engine() { return *m_engine; }
    // The about window of the About command; set by the program, not owned.
    void setAboutBox(AboutBox *box) { m_aboutBox = box; }

    const QString &documentFile() const { return m_documentFile; }
    // The debts or the user info differ from the document file.
    bool isDocumentModified() const { return m_documentModified; }
    void setDocumentModified(bool modified) { m_documentModified = modified; }
    // The extra payment or its switch has been edited.
    bool isPlanChanged() const { return m_planChanged; }
    // True once the first showing has ended.
    bool isReady() const { return m_ready; }
    // The moment the loaded document was first seen, as a day count since
    // 30 December 1899; none before a document is loaded and after New.
    std::optional<double> firstSeen() const { return m_firstSeen; }
    // The data file loaded last; stored in the settings.
    const QString &lastOpenedFile() const { return m_lastOpenedFile; }

    // Every PayoffEngine::recalculate this window starts is counted here, and,
    // while a trace is set, each step of the refresh is appended to it.
    int recalculationCount() const { return m_recalculationCount; }
    void setRefreshTrace(QStringList *trace) { m_trace = trace; }

    // The full recalculation every change of the plan runs.
    void refreshAll();

    // Document commands.
    bool loadDocument(const QString &fileName);
    bool saveDocument(const QString &fileName);
    void newDocument();
    void openDocument();
    bool save();
    void importDocument();
    // Asks to save a changed document; false keeps the window open.
    bool maybeSave();

    void showAbout();
    // The what-if question; ends with a full recalculation whatever happens.
    void showWhatIf();
    WhatIfFlow *whatIfFlow() const { return m_whatIfFlow; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The views a recalculation refreshes, each a step of the trace, and the
    // events whose recalculation refreshes a set of them.
    enum class RefreshStep { TotalPayment, SummaryTable, StrategyList, SavingsGrid, Graphs };
    enum class RefreshEvent { PlanInputChanged, AprDailySwitched, PageSwitchedAfterEdits };
    static std::span<const RefreshStep> stepsAfter(RefreshEvent event);

    void createActions();
    void createPages();
    void connectPages();
    void setInitialStates();
    void readSettings();
    void writeSettings();
    void prepareFirstShowing();

    void onKeyTyped(const QString &text);
    void onAprDailyToggled();
    void onExtraPaymentChanged();
    void onDebtCommandFinished();
    void checkStartYearOnLeave();
    bool canLeavePage();
    void onPageSwitched(int index);

    // The start year as an integer; otherwise shows the conversion error and
    // returns none, and the recalculation that asked is abandoned.
    std::optional<int> startYear();
    // PayoffEngine::recalculate with the window's inputs and `extra`; false, with
    // nothing recalculated, when the start year is not a valid integer.
    bool recalculate(double extra);
    // Once ready: "APR Daily" into the engine, recalculate with the extra
    // payment (0 after warning when it is no number), then the event's steps.
    void recalculateAndRefresh(RefreshEvent event);
    void refresh(std::span<const RefreshStep> steps, double extra);
    void refresh(RefreshStep step, double extra);
    void reportEngineProblems();
    void traceStep(const char *name);

    std::unique_ptr<PayoffEngine> m_engine;
    QString m_documentFile;
    bool m_ready = false;
    bool m_documentModified = false;
    bool m_planChanged = false;
    std::optional<double> m_firstSeen;
    QString m_lastOpenedFile;
    int m_recalculationCount = 0;
    QStringList *m_trace = nullptr;
    AboutBox *m_aboutBox = nullptr;

    // Pages and bands, in the order they are shown.
    OverviewBand *m_overviewBand = nullptr;
    QSplitter *m_bandSplitter = nullptr;  // between the band and the pages
    VetoTabWidget *m_pages = nullptr;
    DebtPage *m_debtPage = nullptr;
    SummaryPage *m_summaryPage = nullptr;
    SavingsPage *m_savingsPage = nullptr;
    GraphsPage *m_graphsPage = nullptr;
    UserInfoPage *m_userInfoPage = nullptr;
    ReportsPage *m_reportsPage = nullptr;
    QTimer *m_lostMoneyTimer = nullptr;
    WhatIfFlow *m_whatIfFlow = nullptr;

    // Menu items and tool buttons (separate, since their states differ).
    QAction *m_newAction = nullptr, *m_openAction = nullptr, *m_saveAction = nullptr,
            *m_saveAsAction = nullptr, *m_importAction = nullptr, *m_closeAction = nullptr,
            *m_settingsAction = nullptr, *m_aboutAction = nullptr;
    QAction *m_newTool = nullptr, *m_openTool = nullptr, *m_saveTool = nullptr, *m_saveAsTool = nullptr,
            *m_importTool = nullptr, *m_settingsTool = nullptr, *m_aboutTool = nullptr;

    std::vector<PaymentFault> m_paymentErrors;
    std::vector<std::string> m_reportedStalled;
    // Stored settings applied at the first showing.
    QString m_storedScheduleMethod;
    int m_storedBandHeight = 0;
    int m_storedComparisonWidth = 0;
    bool m_shownOnce = false;
    bool m_checkingStartYear = false;
};
