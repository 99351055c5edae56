#include "app/RecentFilesMenu.h"

#include <QDir>
#include <QFileInfo>

namespace {
// One spelling per file, so that a file opened by two paths is listed once.
QString cleaned(const QString &file) { return QDir::cleanPath(QFileInfo(file).absoluteFilePath()); }

// The folder of `path` as the entry shows it: under the home folder written
// from "~" where paths are written so; elsewhere in full.
QString shownFolder(const QString &path)
{
    QString folder = QFileInfo(path).absolutePath();
#ifndef Q_OS_WIN
    const QString home = QDir::homePath();
    if (folder == home)
        folder = QStringLiteral("~");
    else if (folder.startsWith(home + '/'))
        folder = '~' + folder.mid(home.size());
#endif
    return QDir::toNativeSeparators(folder);
}

// A folder longer than this many average characters is shortened in its
// middle; the tip keeps the whole path.
constexpr int kFolderWidthInCharacters = 48;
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
        // "&1 debt.pqd (~/plans)": the number is the entry's mnemonic, the
        // folder tells files of one name apart; a "&" in either is doubled
        // so that it shows as itself.
        const QString name = QFileInfo(path).fileName().replace('&', "&&");
        const QString folder = fontMetrics()
                                   .elidedText(shownFolder(path), Qt::ElideMiddle,
                                               fontMetrics().averageCharWidth() * kFolderWidthInCharacters)
                                   .replace('&', "&&");
        QAction *entry = addAction(QString("&%1 %2 (%3)").arg(i + 1).arg(name, folder));
        entry->setData(path);
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this, [this, path] { emit fileChosen(path); });
    }
    setToolTipsVisible(true);
    setEnabled(!m_files.isEmpty());
}
