// Shared calendar and number-format helpers. Plain C++, no Qt: the engine,
// the data file code, the window and the reports all use them.
#pragma once

#include <ctime>
#include <string>

// "January" .. "December" for 1 .. 12; empty for anything else.
std::string monthName(int month);
// "January, 2027".
std::string monthYearText(int month, int year);
// 0 .. 6 -> "Sunday" .. "Saturday"; any other index gives "Sunday".
std::string weekdayName(int day);
// Gregorian month length; February has 29 days in leap years.
int daysInMonth(int month, int year);
// A file time (seconds since 1970, UTC) as local time in the program's
// date-time value: days since 30 December 1899, the time of day as fraction.
double fileTimeToDateTime(std::time_t fileTime);

// Number masks. `decimalSep` and `thousandsSep` are the user's regional
// separators. Values are rounded to the last shown decimal, halves away from
// zero, on their 15-significant-digit decimal form (so 1.005 shows as 1.01).
//   "$#0.##,"  "#0.##,"  "#.##"  ".##"  "$.##,"  "$#0.##"  "#0.##"
std::string formatMask(double value, const std::string &mask, char decimalSep = '.', char thousandsSep = ',');
// "%.1f" with halves away from zero.
std::string formatFixed1(double value, char decimalSep = '.');
// "%d months or %.1f years".
std::string monthsText(int months, char decimalSep = '.');
