#include "Document.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include "Formats.h"

QString defaultDocumentPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/debt.pqd";
}

QString startupDocumentPath(const QStringList &arguments)
{
    QString chosen;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == "--data" && i + 1 < arguments.size())
            chosen = arguments.at(++i);
        else if (arg.startsWith("--data="))
            chosen = arg.mid(7);
    }
    if (chosen.isEmpty())
        chosen = qEnvironmentVariable("PAYQUELL_DATA");
    if (chosen.isEmpty())
        return defaultDocumentPath();
    return QFileInfo(chosen).absoluteFilePath();
}

namespace {

QString fileNotFound() { return QCoreApplication::translate("Document", "File not found"); }
QString accessDenied() { return QCoreApplication::translate("Document", "File access denied"); }

QString openError(const QFile &file)
{
    switch (file.error()) {
    case QFileDevice::OpenError:
        return file.exists() ? accessDenied() : fileNotFound();
    case QFileDevice::PermissionsError:
        return accessDenied();
    default:
        return file.errorString();
    }
}

}  // namespace

bool copyDataFile(const QString &source, const QString &target, QString &error)
{
    QFile in(source);
    if (!QFileInfo(source).isFile()) {
        error = fileNotFound();
        return false;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        error = openError(in);
        return false;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        error = out.error() == QFileDevice::OpenError ? accessDenied() : out.errorString();
        return false;
    }
    char block[2048];
    for (;;) {
        const qint64 got = in.read(block, sizeof block);
        if (got < 0) {
            error = in.errorString();
            out.cancelWriting();
            return false;
        }
        if (got == 0)
            break;
        if (out.write(block, got) != got) {
            error = out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        error = out.errorString();
        return false;
    }
    return true;
}

bool isSameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    if (!fa.exists() || !fb.exists())
        return false;
    return fa.canonicalFilePath() == fb.canonicalFilePath();
}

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
    const QString key = "Documents/" +
                        QString::fromLatin1(QCryptographicHash::hash(info.absoluteFilePath().toUtf8(),
                                                                     QCryptographicHash::Sha1)
                                                .toHex()) +
                        "/FirstSeen";
    bool known = false;
    const double remembered = store.value(key).toDouble(&known);
    if (known && remembered < created)
        return remembered;
    store.setValue(key, created);
    return created;
}

QString temporaryFilesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/tmp";
}

int emptyTempFolder(const QString &folder)
{
    const QFileInfo self(folder);
    if (self.isSymLink() || !self.isDir())
        return 0;
    int deleted = 0;
    const QDir dir(folder);
    const auto entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A link is unlinked itself (QFile::remove never follows it); a real
        // sub-folder, a device or a pipe is not a file of ours.
        const bool ours = entry.isSymLink() || (entry.isFile() && !entry.isDir());
        if (ours && QFile::remove(entry.absoluteFilePath()))
            ++deleted;
    }
    return deleted;
}
