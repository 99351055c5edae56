// The program's translations: Payquell's own texts (translations/payquell_*.ts,
// compiled into the program's resources, so a program run from its build
// tree or installed anywhere finds them) and Qt's (the standard buttons and
// dialogs, from the system's Qt translations when they are installed).
#pragma once

#include <QLocale>
#include <QString>

// Installs the translations of the first of `locale`'s user interface
// languages that Payquell is translated to, in place of any installed
// before. English, the language of the sources, needs none: a language
// without a translation is passed over, and English as a choice ends the
// search. Returns the language chosen ("de", "fr" or "en").
// Needs a QCoreApplication.
QString installTranslations(const QLocale &locale = QLocale::system());

// The language installTranslations() chose last; "en" before it runs.
QString installedLanguage();

// The languages Payquell has translations for, English first ("en", "de", "fr").
QStringList availableLanguages();

// The locale the month and weekday names come from, so that they read in the
// language of the texts: the one given to installTranslations() when its
// language is the one chosen, else that language's own; QLocale() before any
// installTranslations().
QLocale textLocale();
