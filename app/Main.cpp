// TfrmMain: creation, layout, menus and tool bar, stored settings, keyboard
// and closing. The recalculation flow is in MainFlow.cpp, the document's life
// in MainDocument.cpp.
#include "Main.h"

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
#include "AllDebt.h"
#include "CreditorsView.h"
#include "DebtPage.h"
#include "Document.h"
#include "GraphsPage.h"
#include "PageControl.h"
#include "PickCombo.h"
#include "ReportsPage.h"
#include "SavingsPage.h"
#include "Seams.h"
#include "SummaryPage.h"
#include "UpperBand.h"
#include "UserInfoPage.h"
#include "WindowSettings.h"

// The order of the steps matters. The debts must exist before BuildPages hands them to the debt
// page, FormCreate disables actions and buttons that the two build steps create, and readSettings
// fills finished widgets. An empty documentFile selects the default path.
TfrmMain::TfrmMain(const QString &documentFile, QWidget *parent)
    : QMainWindow(parent), DocumentFile(documentFile.isEmpty() ? DefaultDocumentPath() : documentFile)
{
    setWindowTitle("Payquell");
    debts_ = std::make_unique<TAllDebt>();
    BuildMenus();
    BuildPages();
    FormCreate();
    readSettings();
}

TfrmMain::~TfrmMain()
{
    // The filter is installed on the application and reads this window's members, so it's removed
    // before they are destroyed; the child widgets are deleted later and can still cause events.
    qApp->removeEventFilter(this);
}

void TfrmMain::BuildMenus()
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
    // Captures the local bar and style by reference, so it must not be kept beyond this function.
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

    // The lambda calls DoSave without arguments, so the checked flag of the triggered signal isn't
    // passed on.
    connect(Save1, &QAction::triggered, this, [this] { DoSave(); });        // Save1Click
    connect(ToolButton2, &QAction::triggered, this, [this] { DoSave(); });  // ToolButton2Click
    connect(New1, &QAction::triggered, this, &TfrmMain::doNew);
    connect(ToolButton3, &QAction::triggered, this, &TfrmMain::doNew);      // ToolButton3Click
    connect(Import1, &QAction::triggered, this, &TfrmMain::DoInport);       // Import1Click
    connect(ToolButton9, &QAction::triggered, this, &TfrmMain::DoInport);   // ToolButton9Click
    // Goes through closeEvent like the window's own close button, so FormCloseQuery can still
    // refuse.
    connect(Close1, &QAction::triggered, this, &QWidget::close);            // Close1Click
    connect(About1, &QAction::triggered, this, &TfrmMain::doAbout);         // About1Click
    connect(ToolButton7, &QAction::triggered, this, &TfrmMain::doAbout);    // ToolButton7Click
}

void TfrmMain::BuildPages()
{
    // The widgets are created without a parent and get one when they are put into a container: the
    // band and the page control from the splitter, the splitter from the central widget's layout.
    Panel2 = new TUpperBand;
    PageControl2 = new TPageControl;
    DebtPage = new TDebtPage(*debts_);
    SummaryPage = new TSummaryPage;
    SavingsPage = new TSavingsPage;
    GraphsPage = new TGraphsPage;
    UserInfoPage = new TUserInfoPage;
    ReportsPage = new TReportsPage;
    PageControl2->addTab(DebtPage, "Debt");
    PageControl2->addTab(SummaryPage, "Strategies Summary");
    PageControl2->addTab(SavingsPage, "Savings Plan");
    PageControl2->addTab(GraphsPage, "Graphs");
    PageControl2->addTab(UserInfoPage, "User Info");
    PageControl2->addTab(ReportsPage, "Reports");

    BandSplitter = new QSplitter(Qt::Vertical);
    BandSplitter->addWidget(Panel2);
    BandSplitter->addWidget(PageControl2);
    // Factors 0 and 1 give the added height to the pages when the window grows, while the band
    // keeps its own.
    BandSplitter->setStretchFactor(0, 0);
    BandSplitter->setStretchFactor(1, 1);
    BandSplitter->setChildrenCollapsible(false);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BandSplitter);
    edTimeStart = new QLineEdit(central);
    edTimeStart->hide();
    // Serves as a hidden store: readSettings puts the last file's text in and writeSettings saves
    // it from here.
    edLastOpendFile = new QLineEdit(central);
    edLastOpendFile->hide();
    setCentralWidget(central);

    // Only the 5-second interval and the slot are set here; the timer isn't started yet. FormClose
    // stops it.
    Timer2 = new QTimer(this);
    Timer2->setInterval(5000);
    connect(Timer2, &QTimer::timeout, this, &TfrmMain::Timer2Timer);

    TDebtPage *d = DebtPage;
    connect(d->SpeedButton1, &QPushButton::clicked, d->Creditors, &TCreditorsView::SpeedButton1Click);
    connect(d->SpeedButton2, &QPushButton::clicked, d->Creditors, &TCreditorsView::DoEdit);
    connect(d->SpeedButton3, &QPushButton::clicked, d->Creditors, &TCreditorsView::SpeedButton3Click);
    connect(d->BitBtn6, &QPushButton::clicked, this, &TfrmMain::BitBtn6Click);
    // Changed is set only when the list reports a real change, while the button states are
    // refreshed after each command, even one that changed nothing.
    connect(d->Creditors, &TCreditorsView::documentChanged, this, [this] { Changed = true; });
    connect(d->Creditors, &TCreditorsView::commandFinished, this, &TfrmMain::UpdateBtnState);
    connect(d->cbMonthFrom, &QComboBox::currentIndexChanged, this, &TfrmMain::cbMonthFromChange);
    connect(d->edYearFrom, &QLineEdit::textChanged, this, &TfrmMain::cbMonthFromChange);
    connect(d->Edit1, &QLineEdit::textChanged, this, &TfrmMain::Edit1Change);
    connect(d->CheckBox1, &QCheckBox::toggled, this, &TfrmMain::CheckBox1Click);
    connect(SummaryPage->ckAprDaily, &QCheckBox::toggled, this, &TfrmMain::ckAprDailyClick);
    connect(SavingsPage->RxSpinEdit2, &QDoubleSpinBox::valueChanged, this, &TfrmMain::UpdateAll);  // RxSpinEdit2Change
    connect(UserInfoPage, &TUserInfoPage::userInfoChanged, this, &TfrmMain::Edit2Change);
    connect(GraphsPage->CheckBox2, &QCheckBox::toggled, this, &TfrmMain::Set3dLook);  // CheckBox2Click
    // Plain callbacks, not signals: the first returns the result of PageControl1Changing to the
    // page control, the second passes on the new index.
    PageControl2->OnChanging = [this] { return PageControl1Changing(); };
    PageControl2->OnChange = [this](int index) { PageControl1Change(index); };
}

void TfrmMain::FormCreate()
{
    for (QAction *a : {ToolButton4, ToolButton5, New1, Saveas1, ToolButton6, Settings1, Open1})
        a->setEnabled(false);
    Import1->setEnabled(true);
    ToolButton9->setEnabled(true);
    // Cleared before readSettings runs, since filling the widgets there already triggers slots
    // connected in BuildPages.
    Ready = Changed = PlanChanged = false;
    // These three need a debt to work on, and none is loaded yet.
    for (QPushButton *b : {DebtPage->SpeedButton2, DebtPage->SpeedButton3, DebtPage->BitBtn6})
        b->setEnabled(false);
    Panel2->ComboBox2->clear();
    ReportsPage->ComboBox4->clear();
    ReportsPage->ComboBox5->clear();
    // Messages are collected in the order they arrive, not shown at once. Capturing the window is
    // possible because it owns the debts.
    debts_->OnPaymentError = [this](const std::string &message) { paymentErrors_.push_back(message); };
    // The window sees every typed character before the focused box does.
    qApp->installEventFilter(this);
}

// Setting a value that differs from the widget's current one emits its change signal, so the slots
// can run here, before the window is first shown. Values that need a filled list or the real
// window size are only kept in members for later.
void TfrmMain::readSettings()
{
    QSettings store;
    const TWindowSettings s = TWindowSettings::Read(store);
    Panel2->CheckBox4->setChecked(s.CheckBox4Checked);
    // A text that is no item leaves the month unselected; the first showing
    // then picks today's month.
    DebtPage->cbMonthFrom->setCurrentIndex(DebtPage->cbMonthFrom->findText(s.cbMonthFromText));
    DebtPage->edYearFrom->setText(s.edYearFromText);
    SummaryPage->ckAprDaily->setChecked(s.ckAprDailyChecked);
    SavingsPage->RxSpinEdit2->setValue(s.RxSpinEdit2Value);
    GraphsPage->CheckBox2->setChecked(s.CheckBox2Checked);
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
    // Set after the geometry, so leaving the maximized state returns to the stored normal size.
    // The other state flags are kept.
    if (s.Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// Mirrors readSettings field by field; a new setting has to be added to both, or it is lost
// between runs.
void TfrmMain::writeSettings()
{
    TWindowSettings s;
    s.CheckBox4Checked = Panel2->CheckBox4->isChecked();
    s.cbMonthFromText = DebtPage->cbMonthFrom->currentText();
    s.edYearFromText = DebtPage->edYearFrom->text();
    s.GroupBox4Width = Panel2->GroupBox4->width();
    s.ckAprDailyChecked = SummaryPage->ckAprDaily->isChecked();
    s.RxSpinEdit2Value = SavingsPage->RxSpinEdit2->value();
    s.CheckBox2Checked = GraphsPage->CheckBox2->isChecked();
    s.ComboBox5Text = ReportsPage->ComboBox5->currentText();
    s.edLastOpendFileText = edLastOpendFile->text();
    s.Panel2Height = Panel2->height();
    // The geometry outside the maximized state; storing the current one would make a maximized
    // window come back at full size when restored.
    s.NormalGeometry = normalGeometry();
    s.Maximized = isMaximized();
    QSettings store;
    s.Write(store);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        // Set before FormShow, so a further show event, even one raised during that call, doesn't
        // repeat the first-time set-up.
        shownOnce_ = true;
        // The height the two panes share. With a splitter of 605, a handle of 5 and a stored band
        // of 200, the pages get 400; a stored band larger than the space leaves them 1 instead of
        // a negative size, and the splitter then adjusts both to their limits.
        const int band = BandSplitter->height() - BandSplitter->handleWidth();
        BandSplitter->setSizes({storedPanel2Height_, qMax(1, band - storedPanel2Height_)});
        Panel2->SetGroupBox4Width(storedGroupBox4Width_);
        FormShow();
    }
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // A refusal leaves the window open, with no settings written and the timer untouched.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TfrmMain::FormClose()
{
    writeSettings();
    // Closing a window normally just hides it, so a running timer would go on calling Timer2Timer.
    Timer2->stop();
    EmptyTmpFolder(QCoreApplication::applicationDirPath() + "/tmp");
}

// Sees the events of all objects in the program's main thread, so each branch narrows them down to
// this window or to one box. Keys are counted once and then left to the focused widget.
bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // A key a box ignores travels on to its parents, and this filter sees
        // it at each; only its first delivery counts.
        auto *w = qobject_cast<QWidget *>(watched);
        // Qt passes the same event object up the parent chain. If a button ignores "+", the filter
        // sees it at the button, which counts, and then at the page around it, an ancestor, which
        // doesn't. The address alone proves little, since a later event can reuse it.
        const bool propagated = event == lastKey_ && lastKeyReceiver_ && w && w != lastKeyReceiver_ &&
                                w->isAncestorOf(lastKeyReceiver_);
        lastKey_ = event;
        // Null when the receiver isn't a widget, such as the native window object that gets a key
        // first. That delivery isn't counted, and the next one, to a widget, still is.
        lastKeyReceiver_ = w;
        // A dialog is a window of its own, so keys typed there don't start list commands.
        if (w && w->window() == this && !propagated)
            FormKeyPress(static_cast<QKeyEvent *>(event)->text());
        return false;  // the character still reaches the focused box
    }
    // Forgets the finished key press, so that a new one at the same address isn't taken for a
    // repeat delivery.
    if (event->type() == QEvent::KeyRelease)
        lastKey_ = nullptr;
    if (watched == DebtPage->edYearFrom && event->type() == QEvent::FocusOut) {
        // Leaving for another window (a message box, a menu) is no exit.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            edYearFromExit();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Compares the typed text, not key codes, so the main keys and the number pad work alike. The
// command runs before the character reaches the focused box. "-" respects the disabled delete
// button, while "+" has no condition.
void TfrmMain::FormKeyPress(const QString &key)
{
    if (key == "+")
        DebtPage->Creditors->SpeedButton1Click();
    else if (key == "-" && DebtPage->SpeedButton3->isEnabled())
        DebtPage->Creditors->SpeedButton3Click();
}

void TfrmMain::doAbout()
{
    if (AboutBox)
        Seams::Exec(AboutBox);
}

void TfrmMain::BitBtn6Click()
{
    // The what-if dialog, its solver and the answer come in here; whatever
    // the user does there, the flow ends with a full recalculation.
    UpdateAll();
}
