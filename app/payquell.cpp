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

namespace {

void nameTheApplication()
{
    QCoreApplication::setOrganizationName("Payquell");
    QCoreApplication::setApplicationName("Payquell");
    QCoreApplication::setApplicationVersion(PAYQUELL_VERSION);
}

// True when the command line asks only for -h, --help, -v or --version
// (--help-all lists the window system's options, so it needs them loaded).
// Those are answered without a window system, so that they work where there
// is no display, as in a terminal over ssh. The value of a --data is skipped.
bool asksOnlyHelpOrVersion(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--data") {
            ++i;
            continue;
        }
        if (argument == "-h" || argument == "--help" || argument == "-v" || argument == "--version")
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (asksOnlyHelpOrVersion(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameTheApplication();
        QCommandLineParser parser;
        // Anything the parser refuses (a wrong argument, or one of the window
        // system's own such as -platform) is left to the window's path below.
        if (parseWindowCommandLine(parser, QCoreApplication::arguments()).action != WindowCommandLine::Action::Refuse) {
            parser.process(QCoreApplication::arguments());
            return EXIT_SUCCESS;
        }
    }

    QApplication app(argc, argv);
    nameTheApplication();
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
