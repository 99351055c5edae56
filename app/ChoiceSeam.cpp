#include "ChoiceSeam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>

namespace {
Seams::ChoiceResponder choiceResponder;
}

namespace Seams {

int choose(QWidget *parent, MessageKind kind, const QString &text, const QStringList &choices)
{
    if (choiceResponder)
        return choiceResponder(MessageRequest{kind, MessageButtons::Ok, text}, choices);

    QMessageBox::Icon icon = QMessageBox::Warning;
    switch (kind) {
    case MessageKind::Warning: icon = QMessageBox::Warning; break;
    case MessageKind::Information: icon = QMessageBox::Information; break;
    case MessageKind::Error: icon = QMessageBox::Critical; break;
    case MessageKind::Confirmation: icon = QMessageBox::Question; break;
    }
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> buttons;
    for (const QString &choice : choices)
        buttons << box.addButton(choice, QMessageBox::AcceptRole);
    QAbstractButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setEscapeButton(cancel);
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
    box.exec();
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

void setChoiceResponder(ChoiceResponder responder) { choiceResponder = std::move(responder); }

}  // namespace Seams
