#include "reports/summary/SummaryPrintCommand.h"

#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString kFilePlaceholder = QStringLiteral("%f");
}

QString defaultSummaryPrintCommand()
{
    if (!QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        return QStringLiteral("soffice --headless -p %f");
    return QStringLiteral("lp %f");
}

QString summaryPrintCommand(const QSettings &settings)
{
    const QString stored = settings.value(QString::fromLatin1(kSummaryPrintCommandKey)).toString().trimmed();
    return stored.isEmpty() ? defaultSummaryPrintCommand() : stored;
}

void setSummaryPrintCommand(QSettings &settings, const QString &command)
{
    settings.setValue(QString::fromLatin1(kSummaryPrintCommandKey), command);
}

QStringList printCommandLine(const QString &command, const QString &filePath)
{
    QStringList words = QProcess::splitCommand(command);
    if (words.isEmpty())
        return {};
    bool placed = false;
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (words[i].contains(kFilePlaceholder)) {
            words[i].replace(kFilePlaceholder, filePath);
            placed = true;
        }
    }
    if (!placed)
        words << filePath;
    return words;
}
