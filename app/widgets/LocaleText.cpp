#include "app/widgets/LocaleText.h"

#include <QLocale>
#include <cmath>

#include "reports/layer/NumberText.h"

namespace {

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

// The window reads and shows numbers exactly as the printed reports do.
std::optional<double> parseLocaleDouble(const QString &text) { return NumberText().parse(text); }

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
    const QChar shownGroup = QLatin1Char(NumberText(locale).thousandsSeparator());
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

QString formatMaskText(double value, const char *mask) { return NumberText().mask(value, mask); }
