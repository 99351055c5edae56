// Numbers as the reports print them: the shared format masks ("$#0.##,",
// "#.##", ...) with the decimal and thousands separators of a locale, and
// typed numbers read in that locale.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

class NumberText {
public:
    // The separators of the default locale.
    NumberText();
    explicit NumberText(const QLocale &locale);

    QString mask(double value, const char *mask) const;
    // "%.1f", halves away from zero.
    QString oneDecimal(double value) const;
    // A number typed by the user: the locale's decimal point, no thousands
    // separators; nothing for any other text, infinity or NaN.
    std::optional<double> parse(const QString &text) const;

    char decimalSeparator() const { return m_decimal; }
    char thousandsSeparator() const { return m_thousands; }

private:
    QLocale m_locale;
    char m_decimal = '.';
    char m_thousands = ',';
};
