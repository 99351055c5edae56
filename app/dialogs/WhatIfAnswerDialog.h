// The answer to the what-if question: the extra monthly payment that gets the
// user out of debt in the chosen period, and the method to use.
//
// "Close" just closes; "Use this plan" asks the window to put the answer into
// the plan (tick "Extra payment:", enter the amount, chart the method).
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class WhatIfAnswerDialog : public QDialog {
    Q_OBJECT
public:
    // The result of exec() when the user picks "Use this plan".
    static constexpr int UseThisPlan = 2;

    WhatIfAnswerDialog(const QString &strategyName, int years, int months, double extraAmount,
                       QWidget *parent = nullptr);

    // The four-line answer, the amount rounded to whole dollars.
    static QString answerText(const QString &strategyName, int years, int months, double extraAmount);

private:
    QLabel *m_messageLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_useButton = nullptr;
};
