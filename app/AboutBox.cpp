/*
 * Builds a fixed-size borderless dialog from three child labels and closes it with accept():
 * presses on a label arrive through the event filter, presses on the bare background through
 * mousePressEvent.
 */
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

    m_artwork = new QLabel(this);
    m_artwork->setObjectName("artwork");
    m_artwork->setPixmap(QPixmap(":/artwork.png"));
    m_artwork->setGeometry(0, 0, 265, 137);
    m_nameLabel = new QLabel("Payquell", this);
    m_nameLabel->setObjectName("nameLabel");
    m_nameLabel->move(3, 142);
    m_versionLabel = new QLabel(tr("version %1").arg("1.0"), this);
    m_versionLabel->setObjectName("versionLabel");
    m_versionLabel->move(209, 142);
    for (QLabel *l : {m_artwork, m_nameLabel, m_versionLabel}) {
        l->adjustSize();
        l->installEventFilter(this);
    }
    // adjustSize() in the loop has fitted the artwork label to its pixmap, so its 265 by 137 area
    // is set again.
    m_artwork->setGeometry(0, 0, 265, 137);
}

void AboutBox::showEvent(QShowEvent *event)
{
    // Recentred on every show; on a 1920 by 1080 screen at the origin the top left corner lands at
    // (827, 460).
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

void AboutBox::mousePressEvent(QMouseEvent *) { accept(); }

// Every key closes the window, Escape and Enter included (QDialog would
// treat them as reject and default button).
void AboutBox::keyPressEvent(QKeyEvent *) { accept(); }

bool AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        accept();
        // Consumed here, so the press does not travel on to the dialog and accept it twice.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
