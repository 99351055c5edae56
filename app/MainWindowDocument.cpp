// MainWindow: the document's life. One current document file; loading and
// saving it, New, Import, and the question before closing. The byte format
// itself is loadDataFile/saveDataFile's.
#include <QDir>
#include <QFileInfo>

#include "DataFile.h"
#include "DebtPage.h"
#include "Document.h"
#include "MainWindow.h"
#include "OverviewBand.h"
#include "PayoffEngine.h"
#include "Seams.h"
#include "UserInfoPage.h"

namespace {
const char *const kSaveFirst = QT_TRANSLATE_NOOP("MainWindow", "Debt information has changed. Save information first?");
}

bool MainWindow::loadDocument(const QString &fileName)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return true;
    m_lastOpenedFile = fileName;
    m_firstSeen = fileFirstSeen(fileName);
    m_overviewBand->updateLostMoney();
    setWindowTitle("Payquell");

    DebtPage *debtPage = m_debtPage;
    UserInfoRecord info;
    // The file is opened for reading only: a data file that may be read but
    // not written still loads, and saving it later fails with the file error.
    const DataFileResult result =
        loadDataFile(fileName.toStdString(), *m_engine, info, [debtPage] { debtPage->sortCreditors(); });
    // With no debt read, the grid is redrawn blank. A failure before the
    // count (the file cannot be opened, or is shorter than the count) leaves
    // the list untouched, and the grid then keeps showing it in the user's
    // sort order.
    if (result.debtsRead == 0 && m_engine->debtCount() == 0)
        m_debtPage->redrawCreditors();
    if (result.userInfoRead) {
        m_userInfoPage->setRecord(info);
        m_documentModified = false;
    }
    if (!result.ok) {
        // A short file keeps the debts read so far; the User Info boxes and
        // the changed flag stay as they were.
        Seams::showError(this, QString::fromStdString(result.message));
        return false;
    }
    m_documentModified = false;
    if (m_ready)
        refreshAll();
    return true;
}

bool MainWindow::saveDocument(const QString &fileName)
{
    const QFileInfo target(fileName);
    // The document is replaced through a new file beside it, which would
    // succeed even over a write-protected file: refuse that as the file
    // system would refuse writing it.
    if (target.exists() && !target.isWritable()) {
        Seams::showError(this, tr("File access denied"));
        return false;
    }
    QDir().mkpath(target.absolutePath());
    const DataFileResult result = saveDataFile(fileName.toStdString(), *m_engine, m_userInfoPage->toRecord());
    if (!result.ok) {
        Seams::showError(this, QString::fromStdString(result.message));
        return false;
    }
    m_documentModified = false;
    return true;
}

void MainWindow::newDocument()
{
    if (m_engine->debtCount() == 0)
        return;
    if (m_documentModified) {
        const MessageAnswer answer =
            Seams::ask(this, MessageKind::Confirmation, MessageButtons::YesNoCancel, tr(kSaveFirst));
        if (answer == MessageAnswer::Cancel)
            return;
        // A save that fails stops New: nothing is emptied.
        if (answer == MessageAnswer::Yes && !saveDocument(m_documentFile))
            return;
    }
    m_firstSeen.reset();
    m_overviewBand->clearLostMoney();
    while (m_engine->debtCount() > 0) {
        const int before = m_engine->debtCount();
        m_engine->deleteDebt(m_engine->debtAt(0)->name);
        if (m_engine->debtCount() >= before)  // a name the list cannot find again
            m_engine->clearDebts();
    }
    m_debtPage->redrawCreditors();
    m_debtPage->resetExtraPayment();
    m_documentModified = true;
    refreshAll();
    onDebtCommandFinished();
}

void MainWindow::openDocument()
{
    loadDocument(m_documentFile);
    // Also after a failed load: the buttons and results then follow the
    // debts that were read.
    onDebtCommandFinished();
}

bool MainWindow::save() { return saveDocument(m_documentFile); }

void MainWindow::importDocument()
{
    const QString source = Seams::openFileName(this, tr("Import"), tr("Payquell data files (*.pqd)"));
    if (source.isEmpty())
        return;
    // Importing the current document file onto itself is a plain reload:
    // copying a file over itself would first empty it.
    if (!isSameFile(source, m_documentFile)) {
        QString error;
        if (!copyDataFile(source, m_documentFile, error)) {
            Seams::showError(this, error);
            return;
        }
    }
    openDocument();
}

bool MainWindow::maybeSave()
{
    if (!m_documentModified)
        return true;
    switch (Seams::ask(this, MessageKind::Confirmation, MessageButtons::YesNoCancel, tr(kSaveFirst))) {
    case MessageAnswer::Cancel:
        return false;
    case MessageAnswer::Yes:
        return saveDocument(m_documentFile);  // a failed save keeps the window open
    default:
        return true;
    }
}
