// File-system helpers of the document's life: where the start-up document
// lives, the first-seen moment and the temporary files' folder with its
// clean-up.
#pragma once

#include <QString>
#include <optional>

// The document the program opens at start. `chosen` is the file named on the
// command line (see chosenDocumentPath); without one, the document in use when
// the program last closed (`lastDocument`) while that file still exists; and
// when there is none, the start-up document "debt.pqd" in the user's
// application data folder (~/.local/share/Payquell), which a first start
// opens.
QString startupDocumentPath(const QString &chosen, const QString &lastDocument);
QString defaultDocumentPath();
// The file `--data FILE` (or `--data=FILE`) names on the command line
// (`dataOption`, see WindowCommandLine), else the PAYQUELL_DATA environment
// variable, as an absolute path (a relative one is taken from the current
// folder); empty when neither names one.
QString chosenDocumentPath(const QString &dataOption);

// The folder the file dialogs start in: the folder of `documentFile` while it
// exists, else the user's documents folder (or home folder), never the
// process's working folder.
QString fileDialogFolder(const QString &documentFile);

// The moment the file was first seen, as a day count since 30 December 1899
// in local time: its creation time, or its last change where the file system
// keeps no creation time; the earliest such moment ever seen for this path,
// since saving replaces the file (see the definition).
double fileFirstSeen(const QString &path);
// After the document was written to `path`: the moment its plan was first
// seen becomes the one remembered for the file (none: forgotten, so the new
// file's own creation time counts).
void rememberFirstSeen(const QString &path, std::optional<double> moment);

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
