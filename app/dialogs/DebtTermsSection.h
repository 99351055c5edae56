// The "Terms" section of the debt dialog (DebtTermsSection): how the lender
// runs the debt beyond its eight values. The payment kind ("Card" or
// "Installment"), an introductory rate with its APR, the last month it
// applies and "Deferred interest", and a one-time fee in percent of the
// balance. Its rows go into the dialog's own grid, under the eight boxes, so
// that labels and boxes line up with theirs; the dialog shows and hides them.
#pragma once

#include <QObject>
#include <QString>
#include <QWidgetList>
#include <optional>

#include "core/engine/DebtTerms.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class MonthYearEdit;
class PickOnlyCombo;

class DebtTermsSection : public QObject {
    Q_OBJECT
public:
    // The widgets are children of `dialog`.
    explicit DebtTermsSection(QWidget *dialog);

    // Puts the rows into `grid` from `row` on (labels in column 0, boxes in
    // 2, "%" in 3); returns the row after the last.
    int addRowsTo(QGridLayout *grid, int row);
    void setVisible(bool visible);
    // The section's boxes in tab order.
    QWidgetList tabOrder() const;

    void setTerms(const DebtTerms &terms);
    // The last month an introductory rate starts with when it is ticked
    // with no month given yet.
    void setSuggestedIntroEnd(const PlanMonth &month) { m_suggestedIntroEnd = month; }

    struct Reading {
        std::optional<DebtTerms> terms;  // nothing when a box is wrong
        QString problem;                 // why, for the message
        QWidget *box = nullptr;          // the box it is about
    };
    // The boxes as terms, checked by debtTermsProblem (the command line's
    // checks) after each box has been read as a number: the first fault
    // found is the answer. An introductory rate's boxes count only while it
    // is ticked; an empty fee is no fee.
    Reading read() const;

private:
    void followIntroCheck();
    Reading problemAt(QWidget *box, const QString &problem) const;

    QList<QWidget *> m_widgets;                     // everything the section shows, labels included
    PickOnlyCombo *m_paymentKindCombo = nullptr;    // "Payment kind:"
    QCheckBox *m_introRateCheck = nullptr;          // "Introductory rate"
    QLineEdit *m_introAprEdit = nullptr;            // "Introductory APR:"
    MonthYearEdit *m_introLastMonthEdit = nullptr;  // "Applies through:"
    QCheckBox *m_deferredInterestCheck = nullptr;   // "Deferred interest"
    QLineEdit *m_feeEdit = nullptr;                 // "One-time fee:"
    QList<QLabel *> m_introLabels;
    PlanMonth m_suggestedIntroEnd;
};
