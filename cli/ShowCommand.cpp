// payquell-cli show: the debts in the file's order (the order of adding),
// unchanged by any recalculation, then the User Info; for a plan that holds
// lender terms, plan changes or the lenders' interest switch, those after it.
#include "cli/Commands.h"

#include <QStringList>
#include <utility>
#include <vector>

#include "cli/CommandSupport.h"
#include "cli/JsonWriter.h"
#include "cli/PlanValuesOutput.h"
#include "core/text/Formats.h"
#include "reports/export/CsvWriter.h"

std::string showCommand(const CliOptions &options)
{
    PlanDocument doc;
    loadPlan(options, doc);
    const Plan &plan = doc.plan();
    const UserInfoRecord &u = doc.userInfo();
    // Without these values the output is what it was before they existed.
    const bool planValues = showsPlanValues(plan);
    const std::vector<std::pair<const char *, const std::string *>> info = {
        {"first_name", &u.firstName}, {"last_name", &u.lastName},
        {"address", &u.address},      {"city", &u.city},
        {"state", &u.state},          {"zip", &u.zip},
        {"phone", &u.phone},          {"fax", &u.fax},
        {"email", &u.email}};

    if (options.format == OutputFormat::Json) {
        JsonWriter json;
        json.beginObject();
        json.key("debts");
        json.beginArray();
        for (int i = 0; i < plan.debtCount(); ++i) {
            const Debt &d = *plan.debtAt(i);
            json.beginObject();
            json.stringField("name", d.name);
            json.numberField("balance", d.balance);
            json.numberField("min_payment", d.minPayment);
            json.numberField("consolidation_payment", d.consolidationPayment);
            json.numberField("apr", d.apr);
            json.numberField("consolidation_apr", d.consolidationApr);
            json.integerField("order", d.order);
            json.integerField("pay_day", d.payDay);
            if (planValues) {
                json.key("terms");
                writeTermsJson(json, d.terms);
            }
            json.endObject();
        }
        json.endArray();
        json.key("user_info");
        json.beginObject();
        for (const auto &[key, value] : info)
            json.stringField(key, *value);
        json.endObject();
        if (planValues)
            writePlanValuesJson(json, plan);
        json.endObject();
        return json.text();
    }

    const bool csv = options.format == OutputFormat::Csv;
    TextTable debts;
    debts.header = csv ? std::vector<std::string>{"name", "balance",           "min_payment", "consolidation_payment",
                                                  "apr",  "consolidation_apr", "order",       "pay_day"}
                       : std::vector<std::string>{cell(TableText::tr("Debt Name")),
                                                  cell(TableText::tr("Balance")),
                                                  cell(TableText::tr("Current Min.Pmt.")),
                                                  cell(TableText::tr("Debt Cons. Pmt.")),
                                                  cell(TableText::tr("Current APR")),
                                                  cell(TableText::tr("Debt Cons. APR")),
                                                  cell(TableText::tr("Order")),
                                                  cell(TableText::tr("Due Day"))};
    debts.rightAligned = {false, true, true, true, true, true, true, true};
    debts.numeric = {false, true, true, true, true, true, true, true};
    for (int i = 0; i < plan.debtCount(); ++i) {
        const Debt &d = *plan.debtAt(i);
        if (csv)
            debts.rows.push_back({d.name, jsonNumber(d.balance), jsonNumber(d.minPayment),
                                  jsonNumber(d.consolidationPayment), jsonNumber(d.apr), jsonNumber(d.consolidationApr),
                                  std::to_string(d.order), std::to_string(d.payDay)});
        else
            debts.rows.push_back({d.name, money(d.balance), money(d.minPayment), money(d.consolidationPayment),
                                  formatMask(d.apr, "#0.##,"), formatMask(d.consolidationApr, "#0.##,"),
                                  std::to_string(d.order), std::to_string(d.payDay)});
    }

    // CSV: the debts and the User Info as two blocks, a blank line between.
    TextTable user;
    if (csv) {
        user.rows.emplace_back();
        for (const auto &[key, value] : info) {
            user.header.push_back(key);
            user.rows.back().push_back(*value);
        }
        return renderCsv(debts) + CsvWriter::kRecordEnd + renderCsv(user) + (planValues ? planValuesCsv(plan) : "");
    }
    const QStringList captions = {TableText::tr("First Name"), TableText::tr("Last Name"), TableText::tr("Address"),
                                  TableText::tr("City"),       TableText::tr("State"),     TableText::tr("Zip"),
                                  TableText::tr("Phone"),      TableText::tr("Fax"),       TableText::tr("E-mail")};
    user.header = {cell(TableText::tr("User Info")), ""};
    for (std::size_t i = 0; i < info.size(); ++i)
        user.rows.push_back({cell(captions[static_cast<qsizetype>(i)]), *info[i].second});
    return renderTable(debts) + "\n" + renderTable(user) + (planValues ? planValuesTable(plan) : "");
}
