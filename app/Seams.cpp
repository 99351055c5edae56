#include "app/Seams.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {
Seams::MessageResponder messageResponder;
Seams::DialogResponder dialogResponder;
Seams::FileInFolderResponder fileResponder;
}  // namespace

namespace Seams {

MessageAnswer ask(QWidget *parent, MessageKind kind, MessageButtons buttons, const QString &text,
                  std::optional<MessageAnswer> defaultAnswer)
{
    if (messageResponder)
        return messageResponder(MessageRequest{kind, buttons, text, defaultAnswer});

    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    if (buttons == MessageButtons::YesNo)
        shown = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == MessageButtons::YesNoCancel)
        shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    else if (buttons == MessageButtons::YesCancel)
        shown = QMessageBox::Yes | QMessageBox::Cancel;
    QMessageBox::Icon icon = QMessageBox::Warning;
    switch (kind) {
    case MessageKind::Warning: icon = QMessageBox::Warning; break;
    case MessageKind::Information: icon = QMessageBox::Information; break;
    case MessageKind::Error: icon = QMessageBox::Critical; break;
    case MessageKind::Confirmation: icon = QMessageBox::Question; break;
    }
    QMessageBox box(icon, QApplication::applicationName(), text, shown, parent);
    if (defaultAnswer) {
        switch (*defaultAnswer) {
        case MessageAnswer::Ok: box.setDefaultButton(QMessageBox::Ok); break;
        case MessageAnswer::Yes: box.setDefaultButton(QMessageBox::Yes); break;
        case MessageAnswer::No: box.setDefaultButton(QMessageBox::No); break;
        case MessageAnswer::Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
        }
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}

int exec(QDialog *dialog)
{
    if (dialogResponder)
        return dialogResponder(dialog);
    return dialog->exec();
}

QString openFileName(QWidget *parent, const QString &caption, const QString &filter, const QString &folder)
{
    if (fileResponder)
        return fileResponder(caption, filter, folder);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void setMessageResponder(MessageResponder responder) { messageResponder = std::move(responder); }
void setDialogResponder(DialogResponder responder) { dialogResponder = std::move(responder); }
void setFileResponder(FileResponder responder)
{
    if (!responder) {
        fileResponder = {};
        return;
    }
    fileResponder = [responder = std::move(responder)](const QString &caption, const QString &filter, const QString &) {
        return responder(caption, filter);
    };
}
void setFileInFolderResponder(FileInFolderResponder responder) { fileResponder = std::move(responder); }

}  // namespace Seams
