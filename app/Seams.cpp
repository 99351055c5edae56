#include "Seams.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {
Seams::MessageResponder messageResponder;
Seams::DialogResponder dialogResponder;
Seams::FileResponder fileResponder;
}  // namespace

namespace Seams {

TMsgAnswer Ask(QWidget *parent, TMsgKind kind, TMsgButtons buttons, const QString &text)
{
    if (messageResponder)
        return messageResponder(TMessage{kind, buttons, text});

    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    if (buttons == TMsgButtons::YesNo)
        shown = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == TMsgButtons::YesNoCancel)
        shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox::Icon icon = QMessageBox::Warning;
    switch (kind) {
    case TMsgKind::Warning: icon = QMessageBox::Warning; break;
    case TMsgKind::Information: icon = QMessageBox::Information; break;
    case TMsgKind::Error: icon = QMessageBox::Critical; break;
    case TMsgKind::Confirmation: icon = QMessageBox::Question; break;
    }
    // Texts use "\r" for line breaks, as the program's messages are written.
    QString shownText = text;
    shownText.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, QApplication::applicationName(), shownText, shown, parent);
    switch (box.exec()) {
    case QMessageBox::Yes: return TMsgAnswer::Yes;
    case QMessageBox::No: return TMsgAnswer::No;
    case QMessageBox::Cancel: return TMsgAnswer::Cancel;
    default: return buttons == TMsgButtons::Ok ? TMsgAnswer::Ok : TMsgAnswer::Cancel;
    }
}

int Exec(QDialog *dialog)
{
    if (dialogResponder)
        return dialogResponder(dialog);
    return dialog->exec();
}

QString OpenFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    if (fileResponder)
        return fileResponder(caption, filter);
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

void SetMessageResponder(MessageResponder responder) { messageResponder = std::move(responder); }
void SetDialogResponder(DialogResponder responder) { dialogResponder = std::move(responder); }
void SetFileResponder(FileResponder responder) { fileResponder = std::move(responder); }

}  // namespace Seams
