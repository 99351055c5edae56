/*
 * Turns the characters of a text that Windows-1252 lacks into one translated message, whose
 * emptiness is also the validator's test. No input is Intermediate: it is accepted or refused at
 * once.
 */
#include "app/widgets/StorableTextValidator.h"

#include <QCoreApplication>

#include "core/text/Cp1252.h"

QString unstorableCharactersMessage(const QString &text)
{
    // Each entry is a string because a character can take several bytes in UTF-8.
    const std::vector<std::string> outside = charactersOutsideCp1252(text.toStdString());
    if (outside.empty())
        return {};
    QStringList quoted;
    for (const std::string &c : outside)
        quoted << QString("\"%1\"").arg(QString::fromStdString(c));
    return QCoreApplication::translate("StorableTextValidator",
                                       "The data file cannot store %1. Please use other characters.")
        .arg(quoted.join(QStringLiteral(", ")));
}

QValidator::State StorableTextValidator::validate(QString &input, int &) const
{
    const QString message = unstorableCharactersMessage(input);
    if (message.isEmpty())
        return Acceptable;
    // refused() is declared const so that this const method can emit it.
    emit refused(message);
    return Invalid;
}
