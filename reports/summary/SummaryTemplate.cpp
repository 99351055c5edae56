#include "reports/summary/SummaryTemplate.h"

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
    for (const QString &folder : summaryTemplateFolders()) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(kSummaryTemplateName));
        if (QFileInfo(path).isFile())
            return path;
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
