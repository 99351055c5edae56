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
        {"first_name", &u.FirstName}, {"last_name", &u.LastName}, {"address", &u.Address},
        {"city", &u.City},            {"state", &u.State},        {"zip", &u.Zip},
        {"phone", &u.Phone},          {"fax", &u.Fax},            {"email", &u.EMail}};

    if (options.Format == OutputFormat::Json) {
        JsonWriter json;
        json.BeginObject();
        json.Key("debts");
        json.BeginArray();
        for (int i = 0; i < doc.Engine.DebtCount(); ++i) {
            const Debt &d = *doc.Engine.GetDebt(i);
            json.BeginObject();
            json.StringField("name", d.Name);
            json.NumberField("balance", d.Balance);
            json.NumberField("min_payment", d.MinPayment);
            json.NumberField("consolidation_payment", d.ConsolidationPayment);
            json.NumberField("apr", d.Apr);
            json.NumberField("consolidation_apr", d.ConsolidationApr);
            json.IntegerField("order", d.Order);
            json.IntegerField("pay_day", d.PayDay);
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
    for (int i = 0; i < doc.Engine.DebtCount(); ++i) {
        const Debt &d = *doc.Engine.GetDebt(i);
        if (csv)
            debts.Rows.push_back({d.Name, JsonNumber(d.Balance), JsonNumber(d.MinPayment),
                                  JsonNumber(d.ConsolidationPayment), JsonNumber(d.Apr),
                                  JsonNumber(d.ConsolidationApr), std::to_string(d.Order),
                                  std::to_string(d.PayDay)});
        else
            debts.Rows.push_back({d.Name, Money(d.Balance), Money(d.MinPayment),
                                  Money(d.ConsolidationPayment), FormatMask(d.Apr, "#0.##,"),
                                  FormatMask(d.ConsolidationApr, "#0.##,"), std::to_string(d.Order),
                                  std::to_string(d.PayDay)});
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
        {row.LeastMonths, "least_months"},       {row.GreatestMonths, "greatest_months"},
        {row.LeastPaid, "least_paid"},           {row.GreatestPaid, "greatest_paid"},
        {row.LeastInterest, "least_interest"},   {row.GreatestInterest, "greatest_interest"},
        {row.LeastSavings, "least_savings"},     {row.GreatestSavings, "greatest_savings"}};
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
        for (const MethodResult &row : engine.Summary) {
            json.BeginObject();
            json.IntegerField("position", row.Position);
            json.IntegerField("method", engine.MethodAt(row.Position));
            json.StringField("name", row.Name);
            json.IntegerField("months", row.Months);
            json.NumberField("total_paid", row.TotalPaid);
            json.NumberField("interest_paid", row.InterestPaid);
            json.NumberField("savings_plan", row.SavingsPlan);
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
    for (const MethodResult &row : engine.Summary) {
        const std::string method = std::to_string(engine.MethodAt(row.Position));
        if (csv)
            table.Rows.push_back({std::to_string(row.Position), method, row.Name, std::to_string(row.Months),
                                  JsonNumber(row.TotalPaid), JsonNumber(row.InterestPaid),
                                  JsonNumber(row.SavingsPlan), Join(Marks(row), " ")});
        else
            table.Rows.push_back({std::to_string(row.Position), method, row.Name, MonthsToStr(row.Months),
                                  Money(row.TotalPaid), Money(row.InterestPaid), Money(row.SavingsPlan),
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
        const int index = engine.IndexOfDebt(*options.Debt);
        if (index < 0)
            throw CliError(options.File + ": no debt named \"" + *options.Debt + "\"", kExitBadInput);
        debts.push_back(engine.GetDebt(index));
    } else {
        for (int i = 0; i < engine.DebtCount(); ++i)
            debts.push_back(engine.GetDebt(i));
    }

    if (options.Format == OutputFormat::Json) {
        JsonWriter json;
        json.BeginObject();
        json.IntegerField("method", m);
        json.Key("debts");
        json.BeginArray();
        for (const Debt *d : debts) {
            json.BeginObject();
            json.StringField("name", d->Name);
            json.Key("months");
            json.BeginArray();
            for (const ScheduleEntry &month : d->Schedule(m)) {
                json.BeginObject();
                json.NumberField("payment", month.Payment);
                json.NumberField("interest", month.Interest);
                json.NumberField("balance", month.Balance);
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
        for (const ScheduleEntry &entry : d->Schedule(m)) {
            ++k;
            if (csv)
                table.Rows.push_back({d->Name, std::to_string(k), JsonNumber(entry.Payment),
                                      JsonNumber(entry.Interest), JsonNumber(entry.Balance)});
            else
                table.Rows.push_back({d->Name, MonthYearText(month, year), Money(entry.Payment),
                                      Money(entry.Interest), Money(entry.Balance)});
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
