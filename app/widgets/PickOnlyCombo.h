// A drop-down list whose value can only be picked from its items.
//
// A plain non-editable QComboBox still jumps to the first item that starts
// with a typed letter. The start month and every method list must change only
// by picking, so typed characters are swallowed here, in the box and in its
// open list alike. Navigation keys (arrows, Page Up/Down, Home/End, F4, Enter,
// Escape) keep working.
#pragma once

#include <QComboBox>

class PickOnlyCombo : public QComboBox {
    Q_OBJECT
public:
    explicit PickOnlyCombo(QWidget *parent = nullptr);

    // True for a key press that carries a printable character.
    static bool isTypedCharacter(const QKeyEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
