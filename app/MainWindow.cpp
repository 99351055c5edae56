// MainWindow: creation, layout, menus and tool bar, stored settings, keyboard
// and closing. The recalculation flow is in MainWindowFlow.cpp, the
// document's life in MainWindowDocument.cpp.
#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/Document.h"
#include "app/RecentFilesMenu.h"
#include "app/Seams.h"
#include "app/WhatIfFlow.h"
#include "app/WindowSettings.h"
#include "app/dialogs/AboutBox.h"
#include "app/dialogs/UserGuideWindow.h"
#include "app/pages/DebtPage.h"
#include "app/pages/GraphsPage.h"
#include "app/pages/OverviewBand.h"
#include "app/pages/ReportsPage.h"
#include "app/pages/SavingsPage.h"
#include "app/pages/SummaryPage.h"
#include "app/pages/ThisMonthPage.h"
#include "app/pages/UserInfoPage.h"
#include "app/widgets/LocaleText.h"
#include "app/widgets/VetoTabWidget.h"
#include "core/engine/MethodCatalogue.h"
#include "core/storage/PlanDocument.h"
#include "core/storage/UserInfoRecord.h"

MainWindow::MainWindow(const QString &documentFile, QWidget *parent)
    : QMainWindow(parent), m_document(std::make_unique<PlanDocument>())
{
    createActions();
    createPages();
    connectPages();
    setInitialStates();
    readSettings();
    // The last document is one of the stored settings.
    m_document->setFileName(startupDocumentPath(documentFile, m_lastOpenedFile).toStdString());
    updateWindowTitle();
}

MainWindow::~MainWindow() = default;

Plan &MainWindow::plan() { return m_document->plan(); }

void MainWindow::createActions()
{
    // The platform's standard shortcut; where it has none (Save As and Quit
    // on some desktops), the one most desktops use.
    const auto action = [this](QMenu *menu, const QString &text, const char *name,
                               QKeySequence::StandardKey key = QKeySequence::UnknownKey,
                               const char *fallback = nullptr) {
        QAction *a = menu->addAction(text);
        a->setObjectName(name);
        if (key != QKeySequence::UnknownKey)
            a->setShortcuts(key);
        if (a->shortcuts().isEmpty() && fallback)
            a->setShortcut(QKeySequence(QString::fromLatin1(fallback)));
        return a;
    };
    QMenu *file = menuBar()->addMenu(tr("&File"));
    m_newAction = action(file, tr("&New"), "newAction", QKeySequence::New);
    m_openAction = action(file, tr("&Open..."), "openAction", QKeySequence::Open);
    m_saveAction = action(file, tr("&Save"), "saveAction", QKeySequence::Save);
    m_saveAsAction = action(file, tr("Save &As..."), "saveAsAction", QKeySequence::SaveAs, "Ctrl+Shift+S");
    m_importAction = action(file, tr("&Import..."), "importAction");
    m_recentFilesMenu = new RecentFilesMenu(tr("&Recent Files"), file);
    m_recentFilesMenu->setObjectName("recentFilesMenu");
    file->addMenu(m_recentFilesMenu);
    file->addSeparator();
    m_closeAction = action(file, tr("&Close"), "closeAction", QKeySequence::Quit, "Ctrl+Q");
    m_settingsAction = menuBar()->addAction(tr("&Settings"));
    m_settingsAction->setObjectName("settingsAction");
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    QAction *userGuideAction = action(help, tr("&User Guide"), "userGuideAction", QKeySequence::HelpContents, "F1");
    connect(userGuideAction, &QAction::triggered, this, &MainWindow::showUserGuide);
    m_aboutAction = action(help, tr("&About"), "aboutAction");

    QToolBar *bar = addToolBar(tr("Tools"));
    bar->setObjectName("toolBar");
    bar->setMovable(false);
    bar->setIconSize(QSize(20, 20));
    QStyle *s = style();
    const auto tool = [&](QStyle::StandardPixmap icon, const QString &hint, const char *name) {
        QAction *a = bar->addAction(s->standardIcon(icon), hint);
        a->setObjectName(name);
        a->setToolTip(hint);
        return a;
    };
    m_newTool = tool(QStyle::SP_FileIcon, tr("New"), "newTool");
    m_openTool = tool(QStyle::SP_DialogOpenButton, tr("Open"), "openTool");
    m_saveTool = tool(QStyle::SP_DialogSaveButton, tr("Save"), "saveTool");
    m_saveAsTool = tool(QStyle::SP_DriveFDIcon, tr("Save As"), "saveAsTool");
    m_importTool = tool(QStyle::SP_ArrowDown, tr("Import data"), "importTool");
    bar->addSeparator();
    m_settingsTool = tool(QStyle::SP_FileDialogDetailedView, tr("Settings"), "settingsTool");
    bar->addSeparator();
    m_aboutTool = tool(QStyle::SP_MessageBoxInformation, tr("About"), "aboutTool");

    for (QAction *a : {m_newAction, m_newTool})
        connect(a, &QAction::triggered, this, &MainWindow::newDocument);
    for (QAction *a : {m_openAction, m_openTool})
        connect(a, &QAction::triggered, this, &MainWindow::openDocument);
    for (QAction *a : {m_saveAction, m_saveTool})
        connect(a, &QAction::triggered, this, [this] { save(); });
    for (QAction *a : {m_saveAsAction, m_saveAsTool})
        connect(a, &QAction::triggered, this, [this] { saveAs(); });
    for (QAction *a : {m_importAction, m_importTool})
        connect(a, &QAction::triggered, this, &MainWindow::importDocument);
    for (QAction *a : {m_aboutAction, m_aboutTool})
        connect(a, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m_recentFilesMenu, &RecentFilesMenu::fileChosen, this, &MainWindow::openFile);
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::createPages()
{
    m_overviewBand = new OverviewBand(m_results);
    m_overviewBand->setObjectName("overviewBand");
    m_pages = new VetoTabWidget;
    m_pages->setObjectName("pages");
    m_debtPage = new DebtPage(*m_document);
    m_debtPage->setObjectName("debtPage");
    m_summaryPage = new SummaryPage(m_results, *m_document);
    m_summaryPage->setObjectName("summaryPage");
    m_savingsPage = new SavingsPage(m_results, *m_document);
    m_savingsPage->setObjectName("savingsPage");
    m_graphsPage = new GraphsPage(m_results);
    m_graphsPage->setObjectName("graphsPage");
    m_userInfoPage = new UserInfoPage(*m_document);
    m_userInfoPage->setObjectName("userInfoPage");
    m_reportsPage = new ReportsPage(m_document->plan());
    m_reportsPage->setObjectName("reportsPage");
    m_pages->addTab(m_debtPage, tr("Debt"));
    m_pages->addTab(m_summaryPage, tr("Strategies Summary"));
    m_pages->addTab(m_savingsPage, tr("Savings Plan"));
    m_pages->addTab(m_graphsPage, tr("Graphs"));
    // The form scrolls in a small window instead of holding the window up.
    auto *userInfoScroll = new QScrollArea;
    userInfoScroll->setObjectName("userInfoScroll");
    userInfoScroll->setWidget(m_userInfoPage);
    userInfoScroll->setWidgetResizable(true);
    userInfoScroll->setFrameShape(QFrame::NoFrame);
    m_pages->addTab(userInfoScroll, tr("User Info"));
    m_pages->addTab(m_reportsPage, tr("Reports"));
    m_thisMonthPage = new ThisMonthPage(m_results);
    m_thisMonthPage->setObjectName("thisMonthPage");
    m_pages->addTab(m_thisMonthPage, tr("This Month"));

    m_bandSplitter = new QSplitter(Qt::Vertical);
    m_bandSplitter->setObjectName("bandSplitter");
    m_bandSplitter->addWidget(m_overviewBand);
    m_bandSplitter->addWidget(m_pages);
    m_bandSplitter->setStretchFactor(0, 0);
    m_bandSplitter->setStretchFactor(1, 1);
    m_bandSplitter->setChildrenCollapsible(false);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bandSplitter);
    setCentralWidget(central);

    // What is wrong with a plan input as typed shows here, not in a box.
    m_inputProblemLabel = new QLabel;
    m_inputProblemLabel->setObjectName("inputProblemLabel");
    statusBar()->addWidget(m_inputProblemLabel, 1);
    m_unfinishedRunsLabel = new QLabel;
    m_unfinishedRunsLabel->setObjectName("unfinishedRunsLabel");
    statusBar()->addWidget(m_unfinishedRunsLabel, 1);

    m_whatIfFlow = new WhatIfFlow(m_document->plan(), this);
    m_lostMoneyTimer = new QTimer(this);
    m_lostMoneyTimer->setObjectName("lostMoneyTimer");
    m_lostMoneyTimer->setInterval(5000);
    connect(m_lostMoneyTimer, &QTimer::timeout, m_overviewBand, &OverviewBand::updateLostMoney);
}

void MainWindow::connectPages()
{
    connect(m_debtPage, &DebtPage::whatIfRequested, this, &MainWindow::showWhatIf);
    connect(m_debtPage, &DebtPage::documentChanged, this, [this] { setDocumentModified(true); });
    connect(m_debtPage, &DebtPage::debtCommandFinished, this, &MainWindow::onDebtCommandFinished);
    connect(m_debtPage, &DebtPage::invalidInputLeft, this, &MainWindow::checkInputOnLeave);
    connect(m_debtPage, &DebtPage::inputProblemChanged, m_inputProblemLabel, &QLabel::setText);
    connect(m_debtPage, &DebtPage::extraPaymentEdited, this, [this] { m_planChanged = true; });
    m_document->setInputsListener([this](const PlanInputs &before) { onPlanInputsChanged(before); });
    // A header click re-sorts the shared result list; the charts follow it.
    connect(m_summaryPage, &SummaryPage::resultsResorted, this, [this] { refresh(RefreshStep::Graphs); });
    connect(m_savingsPage, &SavingsPage::resultsResorted, this, [this] { refresh(RefreshStep::Graphs); });
    m_overviewBand->setLostMoneyInputs([this] { return m_firstSeen; },
                                       [this] { return m_savingsPage->yearlyFundRate(); });
    connect(m_userInfoPage, &UserInfoPage::userInfoChanged, this, [this] { setDocumentModified(true); });
    connect(m_pages, &VetoTabWidget::leaveRequested, this, [this](bool &allowed) { allowed = canLeavePage(); });
    connect(m_pages, &VetoTabWidget::pageSwitched, this, &MainWindow::onPageSwitched);
    // What follows the payoff comparison's method: the extra-payment graph,
    // the creditors list's payoff columns and the "This Month" page (until
    // the user picks another method there). With no method chosen (the row
    // of "Minimum payments only") they keep the last one.
    connect(m_overviewBand, &OverviewBand::chartMethodChanged, this, [this] {
        if (const std::optional<PayoffMethod> method = m_overviewBand->chartMethod()) {
            m_graphsPage->setExtraPaymentMethod(*method);
            m_debtPage->showPayoffs(m_results, method);
            m_thisMonthPage->showMethod(methodPosition(*method));
        }
    });
    // The reports read the window's latest results with the document's
    // start; a start year box that holds no year stops the report with the
    // reason (the "Debt" page is not left while it is wrong, so this takes a
    // year set from elsewhere).
    m_reportsPage->setPlanSource([this]() -> std::optional<ReportPlan> {
        if (!m_debtPage->isStartYearValid()) {
            const QString text = m_debtPage->startYearText();
            Seams::showError(
                this,
                parseInteger(text)
                    ? tr("The start year must be between %1 and %2.").arg(DebtPage::kFirstYear).arg(DebtPage::kLastYear)
                    : tr("'%1' is not a valid integer value").arg(text));
            return std::nullopt;
        }
        if (!m_debtPage->isStartValid())
            return std::nullopt;
        const UserInfoRecord &info = m_document->userInfo();
        const PlanInputs &inputs = m_document->inputs();
        return ReportPlan{&m_results,
                          inputs.startMonth,
                          inputs.startYear,
                          QString::fromStdString(info.firstName),
                          QString::fromStdString(info.lastName),
                          m_savingsPage->yearlyFundRate(),
                          m_debtPage->extraPaymentText(),
                          documentKey()};
    });
}

void MainWindow::setInitialStates()
{
    // Settings has no command yet.
    for (QAction *a : {m_settingsTool, m_settingsAction})
        a->setEnabled(false);
    m_ready = m_planChanged = false;
    setDocumentModified(false);
    m_results.setPaymentFaultHandler([this](const PaymentFault &fault) { m_paymentErrors.push_back(fault); });
}

void MainWindow::readSettings()
{
    QSettings store;
    const WindowSettings s = WindowSettings::read(store);
    // The pages write the plan's inputs they are given into the document
    // (before the first showing, which no notification refreshes).
    m_overviewBand->setChart3dLook(s.chart3dLook);
    // A month that is no item leaves the month unselected; the first showing
    // then picks today's month.
    m_debtPage->setStartMonthKey(s.startMonth);
    m_debtPage->setStartYearText(s.startYear);
    m_summaryPage->setAprDaily(s.aprDaily);
    m_savingsPage->setYearlyFundRate(s.fundYearlyRate);
    m_graphsPage->set3dLook(s.graphs3dLook);
    // The method list is filled at the first showing, which then selects
    // the item of this text.
    m_storedScheduleMethod = s.scheduleMethod;
    m_lastOpenedFile = s.lastOpenedFile;
    m_recentFilesMenu->setFiles(s.recentFiles);
    // Restoring them is no edit of the plan.
    m_debtPage->restoreExtraPayment(s.extraPaymentOn, s.extraPayment);
    // The start-up document is sorted by the stored column when it loads.
    m_debtPage->setCreditorsColumnWidths(s.creditorsColumnWidths);
    m_debtPage->setCreditorsSort(s.creditorsSortColumn, s.creditorsSortDescending);
    // The splitters get their stored sizes once the window has its real
    // size, at the first showing (see showEvent).
    m_storedBandHeight = s.overviewBandHeight;
    m_storedComparisonWidth = s.comparisonWidth;
    if (s.normalGeometry.isValid())
        setGeometry(s.normalGeometry);
    else
        resize(1024, 720);
    if (s.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::writeSettings()
{
    WindowSettings s;
    s.chart3dLook = m_overviewBand->hasChart3dLook();
    s.startMonth = m_debtPage->startMonthKey();
    s.startYear = m_debtPage->startYearText();
    s.comparisonWidth = m_overviewBand->comparisonWidth();
    s.aprDaily = m_summaryPage->isAprDaily();
    s.fundYearlyRate = m_savingsPage->yearlyFundRate();
    s.graphs3dLook = m_graphsPage->has3dLook();
    s.scheduleMethod = m_reportsPage->scheduleMethod();
    s.lastOpenedFile = m_lastOpenedFile;
    s.recentFiles = m_recentFilesMenu->files();
    s.extraPaymentOn = m_debtPage->isExtraPaymentOn();
    s.extraPayment = m_debtPage->extraPaymentText();
    s.creditorsColumnWidths = m_debtPage->creditorsColumnWidths();
    s.creditorsSortColumn = m_debtPage->creditorsSortColumn();
    s.creditorsSortDescending = m_debtPage->isCreditorsSortDescending();
    s.overviewBandHeight = m_overviewBand->height();
    s.normalGeometry = normalGeometry();
    s.maximized = isMaximized();
    QSettings store;
    s.write(store);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        const int band = m_bandSplitter->height() - m_bandSplitter->handleWidth();
        m_bandSplitter->setSizes({m_storedBandHeight, qMax(1, band - m_storedBandHeight)});
        m_overviewBand->setComparisonWidth(m_storedComparisonWidth);
        prepareFirstShowing();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    writeSettings();
    m_lostMoneyTimer->stop();
    emptyTempFolder(temporaryFilesFolder());
    event->accept();
}

void MainWindow::showAbout()
{
    if (m_aboutBox)
        Seams::exec(m_aboutBox);
}

void MainWindow::showUserGuide()
{
    if (!m_userGuide)
        m_userGuide = new UserGuideWindow(this);
    m_userGuide->showGuide();
}

void MainWindow::showWhatIf()
{
    if (m_whatIfFlow->isRunning())
        return;
    std::optional<WhatIfFlow::PlanToUse> plan;
    m_debtPage->setWhatIfBusy(true);
    try {
        plan = m_whatIfFlow->run();
    } catch (...) {
        // Whatever failed, the recalculation below still puts the results
        // back to the window's inputs.
    }
    m_debtPage->setWhatIfBusy(false);
    if (plan) {
        // The answer becomes the plan: its method charted, the extra payment
        // ticked and entered, and the document's notification of it
        // recalculates and shows all of it.
        m_overviewBand->selectChartMethod(plan->methodPosition);
        m_planChanged = true;
        m_debtPage->setExtraPayment(plan->extraPayment);
    } else {
        refreshAll();
    }
}
