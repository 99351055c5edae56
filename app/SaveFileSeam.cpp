#include "app/SaveFileSeam.h"

#include <QFileDialog>

namespace {
Seams::SaveFileResponder saveFileResponder;
}

namespace Seams {

QString saveFileName(QWidget *parent, const QString &caption, const QString &filter, const QString &suggestedPath)
{
    if (saveFileResponder)
        return saveFileResponder(caption, filter, suggestedPath);
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

void setSaveFileResponder(SaveFileResponder responder) { saveFileResponder = std::move(responder); }

}  // namespace Seams
