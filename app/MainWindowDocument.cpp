// MainWindow: the document's life. The window holds one PlanDocument; this
// file loads and saves it, and runs New, Import and the question before
// closing. The byte format itself is the data file's (DataFile.h).
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include "app/Document.h"
#include "app/MainWindow.h"
#include "app/RecentFilesMenu.h"
#include "app/SaveFileSeam.h"
#include "app/Seams.h"
#include "app/pages/DebtPage.h"
#include "app/pages/OverviewBand.h"
#include "app/pages/UserInfoPage.h"
#include "core/engine/Plan.h"
#include "core/storage/DataFile.h"
#include "core/storage/PlanDocument.h"
#include "translations/TranslatedText.h"

namespace {

const char *const kFilter = QT_TRANSLATE_NOOP("MainWindow", "Payquell data files (*.pqd)");
const char *const kSaveFirst = QT_TRANSLATE_NOOP("MainWindow", "Debt information has changed. Save information first?");

// Every message about a data file names it, as the user would find it.
QString shownName(const QString &fileName) { return QDir::toNativeSeparators(fileName); }

// "The file "NAME" is damaged: ...", "... is incomplete: 2 of 5 debts could
// be read.", "... could not be read: File access denied."
QString readFailure(const QString &fileName, const DataFileResult &result)
{
    return translatedText(loadFailureText(shownName(fileName).toStdString(), result));
}

// A file whose debts and User Info were read, but not its block of plan
// values (damaged, or of a later version), says so once; its document then
// asks before it is saved over.
void warnIfPartlyRead(QWidget *parent, const QString &fileName, const DataFileResult &result)
{
    const std::string note = loadNoteMessage(shownName(fileName).toStdString(), result);
    if (!note.empty())
        Seams::warn(parent, QString::fromStdString(note));
}

QString saveFailure(const QString &fileName, const std::string &message)
{
    DataFileResult failed;
    failed.ok = false;
    failed.message = message;
    return translatedText(saveFailureText(shownName(fileName).toStdString(), failed));
}

}  // namespace

QString MainWindow::documentFile() const { return QString::fromStdString(m_document->fileName()); }
bool MainWindow::isUntitled() const { return m_document->fileName().empty(); }

QString MainWindow::documentKey() const
{
    return isUntitled() ? QStringLiteral("untitled:") + m_untitledKey : documentFile();
}
bool MainWindow::isDocumentModified() const { return m_document->isChanged(); }

void MainWindow::setDocumentModified(bool modified)
{
    m_document->setChanged(modified);
    setWindowModified(modified);
}

void MainWindow::updateWindowTitle()
{
    const QString name = isUntitled() ? tr("Untitled") : QFileInfo(documentFile()).fileName();
    setWindowTitle(tr("%1[*] - Payquell").arg(name));
    setWindowModified(isDocumentModified());
}

QStringList MainWindow::recentFiles() const { return m_recentFilesMenu->files(); }

void MainWindow::showUserInfo() { m_userInfoPage->refresh(); }

void MainWindow::showDocument()
{
    m_debtPage->sortCreditors();
    showUserInfo();
}

bool MainWindow::loadDocument(const QString &fileName)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return true;
    m_lastOpenedFile = fileName;
    m_firstSeen = fileFirstSeen(fileName);
    m_overviewBand->updateLostMoney();

    // The file is opened for reading only: a data file that may be read but
    // not written still loads, and saving it later fails with the file error.
    const DataFileResult result = m_document->load(fileName.toStdString());
    // The list is sorted and drawn once, after the last debt, not after every
    // debt (which made a load quadratic); with no debt read it is drawn
    // blank. A failure before the count leaves the list untouched.
    if (result.debtsRead > 0 || plan().debtCount() == 0)
        m_debtPage->sortCreditors();
    if (result.userInfoRead) {
        showUserInfo();
        setDocumentModified(false);
    }
    if (!result.ok) {
        // A short file keeps the debts read so far; the User Info boxes and
        // the changed flag stay as they were.
        Seams::showError(this, readFailure(fileName, result));
        return false;
    }
    warnIfPartlyRead(this, fileName, result);
    setDocumentModified(false);
    m_recentFilesMenu->add(fileName);
    if (m_ready)
        refreshAll();
    return true;
}

bool MainWindow::prepareToWrite(const QString &fileName)
{
    const QFileInfo target(fileName);
    // The document is replaced through a new file beside it, which would
    // succeed even over a write-protected file: refuse that as the file
    // system would refuse writing it.
    if (target.exists() && !target.isWritable()) {
        Seams::showError(this, saveFailure(fileName, "File access denied"));
        return false;
    }
    QDir().mkpath(target.absolutePath());
    // Written in ascending order, the orders read back as they are; in the
    // order of a re-sorted list a reload would renumber them (saved as 2 then
    // 1, read back as 3 and 1). The creditors list's rows follow their debts
    // into the new order.
    m_debtPage->followDebtOrder(plan().sortDebts(DebtSortKey::Order, false));
    return true;
}

// New starts an untitled document: the debts go, the document has no file,
// so its first save asks for a name instead of writing the empty plan over
// the file it came from. The User Info boxes and every plan input, the extra
// payment included, stay as they are.
void MainWindow::newDocument()
{
    // An untitled document without debts is what New would make.
    if (isUntitled() && plan().debtCount() == 0)
        return;
    // A save that fails, or a Save As cancelled, stops New: nothing is emptied.
    if (!maybeSave())
        return;
    m_firstSeen.reset();
    m_overviewBand->clearLostMoney();
    plan().clearDebts();
    m_debtPage->redrawCreditors();
    m_document->setFileName({});
    m_untitledKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The lenders' interest switch and the plan's changes are stored in the
    // file with the debts, so they go with them; the other inputs are the
    // window's and stay.
    PlanInputs inputs = m_document->inputs();
    inputs.lendersInterest = false;
    inputs.changes = {};
    m_document->setInputs(inputs);
    // Nothing in it differs from a file: closing it asks nothing. What it
    // still holds (the User Info) is in the file it came from.
    setDocumentModified(false);
    updateWindowTitle();
    refreshAll();
    onDebtCommandFinished();
}

void MainWindow::openDocument()
{
    const QString fileName = Seams::openFileName(this, tr("Open"), tr(kFilter), fileDialogFolder(documentFile()));
    if (!fileName.isEmpty())
        openFile(fileName);
}

bool MainWindow::openFile(const QString &fileName)
{
    PlanDocument scratch;
    const DataFileResult read = scratch.load(fileName.toStdString());
    if (!read.ok) {
        Seams::showError(this, readFailure(fileName, read));
        if (!QFileInfo::exists(fileName))
            m_recentFilesMenu->remove(fileName);
        return false;
    }
    warnIfPartlyRead(this, fileName, read);
    if (!maybeSave())
        return false;
    m_document->takeContentsOf(scratch);
    m_document->setFileName(QFileInfo(fileName).absoluteFilePath().toStdString());
    m_document->setAskBeforeSaving(scratch.askBeforeSaving());
    setDocumentModified(false);
    m_lastOpenedFile = documentFile();
    m_firstSeen = fileFirstSeen(documentFile());
    m_overviewBand->updateLostMoney();
    m_recentFilesMenu->add(documentFile());
    updateWindowTitle();
    showDocument();
    onDebtCommandFinished();
    return true;
}

bool MainWindow::saveAs()
{
    // The dialog starts at the document's file, or in the documents folder
    // for an untitled one or one whose folder is gone.
    const QString suggested =
        QDir(fileDialogFolder(documentFile()))
            .filePath(isUntitled() ? tr("Untitled") + ".pqd" : QFileInfo(documentFile()).fileName());
    QString fileName = Seams::saveFileName(this, tr("Save As"), tr(kFilter), suggested);
    if (fileName.isEmpty())
        return false;
    // A name without an extension gets the data file's; the file dialog did
    // not see that name, so replacing a file of it is asked here.
    if (QFileInfo(fileName).suffix().isEmpty()) {
        fileName += QStringLiteral(".pqd");
        if (QFileInfo::exists(fileName) &&
            Seams::ask(this, MessageKind::Confirmation, MessageButtons::YesNo,
                       tr("\"%1\" already exists.\nDo you want to replace it?").arg(shownName(fileName))) !=
                MessageAnswer::Yes)
            return false;
    }
    if (!prepareToWrite(fileName))
        return false;
    const DataFileResult result = saveDataFile(fileName.toStdString(), plan(), m_document->userInfo());
    if (!result.ok) {
        Seams::showError(this, saveFailure(fileName, result.message));
        return false;
    }
    // A new file: the question about the old one's contents is gone too.
    m_document->setFileName(QFileInfo(fileName).absoluteFilePath().toStdString());
    setDocumentModified(false);
    m_recentFilesMenu->add(documentFile());
    updateWindowTitle();
    onDocumentWritten();
    return true;
}

void MainWindow::onDocumentWritten()
{
    m_lastOpenedFile = documentFile();
    rememberFirstSeen(documentFile(), m_firstSeen);
}

// A document file that was found but not read whole (damaged, or cut short)
// is not saved over without asking: it may hold more than the window shows.
bool MainWindow::save()
{
    // An untitled document has no file yet: its first save asks for a name.
    if (isUntitled())
        return saveAs();
    if (m_document->askBeforeSaving() &&
        Seams::ask(this, MessageKind::Confirmation, MessageButtons::YesNo,
                   tr("The file \"%1\" could not be read whole when it was loaded. Saving replaces what it "
                      "holds with what the window shows.\nSave over it anyway?")
                       .arg(shownName(documentFile()))) != MessageAnswer::Yes)
        return false;
    if (!prepareToWrite(documentFile()))
        return false;
    const DataFileResult result = m_document->save();
    if (!result.ok) {
        Seams::showError(this, saveFailure(documentFile(), result.message));
        return false;
    }
    setDocumentModified(false);
    onDocumentWritten();
    return true;
}

// The chosen file is read whole into a scratch document first. Only when it
// reads cleanly is the user asked, naming both files, whether the current
// debts are to be replaced by the file's; then the document takes the file's
// debts and User Info and is saved to the document file as Save saves it (an
// untitled document keeps them unsaved until its first save). A file that
// does not read, or a Cancel, changes nothing on disk or on screen.
void MainWindow::importDocument()
{
    const QString source = Seams::openFileName(this, tr("Import"), tr(kFilter), fileDialogFolder(documentFile()));
    if (source.isEmpty())
        return;
    PlanDocument scratch;
    const DataFileResult read = scratch.load(source.toStdString());
    if (!read.ok) {
        Seams::showError(this, readFailure(source, read));
        return;
    }
    // What the source file lost stays lost in the import; the source itself
    // is not written to.
    warnIfPartlyRead(this, source, read);
    if (!confirmImport(source, scratch.plan().debtCount()))
        return;
    m_document->takeContentsOf(scratch);
    showDocument();
    setDocumentModified(true);
    if (!isUntitled()) {
        save();
        m_lastOpenedFile = documentFile();
        m_firstSeen = fileFirstSeen(documentFile());
    }
    m_overviewBand->updateLostMoney();
    onDebtCommandFinished();
}

namespace {
QString debtsText(int count) { return translateCount("MainWindow", "the %n debts", "the %n debt", count); }
}  // namespace

// Importing replaces what the window shows, and the document file with it:
// asked every time something would be lost, Cancel being what Enter
// answers. A clean document whose own file is imported again, or a clean one
// without debts and without a file on disk (untitled, or a first start's),
// loses nothing and is not asked about. Saving first is not offered: the
// import writes over the same file at once.
bool MainWindow::confirmImport(const QString &source, int incomingDebts)
{
    const QString sourceFile = QFileInfo(source).canonicalFilePath();
    const bool ownFile = !isUntitled() && sourceFile == QFileInfo(documentFile()).canonicalFilePath();
    const bool holdsNothing = plan().debtCount() == 0 && (isUntitled() || !QFileInfo::exists(documentFile()));
    if (!isDocumentModified() && (ownFile || holdsNothing))
        return true;
    QString current = isUntitled() ? tr("Untitled") : QFileInfo(documentFile()).fileName();
    QString chosen = QFileInfo(source).fileName();
    // Two files of one name are told apart by their folders.
    if (!isUntitled() && current == chosen) {
        current = shownName(documentFile());
        chosen = shownName(source);
    }
    const QString question = tr("Replace %1 of %2 with %3 of %4?")
                                 .arg(debtsText(plan().debtCount()), current, debtsText(incomingDebts), chosen);
    return Seams::ask(this, MessageKind::Confirmation, MessageButtons::YesCancel, question, MessageAnswer::Cancel) ==
           MessageAnswer::Yes;
}

bool MainWindow::maybeSave()
{
    if (!isDocumentModified())
        return true;
    switch (Seams::ask(this, MessageKind::Confirmation, MessageButtons::YesNoCancel, tr(kSaveFirst))) {
    case MessageAnswer::Cancel: return false;
    case MessageAnswer::Yes: return save();  // a failed save keeps the window open
    default: return true;
    }
}
