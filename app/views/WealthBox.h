// The "Your wealth" box: how much money the user has lost by putting the
// plan off, in a read-only box between two navy texts, and "What is this?",
// which asks for the explanation. The window owns the timer and the start
// moment and tells the box what to show.
#pragma once

#include <QGroupBox>

class AmountBox;
class QPushButton;

class WealthBox : public QGroupBox {
    Q_OBJECT
public:
    explicit WealthBox(QWidget *parent = nullptr);

    // Shows the amount ("$.##,") and enables "What is this?".
    void setAmount(double amount);
    // No chosen method: an empty box and "What is this?" disabled.
    void clear();
    // The chosen method's savings plan is no result: a dash in the box and
    // "What is this?" disabled.
    void showNoResult();
    // After "New": "$" in the box; the button keeps its state.
    void showNothingLost();

    // The box's text as the last refresh left it.
    QString amountText() const;

signals:
    void explanationRequested();

private:
    AmountBox *m_lostMoneyEdit;  // as wide as its amount
    QPushButton *m_whatIsThisButton;
};
