// A message box that offers several ways on, asked through the same seam as
// every other modal window of the program: a test installs a responder that
// answers at once.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "app/Seams.h"

class QWidget;

namespace Seams {

// Shows `text` with one button per entry of `choices` and a "Cancel" button
// after them; returns the index of the choice pressed, or -1 for "Cancel"
// (and for Escape or closing the box).
int choose(QWidget *parent, MessageKind kind, const QString &text, const QStringList &choices);

using ChoiceResponder = std::function<int(const MessageRequest &message, const QStringList &choices)>;
// Replaces the real box; passing {} restores it.
void setChoiceResponder(ChoiceResponder responder);

}  // namespace Seams
