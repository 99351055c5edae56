#include "app/views/ResultText.h"

#include <QLocale>

#include "app/widgets/LocaleText.h"
#include "app/widgets/MonthYearEdit.h"
#include "core/engine/MethodResult.h"
#include "core/engine/RunSummary.h"
#include "core/text/Formats.h"

QString numberedMethodName(const MethodResult &row)
{
    return QStringLiteral("%1. %2").arg(row.position, 2, 10, QLatin1Char('0')).arg(QString::fromStdString(row.name));
}

QString monthsOrYearsText(int months)
{
    const QString point = QLocale().decimalPoint();
    const char decimal = point.size() == 1 && point.at(0).unicode() < 128 ? char(point.at(0).unicode()) : '.';
    return QString::fromStdString(monthsText(months, decimal));
}

QString moneyText(double amount) { return formatMaskText(amount, "$#0.##,"); }

QString noResultText() { return QStringLiteral("\u2014"); }

QString monthLimitYearsText() { return QString::number(kMonthLimit / 12); }

QString timeToPayOffText(const MethodResult &row)
{
    if (row.paidOff)
        return monthsOrYearsText(row.months);
    return row.neverEnds ? QStringLiteral("never") : QStringLiteral("over %1 years").arg(monthLimitYearsText());
}

PlanMonth lastMonthOfPlan(const PlanMonth &start, int months)
{
    const int serial = start.serial() + months - 1;
    return PlanMonth{serial / 12, serial % 12 + 1};
}

QString debtFreeText(const MethodResult &row, const PlanMonth &start)
{
    if (!row.paidOff)
        return timeToPayOffText(row);
    if (row.months <= 0)
        return QStringLiteral("0 months");
    const QString count = row.months == 1 ? QStringLiteral("1 month") : QStringLiteral("%1 months").arg(row.months);
    return QStringLiteral("%1, %2").arg(count, shortMonthYearText(lastMonthOfPlan(start, row.months)));
}

QString runMoneyText(const MethodResult &row, double amount)
{
    return row.paidOff ? moneyText(amount) : noResultText();
}

QString savingsPlanText(const MethodResult &row)
{
    return row.savingsPlanKnown ? moneyText(row.savingsPlan) : noResultText();
}
