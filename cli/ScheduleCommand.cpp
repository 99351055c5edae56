// payquell-cli schedule: every debt's months under one method, the debts in the
// list order after the recalculation (ascending order).
#include "Commands.h"

#include <vector>

#include "CommandSupport.h"
#include "Formats.h"
#include "JsonWriter.h"

std::string scheduleCommand(const CliOptions &options)
{
    PlanDocument doc;
    loadPlan(options, doc);
    recalculatePlan(options, doc);
    const PayoffEngine &engine = doc.engine();
    const PayoffMethod m = *options.method;

    std::vector<const Debt *> debts;
    if (options.debt) {
        const int index = engine.indexOfDebt(*options.debt);
        if (index < 0)
            throw CliError(options.file + ": no debt named \"" + *options.debt + "\"", kExitBadInput);
        debts.push_back(engine.debtAt(index));
    } else {
        for (int i = 0; i < engine.debtCount(); ++i)
            debts.push_back(engine.debtAt(i));
    }

    if (options.format == OutputFormat::Json) {
        JsonWriter json;
        json.beginObject();
        json.integerField("method", methodIndex(m));
        json.key("debts");
        json.beginArray();
        for (const Debt *d : debts) {
            json.beginObject();
            json.stringField("name", d->name);
            json.key("months");
            json.beginArray();
            for (const ScheduleEntry &month : d->schedule(m)) {
                json.beginObject();
                json.numberField("payment", month.payment);
                json.numberField("interest", month.interest);
                json.numberField("balance", month.balance);
                json.endObject();
            }
            json.endArray();
            json.endObject();
        }
        json.endArray();
        json.endObject();
        return json.text();
    }

    const bool csv = options.format == OutputFormat::Csv;
    TextTable table;
    table.header = csv ? std::vector<std::string>{"name", "month", "payment", "interest", "balance"}
                       : std::vector<std::string>{"Debt Name", "Month", "Payment", "Interest", "Balance"};
    table.rightAligned = {false, csv, true, true, true};
    table.numeric = {false, true, true, true, true};
    for (const Debt *d : debts) {
        int month = engine.planInputs().startMonth;
        int year = engine.planInputs().startYear;
        int k = 0;
        for (const ScheduleEntry &entry : d->schedule(m)) {
            ++k;
            if (csv)
                table.rows.push_back({d->name, std::to_string(k), jsonNumber(entry.payment),
                                      jsonNumber(entry.interest), jsonNumber(entry.balance)});
            else
                table.rows.push_back({d->name, monthYearText(month, year), money(entry.payment),
                                      money(entry.interest), money(entry.balance)});
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    return render(options, table);
}
