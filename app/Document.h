// File-system helpers of the document's life: where the start-up document
// lives, the first-seen moment and the temporary files' folder with its
// clean-up.
#pragma once

#include <QString>
#include <QStringList>

// The start-up document: "debt.pqd" in the user's application data folder
// (~/.local/share/Payquell), one fixed path per user. `--data FILE` (or
// `--data=FILE`) on the command line, else the PAYQUELL_DATA environment
// variable, puts it elsewhere; relative paths are taken from the current
// folder.
QString startupDocumentPath(const QStringList &arguments);
QString defaultDocumentPath();

// The moment the file was first seen, as a day count since 30 December 1899
// in local time: its creation time, or its last change where the file system
// keeps no creation time; the earliest such moment ever seen for this path,
// since saving replaces the file (see the definition).
double fileFirstSeen(const QString &path);

// The program's own folder for temporary files, "tmp" in the user's cache
// folder (~/.cache/Payquell/Payquell/tmp). It is per user and belongs to the
// program alone, so emptying it when the window closes touches nothing else;
// a folder beside the executable would be a system folder (/usr/bin/tmp) once
// the program is installed, shared by every user and not ours to empty.
QString temporaryFilesFolder();

// Deletes the files directly in `folder`. Symbolic links are removed as links,
// never their targets; sub-folders and their contents stay; a `folder` that is
// itself a link is left alone; a missing folder is no error. An entry that
// cannot be deleted stays. Returns the number of entries deleted.
int emptyTempFolder(const QString &folder);
