/*
 * Picks the language of the texts and keeps the matching translators installed in the application.
 * installTranslations() first takes out the earlier pair, then walks the locale's languages in
 * order until one is English or its own file loads, and records the outcome in one shared state.
 * installedLanguage() and textLocale() only read that state, so they give defaults until it has
 * run.
 */
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <optional>

namespace {

const QString kResourceFolder = QStringLiteral(":/i18n");

struct Installed {
    QString language = QStringLiteral("en");
    QTranslator *own = nullptr;
    QTranslator *qt = nullptr;
    std::optional<QLocale> textLocale;
};

Installed &installed()
{
    static Installed state;
    return state;
}

void removeInstalled()
{
    Installed &state = installed();
    // Goes through the addresses of the members, so that the state itself is set to null and a
    // later call can't delete a translator twice.
    for (QTranslator **translator : {&state.own, &state.qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete *translator;
            *translator = nullptr;
        }
    }
}

// The language of a user interface language name ("de-AT" -> "de").
QString languageOf(const QString &uiLanguage) { return QLocale(uiLanguage).name().section(QLatin1Char('_'), 0, 0); }

// Gives null if loading or installing fails. Otherwise the application is the translator's parent
// and owns it until removeInstalled() deletes it.
QTranslator *loaded(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

}  // namespace

QStringList availableLanguages()
{
    QStringList languages{QStringLiteral("en")};
    const QStringList files = QDir(kResourceFolder).entryList({QStringLiteral("payquell_*.qm")}, QDir::Files);
    // "payquell_de.qm" is cut to "de.qm", then to "de".
    for (const QString &file : files)
        languages << file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
    return languages;
}

QString installTranslations(const QLocale &locale)
{
    removeInstalled();
    Installed &state = installed();
    QString chosen = QStringLiteral("en");
    for (const QString &uiLanguage : locale.uiLanguages()) {
        const QString language = languageOf(uiLanguage);
        if (language == QLatin1String("en"))
            break;
        const QString file = QStringLiteral("payquell_") + language;
        if (!QFile::exists(kResourceFolder + QLatin1Char('/') + file + QStringLiteral(".qm")))
            continue;
        state.own = loaded(file, kResourceFolder);
        if (!state.own)
            continue;
        // Qt's own texts ("Cancel", "OK", the file dialog) in the same
        // language when the system has them; without, they stay English.
        state.qt = loaded(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        chosen = language;
        break;
    }
    // With "de" chosen, de_AT is kept and so are its regional month names; a Spanish locale that
    // ends at "en" becomes QLocale("en").
    state.textLocale = locale.language() == QLocale(chosen).language() ? locale : QLocale(chosen);
    state.language = chosen;
    return chosen;
}

QString installedLanguage() { return installed().language; }

QLocale textLocale()
{
    const Installed &state = installed();
    return state.textLocale ? *state.textLocale : QLocale();
}
