// MainWindow: the document's life. One current document file; loading and
// saving it, New, Import, and the question before closing. The byte format
// itself is LoadDataFile/SaveDataFile's.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "PayoffEngine.h"
#include "CreditorsView.h"
#include "DataFile.h"
#include "DebtPage.h"
#include "Document.h"
#include "MainWindow.h"
#include "Seams.h"
#include "OverviewBand.h"
#include "UserInfoPage.h"

namespace {
const char *const kSaveFirst = "Debt information has changed. Save information first?";
}

bool MainWindow::OpenData(const QString &fileName)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return true;
    edLastOpendFile->setText(fileName);
    edTimeStart->setText(QString::number(fileFirstSeen(fileName), 'g', 15));
    Timer2Timer();
    setWindowTitle("Payquell");

    CreditorsView *creditors = debtPage->Creditors;
    UserInfoRecord info;
    // The file is opened for reading only: a data file that may be read but
    // not written still loads, and saving it later fails with the file error.
    const DataFileResult result =
        LoadDataFile(fileName.toStdString(), *debts_, info, [creditors] { creditors->sortDebts(); });
    // With no debt read, the grid is redrawn blank. A failure before the
    // count (the file cannot be opened, or is shorter than the count) leaves
    // the list untouched, and the grid then keeps showing it in the user's
    // sort order.
    if (result.DebtsRead == 0 && debts_->DebtCount() == 0)
        creditors->redraw();
    if (result.UserInfoRead) {
        userInfoPage->FromRecord(info);
        Changed = false;
    }
    if (!result.Ok) {
        // A short file keeps the debts read so far; the User Info boxes and
        // the changed flag stay as they were.
        Seams::showError(this, QString::fromStdString(result.Message));
        return false;
    }
    Changed = false;
    if (Ready)
        UpdateAll();
    return true;
}

bool MainWindow::SaveData(const QString &fileName)
{
    const QFileInfo target(fileName);
    // The document is replaced through a new file beside it, which would
    // succeed even over a write-protected file: refuse that as the file
    // system would refuse writing it.
    if (target.exists() && !target.isWritable()) {
        Seams::showError(this, "File access denied");
        return false;
    }
    QDir().mkpath(target.absolutePath());
    const DataFileResult result =
        SaveDataFile(fileName.toStdString(), *debts_, userInfoPage->ToRecord());
    if (!result.Ok) {
        Seams::showError(this, QString::fromStdString(result.Message));
        return false;
    }
    Changed = false;
    return true;
}

void MainWindow::doNew()
{
    if (debts_->DebtCount() == 0)
        return;
    if (Changed) {
        const MessageAnswer answer = Seams::ask(this, MessageKind::Confirmation, MessageButtons::YesNoCancel, kSaveFirst);
        if (answer == MessageAnswer::Cancel)
            return;
        // A save that fails stops New: nothing is emptied.
        if (answer == MessageAnswer::Yes && !SaveData(DocumentFile))
            return;
    }
    edTimeStart->clear();
    Panel2->Edit7->setText("$");
    while (debts_->DebtCount() > 0) {
        const int before = debts_->DebtCount();
        debts_->DeleteDebt(debts_->GetDebt(0)->Name);
        if (debts_->DebtCount() >= before)  // a name the list cannot find again
            debts_->ClearDebts();
    }
    debtPage->Creditors->redraw();
    debtPage->CheckBox1->setChecked(false);
    debtPage->Edit1->setText("0");
    Changed = true;
    UpdateAll();
    UpdateBtnState();
}

void MainWindow::DoOpen()
{
    OpenData(DocumentFile);
    // Also after a failed load: the buttons and results then follow the
    // debts that were read.
    UpdateBtnState();
}

bool MainWindow::DoSave() { return SaveData(DocumentFile); }

void MainWindow::DoInport()
{
    const QString source = Seams::openFileName(this, "Import", "Payquell data files (*.pqd)");
    if (source.isEmpty())
        return;
    // Importing the current document file onto itself is a plain reload:
    // copying a file over itself would first empty it.
    if (!isSameFile(source, DocumentFile)) {
        QString error;
        if (!copyDataFile(source, DocumentFile, error)) {
            Seams::showError(this, error);
            return;
        }
    }
    DoOpen();
}

bool MainWindow::FormCloseQuery()
{
    if (!Changed)
        return true;
    switch (Seams::ask(this, MessageKind::Confirmation, MessageButtons::YesNoCancel, kSaveFirst)) {
    case MessageAnswer::Cancel:
        return false;
    case MessageAnswer::Yes:
        return SaveData(DocumentFile);  // a failed save keeps the window open
    default:
        return true;
    }
}
