// payquell-cli schedule: every debt's months under one method, the debts in the
// list order after the recalculation (ascending order).
#include "cli/Commands.h"

#include <vector>

#include "cli/CommandSupport.h"
#include "cli/JsonWriter.h"
#include "core/text/Formats.h"
#include "translations/CalendarNames.h"

std::string scheduleCommand(const CliOptions &options)
{
    PlanDocument doc;
    loadPlan(options, doc);
    const PlanResults results = recalculatePlan(options, doc);
    const Plan &plan = results.plan();
    const PayoffMethod m = *options.method;
    const MethodSchedules &schedules = results.schedules(m);

    // Each debt reported with its schedule, by its index in the results' plan.
    struct DebtSchedule {
        const Debt *debt;
        const PaymentSchedule *months;
    };
    std::vector<DebtSchedule> debts;
    const auto report = [&](int index) {
        debts.push_back({plan.debtAt(index), &schedules[static_cast<std::size_t>(index)]});
    };
    if (options.debt) {
        const int index = plan.indexOfDebt(*options.debt);
        if (index < 0)
            throw CliError(options.file + ": no debt named \"" + *options.debt + "\"", kExitBadInput);
        report(index);
    } else {
        for (int i = 0; i < plan.debtCount(); ++i)
            report(i);
    }

    if (options.format == OutputFormat::Json) {
        JsonWriter json;
        json.beginObject();
        json.integerField("method", methodIndex(m));
        json.key("debts");
        json.beginArray();
        for (const DebtSchedule &d : debts) {
            json.beginObject();
            json.stringField("name", d.debt->name);
            json.key("months");
            json.beginArray();
            for (const ScheduleEntry &month : *d.months) {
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
                       : std::vector<std::string>{cell(TableText::tr("Debt Name")), cell(TableText::tr("Month")),
                                                  cell(TableText::tr("Payment")), cell(TableText::tr("Interest")),
                                                  cell(TableText::tr("Balance"))};
    table.rightAligned = {false, csv, true, true, true};
    table.numeric = {false, true, true, true, true};
    for (const DebtSchedule &d : debts) {
        int month = plan.inputs().startMonth;
        int year = plan.inputs().startYear;
        int k = 0;
        for (const ScheduleEntry &entry : *d.months) {
            ++k;
            if (csv)
                table.rows.push_back({d.debt->name, std::to_string(k), jsonNumber(entry.payment),
                                      jsonNumber(entry.interest), jsonNumber(entry.balance)});
            else
                table.rows.push_back({d.debt->name, cell(localeMonthYearText(month, year)), money(entry.payment),
                                      money(entry.interest), money(entry.balance)});
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    return render(options, table);
}
