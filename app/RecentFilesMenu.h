// The "Recent Files" menu: the data files opened or saved last, the latest
// first, each entry named by the file and its folder and showing its whole
// path as a tip. The
// window stores the list between runs and opens an entry when it is chosen.
#pragma once

#include <QMenu>
#include <QStringList>

class RecentFilesMenu : public QMenu {
    Q_OBJECT
public:
    explicit RecentFilesMenu(const QString &title, QWidget *parent = nullptr);

    static constexpr int kMaxFiles = 8;

    const QStringList &files() const { return m_files; }
    // At most kMaxFiles of `files`, each once; the menu is disabled while empty.
    void setFiles(const QStringList &files);
    // Puts `file` on top (moving it there when it is listed already).
    void add(const QString &file);
    void remove(const QString &file);

signals:
    void fileChosen(const QString &file);

private:
    void rebuild();

    QStringList m_files;
};
