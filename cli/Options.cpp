/*
 * Turns the argument list into a filled CliOptions or throws a CliError with the usage exit code
 * at the first problem found. The checks run from general to particular: syntax, help, command and
 * file, the options shared by the commands, then those that belong to certain commands. The later
 * steps rely on the earlier ones, since the command must be known before its options can be
 * judged. The small readers above ParseOptions convert a text and check its range, so a number
 * that reaches CliOptions from the command line is within the limits passed to them.
 */
#include "Options.h"

#include <QCommandLineParser>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

namespace {

// Because this never returns, callers can use a value right after the test that refuses a bad one.
[[noreturn]] void Usage(const std::string &message)
{
    throw CliError(message, kExitUsage);
}

// Whole numbers only, no blanks or signs beyond a leading "-": the command
// line is read in the C locale, not the user's.
std::optional<int> ParseInt(const std::string &text)
{
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // All of the text must be consumed: "12x" yields 12 but leaves ptr at the x, and "3000000000"
    // sets ec because it does not fit an int.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(const std::string &text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars accepts "inf" and "nan" without an error. A NaN would also slip through the range
    // test in NumberOption, where both comparisons with it are false, so it has to be refused
    // here.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Both bounds are allowed values. The text in `what` completes the error message and has to be
// kept in step with low and high by hand.
int IntOption(const QCommandLineParser &parser, const char *name, int low, int high, const char *what)
{
    const std::string text = parser.value(name).toStdString();
    const auto value = ParseInt(text);
    if (!value || *value < low || *value > high)
        Usage(std::string("--") + name + " must be " + what + ", not \"" + text + "\"");
    return *value;
}

double NumberOption(const QCommandLineParser &parser, const char *name, double low, double high,
                    const char *what)
{
    const std::string text = parser.value(name).toStdString();
    const auto value = ParseNumber(text);
    if (!value || *value < low || *value > high)
        Usage(std::string("--") + name + " must be " + what + ", not \"" + text + "\"");
    return *value;
}

} // namespace

CliOptions ParseOptions(const QStringList &arguments, int currentMonth, int currentYear)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Debt payoff plans from a Payquell data file.\n\n"
        "Commands:\n"
        "  show FILE                                   the debts and the User Info\n"
        "  results FILE                                the thirteen payoff methods\n"
        "  schedule FILE --method N [--debt NAME]      month by month, method 0 to 12\n"
        "  whatif FILE --method N --years Y --months M the extra payment for a period");
    parser.addHelpOption();
    parser.addPositionalArgument("command", "show, results, schedule or whatif");
    parser.addPositionalArgument("file", "a .pqd data file");
    // An entry with a third text takes a value, and that text names it in the help. "daily" has
    // none and is a plain switch.
    parser.addOptions({
        {"start-month", "First month of the plan, 1 to 12 (default: this month).", "M"},
        {"start-year", "Year of the first month (default: this year).", "Y"},
        {"extra", "Extra payment every month, in dollars (default 0).", "X"},
        {"daily", "Daily instead of monthly interest (\"APR Daily\")."},
        {"fund-apr", "Investment fund APR, yearly percent, 0 to 1200 (default 12).", "A"},
        {"format", "Output: table, json or csv (default table).", "F"},
        {"method", "Payoff method index (schedule: 0 to 12, whatif: 0 to 11).", "N"},
        {"debt", "schedule: only the debt of this name (letter case ignored).", "NAME"},
        {"years", "whatif: years of the period.", "Y"},
        {"months", "whatif: months of the period, 0 to 12.", "M"},
    });

    // The defaults go in first, and the options below overwrite them only when given.
    CliOptions options;
    options.StartMonth = currentMonth;
    options.StartYear = currentYear;

    // parse() answers an unknown option or a missing value with false, where process() would print
    // the error and end the program itself. This way these errors leave as a CliError like the
    // others.
    if (!parser.parse(arguments))
        Usage(parser.errorText().toStdString());
    // Help is answered before the command and file are required, so --help works alone. The other
    // fields then keep their defaults, and the caller has to look at Help first.
    if (parser.isSet("help")) {
        options.Help = true;
        options.HelpText = parser.helpText().toStdString();
        return options;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        Usage("No command given; expected show, results, schedule or whatif (see --help)");
    options.Command = positional[0].toStdString();
    static const std::set<std::string> commands = {"show", "results", "schedule", "whatif"};
    // Past this point Command is one of the four names, which the comparisons and messages below
    // rely on.
    if (!commands.count(options.Command))
        Usage("Unknown command \"" + options.Command + "\"; expected show, results, schedule or whatif");
    if (positional.size() < 2)
        Usage("No data file given for " + options.Command);
    if (positional.size() > 2)
        Usage("Unexpected argument \"" + positional[2].toStdString() + "\"");
    options.File = positional[1].toStdString();

    // The isSet test is needed: value() of an option that was not given is an empty text, which
    // IntOption would refuse.
    if (parser.isSet("start-month"))
        options.StartMonth = IntOption(parser, "start-month", 1, 12, "a month number from 1 to 12");
    // The engine keeps the year in 16 bits; four digits is plenty for a plan.
    if (parser.isSet("start-year"))
        options.StartYear = IntOption(parser, "start-year", 1, 9999, "a year from 1 to 9999");
    if (parser.isSet("extra"))
        options.Extra = NumberOption(parser, "extra", 0, 1e12, "an amount of 0 or more");
    options.Daily = parser.isSet("daily");
    if (parser.isSet("fund-apr"))
        options.FundApr = NumberOption(parser, "fund-apr", 0, 1200, "a yearly percent from 0 to 1200");
    if (parser.isSet("format")) {
        const std::string format = parser.value("format").toStdString();
        if (format == "table")
            options.Format = OutputFormat::Table;
        else if (format == "json")
            options.Format = OutputFormat::Json;
        else if (format == "csv")
            options.Format = OutputFormat::Csv;
        else
            Usage("--format must be table, json or csv, not \"" + format + "\"");
    }

    // Options of one command are refused elsewhere, so a misplaced one is
    // noticed instead of silently doing nothing.
    const bool schedule = options.Command == "schedule";
    const bool whatif = options.Command == "whatif";
    // Throws when an option is present but the command does not take it: "results FILE --years 2"
    // ends with "--years belongs to whatif, not to results".
    auto onlyFor = [&](const char *name, bool allowed, const char *commandName) {
        if (parser.isSet(name) && !allowed)
            Usage(std::string("--") + name + " belongs to " + commandName + ", not to " + options.Command);
    };
    onlyFor("method", schedule || whatif, "schedule and whatif");
    onlyFor("debt", schedule, "schedule");
    onlyFor("years", whatif, "whatif");
    onlyFor("months", whatif, "whatif");

    // After this block Method holds a value for schedule and whatif. For show and results it stays
    // unset, because onlyFor has already refused the option.
    if (schedule || whatif) {
        if (!parser.isSet("method"))
            Usage(options.Command + " needs --method");
        // "Minimum payments only" (12) takes no extra payment, so the what-if
        // question has no answer under it.
        options.Method = whatif ? IntOption(parser, "method", 0, 11, "a method index from 0 to 11")
                                : IntOption(parser, "method", 0, 12, "a method index from 0 to 12");
    }
    // No test of the command is needed here, since onlyFor lets --debt through for schedule alone.
    if (parser.isSet("debt"))
        options.Debt = parser.value("debt").toStdString();
    // Both parts must be given even when one is zero: half a year is --years 0 --months 6.
    if (whatif) {
        if (!parser.isSet("years") || !parser.isSet("months"))
            Usage("whatif needs --years and --months");
        // Negative values pass here: the what-if period check refuses them
        // with its own message. The months box of the dialog stops at 12.
        options.Years = IntOption(parser, "years", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "a whole number of years");
        options.months = IntOption(parser, "months", std::numeric_limits<int>::min(), 12, "a whole number of months up to 12");
    }
    return options;
}
