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

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_artwork = nullptr;
    QLabel *m_nameLabel = nullptr;     // "Payquell"
    QLabel *m_versionLabel = nullptr;  // "version " PAYQUELL_VERSION
};
