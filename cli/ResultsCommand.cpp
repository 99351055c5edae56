// payquell-cli results: the thirteen result rows in display order.
#include "cli/Commands.h"

#include <vector>

#include "cli/CommandSupport.h"
#include "cli/JsonWriter.h"
#include "core/text/Formats.h"
#include "translations/SharedTexts.h"

namespace {

// Names the flags set on a row, in the order of the list below, whatever their number; a row with
// none gives an empty list. JSON, CSV and table all take their marks from here, untranslated, so
// the names agree between the forms.
std::vector<std::string> marks(const MethodResult &row)
{
    std::vector<std::string> marks;
    const std::pair<bool, const char *> all[] = {
        {row.leastMonths, "least_months"},     {row.greatestMonths, "greatest_months"},
        {row.leastPaid, "least_paid"},         {row.greatestPaid, "greatest_paid"},
        {row.leastInterest, "least_interest"}, {row.greatestInterest, "greatest_interest"},
        {row.leastSavings, "least_savings"},   {row.greatestSavings, "greatest_savings"}};
    for (const auto &[set, name] : all)
        if (set)
            marks.emplace_back(name);
    return marks;
}

std::string join(const std::vector<std::string> &items, const char *separator)
{
    std::string out;
    // The separator goes in front of an item once there is text before it, so none is left at the
    // end: least_months and least_paid joined by a blank give "least_months least_paid". No mark
    // name is empty, so a missing separator cannot occur.
    for (const std::string &item : items)
        out += (out.empty() ? "" : separator) + item;
    return out;
}

}  // namespace

std::string resultsCommand(const CliOptions &options)
{
    PlanDocument doc;
    loadPlan(options, doc);
    // The document has to be loaded first, as the recalculation works on it.
    const PlanResults results = recalculatePlan(options, doc);

    if (options.format == OutputFormat::Json) {
        JsonWriter json;
        json.beginObject();
        json.key("rows");
        json.beginArray();
        for (const MethodResult &row : results.rows()) {
            json.beginObject();
            // Position and method are separate numbers: one is the row's place in the display, the
            // other identifies the payoff method.
            json.integerField("position", row.position);
            json.integerField("method", methodIndex(row.method));
            json.stringField("name", row.name);
            json.integerField("months", row.months);
            json.numberField("total_paid", row.totalPaid);
            json.numberField("interest_paid", row.interestPaid);
            json.numberField("savings_plan", row.savingsPlan);
            json.key("marks");
            // A row without marks gets an empty array, so the key is present in each row.
            json.beginArray();
            for (const std::string &mark : marks(row))
                json.string(mark);
            json.endArray();
            json.endObject();
        }
        json.endArray();
        json.endObject();
        return json.text();
    }

    const bool csv = options.format == OutputFormat::Csv;
    // The CSV headings repeat the JSON field names above and are not translated, so a program can
    // use the same names for both forms. Only the headings for people go through tr().
    TextTable table;
    // clang-format off
    table.header = csv ? std::vector<std::string>{"position", "method", "name", "months", "total_paid",
                                                  "interest_paid", "savings_plan", "marks"}
                       : std::vector<std::string>{"#", cell(TableText::tr("Method")),
                                                  cell(TableText::tr("Payoff method")),
                                                  cell(TableText::tr("Time to pay off all debts")),
                                                  cell(TableText::tr("Total amount paid")),
                                                  cell(TableText::tr("Interest paid")),
                                                  cell(TableText::tr("Total Savings Plan")),
                                                  cell(TableText::tr("Marks"))};
    // clang-format on
    table.rightAligned = {true, true, false, false, true, true, true, false};
    // This differs from rightAligned only in the months column, which holds a plain count in the
    // CSV but a worded duration in the table.
    table.numeric = {true, true, false, true, true, true, true, false};
    // Cells must follow the order of the header. The CSV row keeps the untranslated name, the
    // count of months and amounts at full precision, while the table row has translated texts and
    // amounts formatted by money. The marks share one cell, and since their names contain no
    // blanks, splitting at blanks gives them back.
    for (const MethodResult &row : results.rows()) {
        const std::string method = std::to_string(methodIndex(row.method));
        if (csv)
            table.rows.push_back({std::to_string(row.position), method, row.name, std::to_string(row.months),
                                  jsonNumber(row.totalPaid), jsonNumber(row.interestPaid), jsonNumber(row.savingsPlan),
                                  join(marks(row), " ")});
        else
            table.rows.push_back({std::to_string(row.position), method, cell(translatedMethodName(row.name)),
                                  cell(translatedMonthsText(row.months)), money(row.totalPaid), money(row.interestPaid),
                                  money(row.savingsPlan), join(marks(row), " ")});
    }
    return render(options, table);
}
