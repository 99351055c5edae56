#include "reports/summary/SummaryTemplate.h"
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QStringList summaryTemplateFolders()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath(QStringLiteral("payquell"));
    if (QCoreApplication::instance()) {
        const QString exe = QCoreApplication::applicationDirPath();
        folders << exe << QDir::cleanPath(exe + QStringLiteral("/../share/payquell"));
    }
#ifdef PAYQUELL_SOURCE_RESOURCES
    folders << QStringLiteral(PAYQUELL_SOURCE_RESOURCES);
#endif
    folders.removeDuplicates();
    return folders;
}

QString locateSummaryTemplate()
{
    const QString name = QString::fromLatin1(kSummaryTemplateName);
    QStringList names{name};
    if (const QString language = installedLanguage(); language != QLatin1String("en"))
        names.prepend(name + QLatin1Char('_') + language);
    for (const QString &folder : summaryTemplateFolders()) {
        for (const QString &candidate : names) {
            const QString path = QDir(folder).filePath(candidate);
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return {};
}

std::optional<QByteArray> readSummaryTemplate(const QString &templatePath)
{
    const QString path = templatePath.isEmpty() ? locateSummaryTemplate() : templatePath;
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
