// The command line of payquell-cli, read and checked before any file is
// touched.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <QStringList>

enum class OutputFormat { Table, Json, Csv };

struct CliOptions {
    bool Help = false;
    std::string HelpText;

    std::string Command;  // show, results, schedule, whatif
    std::string File;

    int StartMonth = 1;
    int StartYear = 2000;
    double Extra = 0;
    bool Daily = false;
    double FundApr = 12;  // yearly percent; the engine gets a twelfth of it
    OutputFormat Format = OutputFormat::Table;

    std::optional<int> Method;
    std::optional<std::string> Debt;
    std::optional<int> Years;
    std::optional<int> Months;
};

// A failure that ends the program with a one-line message on standard error.
class CliError : public std::runtime_error {
public:
    CliError(const std::string &message, int exitCode) : std::runtime_error(message), ExitCode(exitCode) {}
    int ExitCode;
};

inline constexpr int kExitBadInput = 1;  // a file or a plan that cannot be used
inline constexpr int kExitUsage = 2;     // a bad command, option or option value

// `arguments` includes the program name first. `currentMonth` and
// `currentYear` are the defaults of the start month and year.
CliOptions ParseOptions(const QStringList &arguments, int currentMonth, int currentYear);
