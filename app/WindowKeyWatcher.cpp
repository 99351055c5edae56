#include "WindowKeyWatcher.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QWidget>

WindowKeyWatcher::WindowKeyWatcher(QWidget *window) : QObject(window), m_window(window) { watch(window); }

void WindowKeyWatcher::watch(QObject *object)
{
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject *child : object->children())
        watch(child);
}

bool WindowKeyWatcher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // A widget created inside a watched one is watched from its start,
        // before it can take the focus.
        watch(static_cast<QChildEvent *>(event)->child());
        break;
    case QEvent::KeyPress: {
        // A key a box ignores travels on to its parents, and this filter sees
        // it at each; only its first delivery counts.
        auto *w = static_cast<QWidget *>(watched);
        const bool propagated = event == m_lastKey && m_lastKeyReceiver && w != m_lastKeyReceiver &&
                                w->isAncestorOf(m_lastKeyReceiver);
        m_lastKey = event;
        m_lastKeyReceiver = w;
        if (w->window() == m_window && !propagated)
            emit keyTyped(static_cast<QKeyEvent *>(event)->text());
        break;
    }
    case QEvent::KeyRelease:
        m_lastKey = nullptr;
        break;
    default:
        break;
    }
    return false;  // the event goes on as if nobody had looked
}
