#include "app/views/LostMoney.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cmath>

#include "app/widgets/LocaleText.h"

double lostMoney(double fundApr, double savingsPlan, double elapsedDays)
{
    const double perMinute = fundApr / 100 * savingsPlan / kMinutesPerFundYear;
    return elapsedDays * 1440 * perMinute;
}

QString lostMoneyText(double amount) { return formatMaskText(amount, "$.##,"); }

double dateTimeValue(const QDateTime &local)
{
    const qint64 days = QDate(1899, 12, 30).daysTo(local.date());
    const double fraction = local.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the origin the day count is negative and the time of day still
    // counts forward from midnight, so the fraction is subtracted there.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

ElapsedTime elapsedTime(double elapsedDays)
{
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const auto minutes = static_cast<long long>(std::nearbyint(elapsedDays * 1440));
    constexpr long long kMonth = 30 * 1440;
    ElapsedTime t;
    t.months = minutes / kMonth;
    t.days = minutes % kMonth / 1440;
    t.hours = minutes % kMonth % 1440 / 60;
    return t;
}

QStringList lostMoneyExplanation(const ElapsedTime &elapsed, const QString &amountText)
{
    // One text, so that a translation breaks its lines where its own words
    // fit; the lines are the dialog's.
    //: The lost-money explanation, line by line as the dialog shows it. %1
    //: months, %2 days and %3 hours have passed; %4 is the amount lost.
    return QCoreApplication::translate("LostMoney", "  You have been using this program for %1 month %2 days and\n"
                                                    "%3 hours. That’s how much time passed since you first saw\n"
                                                    "how much money you could have saved.\n"
                                                    "If you acted quickly and started the program right away\n"
                                                    "that’s how much more you would have earned JUST IN\n"
                                                    "INTEREST by the time you complete the program provided\n"
                                                    "that you put the money you saved to the investment fund.\n"
                                                    "Don’t wait any longer! Act now! These are real\n"
                                                    "mathematical calculations done by your computer based on\n"
                                                    "information you provided about YOUR debts.\n"
                                                    "Do you have another %4 to lose?\n"
                                                    "Stop losing the money you can earn\n"
                                                    "just by paying your debts wisely.")
        .arg(QString::number(elapsed.months), QString::number(elapsed.days), QString::number(elapsed.hours), amountText)
        .split(QLatin1Char('\n'));
}
