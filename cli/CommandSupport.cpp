#include "CommandSupport.h"

#include <optional>
#include <vector>

#include "Formats.h"

void loadPlan(const CliOptions &options, PlanDocument &doc)
{
    loadWholeFile(options.file, doc);
}

void loadWholeFile(const std::string &file, PlanDocument &doc)
{
    const DataFileResult result = doc.load(file);
    if (!result.ok)
        throw CliError(loadFailureMessage(file, result), kExitBadInput);
}

void saveDocument(PlanDocument &doc)
{
    const DataFileResult result = doc.save();
    if (!result.ok)
        throw CliError(saveFailureMessage(doc.fileName(), result), kExitBadInput);
}

PlanInputs planInputs(const CliOptions &options)
{
    PlanInputs inputs;
    inputs.startMonth = options.startMonth;
    inputs.startYear = options.startYear;
    inputs.extraPayment = options.extra;
    inputs.dailyInterest = options.daily;
    inputs.fundRate = options.fundApr / 12;
    return inputs;
}

void recalculatePlan(const CliOptions &options, PlanDocument &doc)
{
    PayoffEngine &engine = doc.engine();
    std::optional<PaymentFault> firstFault;
    engine.setPaymentFaultHandler([&firstFault](const PaymentFault &fault) {
        if (!firstFault)
            firstFault = fault;
    });
    engine.recalculate(planInputs(options));
    engine.setPaymentFaultHandler({});
    if (firstFault)
        throw CliError(options.file + ": a payment could not be applied (debt at list position " +
                           std::to_string(firstFault->debt) + ", month " + std::to_string(firstFault->month) +
                           ", year " + std::to_string(firstFault->year) + ")",
                       kExitBadInput);

    // A plan that never ends has no results worth printing; such a file holds
    // a payment below its debt's interest, which the add dialog refuses.
    if (!engine.allPaidOff()) {
        std::string list;
        for (const std::string &name : engine.neverPaidOffByAnyMethod())
            list += (list.empty() ? "\"" : ", \"") + name + "\"";
        throw CliError(options.file + ": the plan never ends; never paid off: " + list, kExitBadInput);
    }
}

std::string render(const CliOptions &options, const TextTable &table)
{
    return options.format == OutputFormat::Csv ? renderCsv(table) : renderTable(table);
}

std::string money(double value)
{
    return formatMask(value, "$#0.##,");
}
