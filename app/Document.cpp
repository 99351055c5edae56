#include "app/Document.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "core/text/Formats.h"

QString defaultDocumentPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/debt.pqd";
}

QString chosenDocumentPath(const QString &dataOption)
{
    QString chosen = dataOption;
    if (chosen.isEmpty())
        chosen = qEnvironmentVariable("PAYQUELL_DATA");
    return chosen.isEmpty() ? QString() : QFileInfo(chosen).absoluteFilePath();
}

QString startupDocumentPath(const QString &chosen, const QString &lastDocument)
{
    if (!chosen.isEmpty())
        return chosen;
    if (!lastDocument.isEmpty() && QFileInfo(lastDocument).isFile())
        return QFileInfo(lastDocument).absoluteFilePath();
    return defaultDocumentPath();
}

QString fileDialogFolder(const QString &documentFile)
{
    if (!documentFile.isEmpty()) {
        const QFileInfo file(documentFile);
        if (file.absoluteDir().exists())
            return file.absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

namespace {
// Where the first-seen moment of the file at `path` is remembered.
QString firstSeenKey(const QString &path)
{
    return "Documents/" +
           QString::fromLatin1(
               QCryptographicHash::hash(QFileInfo(path).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
                   .toHex()) +
           "/FirstSeen";
}
}  // namespace

double fileFirstSeen(const QString &path)
{
    const QFileInfo info(path);
    QDateTime when = info.birthTime();
    if (!when.isValid())
        when = info.lastModified();
    const double created = fileTimeToDateTime(static_cast<std::time_t>(when.toSecsSinceEpoch()));

    // A save or an import replaces the document file with a new one (so that
    // a failure never leaves it half written), which gives it a new creation
    // time. The moment the plan was first seen must not move with every save,
    // so the earliest creation time seen for this path is remembered.
    QSettings store;
    const QString key = firstSeenKey(path);
    bool known = false;
    const double remembered = store.value(key).toDouble(&known);
    if (known && remembered < created)
        return remembered;
    store.setValue(key, created);
    return created;
}

void rememberFirstSeen(const QString &path, std::optional<double> moment)
{
    QSettings store;
    if (moment)
        store.setValue(firstSeenKey(path), *moment);
    else
        store.remove(firstSeenKey(path));
}

QString temporaryFilesFolder() { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/tmp"; }

int emptyTempFolder(const QString &folder)
{
    const QFileInfo self(folder);
    if (self.isSymLink() || !self.isDir())
        return 0;
    int deleted = 0;
    const QDir dir(folder);
    const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A link is unlinked itself (QFile::remove never follows it); a real
        // sub-folder, a device or a pipe is not a file of ours.
        const bool ours = entry.isSymLink() || (entry.isFile() && !entry.isDir());
        if (ours && QFile::remove(entry.absoluteFilePath()))
            ++deleted;
    }
    return deleted;
}
