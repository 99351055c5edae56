/*
 * Joins a month list and a year box into one value and converts between them and a PlanMonth.
 * edited() stands for the user's actions only: it hangs on activated and textEdited, which Qt does
 * not emit for changes made from code, so setMonth() can fill both boxes without reporting an
 * edit.
 */
#include "app/widgets/MonthYearEdit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>

#include "app/widgets/LocaleText.h"
#include "app/widgets/PickOnlyCombo.h"
#include "translations/CalendarNames.h"

QString shortMonthYearText(const PlanMonth &month)
{
    //: A month and its year in a list: %1 is the month's short name, %2 the year.
    return QCoreApplication::translate("MonthYearEdit", "%1 %2")
        .arg(localeShortMonthName(month.month), QString::number(month.year));
}

MonthYearEdit::MonthYearEdit(const QString &name, QWidget *parent) : QWidget(parent)
{
    m_monthCombo = new PickOnlyCombo(this);
    m_monthCombo->setObjectName(name + QStringLiteral("Month"));
    for (int m = 1; m <= 12; ++m)
        m_monthCombo->addItem(localeShortMonthName(m));
    m_yearEdit = new QLineEdit(this);
    m_yearEdit->setObjectName(name + QStringLiteral("Year"));
    // Six characters cannot overflow the int that parseInteger reads.
    m_yearEdit->setMaxLength(6);
    m_yearEdit->setFixedWidth(m_yearEdit->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_monthCombo);
    row->addWidget(m_yearEdit);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The year box comes after the month in the tab order, as it stands.
    setFocusProxy(m_monthCombo);
    connect(m_monthCombo, &QComboBox::activated, this, &MonthYearEdit::edited);
    connect(m_yearEdit, &QLineEdit::textEdited, this, &MonthYearEdit::edited);
}

std::optional<PlanMonth> MonthYearEdit::month() const
{
    // An empty box or "20x" gives nothing, while 0 or -5 passes as a year.
    const std::optional<int> year = parseInteger(m_yearEdit->text());
    if (!year)
        return std::nullopt;
    return PlanMonth{*year, m_monthCombo->currentIndex() + 1};
}

void MonthYearEdit::setMonth(const PlanMonth &month)
{
    // Rows count from 0, so month 10 selects row 9. A month outside 1 to 12 selects January, since
    // with no row selected month() would return month 0.
    m_monthCombo->setCurrentIndex(month.month >= 1 && month.month <= 12 ? month.month - 1 : 0);
    m_yearEdit->setText(QString::number(month.year));
}
