// The whatif command: the what-if dialog's period check and the solver.
#include <stdexcept>

#include "Commands.h"
#include "Formats.h"
#include "JsonWriter.h"
#include "CliDocument.h"

bool PeriodRefused(int years, int months)
{
    return (months <= 0 && years <= 0) || months < 0 || years < 0 || (months == 1 && years == 0);
}

std::string PeriodRefusedMessage(double totalBalance)
{
    return "To pay off your debt in 0 years and 0 months you need to have $" +
           formatMask(totalBalance, "#0.##") +
           ". If you do not have this money, please enter different time period.";
}

// --- whatif: the extra payment that ends the plan within the period.

std::string WhatIf(const CliOptions &options)
{
    CliDocument doc;
    Load(options, doc);
    PayoffEngine &engine = doc.Engine;
    const PayoffMethod m = *options.Method;
    const int years = *options.Years;
    const int months = *options.months;

    // The period is checked first, as the dialog's "Calculate" does.
    if (PeriodRefused(years, months)) {
        double total = 0;
        for (int i = 0; i < engine.debtCount(); ++i)
            total += engine.debtAt(i)->balance;
        throw CliError(PeriodRefusedMessage(total), kExitBadInput);
    }
    // The solver runs with the start month and year that a recalculation stores.
    Recalculate(options, doc);

    int extra = 0;
    try {
        extra = engine.extraForTerm(m, years, months);
    } catch (const std::runtime_error &e) {
        throw CliError(options.File + ": " + e.what(), kExitBadInput);
    }

    if (options.Format == OutputFormat::Json) {
        JsonWriter json;
        json.BeginObject();
        json.IntegerField("method", m);
        json.IntegerField("years", years);
        json.IntegerField("months", months);
        json.IntegerField("extra", extra);
        json.EndObject();
        return json.Text();
    }
    const bool csv = options.Format == OutputFormat::Csv;
    TextTable table;
    table.Header = csv ? std::vector<std::string>{"method", "name", "years", "months", "extra"}
                       : std::vector<std::string>{"Method", "Payoff method", "Years", "Months", "Extra payment"};
    table.RightAligned = {true, false, true, true, true};
    table.Rows.push_back({std::to_string(m), PayoffEngine::methodName(m), std::to_string(years),
                          std::to_string(months), csv ? std::to_string(extra) : Money(extra)});
    return Render(options, table);
}

