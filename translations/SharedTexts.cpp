#include "translations/SharedTexts.h"

#include <QCoreApplication>

#include <string>

#include "core/engine/MethodCatalogue.h"
#include "core/storage/DataFileResult.h"
#include "core/text/Formats.h"
#include "translations/TranslatedText.h"

QString translatedMethodName(PayoffMethod method) { return translatedMethodName(methodName(method)); }

QString translatedMethodName(const std::string &englishName)
{
    return englishName.empty() ? QString() : QCoreApplication::translate("PayoffMethod", englishName.c_str());
}

QString cannotWriteText(const QString &path, const std::string &platformMessage)
{
    return translatedText(cannotWriteUserText(path, platformMessage));
}

UserText cannotWriteUserText(const QString &path, const std::string &platformMessage)
{
    //: %1 is a file's path, %2 why it could not be written ("Disk full").
    return {PQ_TEXT("SharedTexts", "Cannot write \"%1\": %2"), {path.toStdString(), fileErrorText(platformMessage)}};
}

QString translatedMonthsText(int months, char decimalSep)
{
    //: %n is the number of months, %1 the same time in years, with one decimal.
    return translateCount("SharedTexts", "%n months or %1 years", "%n month or %1 years", months)
        .arg(QString::fromStdString(formatFixed1(months / 12.0, decimalSep)));
}
