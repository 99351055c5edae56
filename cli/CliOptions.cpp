/*
 * Turns the command line into a CliOptions that the commands can use without checking its form
 * again, or throws a CliError with the usage exit code. parseOptions first lets the Qt parser
 * split the arguments, then settles the command and its files, refuses options that belong to
 * another command, and last reads the values. Small helpers each read one kind of value and put
 * the option's name and the typed text in their message. Values that need the plan or the debt
 * rules to judge are passed on for later checks.
 */
#include "cli/CliOptions.h"

#include <QCommandLineParser>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "core/engine/Debt.h"
#include "core/engine/TermsChecks.h"
#include "reports/calendar/CalendarPlan.h"
#include "reports/layer/PaperSize.h"

namespace {

// The option limits that the help and the messages spell out, each written
// once. The engine keeps the start year in 16 bits; four digits is plenty
// for a plan. Every curve step is a full run of the method.
constexpr int kLastStartYear = 9999;
constexpr int kMaxFundApr = 1200;
constexpr int kMaxCurveSteps = 1000;
// Derived from the method count, so a new method widens the accepted range and the help text by
// itself. With the thirteen methods the help speaks of, this is 12 and the limit for whatif is 11.
constexpr int kLastMethodIndex = kMethodCount - 1;
// "Minimum payments only" takes no extra payment, so the what-if question has
// no answer under it; it is the last method.
static_assert(methodIndex(PayoffMethod::MinimumOnly) == kLastMethodIndex);
// Cutting off one index excludes "Minimum payments only" just because it is the last method; the
// assertion above stops the build if another method takes that place.
constexpr int kLastWhatIfMethodIndex = kLastMethodIndex - 1;

// Throws and does not return, which is why the callers below may use an optional's value right
// after their check. kExitUsage sets a badly typed command line apart from a data file that cannot
// be used, which ends with kExitBadInput.
[[noreturn]] void usageError(const std::string &message) { throw CliError(message, kExitUsage); }

// Whole numbers only, no blanks or signs beyond a leading "-": the command
// line is read in the C locale, not the user's.
std::optional<int> parseInt(const std::string &text)
{
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" leaves ptr before the end
    // and is refused. A leading blank or "+" fails at once, and a number too large for an int sets
    // ec.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// Takes the same strict form as parseInt, with "." as the decimal point in any locale; "1e3" is
// read as 1000.
std::optional<double> parseNumber(const std::string &text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan". Both must stop here: comparisons with NaN are
    // false, so it would pass the range checks of numberOption.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Both limits are included. `what` completes the sentence "must be ...", so it has to describe the
// range in words. Callers make sure the option is set first, since an absent one reads as an empty
// text and would be refused.
int intOption(const QCommandLineParser &parser, const char *name, int low, int high, const std::string &what)
{
    const std::string text = parser.value(name).toStdString();
    const auto value = parseInt(text);
    if (!value || *value < low || *value > high)
        usageError(std::string("--") + name + " must be " + what + ", not \"" + text + "\"");
    return *value;
}

// The counterpart of intOption for amounts and percentages: both limits are included, and
// fractions are allowed.
double numberOption(const QCommandLineParser &parser, const char *name, double low, double high,
                    const std::string &what)
{
    const std::string text = parser.value(name).toStdString();
    const auto value = parseNumber(text);
    if (!value || *value < low || *value > high)
        usageError(std::string("--") + name + " must be " + what + ", not \"" + text + "\"");
    return *value;
}

// "a month number from 1 to 12".
std::string fromTo(const char *what, int low, int high)
{
    return std::string(what) + " from " + std::to_string(low) + " to " + std::to_string(high);
}

// An option that must be a whole number from `low` to `high`; the message
// names the range.
int intOptionFromTo(const QCommandLineParser &parser, const char *name, int low, int high, const char *what)
{
    return intOption(parser, name, low, high, fromTo(what, low, high));
}

// A month as the terms and the changes name it: "2027-06".
PlanMonth monthOption(const char *name, const std::string &text)
{
    // parsePlanMonth decides what counts as a month; this function only adds the option's name to
    // the refusal. It takes the text instead of the parser because --remove may be given several
    // times.
    const std::optional<PlanMonth> month = parsePlanMonth(text);
    if (!month)
        usageError(std::string("--") + name + " must be a month as 2027-06, not \"" + text + "\"");
    return *month;
}

// A month and an amount: "2027-03:1500", "2027-03:-200".
std::pair<PlanMonth, double> monthAmountOption(const char *name, const std::string &text, const char *example)
{
    // The text is split at the first colon, so "2027-03:-200" gives the month 2027-03 and the
    // amount -200. Without a colon both parts stay empty, and "2027-03:" has an empty amount;
    // either way one message shows the expected form through `example`.
    const std::size_t colon = text.find(':');
    const std::optional<PlanMonth> month =
        colon == std::string::npos ? std::nullopt : parsePlanMonth(text.substr(0, colon));
    const std::optional<double> amount =
        colon == std::string::npos ? std::nullopt : parseNumber(text.substr(colon + 1));
    if (!month || !amount)
        usageError(std::string("--") + name + " must be a month and an amount as " + example + ", not \"" + text +
                   "\"");
    return {*month, *amount};
}

// Any number; its range is the terms checks' to refuse.
double anyNumberOption(const QCommandLineParser &parser, const char *name)
{
    // Negative numbers and numbers of any size a double can hold pass here; text that is no
    // number, infinities and NaN do not.
    const std::string text = parser.value(name).toStdString();
    const auto value = parseNumber(text);
    if (!value)
        usageError(std::string("--") + name + " must be a number, not \"" + text + "\"");
    return *value;
}

// One of two words.
bool choiceOption(const QCommandLineParser &parser, const char *name, const char *yes, const char *no)
{
    // The words are compared exactly, letter case included: "card" is taken, "Card" is refused.
    // The result is true for the first word, `yes`.
    const std::string text = parser.value(name).toStdString();
    if (text != yes && text != no)
        usageError(std::string("--") + name + " must be " + yes + " or " + no + ", not \"" + text + "\"");
    return text == yes;
}

// terms: the options that change a debt's terms.
void readTermsOptions(const QCommandLineParser &parser, CliOptions &options)
{
    const bool introApr = parser.isSet("intro-apr");
    // --intro-until and --deferred count here although neither can stand alone. Given by
    // themselves they pass this test and reach the checks below, whose messages name the option
    // that is lacking.
    if (!parser.isSet("kind") && !introApr && !parser.isSet("intro-until") && !parser.isSet("deferred") &&
        !parser.isSet("no-intro") && !parser.isSet("fee"))
        usageError("terms needs --kind, --intro-apr with --intro-until, --no-intro or --fee");
    // Comparing the two flags catches either one given without the other. From here on introApr
    // alone stands for both, which the next checks and the building of the IntroRate depend on.
    if (introApr != parser.isSet("intro-until"))
        usageError("--intro-apr and --intro-until go together");
    if (parser.isSet("deferred") && !introApr)
        usageError("--deferred goes with --intro-apr and --intro-until");
    // One option sets an introductory rate and the other takes it away, so giving both has no
    // clear meaning and is refused instead of letting one win.
    if (parser.isSet("no-intro") && introApr)
        usageError("--no-intro and --intro-apr cannot be given together");
    if (parser.isSet("kind"))
        options.kind = choiceOption(parser, "kind", "card", "installment") ? DebtKind::Card : DebtKind::Installment;
    // The introductory rate is given whole: a new one replaces the debt's.
    if (introApr)
        options.intro =
            IntroRate{anyNumberOption(parser, "intro-apr"),
                      monthOption("intro-until", parser.value("intro-until").toStdString()), parser.isSet("deferred")};
    // Each of these members is written only from its own option, so --fee alone leaves the kind
    // and the introductory rate in `options` as they were.
    options.noIntro = parser.isSet("no-intro");
    if (parser.isSet("fee"))
        options.feePercent = anyNumberOption(parser, "fee");
}

// changes: the plan changes to make.
void readChangesOptions(const QCommandLineParser &parser, CliOptions &options)
{
    // At least one option is required, so that a bare "changes FILE" is reported instead of doing
    // nothing to the plan.
    if (!parser.isSet("add") && !parser.isSet("extra-from") && !parser.isSet("remove") && !parser.isSet("clear") &&
        !parser.isSet("lenders-interest"))
        usageError("changes needs --add, --extra-from, --remove, --clear or --lenders-interest");
    // Only a flag is noted here. Nothing is removed or added while the options are read, and
    // --clear may be given together with --add, which then describes the plan's new changes.
    options.clearChanges = parser.isSet("clear");
    for (const QString &text : parser.values("remove"))
        options.removeMonths.push_back(monthOption("remove", text.toStdString()));
    // values() returns every use of a repeated option in the order given, so two --add options for
    // one month become two entries. Neither duplicates nor the order of months is checked here.
    for (const QString &text : parser.values("add")) {
        const auto [month, amount] = monthAmountOption("add", text.toStdString(), "2027-03:1500");
        options.addPayments.push_back({month, amount});
    }
    for (const QString &text : parser.values("extra-from")) {
        const auto [month, extra] = monthAmountOption("extra-from", text.toStdString(), "2027-09:300");
        options.extraFrom.push_back({month, extra});
    }
    // "off" is a choice of its own, different from leaving the option out: without the option the
    // member is not touched.
    if (parser.isSet("lenders-interest"))
        options.lendersInterest = choiceOption(parser, "lenders-interest", "on", "off");
}

// These names must match the ones given to the parser and read in readTermsOptions. The list
// drives the refusal under other commands, so an option left out of it would be accepted there and
// ignored.
constexpr const char *kTermsOptions[] = {"kind", "intro-apr", "intro-until", "deferred", "no-intro", "fee"};
// "remove" is the option --remove of changes, not the command remove, which names its debt with
// --debt. Both spellings exist on the command line and do not clash, since one is an option and
// the other a positional word.
constexpr const char *kChangesOptions[] = {"add", "extra-from", "remove", "clear", "lenders-interest"};

// This list serves twice in parseOptions: to refuse the debt options outside add, and to copy
// their texts. A field missing from it would be taken by the parser but its text would be lost.
constexpr DebtField kAllDebtFields[] = {
    DebtField::Name, DebtField::Balance,          DebtField::MinPayment, DebtField::ConsolidationPayment,
    DebtField::Apr,  DebtField::ConsolidationApr, DebtField::Order,      DebtField::PayDay};

}  // namespace

// Ties each debt field to its option, so that the checks, the reading and other callers share one
// spelling. The names must equal those declared in parseOptions, because the parser is asked by
// them.
const char *debtOptionName(DebtField field)
{
    switch (field) {
    case DebtField::Name: return "name";
    case DebtField::Balance: return "balance";
    case DebtField::MinPayment: return "min-payment";
    case DebtField::ConsolidationPayment: return "cons-payment";
    case DebtField::Apr: return "apr";
    case DebtField::ConsolidationApr: return "cons-apr";
    case DebtField::Order: return "order";
    case DebtField::PayDay: return "pay-day";
    }
    // Reached only with a value outside the listed fields; the switch has no default, so compilers
    // can warn when a new field lacks a name.
    return "";
}

// `arguments` starts with the program's name, which the Qt parser skips. The current month and
// year come from the caller and serve as defaults, so the result depends on the arguments alone
// and not on a clock. The order of the stages matters: help comes before any demand for a command,
// and misplaced options are refused before their values are read.
CliOptions parseOptions(const QStringList &arguments, int currentMonth, int currentYear)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Debt payoff plans from a Payquell data file.\n\n"
                       "Commands:\n"
                       "  show FILE                                    the debts and the User Info\n"
                       "  results FILE                                 the thirteen payoff methods\n"
                       "  schedule FILE --method N [--debt NAME]       month by month, method 0 to %1\n"
                       "  whatif FILE --method N --years Y --months M  the extra payment for a period\n"
                       "  calendar FILE --method N [--days-prior D]    the payment days (also --format ics)\n"
                       "  curve FILE --method N [--steps K]            months and interest as the extra grows\n"
                       "  report schedule FILE --method N [--debt NAME] --pdf OUT [--csv OUT] [--paper P]\n"
                       "                                               the printed amortization schedule\n"
                       "  report calendar FILE --method N [--days-prior D] --pdf OUT [--paper P]\n"
                       "                                               the printed payment calendar\n"
                       "  add FILE --name N --balance B --min-payment M --apr A\n"
                       "      [--cons-payment C] [--cons-apr CA] [--order O] [--pay-day D]\n"
                       "                                               adds a debt (a missing FILE is created)\n"
                       "  remove FILE --debt NAME                      removes a debt\n"
                       "  terms FILE --debt NAME [--kind card|installment] [--fee P]\n"
                       "      [--intro-apr A --intro-until YYYY-MM [--deferred] | --no-intro]\n"
                       "                                               sets a debt's lender terms\n"
                       "  changes FILE [--add YYYY-MM:AMOUNT]... [--extra-from YYYY-MM:X]...\n"
                       "      [--remove YYYY-MM]... [--clear] [--lenders-interest on|off]\n"
                       "                                               sets the plan's changes\n"
                       "  copy IN OUT                                  reads IN and writes it to OUT")
            .arg(kLastMethodIndex));
    parser.addHelpOption();
    // Positional arguments declared here only feed the help text. The parser does not enforce
    // their number, so it is checked by hand below.
    parser.addPositionalArgument(
        "command", "show, results, schedule, whatif, calendar, curve, report, add, remove, terms, changes or copy");
    parser.addPositionalArgument("file", "a .pqd data file (copy: IN and OUT)");
    // An entry with a third text takes a value, and that text names it in the help; an entry
    // without one, such as "daily" or "clear", is a plain flag. The defaults mentioned in the
    // descriptions are not given to the parser, so an option left out keeps what `options` already
    // holds, and a changed default must be changed in the text too.
    parser.addOptions({
        {"start-month", "First month of the plan, 1 to 12 (default: this month).", "M"},
        {"start-year", "Year of the first month (default: this year).", "Y"},
        {"extra", "Extra payment every month, in dollars (default 0).", "X"},
        {"daily", "Daily instead of monthly interest (\"APR Daily\")."},
        {"fund-apr", QStringLiteral("Investment fund APR, yearly percent, 0 to %1 (default 12).").arg(kMaxFundApr),
         "A"},
        {"format", "Output: table, json or csv (default table); calendar also ics.", "F"},
        {"method",
         QStringLiteral("Payoff method index (whatif: 0 to %1, the others: 0 to %2).")
             .arg(kLastWhatIfMethodIndex)
             .arg(kLastMethodIndex),
         "N"},
        {"debt",
         "schedule, report schedule: only the debt of this name; remove, terms: the debt to remove or to set the "
         "terms of (letter case ignored).",
         "NAME"},
        {"years", "whatif: years of the period.", "Y"},
        {"months", "whatif: months of the period, 0 to 12.", "M"},
        {"days-prior",
         QStringLiteral("calendar, report calendar: days a payment is shown before its due day, 0 to %1 (default 7).")
             .arg(kMaxDaysPrior),
         "D"},
        {"steps",
         QStringLiteral("curve: steps from no extra payment to a year's payoff, 1 to %1 (default 50).")
             .arg(kMaxCurveSteps),
         "K"},
        {"pdf", "report: the PDF file to write.", "OUT"},
        {"csv", "report schedule: the schedule's rows as a CSV file, as the window exports them.", "OUT"},
        {"paper",
         "report: the paper, a4 or letter (default: the locale's, from LC_ALL, LC_PAPER or LANG; Letter for the "
         "United States, Canada, Mexico, the Philippines and a few more, A4 elsewhere and in the C locale).",
         "P"},
        {"name",
         QStringLiteral("add: the debt's name, at most %1 characters, no tab, line break or other control character.")
             .arg(kMaxNameChars),
         "N"},
        {"balance", "add: the balance.", "B"},
        {"min-payment", "add: the current minimum monthly payment.", "M"},
        {"apr", "add: the current APR, yearly percent.", "A"},
        {"cons-payment", "add: the monthly payment under debt consolidation (default: --min-payment).", "C"},
        {"cons-apr", "add: the APR under debt consolidation (default: --apr).", "CA"},
        {"order",
         "add: the payoff order of \"User specified\", any whole number, 0 and below included "
         "(default: one after the last debt).",
         "O"},
        {"pay-day", "add: the day of the month the payment is due (default 1).", "D"},
        {"kind",
         "terms: how the lender sets the payment: card (under \"Minimum payments only\" it shrinks with the "
         "balance) or installment (it stays the minimum payment until the debt is paid off).",
         "K"},
        {"intro-apr", "terms: an introductory APR, yearly percent, through the month of --intro-until.", "A"},
        {"intro-until", "terms: the last month of the introductory APR, as 2027-06.", "YYYY-MM"},
        {"deferred",
         "terms: deferred interest: a balance not paid off by the end of the introductory APR is charged the "
         "interest the regular APR would have charged since the plan's start."},
        {"no-intro", "terms: the debt has no introductory APR any more."},
        {"fee",
         QStringLiteral("terms: a one-time fee, percent of the balance, 0 to %1, added in the first month (0: none).")
             .arg(kMaxFeePercent),
         "P"},
        {"add",
         "changes: a one-time payment added to that month's payments, as 2027-03:1500 (negative: less extra that "
         "month); may be given more than once.",
         "YYYY-MM:AMOUNT"},
        {"extra-from",
         "changes: from that month on the extra payment is X, as 2027-09:300 (replaces a change of that month); "
         "may be given more than once.",
         "YYYY-MM:X"},
        {"remove", "changes: removes the one-time payments and the change of the extra payment of that month.",
         "YYYY-MM"},
        {"clear", "changes: removes every one-time payment and change of the extra payment first."},
        {"lenders-interest", "changes: \"Interest as lenders charge it\", on or off.", "on|off"},
    });

    CliOptions options;
    options.startMonth = currentMonth;
    options.startYear = currentYear;

    // parse() reports a failure through its return value, where process() would print a message
    // and end the program itself. An unknown option or a missing value is thus thrown as a usage
    // error like the rest, even when --help is also given.
    if (!parser.parse(arguments))
        usageError(parser.errorText().toStdString());
    // --help-all, which addHelpOption() offers too, shows the same text: the
    // command line takes none of Qt's own options.
    if (parser.isSet("help") || parser.isSet("help-all")) {
        // Returning here skips every later check, so "--help" works without a command or file. The
        // other members then hold only defaults, and the caller must look at `help` before using
        // them.
        options.help = true;
        options.helpText = parser.helpText().toStdString();
        return options;
    }

    // The same commands stand in this text, in the set below and in the help above. A new command
    // has to be added to each.
    static const char *const kCommandList =
        "show, results, schedule, whatif, calendar, curve, report, add, remove, terms, changes or copy";
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        usageError(std::string("No command given; expected ") + kCommandList + " (see --help)");
    options.command = positional[0].toStdString();
    static const std::set<std::string> commands = {"show",  "results", "schedule", "whatif", "report",  "calendar",
                                                   "curve", "add",     "remove",   "terms",  "changes", "copy"};
    if (!commands.count(options.command))
        usageError("Unknown command \"" + options.command + "\"; expected " + kCommandList);
    const bool report = options.command == "report";
    const bool copy = options.command == "copy";
    // What the messages call the command: "report calendar" for a report.
    std::string commandName = options.command;
    // A report takes one more word before its file, "report schedule FILE", so the kind must be
    // settled before the file's place is known.
    if (report) {
        if (positional.size() < 2)
            usageError("report needs schedule or calendar");
        options.reportKind = positional[1].toStdString();
        if (options.reportKind != "schedule" && options.reportKind != "calendar")
            usageError("Unknown report \"" + options.reportKind + "\"; expected schedule or calendar");
        commandName += " " + options.reportKind;
    }
    // fileAt is the index of the first file and `files` the number expected. "report calendar
    // a.pqd" has its file at index 2, while "copy a.pqd b.pqd" has two files from index 1 and so
    // needs exactly three words.
    const qsizetype fileAt = report ? 2 : 1;
    const qsizetype files = copy ? 2 : 1;
    if (positional.size() <= fileAt)
        usageError("No data file given for " + commandName);
    // Only copy can fail here: the other commands expect one file, and the check before has
    // already found it.
    if (positional.size() < fileAt + files)
        usageError("No file to copy to given");
    if (positional.size() > fileAt + files)
        usageError("Unexpected argument \"" + positional[fileAt + files].toStdString() + "\"");
    options.file = positional[fileAt].toStdString();
    if (copy)
        options.outFile = positional[fileAt + 1].toStdString();

    // The editing commands write a file and print nothing: the plan's inputs
    // and the output format mean nothing to them.
    const bool terms = options.command == "terms";
    const bool changes = options.command == "changes";
    // "add" and "remove" are compared by name because their own flags are set further down, where
    // the options are matched to commands.
    const bool editing = options.command == "add" || options.command == "remove" || terms || changes || copy;
    if (editing)
        for (const char *name : {"start-month", "start-year", "extra", "daily", "fund-apr", "format"})
            if (parser.isSet(name))
                usageError(std::string("--") + name + " does not apply to " + options.command);

    // The defaults set at the start are overwritten only when the option is present; reading an
    // absent option would fail as an empty text.
    if (parser.isSet("start-month"))
        options.startMonth = intOptionFromTo(parser, "start-month", 1, 12, "a month number");
    if (parser.isSet("start-year"))
        options.startYear = intOptionFromTo(parser, "start-year", 1, kLastStartYear, "a year");
    if (parser.isSet("extra"))
        options.extra = numberOption(parser, "extra", 0, 1e12, "an amount of 0 or more");
    options.daily = parser.isSet("daily");
    if (parser.isSet("fund-apr"))
        options.fundApr = numberOption(parser, "fund-apr", 0, kMaxFundApr, fromTo("a yearly percent", 0, kMaxFundApr));

    const bool schedule = options.command == "schedule";
    const bool whatif = options.command == "whatif";
    const bool calendar = options.command == "calendar";
    const bool curve = options.command == "curve";
    const bool reportSchedule = report && options.reportKind == "schedule";
    const bool reportCalendar = report && options.reportKind == "calendar";

    if (parser.isSet("format")) {
        const std::string format = parser.value("format").toStdString();
        // This comes before the format's name is looked at, so "report" with any --format is
        // pointed to --pdf instead of being told which formats exist.
        if (report)
            usageError("--format belongs to the commands that print, not to " + commandName + " (see --pdf)");
        if (format == "table")
            options.format = OutputFormat::Table;
        else if (format == "json")
            options.format = OutputFormat::Json;
        else if (format == "csv")
            options.format = OutputFormat::Csv;
        else if (format == "ics" && calendar)
            options.format = OutputFormat::Ics;
        else
            usageError(std::string("--format must be table, json or csv") + (calendar ? " or ics" : "") + ", not \"" +
                       format + "\"");
    }

    // Options of one command are refused elsewhere, so a misplaced one is
    // noticed instead of silently doing nothing.
    auto onlyFor = [&](const char *name, bool allowed, const char *commandNames) {
        // Looks only at whether the option was given, not at its value. "show FILE --steps abc" is
        // therefore told that --steps belongs to curve, not that abc is no number.
        if (parser.isSet(name) && !allowed)
            usageError(std::string("--") + name + " belongs to " + commandNames + ", not to " + commandName);
    };
    onlyFor("method", schedule || whatif || calendar || curve || report,
            "schedule, whatif, calendar, curve and report");
    const bool add = options.command == "add";
    const bool remove = options.command == "remove";
    onlyFor("debt", schedule || reportSchedule || remove || terms, "schedule, report schedule, remove and terms");
    for (const DebtField field : kAllDebtFields)
        onlyFor(debtOptionName(field), add, "add");
    for (const char *name : kTermsOptions)
        onlyFor(name, terms, "terms");
    for (const char *name : kChangesOptions)
        onlyFor(name, changes, "changes");
    onlyFor("years", whatif, "whatif");
    onlyFor("months", whatif, "whatif");
    // The two kinds of report differ here: --days-prior goes with the calendar and --csv with the
    // schedule, while --pdf and --paper suit both.
    onlyFor("days-prior", calendar || reportCalendar, "calendar and report calendar");
    onlyFor("steps", curve, "curve");
    onlyFor("pdf", report, "report");
    onlyFor("csv", reportSchedule, "report schedule");
    onlyFor("paper", report, "report");

    // These are the same commands that onlyFor allows --method for. For each of them
    // options.method holds a value afterwards, which the commands count on when they read it
    // without a check.
    if (schedule || whatif || calendar || curve || report) {
        if (!parser.isSet("method"))
            usageError(commandName + " needs --method");
        // The range check comes first, so methodFromIndex gets an index from 0 to the last method.
        // For whatif the upper limit is one lower: with thirteen methods, 12 is accepted by
        // schedule and refused by whatif.
        options.method = methodFromIndex(
            intOptionFromTo(parser, "method", 0, whatif ? kLastWhatIfMethodIndex : kLastMethodIndex, "a method index"));
    }
    // Presence is what counts: --debt "" is stored as an empty name and passes the check below.
    // Whether a debt of that name exists is not known until the file is read.
    if (parser.isSet("debt"))
        options.debt = parser.value("debt").toStdString();
    if ((remove || terms) && !options.debt)
        usageError(options.command + " needs --debt");
    if (terms)
        readTermsOptions(parser, options);
    if (changes)
        readChangesOptions(parser, options);
    // The values themselves are checked as the add dialog checks its boxes.
    for (const DebtField field : kAllDebtFields)
        if (parser.isSet(debtOptionName(field)))
            options.debtTexts[static_cast<std::size_t>(fieldSlot(field))] =
                parser.value(debtOptionName(field)).toStdString();
    // Only these four are demanded. The other debt options keep an empty slot in debtTexts when
    // left out, which is how a later step can tell "not given" from a typed value.
    if (add)
        for (const DebtField field : {DebtField::Name, DebtField::Balance, DebtField::MinPayment, DebtField::Apr})
            if (!parser.isSet(debtOptionName(field)))
                usageError("add needs --name, --balance, --min-payment and --apr");
    if (whatif) {
        // Both parts must be written out, even when one is zero: two years is "--years 2 --months
        // 0".
        if (!parser.isSet("years") || !parser.isSet("months"))
            usageError("whatif needs --years and --months");
        // Negative values pass here: the what-if period check refuses them
        // with its own message. The months box of the dialog stops at 12.
        options.years = intOption(parser, "years", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                  "a whole number of years");
        options.months =
            intOption(parser, "months", std::numeric_limits<int>::min(), 12, "a whole number of months up to 12");
    }
    // The calendar counts the days in 16 bits.
    if (parser.isSet("days-prior"))
        options.daysPrior = intOptionFromTo(parser, "days-prior", 0, kMaxDaysPrior, "a number of days");
    // Without the option the member keeps its starting value. A value of 0 is refused, as a curve
    // needs at least one step.
    if (parser.isSet("steps"))
        options.steps = intOptionFromTo(parser, "steps", 1, kMaxCurveSteps, "a number of steps");
    if (parser.isSet("pdf"))
        options.pdf = parser.value("pdf").toStdString();
    if (parser.isSet("csv"))
        options.csv = parser.value("csv").toStdString();
    if (parser.isSet("paper")) {
        const QString paper = parser.value("paper");
        // The name is checked as typed but stored in lower case, so later code has only one
        // spelling of each paper to compare with.
        if (!paperSizeNamed(paper))
            usageError("--paper must be a4 or letter, not \"" + paper.toStdString() + "\"");
        options.paper = paper.toLower().toStdString();
    }
    // The text is tested, not the option's presence, so --pdf "" is refused just like a missing
    // --pdf.
    if (reportCalendar && options.pdf.empty())
        usageError("report calendar needs --pdf");
    // A schedule report may write either file or both, so it fails only when neither has a name.
    if (reportSchedule && options.pdf.empty() && options.csv.empty())
        usageError("report schedule needs --pdf or --csv");
    return options;
}
