// The lost-money counter: what the chosen method's savings plan would have
// earned in the investment fund since the user first saw the plan, and the
// text that explains it.
//
// Times are the program's date-time values: days since 30 December 1899,
// the time of day as the fraction.
#pragma once

#include <QString>
#include <QStringList>

class QDateTime;

// Minutes in the fund's 360-day year.
inline constexpr double kMinutesPerFundYear = 518400;

// The fund's interest on `savingsPlan` at `fundApr` percent a year over
// `elapsedDays`: elapsed minutes times (fundApr / 100) x savingsPlan / 518400.
// A start later than now gives a negative amount.
double lostMoney(double fundApr, double savingsPlan, double elapsedDays);

// The amount as the "Your wealth" box shows it: "$.##,", so 0 shows as "$"
// and 45 cents as "$.45".
QString lostMoneyText(double amount);

// A local date and time as a date-time value.
double dateTimeValue(const QDateTime &local);

// The elapsed time in the explanation's terms: minutes rounded to the
// nearest whole minute (halves to the even one), a month of 30 days.
struct ElapsedTime {
    long long months = 0;
    long long days = 0;
    long long hours = 0;
};
ElapsedTime elapsedTime(double elapsedDays);

// The thirteen lines of the explanation; `amountText` is what the box shows.
QStringList lostMoneyExplanation(const ElapsedTime &elapsed, const QString &amountText);
