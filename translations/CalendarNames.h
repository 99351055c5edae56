// Month and weekday names as the window, the reports and the command line's
// tables show them: from textLocale(), so in the language of the texts
// ("März", "mars"). The data file and the settings keep their own English
// names (core/text/Formats.h), which these never replace.
#pragma once

#include <QString>

// 1 .. 12 -> "January" .. "December" (standalone form); empty for anything else.
QString localeMonthName(int month);
// 1 .. 12 -> "Jan" .. "Dec"; empty for anything else.
QString localeShortMonthName(int month);
// 0 .. 6 -> "Sunday" .. "Saturday" as a column heading, so with a capital
// first letter in every language ("Lundi"); any other index gives Sunday, as
// weekdayName() does.
QString localeWeekdayName(int day);
// "January, 2027": a month and its year standing alone, as a title, so with a
// capital first letter in every language ("Janvier 2027").
QString localeMonthYearText(int month, int year);
