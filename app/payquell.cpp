// Payquell's entry point: the command line first, then the splash, the main
// window and the about window, then the message loop until the main window
// closes.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

#include "Version.h"
#include "app/Document.h"
#include "app/MainWindow.h"
#include "app/WindowCommandLine.h"
#include "app/dialogs/AboutBox.h"
#include "app/dialogs/SplashWindow.h"
#include "translations/Translations.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Payquell");
    QApplication::setApplicationName("Payquell");
    QApplication::setApplicationVersion(PAYQUELL_VERSION);
    QApplication::setWindowIcon(QIcon(":/payquell.png"));
    // The texts in the user's language (German or French), English otherwise.
    installTranslations();

    QCommandLineParser parser;
    const WindowCommandLine commandLine = parseWindowCommandLine(parser, QApplication::arguments());
    switch (commandLine.action) {
    case WindowCommandLine::Action::OpenWindow: break;
    case WindowCommandLine::Action::ShowHelp:
    case WindowCommandLine::Action::ShowVersion:
        // Prints the help (--help-all with Qt's own options too) or the name
        // and version on standard output and ends the program, as in any Qt
        // program.
        parser.process(QApplication::arguments());
        return EXIT_SUCCESS;
    case WindowCommandLine::Action::Refuse:
        // As QCommandLineParser::process() reports a bad option.
        std::fprintf(stderr, "%s: %s\n", qPrintable(QApplication::applicationName()), qPrintable(commandLine.error));
        return EXIT_FAILURE;
    }

    SplashWindow splash;  // hides itself after 3 seconds
    splash.show();

    MainWindow window(chosenDocumentPath(commandLine.dataFile));
    AboutBox about(&window);
    window.setAboutBox(&about);
    window.show();
    splash.raise();
    return app.exec();
}
