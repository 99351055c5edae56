/*
 * Drops typed characters on both paths a key can take: keyPressEvent for the closed box, and an
 * event filter on the view for the open list. Both use isTypedCharacter and leave other events to
 * QComboBox.
 */
#include "app/widgets/PickOnlyCombo.h"

#include <QAbstractItemView>
#include <QKeyEvent>

PickOnlyCombo::PickOnlyCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    view()->installEventFilter(this);
}

bool PickOnlyCombo::isTypedCharacter(const QKeyEvent *event)
{
    const QString text = event->text();
    // Arrow and function keys carry no text; at(0) below needs a character.
    if (text.isEmpty())
        return false;
    // Control characters (Enter, Escape, Backspace, Tab) are not typing.
    return text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void PickOnlyCombo::keyPressEvent(QKeyEvent *event)
{
    if (isTypedCharacter(event)) {
        event->accept();  // swallowed: the selection stays as it is
        return;
    }
    QComboBox::keyPressEvent(event);
}

bool PickOnlyCombo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::KeyPress && isTypedCharacter(static_cast<QKeyEvent *>(event)))
        return true;
    return QComboBox::eventFilter(watched, event);
}
