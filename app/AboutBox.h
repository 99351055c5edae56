// The about window: the product artwork with the name and version under it.
// Borderless; any click or key closes it. It lives for the whole program and
// is shown modally on request.
#pragma once

#include <QDialog>

class QLabel;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;  // "Payquell"
    QLabel *Label2 = nullptr;  // "version 1.0"

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormClick();
    void FormKeyPress();
};
