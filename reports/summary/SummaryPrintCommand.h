// The command that prints the filled summary: a setting, so a user without
// LibreOffice or CUPS can name their own. It is one command line; "%f" in it
// stands for the summary file's full path, which is added at the end when
// the command has no "%f". The command is split into its program and
// arguments at spaces, double quotes keeping a text with spaces together
// (QProcess::splitCommand), and started directly, never through a shell.
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

inline constexpr char kSummaryPrintCommandKey[] = "reports/summaryPrintCommand";

// LibreOffice's headless print when it is installed, else the print spooler's "lp".
QString defaultSummaryPrintCommand();
// The stored command, or the default when none is stored.
QString summaryPrintCommand(const QSettings &settings);
void setSummaryPrintCommand(QSettings &settings, const QString &command);

// The program first, then its arguments, with the file in place of "%f".
// Empty for a command with no program.
QStringList printCommandLine(const QString &command, const QString &filePath);
