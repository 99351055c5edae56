// payquell-cli: the payoff engine from the command line.
//
//   payquell-cli show|results|schedule|whatif FILE [options]
//   payquell-cli add|remove FILE [options]
//   payquell-cli copy IN OUT
//
// Output goes to standard output only when the whole command succeeded; any
// failure prints one line on standard error and exits non-zero.
#include <QCoreApplication>
#include <QDate>

#include <cstdio>
#include <exception>

#include "Commands.h"
#include "CliOptions.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("payquell-cli");

    try {
        const QDate today = QDate::currentDate();
        const CliOptions options = parseOptions(QCoreApplication::arguments(), today.month(), today.year());
        const std::string out = options.help ? options.helpText : runCommand(options);
        if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "payquell-cli: cannot write the output\n");
            return kExitBadInput;
        }
        return 0;
    } catch (const CliError &e) {
        std::fprintf(stderr, "payquell-cli: %s\n", e.what());
        return e.exitCode;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "payquell-cli: %s\n", e.what());
        return kExitBadInput;
    }
}
