// The command line of payquell-cli, read and checked before any file is
// touched.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QStringList>

#include "core/engine/DebtField.h"
#include "core/engine/DebtTerms.h"
#include "core/engine/PayoffMethod.h"
#include "core/engine/PlanChanges.h"

enum class OutputFormat { Table, Json, Csv, Ics };

struct CliOptions {
    bool help = false;
    std::string helpText;

    std::string command;  // show, results, schedule, whatif, report, calendar, curve, add, remove, terms, changes, copy
    std::string reportKind;  // report: schedule or calendar
    std::string file;
    std::string outFile;  // copy: where the copy goes

    int startMonth = 1;
    int startYear = 2000;
    double extra = 0;
    bool daily = false;
    double fundApr = 12;  // yearly percent; the engine gets a twelfth of it
    OutputFormat format = OutputFormat::Table;

    std::optional<PayoffMethod> method;  // given as its index
    std::optional<std::string> debt;
    std::optional<int> years;
    std::optional<int> months;

    // add: the texts of the add dialog's boxes as given, by fieldSlot;
    // nothing for an option left out.
    std::array<std::optional<std::string>, kDebtFieldCount> debtTexts;
    // terms: what changes of the debt's terms; nothing for what stays.
    std::optional<DebtKind> kind;
    std::optional<IntroRate> intro;  // --intro-apr with --intro-until, and --deferred
    bool noIntro = false;
    std::optional<double> feePercent;

    // changes, applied in this order: --clear, --remove, --add, --extra-from,
    // --lenders-interest.
    bool clearChanges = false;
    std::vector<PlanMonth> removeMonths;
    std::vector<OneTimePayment> addPayments;
    std::vector<ExtraChange> extraFrom;
    std::optional<bool> lendersInterest;

    int daysPrior = 7;  // calendar and report calendar
    int steps = 50;     // curve
    std::string pdf;    // report: the PDF file to write
    std::string csv;    // report schedule: the CSV file to write
    std::string paper;  // report: "a4" or "letter"; empty for the locale's paper
};

// The option of an add dialog box: "name", "balance", "min-payment",
// "cons-payment", "apr", "cons-apr", "order", "pay-day".
const char *debtOptionName(DebtField field);

// A failure that ends the program with a one-line message on standard error.
class CliError : public std::runtime_error {
public:
    CliError(const std::string &message, int exitCode) : std::runtime_error(message), exitCode(exitCode) {}
    int exitCode;
};

inline constexpr int kExitBadInput = 1;  // a file or a plan that cannot be used
inline constexpr int kExitUsage = 2;     // a bad command, option or option value

// `arguments` includes the program name first. `currentMonth` and
// `currentYear` are the defaults of the start month and year.
CliOptions parseOptions(const QStringList &arguments, int currentMonth, int currentYear);
