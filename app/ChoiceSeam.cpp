/*
 * Puts a question with several answers to the installed responder, whose result is returned
 * unchecked, or, when none is set, to a modal QMessageBox.
 */
#include "app/ChoiceSeam.h"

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

    // By MessageKind: Warning, Information, Error, Confirmation.
    constexpr QMessageBox::Icon kIcons[] = {QMessageBox::Warning, QMessageBox::Information, QMessageBox::Critical,
                                            QMessageBox::Question};
    // The kind's numeric value is the array index, so the table must keep the enum's order and
    // cover each enumerator.
    const QMessageBox::Icon icon = kIcons[static_cast<int>(kind)];
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> buttons;
    for (const QString &choice : choices)
        buttons << box.addButton(choice, QMessageBox::AcceptRole);
    QAbstractButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setEscapeButton(cancel);
    // first() must not be called on an empty list.
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
    box.exec();
    // Cancel is not in the list, so indexOf() yields -1 for it; with choices {A, B}, pressing B
    // yields 1.
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

void setChoiceResponder(ChoiceResponder responder) { choiceResponder = std::move(responder); }

}  // namespace Seams
