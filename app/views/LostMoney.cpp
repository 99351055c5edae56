#include "app/views/LostMoney.h"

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
    return {
        QStringLiteral("  You have been using this program for %1 month %2 days and")
            .arg(elapsed.months)
            .arg(elapsed.days),
        QString::number(elapsed.hours) + QStringLiteral(" hours. That\u2019s how much time passed since you first saw"),
        QStringLiteral("how much money you could have saved."),
        QStringLiteral("If you acted quickly and started the program right away"),
        QStringLiteral("that\u2019s how much more you would have earned JUST IN"),
        QStringLiteral("INTEREST by the time you complete the program provided"),
        QStringLiteral("that you put the money you saved to the investment fund."),
        QStringLiteral("Don\u2019t wait any longer! Act now! These are real"),
        QStringLiteral("mathematical calculations done by your computer based on"),
        QStringLiteral("information you provided about YOUR debts."),
        QStringLiteral("Do you have another ") + amountText + QStringLiteral(" to lose?"),
        QStringLiteral("Stop losing the money you can earn"),
        QStringLiteral("just by paying your debts wisely."),
    };
}
