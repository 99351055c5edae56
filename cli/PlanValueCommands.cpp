// payquell-cli terms and changes: a debt's lender terms and the plan's
// changes set from the command line, checked as the window's dialogs check
// them (TermsChecks) and saved as the window saves. Like add and remove,
// they never write over a file that does not read whole.
#include <algorithm>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "core/engine/TermsChecks.h"

namespace {

// The option a refusal of the terms is about: the checks look at the
// introductory APR, then its month, then the fee.
const char *refusedTermsOption(const DebtTerms &terms)
{
    if (terms.hasIntro) {
        DebtTerms aprOnly;
        aprOnly.hasIntro = true;
        aprOnly.intro.apr = terms.intro.apr;
        aprOnly.intro.lastMonth = {kFirstPlanYear, 1};
        if (debtTermsProblem(aprOnly))
            return "intro-apr";
        if (planMonthProblem(terms.intro.lastMonth))
            return "intro-until";
    }
    return "fee";
}

bool inMonth(const PlanMonth &month, const std::vector<PlanMonth> &months)
{
    return std::find(months.begin(), months.end(), month) != months.end();
}

}  // namespace

std::string termsCommand(const CliOptions &options)
{
    PlanDocument doc;
    loadWholeFile(options.file, doc);
    Plan &plan = doc.plan();
    const int index = plan.indexOfDebt(*options.debt);
    if (index < 0)
        throw CliError(options.file + ": no debt named \"" + *options.debt + "\"", kExitBadInput);
    DebtTerms terms = plan.debtAt(index)->terms;
    if (options.kind)
        terms.kind = *options.kind;
    if (options.intro) {
        terms.hasIntro = true;
        terms.intro = *options.intro;
    }
    if (options.noIntro) {
        terms.hasIntro = false;
        terms.intro = IntroRate{};
    }
    if (options.feePercent)
        terms.feePercent = *options.feePercent;
    if (const auto problem = debtTermsProblem(terms))
        throw CliError(std::string("--") + refusedTermsOption(terms) + ": " + *problem, kExitBadInput);
    plan.debtAt(index)->terms = terms;
    saveEditedDocument(doc);
    return {};
}

std::string changesCommand(const CliOptions &options)
{
    PlanDocument doc;
    loadWholeFile(options.file, doc);
    Plan &plan = doc.plan();
    PlanInputs inputs = plan.inputs();
    PlanChanges &changes = inputs.changes;
    if (options.clearChanges)
        changes = PlanChanges{};
    for (const PlanMonth &month : options.removeMonths) {
        const auto paymentIn = [&month](const OneTimePayment &p) { return p.month == month; };
        const auto changeIn = [&month](const ExtraChange &c) { return c.from == month; };
        // A month that holds nothing is most likely a mistyped one.
        if (std::none_of(changes.oneTimePayments.begin(), changes.oneTimePayments.end(), paymentIn) &&
            std::none_of(changes.extraChanges.begin(), changes.extraChanges.end(), changeIn))
            throw CliError("--remove: the plan has no one-time payment or change of the extra payment in " +
                               planMonthText(month),
                           kExitBadInput);
        std::erase_if(changes.oneTimePayments, paymentIn);
        std::erase_if(changes.extraChanges, changeIn);
    }
    changes.oneTimePayments.insert(changes.oneTimePayments.end(), options.addPayments.begin(),
                                   options.addPayments.end());
    // A change of the extra payment in a month that has one replaces it; two
    // given for one month are refused by the checks.
    std::vector<PlanMonth> given;
    for (const ExtraChange &c : options.extraFrom)
        given.push_back(c.from);
    std::erase_if(changes.extraChanges, [&given](const ExtraChange &c) { return inMonth(c.from, given); });
    changes.extraChanges.insert(changes.extraChanges.end(), options.extraFrom.begin(), options.extraFrom.end());
    // Kept in calendar order, several one-time payments of a month in the
    // order they were added.
    std::stable_sort(changes.oneTimePayments.begin(), changes.oneTimePayments.end(),
                     [](const OneTimePayment &a, const OneTimePayment &b) { return a.month < b.month; });
    std::stable_sort(changes.extraChanges.begin(), changes.extraChanges.end(),
                     [](const ExtraChange &a, const ExtraChange &b) { return a.from < b.from; });
    if (options.lendersInterest)
        inputs.lendersInterest = *options.lendersInterest;

    if (const auto problem = planChangesProblem(changes)) {
        const bool payments = planChangesProblem(PlanChanges{changes.oneTimePayments, {}}).has_value();
        throw CliError(std::string(payments ? "--add: " : "--extra-from: ") + *problem, kExitBadInput);
    }
    plan.setInputs(inputs);
    saveEditedDocument(doc);
    return {};
}
