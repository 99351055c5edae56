// Commands of payquell-cli that print a document or a plan: show, results, schedule.
#include "Commands.h"

#include <vector>

#include "Formats.h"
#include "JsonWriter.h"
#include "CliDocument.h"

// --- show: debts in the file's order (the order of adding), unchanged by any
// recalculation, then the User Info.

std::string Show(const CliOptions &options)
{
    CliDocument doc;
    Load(options, doc);
    const UserInfoRecord &u = doc.Info;
    const std::vector<std::pair<const char *, const std::string *>> info = {
        {"first_name", &u.firstName}, {"last_name", &u.lastName}, {"address", &u.address},
        {"city", &u.city},            {"state", &u.state},        {"zip", &u.zip},
        {"phone", &u.phone},          {"fax", &u.fax},            {"email", &u.email}};

    if (options.Format == OutputFormat::Json) {
        JsonWriter json;
        json.BeginObject();
        json.Key("debts");
        json.BeginArray();
        for (int i = 0; i < doc.Engine.debtCount(); ++i) {
            const Debt &d = *doc.Engine.debtAt(i);
            json.BeginObject();
            json.StringField("name", d.name);
            json.NumberField("balance", d.balance);
            json.NumberField("min_payment", d.minPayment);
            json.NumberField("consolidation_payment", d.consolidationPayment);
            json.NumberField("apr", d.apr);
            json.NumberField("consolidation_apr", d.consolidationApr);
            json.IntegerField("order", d.order);
            json.IntegerField("pay_day", d.payDay);
            json.EndObject();
        }
        json.EndArray();
        json.Key("user_info");
        json.BeginObject();
        for (const auto &[key, value] : info)
            json.StringField(key, *value);
        json.EndObject();
        json.EndObject();
        return json.Text();
    }

    const bool csv = options.Format == OutputFormat::Csv;
    TextTable debts;
    debts.Header = csv ? std::vector<std::string>{"name", "balance", "min_payment", "consolidation_payment",
                                                  "apr", "consolidation_apr", "order", "pay_day"}
                       : std::vector<std::string>{"Debt Name", "Balance", "Current Min.Pmt.",
                                                  "Debt Cons. Pmt.", "Current APR", "Debt Cons. APR",
                                                  "Order", "Due Day"};
    debts.RightAligned = {false, true, true, true, true, true, true, true};
    for (int i = 0; i < doc.Engine.debtCount(); ++i) {
        const Debt &d = *doc.Engine.debtAt(i);
        if (csv)
            debts.Rows.push_back({d.name, JsonNumber(d.balance), JsonNumber(d.minPayment),
                                  JsonNumber(d.consolidationPayment), JsonNumber(d.apr),
                                  JsonNumber(d.consolidationApr), std::to_string(d.order),
                                  std::to_string(d.payDay)});
        else
            debts.Rows.push_back({d.name, Money(d.balance), Money(d.minPayment),
                                  Money(d.consolidationPayment), formatMask(d.apr, "#0.##,"),
                                  formatMask(d.consolidationApr, "#0.##,"), std::to_string(d.order),
                                  std::to_string(d.payDay)});
    }

    // CSV: the debts and the User Info as two blocks, a blank line between.
    TextTable user;
    if (csv) {
        user.Rows.emplace_back();
        for (const auto &[key, value] : info) {
            user.Header.push_back(key);
            user.Rows.back().push_back(*value);
        }
        return RenderCsv(debts) + "\n" + RenderCsv(user);
    }
    const std::vector<const char *> captions = {"First Name", "Last Name", "Address", "City", "State",
                                                "Zip",        "Phone",     "Fax",     "E-mail"};
    user.Header = {"User Info", ""};
    for (std::size_t i = 0; i < info.size(); ++i)
        user.Rows.push_back({captions[i], *info[i].second});
    return RenderTable(debts) + "\n" + RenderTable(user);
}

// --- results: the thirteen rows in display order.

namespace {

std::vector<std::string> Marks(const MethodResult &row)
{
    std::vector<std::string> marks;
    const std::pair<bool, const char *> all[] = {
        {row.leastMonths, "least_months"},       {row.greatestMonths, "greatest_months"},
        {row.leastPaid, "least_paid"},           {row.greatestPaid, "greatest_paid"},
        {row.leastInterest, "least_interest"},   {row.greatestInterest, "greatest_interest"},
        {row.leastSavings, "least_savings"},     {row.greatestSavings, "greatest_savings"}};
    for (const auto &[set, name] : all)
        if (set)
            marks.emplace_back(name);
    return marks;
}

std::string Join(const std::vector<std::string> &items, const char *separator)
{
    std::string out;
    for (const std::string &item : items)
        out += (out.empty() ? "" : separator) + item;
    return out;
}

} // namespace

std::string Results(const CliOptions &options)
{
    CliDocument doc;
    Load(options, doc);
    Recalculate(options, doc);
    const PayoffEngine &engine = doc.Engine;

    if (options.Format == OutputFormat::Json) {
        JsonWriter json;
        json.BeginObject();
        json.Key("rows");
        json.BeginArray();
        for (const MethodResult &row : engine.results()) {
            json.BeginObject();
            json.IntegerField("position", row.position);
            json.IntegerField("method", engine.methodAt(row.position));
            json.StringField("name", row.name);
            json.IntegerField("months", row.months);
            json.NumberField("total_paid", row.totalPaid);
            json.NumberField("interest_paid", row.interestPaid);
            json.NumberField("savings_plan", row.savingsPlan);
            json.Key("marks");
            json.BeginArray();
            for (const std::string &mark : Marks(row))
                json.String(mark);
            json.EndArray();
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
        return json.Text();
    }

    const bool csv = options.Format == OutputFormat::Csv;
    TextTable table;
    table.Header = csv ? std::vector<std::string>{"position", "method", "name", "months", "total_paid",
                                                  "interest_paid", "savings_plan", "marks"}
                       : std::vector<std::string>{"#", "Method", "Payoff method", "Time to pay off all debts",
                                                  "Total amount paid", "Interest paid",
                                                  "Total Savings Plan", "Marks"};
    table.RightAligned = {true, true, false, false, true, true, true, false};
    for (const MethodResult &row : engine.results()) {
        const std::string method = std::to_string(engine.methodAt(row.position));
        if (csv)
            table.Rows.push_back({std::to_string(row.position), method, row.name, std::to_string(row.months),
                                  JsonNumber(row.totalPaid), JsonNumber(row.interestPaid),
                                  JsonNumber(row.savingsPlan), Join(Marks(row), " ")});
        else
            table.Rows.push_back({std::to_string(row.position), method, row.name, monthsText(row.months),
                                  Money(row.totalPaid), Money(row.interestPaid), Money(row.savingsPlan),
                                  Join(Marks(row), " ")});
    }
    return Render(options, table);
}

// --- schedule: every debt's months under one method, the debts in the list
// order after the recalculation (ascending Order).

std::string Schedule(const CliOptions &options)
{
    CliDocument doc;
    Load(options, doc);
    Recalculate(options, doc);
    const PayoffEngine &engine = doc.Engine;
    const PayoffMethod m = *options.Method;

    std::vector<const Debt *> debts;
    if (options.Debt) {
        const int index = engine.indexOfDebt(*options.Debt);
        if (index < 0)
            throw CliError(options.File + ": no debt named \"" + *options.Debt + "\"", kExitBadInput);
        debts.push_back(engine.debtAt(index));
    } else {
        for (int i = 0; i < engine.debtCount(); ++i)
            debts.push_back(engine.debtAt(i));
    }

    if (options.Format == OutputFormat::Json) {
        JsonWriter json;
        json.BeginObject();
        json.IntegerField("method", m);
        json.Key("debts");
        json.BeginArray();
        for (const Debt *d : debts) {
            json.BeginObject();
            json.StringField("name", d->name);
            json.Key("months");
            json.BeginArray();
            for (const ScheduleEntry &month : d->schedule(m)) {
                json.BeginObject();
                json.NumberField("payment", month.payment);
                json.NumberField("interest", month.interest);
                json.NumberField("balance", month.balance);
                json.EndObject();
            }
            json.EndArray();
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
        return json.Text();
    }

    const bool csv = options.Format == OutputFormat::Csv;
    TextTable table;
    table.Header = csv ? std::vector<std::string>{"name", "month", "payment", "interest", "balance"}
                       : std::vector<std::string>{"Debt Name", "Month", "Payment", "Interest", "Balance"};
    table.RightAligned = {false, csv, true, true, true};
    for (const Debt *d : debts) {
        int month = engine.StartMonth;
        int year = engine.StartYear;
        int k = 0;
        for (const ScheduleEntry &entry : d->schedule(m)) {
            ++k;
            if (csv)
                table.Rows.push_back({d->name, std::to_string(k), JsonNumber(entry.payment),
                                      JsonNumber(entry.interest), JsonNumber(entry.balance)});
            else
                table.Rows.push_back({d->name, monthYearText(month, year), Money(entry.payment),
                                      Money(entry.interest), Money(entry.balance)});
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    return Render(options, table);
}


std::string RunCommand(const CliOptions &options)
{
    if (options.Command == "show")
        return Show(options);
    if (options.Command == "results")
        return Results(options);
    if (options.Command == "schedule")
        return Schedule(options);
    if (options.Command == "whatif")
        return WhatIf(options);
    throw CliError("Unknown command \"" + options.Command + "\"", kExitUsage);
}
