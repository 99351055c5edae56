#include "cli/CommandSupport.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/MethodCatalogue.h"
#include "core/engine/RunSummary.h"
#include "core/text/Formats.h"

namespace {

std::vector<std::string> g_notes;

DataFileResult loadReadable(const std::string &file, PlanDocument &doc)
{
    const DataFileResult result = doc.load(file);
    if (!result.ok)
        throw CliError(loadFailureMessage(file, result), kExitBadInput);
    return result;
}

}  // namespace

void loadPlan(const CliOptions &options, PlanDocument &doc)
{
    const std::string note = loadNoteMessage(options.file, loadReadable(options.file, doc));
    if (!note.empty())
        g_notes.push_back(note);
}

void loadWholeFile(const std::string &file, PlanDocument &doc)
{
    const DataFileResult result = loadReadable(file, doc);
    if (result.askBeforeOverwrite)
        throw CliError(loadNoteMessage(file, result) + " Nothing was written.", kExitBadInput);
}

const std::vector<std::string> &notes() { return g_notes; }

void saveDocument(PlanDocument &doc)
{
    const DataFileResult result = doc.save();
    if (!result.ok)
        throw CliError(saveFailureMessage(doc.fileName(), result), kExitBadInput);
}

void saveEditedDocument(PlanDocument &doc)
{
    doc.plan().sortInUserOrder();
    saveDocument(doc);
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

namespace {

// Why a debt left owing stays unpaid, in a few words.
std::string stallText(StallReason reason)
{
    switch (reason) {
    case StallReason::PaymentBelowInterest: return "its payment does not cover a month's interest";
    case StallReason::TooSlow:
        return "it is paid down too slowly to end within " + std::to_string(kMonthLimit / 12) + " years";
    case StallReason::NotComputable: return "its figures cannot be computed";
    }
    return "";
}

// The runs that did not pay everything off, in display order, methods that
// leave the same debts owing for the same reasons told together: 'under
// "Minimum payments only", "Visa" (it is paid down too slowly ...)'.
std::string unfinishedRunsText(const PlanResults &results)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;  // debts with reasons, methods
    for (int p = 1; p <= kMethodCount; ++p) {
        const PayoffMethod m = *methodAtPosition(p);
        std::string debts;
        for (const StalledDebt &d : results.summary(m).stalled)
            debts += (debts.empty() ? "\"" : ", \"") + d.name + "\" (" + stallText(d.reason) + ")";
        if (debts.empty())
            continue;
        const auto same =
            std::find_if(groups.begin(), groups.end(), [&debts](const auto &g) { return g.first == debts; });
        if (same == groups.end())
            groups.push_back({debts, {methodName(m)}});
        else
            same->second.push_back(methodName(m));
    }
    std::string text;
    for (const auto &[debts, methods] : groups) {
        std::string under = "under every method";
        if (methods.size() != static_cast<std::size_t>(kMethodCount)) {
            under.clear();
            for (std::size_t i = 0; i < methods.size(); ++i)
                under += std::string(i == 0 ? "under \"" : (i + 1 == methods.size() ? " and \"" : ", \"")) +
                         methods[i] + "\"";
        }
        text += (text.empty() ? "" : "; ") + under + ", " + debts;
    }
    return text;
}

}  // namespace

PlanResults recalculatePlan(const CliOptions &options, PlanDocument &doc)
{
    Plan &plan = doc.plan();
    PlanInputs inputs = planInputs(options);
    inputs.lendersInterest = plan.inputs().lendersInterest;
    inputs.changes = plan.inputs().changes;
    plan.setInputs(inputs);
    plan.sortInUserOrder();
    PlanResults results;
    std::optional<PaymentFault> firstFault;
    results.setPaymentFaultHandler([&firstFault](const PaymentFault &fault) {
        if (!firstFault)
            firstFault = fault;
    });
    results.recalculate(plan);
    // The handler holds on to firstFault, which ends here; a plan with a
    // fault goes no further.
    results.setPaymentFaultHandler({});
    if (firstFault)
        throw CliError(options.file + ": a payment could not be applied (debt at list position " +
                           std::to_string(firstFault->debt) + ", month " + std::to_string(firstFault->month) +
                           ", year " + std::to_string(firstFault->year) + ")",
                       kExitBadInput);

    // A plan that never ends has no results worth printing: the message names
    // the methods that do not end, the debts they leave owing and why.
    if (!results.allPaidOff())
        throw CliError(options.file + ": the plan never ends: " + unfinishedRunsText(results), kExitBadInput);
    return results;
}

std::string render(const CliOptions &options, const TextTable &table)
{
    return options.format == OutputFormat::Csv ? renderCsv(table) : renderTable(table);
}

std::string money(double value) { return formatMask(value, "$#0.##,"); }
