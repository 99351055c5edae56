// MainWindow: creation, layout, menus and tool bar, stored settings, keyboard
// and closing. The recalculation flow is in MainFlow.cpp, the document's life
// in MainDocument.cpp.
#include "MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "AboutBox.h"
#include "PayoffEngine.h"
#include "CreditorsView.h"
#include "DebtPage.h"
#include "Document.h"
#include "GraphsPage.h"
#include "VetoTabWidget.h"
#include "PickOnlyCombo.h"
#include "ReportsPage.h"
#include "SavingsPage.h"
#include "Seams.h"
#include "SummaryPage.h"
#include "OverviewBand.h"
#include "UserInfoPage.h"
#include "WindowSettings.h"

MainWindow::MainWindow(const QString &documentFile, QWidget *parent)
    : QMainWindow(parent), DocumentFile(documentFile.isEmpty() ? defaultDocumentPath() : documentFile)
{
    setWindowTitle("Payquell");
    debts_ = std::make_unique<PayoffEngine>();
    BuildMenus();
    BuildPages();
    FormCreate();
    readSettings();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::BuildMenus()
{
    QMenu *file = menuBar()->addMenu("File");
    New1 = file->addAction("New");
    Open1 = file->addAction("Open...");
    Save1 = file->addAction("Save");
    Saveas1 = file->addAction("Save as...");
    Import1 = file->addAction("Import...");
    file->addSeparator();
    Close1 = file->addAction("Close");
    Settings1 = menuBar()->addAction("Settings");
    QMenu *help = menuBar()->addMenu("Help");
    About1 = help->addAction("About");

    QToolBar *bar = addToolBar("Tools");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setIconSize(QSize(20, 20));
    QStyle *s = style();
    auto tool = [&](QStyle::StandardPixmap icon, const QString &hint) {
        QAction *a = bar->addAction(s->standardIcon(icon), hint);
        a->setToolTip(hint);
        return a;
    };
    ToolButton3 = tool(QStyle::SP_FileIcon, "New");
    ToolButton4 = tool(QStyle::SP_DialogOpenButton, "Open");
    ToolButton2 = tool(QStyle::SP_DialogSaveButton, "Save");
    ToolButton5 = tool(QStyle::SP_DriveFDIcon, "Save as");
    ToolButton9 = tool(QStyle::SP_ArrowDown, "Import data");
    bar->addSeparator();
    ToolButton6 = tool(QStyle::SP_FileDialogDetailedView, "Settings");
    bar->addSeparator();
    ToolButton7 = tool(QStyle::SP_MessageBoxInformation, "About");

    connect(Save1, &QAction::triggered, this, [this] { DoSave(); });        // Save1Click
    connect(ToolButton2, &QAction::triggered, this, [this] { DoSave(); });  // ToolButton2Click
    connect(New1, &QAction::triggered, this, &MainWindow::doNew);
    connect(ToolButton3, &QAction::triggered, this, &MainWindow::doNew);      // ToolButton3Click
    connect(Import1, &QAction::triggered, this, &MainWindow::DoInport);       // Import1Click
    connect(ToolButton9, &QAction::triggered, this, &MainWindow::DoInport);   // ToolButton9Click
    connect(Close1, &QAction::triggered, this, &QWidget::close);            // Close1Click
    connect(About1, &QAction::triggered, this, &MainWindow::doAbout);         // About1Click
    connect(ToolButton7, &QAction::triggered, this, &MainWindow::doAbout);    // ToolButton7Click
}

void MainWindow::BuildPages()
{
    Panel2 = new OverviewBand;
    PageControl2 = new VetoTabWidget;
    debtPage = new DebtPage(*debts_);
    summaryPage = new SummaryPage;
    savingsPage = new SavingsPage;
    graphsPage = new GraphsPage;
    userInfoPage = new UserInfoPage;
    reportsPage = new ReportsPage;
    PageControl2->addTab(debtPage, "Debt");
    PageControl2->addTab(summaryPage, "Strategies Summary");
    PageControl2->addTab(savingsPage, "Savings Plan");
    PageControl2->addTab(graphsPage, "Graphs");
    PageControl2->addTab(userInfoPage, "User Info");
    PageControl2->addTab(reportsPage, "Reports");

    BandSplitter = new QSplitter(Qt::Vertical);
    BandSplitter->addWidget(Panel2);
    BandSplitter->addWidget(PageControl2);
    BandSplitter->setStretchFactor(0, 0);
    BandSplitter->setStretchFactor(1, 1);
    BandSplitter->setChildrenCollapsible(false);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BandSplitter);
    edTimeStart = new QLineEdit(central);
    edTimeStart->hide();
    edLastOpendFile = new QLineEdit(central);
    edLastOpendFile->hide();
    setCentralWidget(central);

    Timer2 = new QTimer(this);
    Timer2->setInterval(5000);
    connect(Timer2, &QTimer::timeout, this, &MainWindow::Timer2Timer);

    DebtPage *d = debtPage;
    connect(d->SpeedButton1, &QPushButton::clicked, d->Creditors, &CreditorsView::addDebt);
    connect(d->SpeedButton2, &QPushButton::clicked, d->Creditors, &CreditorsView::editSelectedDebt);
    connect(d->SpeedButton3, &QPushButton::clicked, d->Creditors, &CreditorsView::deleteSelectedDebt);
    connect(d->BitBtn6, &QPushButton::clicked, this, &MainWindow::BitBtn6Click);
    connect(d->Creditors, &CreditorsView::documentChanged, this, [this] { Changed = true; });
    connect(d->Creditors, &CreditorsView::commandFinished, this, &MainWindow::UpdateBtnState);
    connect(d->cbMonthFrom, &QComboBox::currentIndexChanged, this, &MainWindow::cbMonthFromChange);
    connect(d->edYearFrom, &QLineEdit::textChanged, this, &MainWindow::cbMonthFromChange);
    connect(d->Edit1, &QLineEdit::textChanged, this, &MainWindow::Edit1Change);
    connect(d->CheckBox1, &QCheckBox::toggled, this, &MainWindow::CheckBox1Click);
    connect(summaryPage->ckAprDaily, &QCheckBox::toggled, this, &MainWindow::ckAprDailyClick);
    connect(savingsPage->RxSpinEdit2, &QDoubleSpinBox::valueChanged, this, &MainWindow::UpdateAll);  // RxSpinEdit2Change
    connect(userInfoPage, &UserInfoPage::userInfoChanged, this, &MainWindow::Edit2Change);
    connect(graphsPage->CheckBox2, &QCheckBox::toggled, this, &MainWindow::Set3dLook);  // CheckBox2Click
    connect(PageControl2, &VetoTabWidget::leaveRequested, this, [this](bool &allowed) { allowed = PageControl1Changing(); });
    connect(PageControl2, &VetoTabWidget::pageSwitched, this, &MainWindow::PageControl1Change);
}

void MainWindow::FormCreate()
{
    for (QAction *a : {ToolButton4, ToolButton5, New1, Saveas1, ToolButton6, Settings1, Open1})
        a->setEnabled(false);
    Import1->setEnabled(true);
    ToolButton9->setEnabled(true);
    Ready = Changed = PlanChanged = false;
    for (QPushButton *b : {debtPage->SpeedButton2, debtPage->SpeedButton3, debtPage->BitBtn6})
        b->setEnabled(false);
    Panel2->ComboBox2->clear();
    reportsPage->ComboBox4->clear();
    reportsPage->ComboBox5->clear();
    debts_->OnPaymentError = [this](const std::string &message) { paymentErrors_.push_back(message); };
    // The window sees every typed character before the focused box does.
    qApp->installEventFilter(this);
}

void MainWindow::readSettings()
{
    QSettings store;
    const WindowSettings s = WindowSettings::Read(store);
    Panel2->CheckBox4->setChecked(s.CheckBox4Checked);
    // A text that is no item leaves the month unselected; the first showing
    // then picks today's month.
    debtPage->cbMonthFrom->setCurrentIndex(debtPage->cbMonthFrom->findText(s.cbMonthFromText));
    debtPage->edYearFrom->setText(s.edYearFromText);
    summaryPage->ckAprDaily->setChecked(s.ckAprDailyChecked);
    savingsPage->RxSpinEdit2->setValue(s.RxSpinEdit2Value);
    graphsPage->CheckBox2->setChecked(s.CheckBox2Checked);
    // The method list is filled at the first showing, which then selects
    // the item of this text.
    storedComboBox5Text_ = s.ComboBox5Text;
    edLastOpendFile->setText(s.edLastOpendFileText);
    // The splitters get their stored sizes once the window has its real
    // size, at the first showing (see showEvent).
    storedPanel2Height_ = s.Panel2Height;
    storedGroupBox4Width_ = s.GroupBox4Width;
    if (s.NormalGeometry.isValid())
        setGeometry(s.NormalGeometry);
    else
        resize(1024, 720);
    if (s.Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::writeSettings()
{
    WindowSettings s;
    s.CheckBox4Checked = Panel2->CheckBox4->isChecked();
    s.cbMonthFromText = debtPage->cbMonthFrom->currentText();
    s.edYearFromText = debtPage->edYearFrom->text();
    s.GroupBox4Width = Panel2->GroupBox4->width();
    s.ckAprDailyChecked = summaryPage->ckAprDaily->isChecked();
    s.RxSpinEdit2Value = savingsPage->RxSpinEdit2->value();
    s.CheckBox2Checked = graphsPage->CheckBox2->isChecked();
    s.ComboBox5Text = reportsPage->ComboBox5->currentText();
    s.edLastOpendFileText = edLastOpendFile->text();
    s.Panel2Height = Panel2->height();
    s.NormalGeometry = normalGeometry();
    s.Maximized = isMaximized();
    QSettings store;
    s.Write(store);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        const int band = BandSplitter->height() - BandSplitter->handleWidth();
        BandSplitter->setSizes({storedPanel2Height_, qMax(1, band - storedPanel2Height_)});
        Panel2->SetGroupBox4Width(storedGroupBox4Width_);
        FormShow();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void MainWindow::FormClose()
{
    writeSettings();
    Timer2->stop();
    emptyTempFolder(QCoreApplication::applicationDirPath() + "/tmp");
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // A key a box ignores travels on to its parents, and this filter sees
        // it at each; only its first delivery counts.
        auto *w = qobject_cast<QWidget *>(watched);
        const bool propagated = event == lastKey_ && lastKeyReceiver_ && w && w != lastKeyReceiver_ &&
                                w->isAncestorOf(lastKeyReceiver_);
        lastKey_ = event;
        lastKeyReceiver_ = w;
        if (w && w->window() == this && !propagated)
            FormKeyPress(static_cast<QKeyEvent *>(event)->text());
        return false;  // the character still reaches the focused box
    }
    if (event->type() == QEvent::KeyRelease)
        lastKey_ = nullptr;
    if (watched == debtPage->edYearFrom && event->type() == QEvent::FocusOut) {
        // Leaving for another window (a message box, a menu) is no exit.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            edYearFromExit();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::FormKeyPress(const QString &key)
{
    if (key == "+")
        debtPage->Creditors->addDebt();
    else if (key == "-" && debtPage->SpeedButton3->isEnabled())
        debtPage->Creditors->deleteSelectedDebt();
}

void MainWindow::doAbout()
{
    if (aboutBox)
        Seams::exec(aboutBox);
}

void MainWindow::BitBtn6Click()
{
    // The what-if dialog, its solver and the answer come in here; whatever
    // the user does there, the flow ends with a full recalculation.
    UpdateAll();
}
