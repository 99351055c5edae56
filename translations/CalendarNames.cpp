#include "translations/CalendarNames.h"

#include <QCoreApplication>
#include <QLocale>

#include "translations/Translations.h"

namespace {

// A heading's first letter in capitals; French writes month and weekday
// names in small letters within a sentence.
QString capitalised(const QString &text)
{
    return text.isEmpty() ? text : textLocale().toUpper(text.left(1)) + text.mid(1);
}

}  // namespace

QString localeMonthName(int month)
{
    return month >= 1 && month <= 12 ? textLocale().standaloneMonthName(month, QLocale::LongFormat) : QString();
}

QString localeShortMonthName(int month)
{
    return month >= 1 && month <= 12 ? textLocale().standaloneMonthName(month, QLocale::ShortFormat) : QString();
}

QString localeWeekdayName(int day)
{
    // QLocale counts Monday 1 .. Sunday 7; the program Sunday 0 .. Saturday 6.
    const int qtDay = day >= 1 && day <= 6 ? day : 7;
    return capitalised(textLocale().standaloneDayName(qtDay, QLocale::LongFormat));
}

QString localeMonthYearText(int month, int year)
{
    //: A month and its year as a title: %1 is the month's name, %2 the year.
    return capitalised(
        QCoreApplication::translate("CalendarNames", "%1, %2").arg(localeMonthName(month), QString::number(year)));
}
