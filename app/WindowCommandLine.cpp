#include "app/WindowCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

WindowCommandLine parseWindowCommandLine(QCommandLineParser &parser, const QStringList &arguments)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("WindowCommandLine", "Plans how to pay off your debts fastest and cheapest."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("data"),
                      QCoreApplication::translate("WindowCommandLine",
                                                  "The data file (.pqd) to open instead of the document last used; "
                                                  "without it, the environment variable PAYQUELL_DATA may name one."),
                      //: The value of the option --data FILE in the help.
                      QCoreApplication::translate("WindowCommandLine", "FILE")});

    WindowCommandLine commandLine;
    if (!parser.parse(arguments)) {
        commandLine.action = WindowCommandLine::Action::Refuse;
        commandLine.error = parser.errorText();
        return commandLine;
    }
    // In the order QCommandLineParser::process() answers them.
    if (parser.isSet(QStringLiteral("version"))) {
        commandLine.action = WindowCommandLine::Action::ShowVersion;
        return commandLine;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        commandLine.action = WindowCommandLine::Action::ShowHelp;
        return commandLine;
    }
    // The window takes no file without --data: a bare name is refused rather
    // than ignored, so `payquell plan.pqd` does not silently open another
    // document.
    if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty()) {
        commandLine.action = WindowCommandLine::Action::Refuse;
        commandLine.error = QCoreApplication::translate(
                                "WindowCommandLine", "Unexpected argument '%1'; a data file is named with --data FILE.")
                                .arg(rest.first());
        return commandLine;
    }
    commandLine.dataFile = parser.value(QStringLiteral("data"));
    return commandLine;
}
