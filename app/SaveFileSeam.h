// The save-file dialog, asked through the same seam as every other modal
// window of the program: a test installs a responder that answers at once.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace Seams {

// A save-file dialog starting at `suggestedPath`; an empty result means the
// user cancelled. The dialog itself asks before replacing a file.
QString saveFileName(QWidget *parent, const QString &caption, const QString &filter,
                     const QString &suggestedPath = QString());

using SaveFileResponder =
    std::function<QString(const QString &caption, const QString &filter, const QString &suggestedPath)>;
// Replaces the real dialog; passing {} restores it.
void setSaveFileResponder(SaveFileResponder responder);

}  // namespace Seams
