/*
 * Writes a plan's lender terms, its changes and its interest switch as JSON fields, as aligned
 * tables or as CSV blocks. The two table builders serve both the tables and the CSV: the csv flag
 * picks the headings and words, and the function passed in picks how numbers are written. The JSON
 * functions skip the tables and write straight into the caller's JsonWriter, so they depend on
 * where that writer stands. The plan is only read.
 */
#include "cli/PlanValuesOutput.h"

#include <vector>

#include "cli/CommandSupport.h"
#include "cli/TextTable.h"
#include "core/engine/TermsChecks.h"
#include "core/storage/PlanBlock.h"
#include "core/text/Formats.h"
#include "reports/export/CsvWriter.h"

namespace {

// How a table writes its numbers: as the grids show them, or plainly for CSV.
using NumberText = std::string (*)(double);

// For the aligned table only; the CSV passes jsonNumber instead, whose digits read back as the
// same double.
std::string percent(double value) { return formatMask(value, "#0.##,"); }

// The table of terms: the debts whose terms are not the default, in list
// order.
TextTable termsTable(const Plan &plan, bool csv, NumberText number)
{
    TextTable table;
    // The header, the two flag lists and the rows below match by position, so a new column has to
    // be added to each of them at the same place.
    table.header =
        csv ? std::vector<std::string>{"name", "kind", "intro_apr", "intro_until", "deferred_interest", "fee_percent"}
            : std::vector<std::string>{"Debt Name",   "Payment kind",      "Intro APR",
                                       "Intro until", "Deferred interest", "Fee %"};
    table.rightAligned = {false, false, true, false, false, true};
    table.numeric = {false, false, true, false, false, true};
    for (int i = 0; i < plan.debtCount(); ++i) {
        const Debt &d = *plan.debtAt(i);
        // The default test and the cells both use the result of storedTerms, not d.terms, so a row
        // is judged by the same values it shows.
        const DebtTerms t = storedTerms(d.terms);
        if (t.isDefault())
            continue;
        const bool installment = t.kind == DebtKind::Installment;
        const std::string kind = csv ? (installment ? "installment" : "card") : (installment ? "Installment" : "Card");
        const std::string yes = csv ? "true" : "yes";
        const std::string no = csv ? "false" : "";
        // Without an introductory rate the APR and month cells stay empty, because a 0 would read
        // as a real rate of zero percent. In CSV an installment debt "Car" with a fee of 3 and no
        // such rate gives Car, installment, two empty cells, false, 3.
        table.rows.push_back({d.name, kind, t.hasIntro ? number(t.intro.apr) : "",
                              t.hasIntro ? planMonthText(t.intro.lastMonth) : "",
                              t.hasIntro && t.intro.deferredInterest ? yes : no, number(t.feePercent)});
    }
    return table;
}

TextTable changesTable(const Plan &plan, bool csv, NumberText amount)
{
    TextTable table;
    table.header = csv ? std::vector<std::string>{"change", "month", "amount"}
                       : std::vector<std::string>{"Plan change", "Month", "Amount"};
    table.rightAligned = {false, false, true};
    table.numeric = {false, false, true};
    const PlanChanges &changes = plan.inputs().changes;
    // One-time payments come first and changes of the extra payment after them, without merging by
    // month, so the months can step back where the second kind begins. The first column tells the
    // kinds apart.
    for (const OneTimePayment &p : changes.oneTimePayments)
        table.rows.push_back({csv ? "one_time_payment" : "One-time payment", planMonthText(p.month), amount(p.amount)});
    for (const ExtraChange &c : changes.extraChanges)
        table.rows.push_back(
            {csv ? "extra_from" : "Extra payment from then on", planMonthText(c.from), amount(c.extra)});
    return table;
}

}  // namespace

bool showsPlanValues(const Plan &plan) { return planBlockValues(plan).holdsValues(); }

void writeTermsJson(JsonWriter &json, const DebtTerms &terms)
{
    json.beginObject();
    json.stringField("kind", terms.kind == DebtKind::Installment ? "installment" : "card");
    // The key is written before the choice, so both branches must write exactly one value: an
    // object or null.
    json.key("intro");
    if (terms.hasIntro) {
        json.beginObject();
        json.numberField("apr", terms.intro.apr);
        json.stringField("until", planMonthText(terms.intro.lastMonth));
        json.booleanField("deferred_interest", terms.intro.deferredInterest);
        json.endObject();
    } else {
        json.null();
    }
    json.numberField("fee_percent", terms.feePercent);
    json.endObject();
}

void writePlanValuesJson(JsonWriter &json, const Plan &plan)
{
    const PlanChanges &changes = plan.inputs().changes;
    // An object must already be open in the writer, and the caller closes it.
    json.booleanField("lenders_interest", plan.inputs().lendersInterest);
    json.key("one_time_payments");
    // A plan without payments still gives an empty array here, and likewise for the changes below,
    // so a reader finds both keys.
    json.beginArray();
    for (const OneTimePayment &p : changes.oneTimePayments) {
        json.beginObject();
        json.stringField("month", planMonthText(p.month));
        json.numberField("amount", p.amount);
        json.endObject();
    }
    json.endArray();
    json.key("extra_changes");
    json.beginArray();
    for (const ExtraChange &c : changes.extraChanges) {
        json.beginObject();
        json.stringField("from", planMonthText(c.from));
        json.numberField("extra", c.extra);
        json.endObject();
    }
    json.endArray();
}

std::string planValuesTable(const Plan &plan)
{
    std::string out;
    const TextTable terms = termsTable(plan, false, percent);
    // Unlike in the CSV, a table without rows is left out together with its header. The line about
    // the switch is written in either state.
    if (!terms.rows.empty())
        out += "\n" + renderTable(terms);
    if (!plan.inputs().changes.isEmpty())
        out += "\n" + renderTable(changesTable(plan, false, money));
    out += std::string("\nInterest as lenders charge it: ") + (plan.inputs().lendersInterest ? "on" : "off") + "\n";
    return out;
}

std::string planValuesCsv(const Plan &plan)
{
    // Every block is there, a header without rows where there is nothing,
    // so that a program finds each in the same place.
    TextTable lenders;
    lenders.header = {"lenders_interest"};
    lenders.rows = {{plan.inputs().lendersInterest ? "true" : "false"}};
    // The record end in front of each block makes the blank record that sets it apart, the first
    // one from what the caller has written before.
    return CsvWriter::kRecordEnd + renderCsv(termsTable(plan, true, jsonNumber)) + CsvWriter::kRecordEnd +
           renderCsv(changesTable(plan, true, jsonNumber)) + CsvWriter::kRecordEnd + renderCsv(lenders);
}
