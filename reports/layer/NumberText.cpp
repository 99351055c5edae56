#include "reports/layer/NumberText.h"

#include <cmath>

#include "core/text/Formats.h"

namespace {

// The masks take one-byte separators; a locale whose separator is none
// (a narrow no-break space, for one) gets the common one instead.
char singleByte(const QString &s, char fallback)
{
    return s.size() == 1 && s.at(0).unicode() < 128 ? static_cast<char>(s.at(0).unicode()) : fallback;
}

}  // namespace

NumberText::NumberText() : NumberText(QLocale()) {}

NumberText::NumberText(const QLocale &locale) : m_locale(locale)
{
    m_decimal = singleByte(locale.decimalPoint(), '.');
    m_thousands = singleByte(locale.groupSeparator(), ',');
    if (m_thousands == m_decimal)
        m_thousands = m_decimal == ',' ? '.' : ',';
}

QString NumberText::mask(double value, const char *mask) const
{
    return QString::fromStdString(formatMask(value, mask, m_decimal, m_thousands));
}

QString NumberText::oneDecimal(double value) const { return QString::fromStdString(formatFixed1(value, m_decimal)); }

std::optional<double> NumberText::parse(const QString &text) const
{
    QLocale locale = m_locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
