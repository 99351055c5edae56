// payquell-cli output: the JSON shapes carry exactly the engine's numbers.
#include <QJsonArray>
#include <QJsonObject>

#include <cstdlib>
#include <limits>
#include <set>
#include <utility>

#include "cli/JsonWriter.h"
#include "cli/TextTable.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/WhatIfSolver.h"
#include "tests/cli/CliHarness.h"

namespace {

const QStringList kPlan = {"--start-month", "3",          "--start-year", "2027",     "--extra",
                           "25.5",          "--fund-apr", "7.3",          "--format", "json"};

TEST(jsonNumber, ReadsBackAsTheSameDouble)
{
    // Chosen for being hard to print: sums and fractions with no finite binary form, and the
    // smallest and largest positive doubles.
    const double values[] = {0.1 + 0.2,
                             1.0 / 3.0,
                             123456789.12345679,
                             1e-300,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             -2.5,
                             1000};
    for (const double value : values) {
        const std::string text = jsonNumber(value);
        // Exact equality is intended. The engine comparisons below also use EXPECT_EQ on doubles,
        // which works only if no digit is lost in the text.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
    // 0.1 + 0.2 is not the double nearest 0.3, so printing "0.3" would read back as another
    // number.
    EXPECT_EQ(jsonNumber(0.1 + 0.2), "0.30000000000000004");
    // JSON has no literal for infinity.
    EXPECT_EQ(jsonNumber(std::numeric_limits<double>::infinity()), "null");
}

// The parameter is true for daily interest and false for monthly.
class CliOutput : public CliTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CliOutput, ResultsRowsMatchTheEngineExactly)
{
    const bool daily = GetParam();
    QStringList args = QStringList{"results", writeFile(threeDebts())} + kPlan;
    if (daily)
        args << "--daily";
    const QJsonArray rows = parsedJson(runCli(args)).object()["rows"].toArray();

    const PlanResults results = recalculated(threeDebts(), 3, 2027, 7.3, 25.5, daily);
    // Fatal, because the loop below indexes 13 rows on both sides.
    ASSERT_EQ(rows.size(), 13);
    for (int i = 0; i < 13; ++i) {
        const QJsonObject row = rows[i].toObject();
        const MethodResult &want = results.rows()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(row["position"].toInt(), i + 1);
        // A row's position in the list and its method number are separate values; the catalogue
        // maps one to the other.
        EXPECT_EQ(row["method"].toInt(), methodIndex(*methodAtPosition(i + 1)));
        EXPECT_EQ(row["name"].toString().toStdString(), methodName(*methodAtPosition(i + 1)));
        EXPECT_EQ(row["months"].toInt(), want.months);
        EXPECT_EQ(row["total_paid"].toDouble(), want.totalPaid);
        EXPECT_EQ(row["interest_paid"].toDouble(), want.interestPaid);
        EXPECT_EQ(row["savings_plan"].toDouble(), want.savingsPlan);

        QStringList marks;
        for (const QJsonValue &mark : row["marks"].toArray())
            marks << mark.toString();
        // The sequence of these pairs is part of the check: marks are compared as ordered lists,
        // so the output must name them in this order. A row with no flag set must give an empty
        // list.
        const std::pair<bool, const char *> expected[] = {
            {want.leastMonths, "least_months"},     {want.greatestMonths, "greatest_months"},
            {want.leastPaid, "least_paid"},         {want.greatestPaid, "greatest_paid"},
            {want.leastInterest, "least_interest"}, {want.greatestInterest, "greatest_interest"},
            {want.leastSavings, "least_savings"},   {want.greatestSavings, "greatest_savings"}};
        QStringList wanted;
        for (const auto &[set, name] : expected)
            if (set)
                wanted << name;
        EXPECT_EQ(marks, wanted);
    }
}

TEST_P(CliOutput, ScheduleListsEveryDebtInAscendingOrder)
{
    const bool daily = GetParam();
    // Saved out of order, so the file order and the output order differ.
    const std::vector<TestDebt> debts = {{"Car loan", 9000, 240, 200, 6.5, 5, 2},
                                         {"Visa", 2500, 75, 60, 19.9, 9.5, 1},
                                         {"Store card", 700, 35, 30, 24.99, 9.5, 3}};
    // Method 0 must be the same method as the LowestBalanceFirst schedules read from the engine
    // below.
    QStringList args = QStringList{"schedule", writeFile(debts), "--method", "0"} + kPlan;
    if (daily)
        args << "--daily";
    const QJsonObject out = parsedJson(runCli(args)).object();
    EXPECT_EQ(out["method"].toInt(), 0);

    const PlanResults results = recalculated(debts, 3, 2027, 7.3, 25.5, daily);
    const Plan &plan = results.plan();
    const QJsonArray got = out["debts"].toArray();
    // Fatal, since debts are then matched by index. ASSERT leaves the test at once, so got[i]
    // stays in range.
    ASSERT_EQ(got.size(), plan.debtCount());
    int lastOrder = 0;
    for (int i = 0; i < plan.debtCount(); ++i) {
        const Debt &want = *plan.debtAt(i);
        const PaymentSchedule &schedule =
            results.schedules(PayoffMethod::LowestBalanceFirst)[static_cast<std::size_t>(i)];
        // Starting from 0, this proves that the engine's own list has strictly rising orders.
        // Matching the output to it index by index then proves the output ascends too, although
        // "Car loan" was saved first.
        EXPECT_GT(want.order, lastOrder);
        lastOrder = want.order;
        const QJsonObject debt = got[i].toObject();
        EXPECT_EQ(debt["name"].toString().toStdString(), want.name);
        const QJsonArray months = debt["months"].toArray();
        // A schedule of another length would make the month loop index past the engine's entries.
        ASSERT_EQ(static_cast<std::size_t>(months.size()), schedule.size()) << want.name;
        for (int k = 0; k < months.size(); ++k) {
            const QJsonObject month = months[k].toObject();
            const ScheduleEntry &entry = schedule[static_cast<std::size_t>(k)];
            EXPECT_EQ(month["payment"].toDouble(), entry.payment);
            EXPECT_EQ(month["interest"].toDouble(), entry.interest);
            EXPECT_EQ(month["balance"].toDouble(), entry.balance);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Interest, CliOutput, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             // Becomes the last part of the test name, as in
                             // Interest/CliOutput.ResultsRowsMatchTheEngineExactly/Daily.
                             return std::string(info.param ? "Daily" : "Monthly");
                         });
// clang-format on

class CliCommands : public CliTest {};

TEST_F(CliCommands, ScheduleOfOneDebtFindsItWhateverTheLetterCase)
{
    const QJsonObject out = parsedJson(runCli({"schedule", writeFile(threeDebts()), "--method", "12", "--debt", "VISA",
                                               "--format", "json", "--start-month", "1", "--start-year", "2027"}))
                                .object();
    const QJsonArray debts = out["debts"].toArray();
    // --debt narrows the list to the one match, and the name comes back as it is spelled in the
    // file, not as it was typed.
    ASSERT_EQ(debts.size(), 1);
    EXPECT_EQ(debts[0].toObject()["name"].toString(), "Visa");
    EXPECT_EQ(out["method"].toInt(), 12);
}

// At 1% a month, charged on what remains after the payment, 171 a month leaves about 837.29,
// 672.95, 506.97, 339.33 and 170.01, which the sixth payment clears. With 170 about 175.17 is left
// before the sixth payment, so a seventh is needed. The 100 minimum plus 71 is thus the smallest
// whole amount that works.
TEST_F(CliCommands, WhatIfAnswersTheSixMonthExample)
{
    const CliRun run = runCli({"whatif", writeFile({{"Card", 1000, 100, 100, 12, 12, 1}}), "--method", "2", "--years",
                               "0", "--months", "6", "--format", "json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Compares the whole text, so key order, spacing and the final newline are fixed as well.
    EXPECT_EQ(run.out, "{\"method\":2,\"years\":0,\"months\":6,\"extra\":71}\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(CliCommands, WhatIfIgnoresTheExtraOptionButUsesTheStartMonth)
{
    // Daily interest depends on the month lengths, so the start month must
    // reach the solver; --extra must not.
    const std::vector<TestDebt> debts = threeDebts();
    const QString file = writeFile(debts);
    // February 2028 has 29 days, so a start month that failed to reach the solver would change the
    // daily interest.
    const QStringList common = {"whatif", file,           "--method", "1",        "--years",
                                "1",      "--months",     "0",        "--daily",  "--start-month",
                                "2",      "--start-year", "2028",     "--format", "json"};
    const PlanResults results = recalculated(debts, 2, 2028, 12, 0, true);
    const int want = WhatIfSolver(results.plan()).extraForTerm(PayoffMethod::HighestBalanceFirst, 1, 0);
    EXPECT_EQ(parsedJson(runCli(common)).object()["extra"].toInt(), want);
    // The same file and the same expected value: an extra of 300 must not lower the answer.
    EXPECT_EQ(parsedJson(runCli(common + QStringList{"--extra", "300"})).object()["extra"].toInt(), want);
}

TEST_F(CliCommands, ShowKeepsAccentsAndFileOrder)
{
    UserInfoRecord info;
    info.firstName = "Zoë";
    info.city = "Besançon";
    // A zip with no digits, five blanks, a hyphen and four blanks, must come back untrimmed.
    info.zip = "     -    ";
    info.email = "zoe@example.org";
    const QString file = writeFile({{"Crédit €", 1200.5, 40, 35, 17.25, 8, 2}, {"Bank", 300, 20, 20, 0, 0, 1}}, info);
    const QJsonObject out = parsedJson(runCli({"show", file, "--format", "json"})).object();
    const QJsonArray debts = out["debts"].toArray();
    ASSERT_EQ(debts.size(), 2);
    // "Crédit €" comes first because it was added first, even though its order is higher than
    // Bank's.
    const QJsonObject first = debts[0].toObject();
    EXPECT_EQ(first["name"].toString(), QString::fromUtf8("Crédit €"));
    EXPECT_EQ(first["balance"].toDouble(), 1200.5);
    EXPECT_EQ(first["min_payment"].toDouble(), 40);
    EXPECT_EQ(first["consolidation_payment"].toDouble(), 35);
    EXPECT_EQ(first["apr"].toDouble(), 17.25);
    EXPECT_EQ(first["consolidation_apr"].toDouble(), 8);
    // Saved as 3 (raised when "Bank" was added with order 1) and raised once
    // more on reading, when "Bank" is added after it again.
    EXPECT_EQ(first["order"].toInt(), 4);
    // The 10 comes from planOf, which gives it to each debt; TestDebt has no field for it.
    EXPECT_EQ(first["pay_day"].toInt(), 10);
    EXPECT_EQ(debts[1].toObject()["name"].toString(), "Bank");
    const QJsonObject user = out["user_info"].toObject();
    EXPECT_EQ(user["first_name"].toString(), QString::fromUtf8("Zoë"));
    EXPECT_EQ(user["city"].toString(), QString::fromUtf8("Besançon"));
    EXPECT_EQ(user["zip"].toString(), "     -    ");
    EXPECT_EQ(user["email"].toString(), "zoe@example.org");
}

TEST_F(CliCommands, CsvQuotesFieldsWithCommasAndQuotes)
{
    const QString file = writeFile({{"Visa, \"gold\"", 500, 50, 50, 12, 12, 1}});
    const CliRun run =
        runCli({"schedule", file, "--method", "2", "--format", "csv", "--start-month", "1", "--start-year", "2027"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The header must be the first record and end in CRLF.
    EXPECT_EQ(run.out.substr(0, run.out.find("\r\n")), "name,month,payment,interest,balance");
    // The name is wrapped in quotes and its inner quotes are doubled. For month 1, 500 - 50 leaves
    // 450, 1% of that is 4.5 interest, and the balance is 454.5. The CRLF at each end makes the
    // match cover a whole record.
    EXPECT_NE(run.out.find("\r\n\"Visa, \"\"gold\"\"\",1,50,4.5,454.5\r\n"), std::string::npos) << run.out;
}

// CSV text as records of fields (RFC 4180), failing the test on a line that
// does not end in CRLF outside a quoted field.
std::vector<std::vector<std::string>> csvRecords(const std::string &text)
{
    // There is an open record with one empty field from the start, so back().back() is valid even
    // for empty text. "a,b\r\n" gives {a, b} and then a fresh {""}, which is removed at the end. A
    // blank line inside the text stays as a record with one empty field.
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Taken anew for each character, because emplace_back below can reallocate and leave an
        // older reference dangling.
        std::string &field = records.back().back();
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote, and ++i skips its partner. This
            // test must precede the one for a closing quote, or the field would end at the first
            // of the pair.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            // The 1 is the new record's field count, so it begins with one empty field.
            records.emplace_back(1);
        } else {
            // The failure is not fatal; the LF is kept in the field and parsing goes on.
            EXPECT_NE(c, '\n') << "a line ending in LF alone, at byte " << i;
            field += c;
        }
    }
    // Text that ends in CRLF leaves just the fresh empty record. Anything else here is an
    // unfinished line, which is reported and then dropped.
    EXPECT_EQ(records.back(), std::vector<std::string>(1)) << "text after the last CRLF";
    records.pop_back();
    return records;
}

// Describes how one command lays out its CSV. Column numbers count from 0, and the numeric columns
// are the ones that must parse as plain numbers.
struct CsvCommandRow {
    const char *label;
    QStringList arguments;  // after the command and the file
    std::size_t nameColumn;
    std::vector<std::size_t> numberColumns;
};

// googletest finds this by argument type and prints the label in place of the struct's raw bytes.
void PrintTo(const CsvCommandRow &c, std::ostream *os) { *os << c.label; }

class CliCsv : public CliTest, public ::testing::WithParamInterface<CsvCommandRow> {};

// Names a spreadsheet would run as formulas are written with a "'" in front
// by every command; numbers stay plain, and every line ends in CRLF.
TEST_P(CliCsv, CreditorNamesNeverBecomeFormulas)
{
    const CsvCommandRow &row = GetParam();
    // Each pair is the name as saved and the cell expected back. The first also holds a comma and
    // quotes, so it needs CSV quoting on top of the prefix; csvRecords removes the quoting, and
    // the "'" remains. "Plain card" shows that harmless names are left alone.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")"},
        {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"-2+3", "'-2+3"},
        {"Plain card", "Plain card"}};
    std::vector<TestDebt> debts;
    // Balances run from 500 to 900 and orders from 1 to 5, so no two debts tie.
    for (std::size_t i = 0; i < names.size(); ++i)
        debts.push_back({names[i].first, 500.0 + 100 * double(i), 60, 60, 12, 12, int(i) + 1});
    UserInfoRecord info;
    info.email = "=1+1";
    const QString file = writeFile(debts, info);
    // The first argument is the command itself. The file goes between it and the rest, as in
    // schedule FILE --method 2.
    const QString command = row.arguments.front();
    const CliRun run = runCli(QStringList{command, file} + row.arguments.mid(1) +
                              QStringList{"--start-month", "1", "--start-year", "2027", "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::vector<std::vector<std::string>> records = csvRecords(run.out);
    if (command == "show") {  // the debts, a blank line, then the User Info block
        // The indexes below count back from the end in an unsigned type, so too few records would
        // wrap around to a huge index.
        ASSERT_GE(records.size(), 4u);
        // The last record holds the User Info values, with the email in column 8. It needs the
        // same prefix as a creditor's name.
        EXPECT_EQ(records[records.size() - 1][8], "'=1+1");
        EXPECT_EQ(records[records.size() - 3], std::vector<std::string>(1));
        // Drops the blank line and the two User Info records, leaving a header and debts as in the
        // other commands.
        records.resize(records.size() - 3);
    }
    std::set<std::string> written;
    // Record 0 is the header.
    for (std::size_t r = 1; r < records.size(); ++r) {
        const std::vector<std::string> &record = records[r];
        ASSERT_GT(record.size(), row.nameColumn);
        written.insert(record[row.nameColumn]);
        for (const std::size_t c : row.numberColumns) {
            char *end = nullptr;
            std::strtod(record.at(c).c_str(), &end);
            // strtod must consume the whole cell: "1,000" would stop at the comma and "'60" at the
            // first character. The empty check is separate because an empty cell also leaves end
            // at the terminator.
            EXPECT_TRUE(!record[c].empty() && *end == '\0') << record[c] << " is not a plain number";
        }
    }
    std::set<std::string> expected;
    for (const auto &[name, safe] : names)
        expected.insert(safe);
    // A set, since schedules repeat a name for each month. Equality demands that all five names
    // appear in their expected form and that no unprefixed variant does.
    EXPECT_EQ(written, expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Commands, CliCsv,
    ::testing::Values(CsvCommandRow{"show", {"show"}, 0, {1, 2, 3, 4, 5, 6, 7}},
                      CsvCommandRow{"schedule", {"schedule", "--method", "2"}, 0, {1, 2, 3, 4}},
                      CsvCommandRow{"calendar", {"calendar", "--method", "2"}, 1, {2}}),
    [](const auto &info) { return std::string(info.param.label); });
// clang-format on

// The table's numeric columns are written as numbers, a negative one
// included; the same text in a text column is disarmed.
TEST(renderCsv, NumericColumnsStayPlainNumbers)
{
    TextTable table;
    table.header = {"name", "amount"};
    // One flag for each column, in header order.
    table.numeric = {false, true};
    table.rows = {{"-2.5", "-2.5"}, {"=1", "=1"}};
    // "-2.5" stays bare only in the numeric column. "=1" gets the prefix in both, so the numeric
    // flag spares just text that really is a number.
    EXPECT_EQ(renderCsv(table), "name,amount\r\n'-2.5,-2.5\r\n'=1,'=1\r\n");
}

TEST_F(CliCommands, TableUsesTheProgramsMoneyAndMonthTexts)
{
    const CliRun run = runCli(
        {"results", writeFile({{"Card", 1000, 100, 100, 12, 12, 1}}), "--start-month", "1", "--start-year", "2027"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Highest rate first"), std::string::npos) << run.out;
    // Without --format the output is the text table. Ten payments of 100 at 1% a month leave 47.94
    // for the eleventh, so the total is 1,047.94, and 11 / 12 rounds to 0.9 years.
    EXPECT_NE(run.out.find("11 months or 0.9 years"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("$1,047.94"), std::string::npos) << run.out;
}

}  // namespace
