// payquell-cli: the payoff engine from the command line.
//
//   payquell-cli show|results|schedule|whatif|calendar|curve FILE [options]
//   payquell-cli report schedule|calendar FILE [options]
//   payquell-cli add|remove|terms|changes FILE [options]
//   payquell-cli copy IN OUT
//
// Output goes to standard output only when the whole command succeeded; any
// failure prints one line on standard error and exits non-zero.
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <memory>

#include "cli/CliOptions.h"
#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "translations/Translations.h"

namespace {

// Only the reports draw (fonts, painting, PDF), and so need Qt Gui; every
// other command runs on Qt Core alone. The command line is read once before
// any application object exists to tell which; its errors are reported by
// the real reading that follows.
bool drawsReports(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    try {
        return parseOptions(arguments, 1, 2000).command == "report";
    } catch (const CliError &) {
        return false;
    }
}

// Standard error carries the one line of a failure and nothing else: Qt's
// own notes (a missing runtime folder, font fallbacks) are dropped, its
// critical and fatal messages kept.
void keepOnlySeriousMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "payquell-cli: %s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(keepOnlySeriousMessages);
    std::unique_ptr<QCoreApplication> app;
    if (drawsReports(argc, argv)) {
        // Headless unless told otherwise: the reports need no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName("payquell-cli");

    try {
        const QDate today = QDate::currentDate();
        const CliOptions options = parseOptions(QCoreApplication::arguments(), today.month(), today.year());
        // The tables and the printed reports in the user's language. The
        // help and the error messages stay English, as the option names
        // are, for the scripts that read them: the options are read first.
        installTranslations();
        const std::string out = options.help ? options.helpText : runCommand(options);
        if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "payquell-cli: cannot write the output\n");
            return kExitBadInput;
        }
        // What a load left out of a file the command could still use.
        for (const std::string &note : notes())
            std::fprintf(stderr, "payquell-cli: %s\n", note.c_str());
        return 0;
    } catch (const CliError &e) {
        std::fprintf(stderr, "payquell-cli: %s\n", e.what());
        return e.exitCode;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "payquell-cli: %s\n", e.what());
        return kExitBadInput;
    }
}
