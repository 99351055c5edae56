// payquell-cli curve: what each extra dollar buys under one method, the
// months to pay off and the interest paid as the extra monthly payment grows
// from 0 to about the amount that pays everything off within a year; the
// series the "Extra payment" graph draws.
#include "cli/Commands.h"

#include "cli/CommandSupport.h"
#include "cli/JsonWriter.h"
#include "core/engine/ExtraPaymentCurve.h"

// Loads the plan, recalculates it, then computes the curve and writes it as JSON or as a table.
// options.method must be set before the call, since it is dereferenced here without a check.
std::string curveCommand(const CliOptions &options)
{
    PlanDocument doc;
    loadPlan(options, doc);
    // Has to follow loadPlan: it puts the command line's inputs into the loaded plan, and it
    // throws for a plan that never ends, so no curve is computed for one.
    const PlanResults results = recalculatePlan(options, doc);
    const ExtraPaymentCurve curve = computeExtraPaymentCurve(results.plan(), *options.method, options.steps);

    if (options.format == OutputFormat::Json) {
        JsonWriter json;
        json.beginObject();
        // The method goes out as its index, the same form in which the option takes it.
        json.integerField("method", methodIndex(curve.method));
        json.key("points");
        json.beginArray();
        // Points are not filtered: one that does not pay everything off is still listed, with
        // paid_off false.
        for (const ExtraPaymentPoint &point : curve.points) {
            json.beginObject();
            json.numberField("extra", point.extra);
            json.integerField("months", point.months);
            json.numberField("total_paid", point.totalPaid);
            json.numberField("interest_paid", point.interestPaid);
            json.key("paid_off");
            json.boolean(point.paidOff);
            json.endObject();
        }
        json.endArray();
        json.endObject();
        return json.text();
    }

    // Any format other than JSON and CSV, Ics included, takes the table form, as it does in
    // render.
    const bool csv = options.format == OutputFormat::Csv;
    TextTable table;
    table.header =
        csv ? std::vector<std::string>{"extra", "months", "total_paid", "interest_paid", "paid_off"}
            : std::vector<std::string>{cell(TableText::tr("Extra payment")), cell(TableText::tr("Months")),
                                       cell(TableText::tr("Total amount paid")), cell(TableText::tr("Interest paid")),
                                       cell(TableText::tr("Paid off"))};
    // These flags go by column, so they must keep the order of the header and of the cells below;
    // only the last column holds words.
    table.rightAligned = {true, true, true, true, false};
    table.numeric = {true, true, true, true, false};
    for (const ExtraPaymentPoint &point : curve.points) {
        // CSV cells hold plain numbers and true or false for other programs to read; the table has
        // money texts and translated words.
        if (csv)
            table.rows.push_back({jsonNumber(point.extra), std::to_string(point.months), jsonNumber(point.totalPaid),
                                  jsonNumber(point.interestPaid), point.paidOff ? "true" : "false"});
        else
            table.rows.push_back({money(point.extra), std::to_string(point.months), money(point.totalPaid),
                                  money(point.interestPaid),
                                  cell(point.paidOff ? TableText::tr("yes") : TableText::tr("no"))});
    }
    return render(options, table);
}
