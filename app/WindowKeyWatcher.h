// Sees every key typed into one window, before the focused box does.
//
// The watcher filters the window and every widget inside it, also the ones
// added later, and reports each key press once with its text; the key still
// reaches the box it was typed into. Keys typed into other windows (dialogs,
// the open list of a drop-down) are not the window's and are not reported.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

class WindowKeyWatcher : public QObject {
    Q_OBJECT
public:
    // Watches `window`; the watcher is a child of it.
    explicit WindowKeyWatcher(QWidget *window);

signals:
    void keyTyped(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QObject *object);

    QWidget *m_window;
    const QEvent *m_lastKey = nullptr;
    QPointer<QWidget> m_lastKeyReceiver;
};
