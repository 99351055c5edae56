/*
 * Loads a data file into a payoff engine, runs every method on it with the command line's inputs,
 * and turns tables and amounts into text. Load must come before Recalculate, which works on the
 * debts left in the same CliDocument. Both report failure by throwing a CliError that names the
 * file.
 */
#include "CliDocument.h"

#include <algorithm>
#include <vector>

#include "Formats.h"

void Load(const CliOptions &options, CliDocument &doc)
{
    const DataFileResult result = loadDataFile(options.File, doc.Engine, doc.Info);
    if (!result.ok)
        throw CliError(options.File + ": " + result.message, kExitBadInput);
}

void Recalculate(const CliOptions &options, CliDocument &doc)
{
    std::string paymentErrors;
    // The engine's message is three lines: list position, month and year.
    doc.Engine.OnPaymentError = [&paymentErrors](const std::string &message) {
        // Only the first error is kept; later ones return at once.
        if (!paymentErrors.empty())
            return;
        const char *labels[] = {"debt at list position ", ", month ", ", year "};
        std::size_t part = 0;
        paymentErrors = labels[0];
        // Each '\r' starts the next label and '\n' is dropped: "3\r\n2\r\n2027" becomes "debt at
        // list position 3, month 2, year 2027". The check on part keeps a further '\r' from
        // reading past the three labels.
        for (const char c : message) {
            if (c == '\r') {
                if (++part < 3)
                    paymentErrors += labels[part];
            } else if (c != '\n') {
                paymentErrors += c;
            }
        }
    };
    doc.Engine.AprDaily = options.Daily;
    doc.Engine.recalculate(options.StartMonth, options.StartYear, options.FundApr / 12, options.Extra);
    // The callback refers to the local paymentErrors, so it is taken off before that string goes
    // out of scope.
    doc.Engine.OnPaymentError = nullptr;
    if (!paymentErrors.empty())
        throw CliError(options.File + ": a payment could not be applied (" + paymentErrors + ")",
                        kExitBadInput);

    // A plan that never ends has no results worth printing; such a file holds
    // a payment below its debt's interest, which the add dialog refuses.
    if (!doc.Engine.allPaidOff()) {
        std::vector<std::string> names;
        // A debt may stay unpaid under several methods; each name is listed once, in the order
        // first met.
        for (PayoffMethod m = 0; m < kMethodCount; ++m)
            for (const std::string &name : doc.Engine.neverPaidOff(m))
                if (std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
        std::string list;
        for (const std::string &name : names)
            list += (list.empty() ? "\"" : ", \"") + name + "\"";
        throw CliError(options.File + ": the plan never ends; never paid off: " + list, kExitBadInput);
    }
}

std::string Render(const CliOptions &options, const TextTable &table)
{
    return options.Format == OutputFormat::Csv ? RenderCsv(table) : RenderTable(table);
}

std::string Money(double value)
{
    return formatMask(value, "$#0.##,");
}
