#include "LocaleText.h"

#include <QLocale>
#include <cmath>

#include "Formats.h"

namespace {

char singleByte(const QString &s, char fallback)
{
    return s.size() == 1 && s.at(0).unicode() < 128 ? static_cast<char>(s.at(0).unicode()) : fallback;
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
    const QLocale locale;
    const char decimal = singleByte(locale.decimalPoint(), '.');
    char group = singleByte(locale.groupSeparator(), ',');
    if (group == decimal)
        group = decimal == ',' ? '.' : ',';
    return QString::fromStdString(formatMask(value, mask, decimal, group));
}
