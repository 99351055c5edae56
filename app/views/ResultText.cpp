#include "app/views/ResultText.h"

#include <QCoreApplication>
#include <QLocale>

#include "app/widgets/LocaleText.h"
#include "app/widgets/MonthYearEdit.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/MethodResult.h"
#include "core/engine/RunSummary.h"
#include "core/text/Formats.h"
#include "translations/SharedTexts.h"
#include "translations/TranslatedText.h"

QString numberedMethodName(const MethodResult &row)
{
    return QStringLiteral("%1. %2").arg(row.position, 2, 10, QLatin1Char('0')).arg(translatedMethodName(row.name));
}

QStringList numberedMethodNames()
{
    QStringList names;
    for (int position = 1; position <= kMethodCount; ++position) {
        MethodResult named;
        named.position = position;
        named.name = methodName(*methodAtPosition(position));
        names << numberedMethodName(named);
    }
    return names;
}

QString monthsOrYearsText(int months)
{
    const QString point = QLocale().decimalPoint();
    const char decimal = point.size() == 1 && point.at(0).unicode() < 128 ? char(point.at(0).unicode()) : '.';
    return translatedMonthsText(months, decimal);
}

QString moneyText(double amount) { return formatMaskText(amount, "$#0.##,"); }

QString noResultText() { return QStringLiteral("\u2014"); }

QString monthLimitYearsText() { return QString::number(kMonthLimit / 12); }

QString timeToPayOffText(const MethodResult &row)
{
    if (row.paidOff)
        return monthsOrYearsText(row.months);
    return row.neverEnds ? QCoreApplication::translate("ResultText", "never")
                         : QCoreApplication::translate("ResultText", "over %1 years").arg(monthLimitYearsText());
}

QString debtFreeText(const MethodResult &row, const PlanMonth &start)
{
    if (!row.paidOff)
        return timeToPayOffText(row);
    if (row.months <= 0)
        return translateCount("ResultText", "%n months", "%n month", 0);
    //: When a method leaves the user debt-free: %n months from the plan's
    //: start, %1 the month of the last payment ("58 months, Oct 2031").
    return translateCount("ResultText", "%n months, %1", "%n month, %1", row.months)
        .arg(shortMonthYearText(planMonthAt(start, row.months)));
}

QString runMoneyText(const MethodResult &row, double amount)
{
    return row.paidOff ? moneyText(amount) : noResultText();
}

QString savingsPlanText(const MethodResult &row)
{
    return row.savingsPlanKnown ? moneyText(row.savingsPlan) : noResultText();
}
