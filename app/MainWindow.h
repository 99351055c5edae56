// The main window, MainWindow: menus, tool bar, the commands, and the order in
// which things refresh. It holds the document with the plan the user edits,
// and the results of the plan's last recalculation (PlanResults), which every
// page that shows results reads; each page is its own class that owns its
// widgets. The pages write the plan's inputs into the document, whose one
// listener is the window: every input change runs the refresh order from
// there, and each page's refresh() reads what it shows back from the
// document and the results.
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

#include "core/engine/PaymentFault.h"
#include "core/engine/PlanResults.h"

class QAction;
class QLabel;
class QSplitter;
class QTimer;
class AboutBox;
class UserGuideWindow;
class Plan;
class PlanDocument;
class RecentFilesMenu;
class DebtPage;
class GraphsPage;
class VetoTabWidget;
class ReportsPage;
class SavingsPage;
class SummaryPage;
class ThisMonthPage;
class OverviewBand;
class UserInfoPage;
class WhatIfFlow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `documentFile` is the document file named on the command line; empty
    // means the document last used, or the start-up document on a first start
    // (see startupDocumentPath).
    explicit MainWindow(const QString &documentFile = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The document: the plan with the debts, the User Info, the document
    // file and the changed flag. The window holds one for its whole life;
    // loading, New and Import change what it holds.
    PlanDocument &document() { return *m_document; }
    // The document's plan.
    Plan &plan();
    // The results of the window's last recalculation of the plan, which the
    // pages show.
    const PlanResults &results() const { return m_results; }
    // The about window of the About command; set by the program, not owned.
    void setAboutBox(AboutBox *box) { m_aboutBox = box; }

    QString documentFile() const;
    // The debts or the user info differ from the document file.
    bool isDocumentModified() const;
    void setDocumentModified(bool modified);
    // The extra payment or its switch has been edited.
    bool isPlanChanged() const { return m_planChanged; }
    // True once the first showing has ended.
    bool isReady() const { return m_ready; }
    // The moment the loaded document was first seen, as a day count since
    // 30 December 1899; none before a document is loaded and after New.
    std::optional<double> firstSeen() const { return m_firstSeen; }
    // The data file last used as the document (loaded, opened, saved); stored
    // in the settings, and opened again at the next start.
    const QString &lastOpenedFile() const { return m_lastOpenedFile; }
    // The document has no file yet (after New); its first save asks for one.
    bool isUntitled() const;

    // Every recalculation this window starts is counted here, and, while a
    // trace is set, each step of the refresh is appended to it.
    int recalculationCount() const { return m_recalculationCount; }
    void setRefreshTrace(QStringList *trace) { m_trace = trace; }

    // The full recalculation every change of the plan runs.
    void refreshAll();

    // Document commands.
    bool loadDocument(const QString &fileName);
    // New: an untitled document without debts, after asking about unsaved
    // changes; the User Info and the plan inputs stay.
    void newDocument();
    // Open...: asks for a data file and opens it.
    void openDocument();
    // Reads `fileName` whole; only then asks about unsaved changes and makes
    // it the document and its file. A file that does not read changes
    // nothing. Also the entries of "Recent Files".
    bool openFile(const QString &fileName);
    // Save: writes the document's file; an untitled document asks for one.
    bool save();
    // Save As...: saves to a file the user names, which becomes the
    // document's file.
    bool saveAs();
    // Import...: replaces the debts and the User Info by another file's,
    // after saying so, and saves them to the document's file.
    void importDocument();
    // The data files opened or saved last, the latest first.
    QStringList recentFiles() const;
    // Asks to save a changed document; false keeps the window open.
    bool maybeSave();

    void showAbout();
    // The user guide (F1), in its own window beside this one.
    void showUserGuide();
    // The what-if question; ends with a full recalculation whatever happens.
    void showWhatIf();
    WhatIfFlow *whatIfFlow() const { return m_whatIfFlow; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The views a recalculation refreshes, each a step of the trace, and the
    // events whose recalculation refreshes a set of them. TotalPayment is the
    // "Debt" page's refresh, which shows the total monthly payment.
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

    // The document's User Info onto its page (which is then no edit).
    void showUserInfo();
    // The creditors list, sorted as the user chose, and the User Info page
    // from the document.
    void showDocument();
    // Before a file is written: refuses a write-protected one (with the
    // message), makes its folder, and puts the debts in ascending order.
    bool prepareToWrite(const QString &fileName);
    // "NAME[*] - Payquell" ("Untitled[*] - Payquell" before a first save),
    // the marker shown while the document has changed.
    void updateWindowTitle();
    // After the document was written to its file: the file is the one to
    // reopen, and remembers when the plan was first seen.
    void onDocumentWritten();
    // Import's question: the current debts are replaced by the file's.
    bool confirmImport(const QString &source, int incomingDebts);
    // The document's file, or for an untitled document a name of its own
    // (the calendar export makes its events' identities from it).
    QString documentKey() const;
    // The document's listener: the one entry point of every change of the
    // plan's inputs. "APR Daily" refreshes in an order of its own.
    void onPlanInputsChanged(const PlanInputs &before);
    void onDebtCommandFinished();
    // The extra payment or the start year was left holding a wrong value:
    // back to it on the "Debt" page, with one message.
    void checkInputOnLeave();
    bool canLeavePage();
    void onPageSwitched(int index);

    // The document's plan, put in user order, and the results recalculated
    // from it with the document's inputs; false, with nothing recalculated,
    // while the start year's box holds no valid year.
    bool recalculate();
    // Once ready: recalculate (an extra payment whose box holds no amount
    // is planned as 0), then the event's steps.
    void recalculateAndRefresh(RefreshEvent event);
    void refresh(std::span<const RefreshStep> steps);
    void refresh(RefreshStep step);
    void reportRunProblems();
    void traceStep(const char *name);

    std::unique_ptr<PlanDocument> m_document;
    PlanResults m_results;
    bool m_ready = false;
    bool m_planChanged = false;
    std::optional<double> m_firstSeen;
    QString m_lastOpenedFile;
    QString m_untitledKey;  // made by each New
    int m_recalculationCount = 0;
    QStringList *m_trace = nullptr;
    AboutBox *m_aboutBox = nullptr;
    UserGuideWindow *m_userGuide = nullptr;  // made at the first F1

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
    ThisMonthPage *m_thisMonthPage = nullptr;
    QTimer *m_lostMoneyTimer = nullptr;
    QLabel *m_inputProblemLabel = nullptr;    // in the status bar
    QLabel *m_unfinishedRunsLabel = nullptr;  // in the status bar: why figures show a dash
    WhatIfFlow *m_whatIfFlow = nullptr;

    // Menu items and tool buttons (separate, since their states differ).
    QAction *m_newAction = nullptr, *m_openAction = nullptr, *m_saveAction = nullptr, *m_saveAsAction = nullptr,
            *m_importAction = nullptr, *m_closeAction = nullptr, *m_settingsAction = nullptr, *m_aboutAction = nullptr;
    RecentFilesMenu *m_recentFilesMenu = nullptr;
    QAction *m_newTool = nullptr, *m_openTool = nullptr, *m_saveTool = nullptr, *m_saveAsTool = nullptr,
            *m_importTool = nullptr, *m_settingsTool = nullptr, *m_aboutTool = nullptr;

    std::vector<PaymentFault> m_paymentErrors;
    QString m_reportedNeverEnding;  // the warning last shown for runs that did not end
    // Stored settings applied at the first showing.
    QString m_storedScheduleMethod;
    int m_storedBandHeight = 0;
    int m_storedComparisonWidth = 0;
    bool m_shownOnce = false;
    bool m_checkingInput = false;
};
