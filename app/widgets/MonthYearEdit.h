// A calendar month as the user picks it (MonthYearEdit): a month from a
// pick-only list ("Jan" to "Dec") and a year typed into a box beside it.
// Used where a debt's terms or a plan's changes name a month.
#pragma once

#include <QWidget>
#include <optional>

#include "core/engine/PlanMonth.h"

class QLineEdit;
class PickOnlyCombo;

// "Oct 2031": a month as the month lists name it, with its year, in the
// language of the texts.
QString shortMonthYearText(const PlanMonth &month);

class MonthYearEdit : public QWidget {
    Q_OBJECT
public:
    // The two boxes are named `name` + "Month" and `name` + "Year".
    explicit MonthYearEdit(const QString &name, QWidget *parent = nullptr);

    // The month as shown; nothing while the year box holds no whole number
    // (whether it is a year the plan can have is for the checks to say).
    std::optional<PlanMonth> month() const;
    void setMonth(const PlanMonth &month);

    PickOnlyCombo *monthCombo() const { return m_monthCombo; }
    QLineEdit *yearEdit() const { return m_yearEdit; }

signals:
    // The month was picked or the year typed.
    void edited();

private:
    PickOnlyCombo *m_monthCombo = nullptr;
    QLineEdit *m_yearEdit = nullptr;
};
