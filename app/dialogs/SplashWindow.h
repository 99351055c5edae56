// The splash window: the product artwork, borderless and on top, shown while
// the program starts and hidden (not destroyed) 3 seconds after creation.
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

class QTimer;

// Top-left corner of a window of size `window` centred on a screen of size
// `screen` (each half rounded to the nearest pixel, a half to the even one),
// then raised by 70 pixels. 265 x 137 on 1024 x 768 gives (380, 246).
QPoint splashTopLeft(QSize screen, QSize window);

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);

private:
    void placeOnScreen();

    QTimer *m_hideTimer = nullptr;
};
