// payquell-cli add, remove and copy: a plan changed from the command line and
// saved as the window saves it. The file must read whole first (a damaged or
// short file is never written over); add creates a missing file.
#include "cli/Commands.h"

#include <algorithm>
#include <filesystem>

#include "cli/CommandSupport.h"
#include "core/engine/DebtChecks.h"

namespace {

// The dialog's messages have line breaks ('\n'); the command line's are one line.
std::string oneLine(std::string message)
{
    std::replace(message.begin(), message.end(), '\n', ' ');
    return message;
}

std::string given(const CliOptions &options, DebtField field)
{
    const auto &text = options.debtTexts[static_cast<std::size_t>(fieldSlot(field))];
    return text ? *text : std::string();
}

}  // namespace

std::string addCommand(const CliOptions &options)
{
    PlanDocument doc;
    std::error_code ec;
    if (std::filesystem::exists(options.file, ec))
        loadWholeFile(options.file, doc);
    else
        doc.setFileName(options.file);  // created by the save
    Plan &plan = doc.plan();

    DebtEntry entry;
    for (int slot = 0; slot < kDebtFieldCount; ++slot)
        entry.texts[static_cast<std::size_t>(slot)] = given(options, static_cast<DebtField>(slot));
    const auto defaultTo = [&](DebtField field, const std::string &text) {
        if (!options.debtTexts[static_cast<std::size_t>(fieldSlot(field))])
            entry[field] = text;
    };
    defaultTo(DebtField::ConsolidationPayment, entry[DebtField::MinPayment]);
    defaultTo(DebtField::ConsolidationApr, entry[DebtField::Apr]);
    defaultTo(DebtField::Order, std::to_string(orderAfterTheLast(plan)));
    defaultTo(DebtField::PayDay, "1");

    const DebtCheckResult checked = checkDebtEntry(entry, plan);
    if (checked.failure)
        throw CliError(std::string("--") + debtOptionName(checked.failure->box) + ": " +
                           oneLine(checked.failure->message),
                       kExitBadInput);
    const DebtRecord &v = checked.values;
    plan.addDebt(v);
    saveEditedDocument(doc);
    return {};
}

std::string removeCommand(const CliOptions &options)
{
    PlanDocument doc;
    loadWholeFile(options.file, doc);
    Plan &plan = doc.plan();
    if (plan.indexOfDebt(*options.debt) < 0)
        throw CliError(options.file + ": no debt named \"" + *options.debt + "\"", kExitBadInput);
    plan.deleteDebt(*options.debt);
    saveEditedDocument(doc);
    return {};
}

std::string copyCommand(const CliOptions &options)
{
    PlanDocument doc;
    loadWholeFile(options.file, doc);
    doc.setFileName(options.outFile);
    saveDocument(doc);
    return {};
}
