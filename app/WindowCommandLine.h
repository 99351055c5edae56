// The window's command line: `--data FILE` names the document to open;
// --help and --version print their text and end the program, as in any Qt
// program.
#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

struct WindowCommandLine {
    enum class Action {
        OpenWindow,   // start the window, on dataFile when one is named
        ShowHelp,     // -h, --help or --help-all
        ShowVersion,  // -v or --version
        Refuse,       // a command line the window does not understand; `error` says why
    };
    Action action = Action::OpenWindow;
    QString dataFile;  // the value of the last --data, as given; empty when none
    QString error;
};

// Declares the window's options on `parser` and reads `arguments`, the
// program's name first (QApplication has already taken its own options,
// such as -platform, out of QApplication::arguments()). A caller that gets
// ShowHelp or ShowVersion lets parser.process() print the text.
WindowCommandLine parseWindowCommandLine(QCommandLineParser &parser, const QStringList &arguments);
