/*
 * Builds a frameless window around one picture, and in the constructor also starts its hide timer
 * and moves it into place, so the creator only has to show it. The position is worked out by
 * splashTopLeft() from two sizes alone.
 */
#include "app/dialogs/SplashWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

// (total - part) / 2 rounded to the nearest integer, a half to the even one.
int halfEven(int total, int part)
{
    const int twice = total - part;
    // Division drops the half towards zero: 768 - 137 = 631 gives 315, which is odd, so 316 is
    // returned.
    int half = twice / 2;
    if (twice % 2 != 0) {
        // Exactly .5 away from half and half +/- 1: take the even neighbour.
        const int other = twice > 0 ? half + 1 : half - 1;
        half = half % 2 == 0 ? half : other;
    }
    return half;
}

}  // namespace

QPoint splashTopLeft(QSize screen, QSize window)
{
    return {halfEven(screen.width(), window.width()), halfEven(screen.height(), window.height()) - 70};
}

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(265, 137);
    auto *artwork = new QLabel(this);
    artwork->setObjectName("artwork");
    artwork->setPixmap(QPixmap(":/artwork.png"));
    artwork->setGeometry(0, 0, 265, 137);

    m_hideTimer = new QTimer(this);
    m_hideTimer->setObjectName("hideTimer");
    m_hideTimer->setInterval(3000);
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    // The three seconds run from construction, not from the first showing.
    m_hideTimer->start();
    placeOnScreen();
}

void SplashWindow::placeOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // splashTopLeft() counts from (0, 0), but the primary screen may begin elsewhere on the
        // desktop.
        move(area.topLeft() + splashTopLeft(area.size(), size()));
    }
}
