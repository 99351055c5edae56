#include "SplashWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

// (total - part) / 2 rounded to the nearest integer, a half to the even one.
int HalfEven(int total, int part)
{
    const int twice = total - part;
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
    return {HalfEven(screen.width(), window.width()), HalfEven(screen.height(), window.height()) - 70};
}

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(265, 137);
    auto *image = new QLabel(this);
    image->setObjectName("Image1");
    image->setPixmap(QPixmap(":/artwork.png"));
    image->setGeometry(0, 0, 265, 137);

    Timer1 = new QTimer(this);
    Timer1->setInterval(3000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::Timer1Timer);
    Timer1->start();
    FormCreate();
}

void SplashWindow::FormCreate()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.topLeft() + splashTopLeft(area.size(), size()));
    }
}

void SplashWindow::Timer1Timer() { hide(); }
