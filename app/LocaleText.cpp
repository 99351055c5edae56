#include "LocaleText.h"

#include <QLocale>
#include <cmath>

#include "Formats.h"

namespace {

char singleByte(const QString &s, char fallback)
{
    return s.size() == 1 && s.at(0).unicode() < 128 ? static_cast<char>(s.at(0).unicode()) : fallback;
}

// The separators numbers are shown with: the locale's where they are one
// ASCII character, else a stand-in that differs from the decimal separator.
struct ShownSeparators {
    char decimal;
    char group;
};

ShownSeparators shownSeparators(const QLocale &locale)
{
    const char decimal = singleByte(locale.decimalPoint(), '.');
    char group = singleByte(locale.groupSeparator(), ',');
    if (group == decimal)
        group = decimal == ',' ? '.' : ',';
    return {decimal, group};
}

// Takes a leading minus sign off `text`; returns it, or nothing.
QString takeSign(QString &text, const QLocale &locale)
{
    for (const QString &sign : {QStringLiteral("-"), locale.negativeSign()}) {
        if (!sign.isEmpty() && text.startsWith(sign)) {
            text = text.mid(sign.size()).trimmed();
            return locale.negativeSign();
        }
    }
    return {};
}

}  // namespace

std::optional<double> parseLocaleDouble(const QString &text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    // "inf" and "nan" are no amounts of money.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> parseLocaleMoney(const QString &text)
{
    const QLocale locale;
    QString t = text.trimmed();
    QString sign = takeSign(t, locale);
    for (const QString &symbol : {QStringLiteral("$"), locale.currencySymbol()}) {
        if (symbol.isEmpty())
            continue;
        if (t.startsWith(symbol)) {
            t = t.mid(symbol.size()).trimmed();
            break;
        }
        if (t.endsWith(symbol)) {
            t.chop(symbol.size());
            t = t.trimmed();
            break;
        }
    }
    if (sign.isEmpty())
        sign = takeSign(t, locale);  // "$-5"
    // The list shows a stand-in where the locale's separator is no single
    // ASCII character; read either.
    const QChar shownGroup = QLatin1Char(shownSeparators(locale).group);
    if (QString(shownGroup) != locale.groupSeparator())
        t.replace(shownGroup, locale.groupSeparator());
    // QLocale accepts the separators only where they belong.
    bool ok = false;
    const double value = locale.toDouble(sign + t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> parseInteger(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QString formatMaskText(double value, const char *mask)
{
    const ShownSeparators shown = shownSeparators(QLocale());
    return QString::fromStdString(formatMask(value, mask, shown.decimal, shown.group));
}
