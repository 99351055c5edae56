/*
 * Turns a UserText into a string in the installed language: the wording is looked up first, by its
 * count if it has one, then the arguments are translated by recursion and filled in.
 */
#include "translations/TranslatedText.h"

#include <QCoreApplication>

#include <string>
#include <vector>

// With count 1 and no translation, translate() gives "1 months or %1 years"; that equals the
// plural with 1 put in, so the singular is used. %1 stays for the caller to fill.
QString translateCount(const char *context, const char *plural, const char *singular, long long count)
{
    const QString number = QString::number(count);
    const QString translated = QCoreApplication::translate(context, plural, singular, static_cast<int>(count));
    // translate() gives the source with %n put in when no translation holds
    // the wording; English then has its own singular.
    if (translated == QString::fromUtf8(plural).replace(QStringLiteral("%n"), number))
        return QString::fromUtf8(count == 1 ? singular : plural).replace(QStringLiteral("%n"), number);
    return translated;
}

QString translatedText(const UserText &text)
{
    if (text.isVerbatim())
        return QString::fromStdString(text.verbatim());
    const QString pattern = text.isCounted()
                                ? translateCount(text.context(), text.source(), text.singular(), text.count())
                                : QCoreApplication::translate(text.context(), text.source());
    std::vector<std::string> args;
    args.reserve(text.args().size());
    for (const UserText &arg : text.args())
        args.push_back(translatedText(arg).toStdString());
    return QString::fromStdString(fillPlaceholders(pattern.toStdString(), args));
}
