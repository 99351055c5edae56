// The one way the program asks the user something modally.
//
// Message boxes, modal dialogs and file dialogs all go through here. The
// program runs them for real; a test installs a responder that answers at
// once, so no test ever waits on a modal window.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

enum class MessageKind { Warning, Information, Error, Confirmation };
enum class MessageButtons { Ok, YesNo, YesNoCancel, YesCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
    MessageKind kind;
    MessageButtons buttons;
    QString text;
    // The button Enter presses; none: the platform's choice.
    std::optional<MessageAnswer> defaultAnswer = std::nullopt;
};

namespace Seams {

// Shows a message box and returns the button pressed. The box title is the
// application's name, as a platform message box would have it.
// `defaultAnswer` is the button Enter presses (a question whose Yes destroys
// something makes Cancel the default).
MessageAnswer ask(QWidget *parent, MessageKind kind, MessageButtons buttons, const QString &text,
                  std::optional<MessageAnswer> defaultAnswer = std::nullopt);
inline void warn(QWidget *parent, const QString &text) { ask(parent, MessageKind::Warning, MessageButtons::Ok, text); }
inline void showError(QWidget *parent, const QString &text)
{
    ask(parent, MessageKind::Error, MessageButtons::Ok, text);
}

// Runs a dialog modally (QDialog::exec) and returns its result code.
int exec(QDialog *dialog);

// An open-file dialog starting in `folder`; an empty result means the user
// cancelled.
QString openFileName(QWidget *parent, const QString &caption, const QString &filter, const QString &folder = QString());

// Test hooks. A responder replaces the real window; passing {} restores it.
using MessageResponder = std::function<MessageAnswer(const MessageRequest &)>;
using DialogResponder = std::function<int(QDialog *)>;  // fill the dialog, then accept() or reject()
using FileResponder = std::function<QString(const QString &caption, const QString &filter)>;
// The same, also told the folder the dialog starts in.
using FileInFolderResponder =
    std::function<QString(const QString &caption, const QString &filter, const QString &folder)>;
void setMessageResponder(MessageResponder responder);
void setDialogResponder(DialogResponder responder);
void setFileResponder(FileResponder responder);
void setFileInFolderResponder(FileInFolderResponder responder);

}  // namespace Seams
