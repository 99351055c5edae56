// Texts that the window, the reports and the command line's tables share, in
// the language of the loaded translations.
#pragma once

#include <QString>
#include <string>

#include "core/engine/PayoffMethod.h"
#include "core/text/UserText.h"

// The method's display name ("Highest rate first"); empty for an unknown one.
QString translatedMethodName(PayoffMethod method);
// A display name as the catalogue and the result rows hold it, in English.
QString translatedMethodName(const std::string &englishName);

// "Cannot write "PATH": Disk full": a file the program writes failed, with the
// platform's message (AtomicWriteResult::message).
QString cannotWriteText(const QString &path, const std::string &platformMessage);
UserText cannotWriteUserText(const QString &path, const std::string &platformMessage);

// "53 months or 4.4 years", the years with one decimal and `decimalSep`.
QString translatedMonthsText(int months, char decimalSep = '.');
