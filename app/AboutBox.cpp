#include "AboutBox.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

AboutBox::AboutBox(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(265, 160);
    QFont font("Arial");
    font.setPointSize(8);
    setFont(font);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap(":/artwork.png"));
    Image1->setGeometry(0, 0, 265, 137);
    Label1 = new QLabel("Payquell", this);
    Label1->move(3, 142);
    Label2 = new QLabel("version 1.0", this);
    Label2->move(209, 142);
    for (QLabel *l : {Image1, Label1, Label2}) {
        l->adjustSize();
        l->installEventFilter(this);
    }
    Image1->setGeometry(0, 0, 265, 137);
}

void AboutBox::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

void AboutBox::FormClick() { accept(); }
void AboutBox::FormKeyPress() { accept(); }

void AboutBox::mousePressEvent(QMouseEvent *) { FormClick(); }

// Every key closes the window, Escape and Enter included (QDialog would
// treat them as reject and default button).
void AboutBox::keyPressEvent(QKeyEvent *) { FormKeyPress(); }

bool AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        FormClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
