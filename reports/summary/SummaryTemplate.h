// Where the summary template "datsummary" is found. A user can put their
// own in the first folder of the list; the program's copy is installed in
// share/payquell/.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

inline constexpr char kSummaryTemplateName[] = "datsummary";

// The folders searched, in order: the application's data folders, every
// data folder's "payquell", the executable's folder and its
// ../share/payquell, and, for a program run from its build tree, the source
// tree's resources.
QStringList summaryTemplateFolders();
// The template's full path, or an empty text when no folder has it. In each
// folder the template in the language of the texts ("datsummary_de") comes
// before the English one, so a user's own template still comes first.
QString locateSummaryTemplate();
// The bytes of the template at `path` (an empty path: the one
// locateSummaryTemplate() finds); nothing when it cannot be read.
std::optional<QByteArray> readSummaryTemplate(const QString &path = QString());
