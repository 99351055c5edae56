// The paper a report is laid out on when nobody chose one: the paper of the
// user's locale, Letter in the countries that print on it and A4 elsewhere,
// and A4 in the C and POSIX locales.
#pragma once

#include <QPageSize>
#include <QString>
#include <optional>

// The paper of the locale named `localeName` as the C library names locales
// ("en_US.UTF-8", "fr_CA", "de_DE@euro"): Letter where the locale's country
// prints on Letter (the United States, Canada, Mexico, the Philippines and
// the other countries of CLDR's Letter list), A4 for any other name, an
// empty one and C or POSIX.
QPageSize paperSizeForLocale(const QString &localeName);

// The name of the locale whose paper the user asked for, read from the
// environment as the C library reads its LC_PAPER category: LC_ALL, then
// LC_PAPER, then LANG, the first one set and not empty. Empty when none is.
QString paperLocaleName();

// paperSizeForLocale(paperLocaleName()).
QPageSize localePaperSize();

// A4 for "a4", Letter for "letter" (letter case ignored); nothing for any
// other name.
std::optional<QPageSize> paperSizeNamed(const QString &name);
