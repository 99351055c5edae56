#include "RecentFilesMenu.h"

#include <QDir>
#include <QFileInfo>

namespace {
// One spelling per file, so that a file opened by two paths is listed once.
QString cleaned(const QString &file) { return QDir::cleanPath(QFileInfo(file).absoluteFilePath()); }
}  // namespace

RecentFilesMenu::RecentFilesMenu(const QString &title, QWidget *parent) : QMenu(title, parent) { rebuild(); }

void RecentFilesMenu::setFiles(const QStringList &files)
{
    m_files.clear();
    for (const QString &file : files) {
        const QString path = cleaned(file);
        if (!file.isEmpty() && !m_files.contains(path) && m_files.size() < kMaxFiles)
            m_files << path;
    }
    rebuild();
}

void RecentFilesMenu::add(const QString &file)
{
    QStringList files = m_files;
    files.removeAll(cleaned(file));
    files.prepend(cleaned(file));
    setFiles(files);
}

void RecentFilesMenu::remove(const QString &file)
{
    m_files.removeAll(cleaned(file));
    rebuild();
}

void RecentFilesMenu::rebuild()
{
    clear();
    for (int i = 0; i < m_files.size(); ++i) {
        const QString &path = m_files[i];
        // "&1 debt.pqd": the number is the entry's mnemonic; a "&" in the
        // file name is doubled so that it shows as itself.
        const QString name = QFileInfo(path).fileName().replace('&', "&&");
        QAction *entry = addAction(QString("&%1 %2").arg(i + 1).arg(name));
        entry->setData(path);
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this, [this, path] { emit fileChosen(path); });
    }
    setToolTipsVisible(true);
    setEnabled(!m_files.isEmpty());
}
