// payquell-cli whatif: the what-if dialog's period check, then the extra
// payment that ends the plan within the period.
#include "cli/Commands.h"

#include <stdexcept>
#include <vector>

#include "cli/CommandSupport.h"
#include "cli/JsonWriter.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/WhatIfSolver.h"
#include "core/text/Formats.h"
#include "translations/SharedTexts.h"

std::string periodRefusedMessage(double totalBalance)
{
    return "To pay off your debt in 0 years and 0 months you need to have $" + formatMask(totalBalance, "#0.##") +
           ". If you do not have this money, please enter different time period.";
}

std::string whatIfCommand(const CliOptions &options)
{
    PlanDocument doc;
    loadPlan(options, doc);
    const PayoffMethod m = *options.method;
    const int years = *options.years;
    const int months = *options.months;

    // The period is checked first, as the dialog's "Calculate" does.
    if (!WhatIfSolver::termAccepted(years, months))
        throw CliError(periodRefusedMessage(doc.plan().totalBalance()), kExitBadInput);
    // The solver runs on the plan the recalculation ran on: with the command
    // line's inputs, its debts in the order the results were summed in.
    const PlanResults results = recalculatePlan(options, doc);

    int extra = 0;
    try {
        extra = WhatIfSolver(results.plan()).extraForTerm(m, years, months);
    } catch (const std::runtime_error &e) {
        throw CliError(options.file + ": " + e.what(), kExitBadInput);
    }

    if (options.format == OutputFormat::Json) {
        JsonWriter json;
        json.beginObject();
        json.integerField("method", methodIndex(m));
        json.integerField("years", years);
        json.integerField("months", months);
        json.integerField("extra", extra);
        json.endObject();
        return json.text();
    }
    const bool csv = options.format == OutputFormat::Csv;
    TextTable table;
    table.header = csv ? std::vector<std::string>{"method", "name", "years", "months", "extra"}
                       : std::vector<std::string>{cell(TableText::tr("Method")), cell(TableText::tr("Payoff method")),
                                                  cell(TableText::tr("Years")), cell(TableText::tr("Months")),
                                                  cell(TableText::tr("Extra payment"))};
    table.rightAligned = {true, false, true, true, true};
    table.numeric = {true, false, true, true, true};
    table.rows.push_back({std::to_string(methodIndex(m)), csv ? methodName(m) : cell(translatedMethodName(m)),
                          std::to_string(years), std::to_string(months), csv ? std::to_string(extra) : money(extra)});
    return render(options, table);
}
