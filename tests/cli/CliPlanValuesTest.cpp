// payquell-cli terms and changes: the values the data file keeps in its
// block after the User Info, set from the command line, checked as the
// window checks them, saved with the block and shown by show; copy keeps
// the block, and a damaged block is used by the commands that only read and
// never written over.
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <ostream>

#include "core/storage/PlanDocument.h"
#include "tests/cli/CliHarness.h"

namespace {

// Runs payquell-cli commands on a real plan file and checks the outcome from three sides: the exit
// code with both output streams, the plan as PlanDocument reads it back, and the raw bytes of the
// file. A test writes threeDebts(), edits the file with one or more runs and then loads it, so a
// wrong save shows up even where the printed form looks right. The refusal cases reuse this
// fixture and compare the bytes before and after a run. Each run starts from what the previous one
// saved, so the order of the commands in a test matters.
class CliPlanValues : public CliTest {
protected:
    // Reads the file through the storage class, so what was saved is judged apart from what show
    // prints. A load that succeeds but sets askBeforeOverwrite also fails the check, since a file
    // the commands just wrote has to read back without reservations.
    static PlanDocument loaded(const QString &path)
    {
        PlanDocument doc;
        const DataFileResult r = doc.load(path.toStdString());
        EXPECT_TRUE(r.ok && !r.askBeforeOverwrite) << r.message;
        return doc;
    }

    // The result refers into the plan of doc, so doc must outlive it; the callers keep the
    // document in a local variable. The name has to be in the plan, because the pointer from
    // debtAt is dereferenced without a test.
    static const DebtTerms &termsOf(const PlanDocument &doc, const std::string &name)
    {
        return doc.plan().debtAt(doc.plan().indexOfDebt(name))->terms;
    }
};

// The examples, then show in its three forms.
TEST_F(CliPlanValues, TermsAndChangesAreSavedAndShown)
{
    const QString file = writeFile(threeDebts());
    const qint64 plainSize = QFile(file).size();
    // The option says "store card" while the plan holds "Store card", so this run also shows that
    // --debt finds a name whatever its letter case.
    expectQuietSuccess(runCli({"terms", file, "--debt", "store card", "--kind", "installment", "--intro-apr", "0",
                               "--intro-until", "2027-06", "--deferred", "--fee", "3"}));
    expectQuietSuccess(runCli({"changes", file, "--add", "2027-03:1500", "--extra-from", "2027-09:300"}));
    // A later run adds to the stored changes and does not replace them. Its payment goes in front
    // of the one already there, because January 2027 comes before March 2027, and a one-time
    // payment may be negative.
    expectQuietSuccess(runCli({"changes", file, "--lenders-interest", "on", "--add", "2027-01:-200.5"}));
    EXPECT_GT(QFile(file).size(), plainSize);

    const PlanDocument doc = loaded(file);
    // Begins with default terms and sets what the command line gave, so the == below also catches
    // a field that the command changed without being asked.
    DebtTerms store;
    store.kind = DebtKind::Installment;
    store.hasIntro = true;
    store.intro = {0, {2027, 6}, true};
    store.feePercent = 3;
    EXPECT_EQ(termsOf(doc, "Store card"), store);
    EXPECT_TRUE(termsOf(doc, "Visa").isDefault());
    EXPECT_TRUE(doc.plan().inputs().lendersInterest);
    // The first list holds the one-time payments and the second the changes of the extra payment,
    // both as month and amount. The -200.5 comes first although it was added last.
    const PlanChanges changes{{{{2027, 1}, -200.5}, {{2027, 3}, 1500}}, {{{2027, 9}, 300}}};
    EXPECT_EQ(doc.plan().inputs().changes, changes);

    const QJsonObject json = parsedJson(runCli({"show", file, "--format", "json"})).object();
    const QJsonArray debts = json["debts"].toArray();
    ASSERT_EQ(debts.size(), 3);
    // In JSON a debt with default terms still has a full terms object, with intro null and a fee
    // of 0. The table and the CSV below leave such debts out and list Store card alone.
    EXPECT_EQ(debts[0]["terms"].toObject(),
              QJsonObject({{"kind", "card"}, {"intro", QJsonValue::Null}, {"fee_percent", 0}}));
    EXPECT_EQ(debts[2]["name"].toString(), "Store card");
    EXPECT_EQ(debts[2]["terms"].toObject(),
              QJsonObject({{"kind", "installment"},
                           {"intro", QJsonObject({{"apr", 0}, {"until", "2027-06"}, {"deferred_interest", true}})},
                           {"fee_percent", 3}}));
    EXPECT_TRUE(json["lenders_interest"].toBool());
    EXPECT_EQ(json["one_time_payments"].toArray(), QJsonArray({QJsonObject({{"month", "2027-01"}, {"amount", -200.5}}),
                                                               QJsonObject({{"month", "2027-03"}, {"amount", 1500}})}));
    EXPECT_EQ(json["extra_changes"].toArray(), QJsonArray({QJsonObject({{"from", "2027-09"}, {"extra", 300}})}));

    const CliRun table = runCli({"show", file});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    // Compares from the E-mail line to the very end, so text printed after the last section would
    // fail too. If the line were absent, substr would get npos and throw, which also fails the
    // test.
    const std::string after = table.out.substr(table.out.find("E-mail"));
    EXPECT_EQ(after, "E-mail      \n"
                     "\n"
                     "Debt Name   Payment kind  Intro APR  Intro until  Deferred interest  Fee %\n"
                     "----------  ------------  ---------  -----------  -----------------  -----\n"
                     "Store card  Installment           0  2027-06      yes                    3\n"
                     "\n"
                     "Plan change                 Month     Amount\n"
                     "--------------------------  -------  -------\n"
                     "One-time payment            2027-01  -$200.5\n"
                     "One-time payment            2027-03   $1,500\n"
                     "Extra payment from then on  2027-09     $300\n"
                     "\n"
                     "Interest as lenders charge it: on\n");

    const CliRun csv = runCli({"show", file, "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // Looks for the three sections as one piece, which fixes their order and the blank lines
    // between them but not what comes earlier. Amounts are plain numbers here, 1500 and -200.5,
    // where the table has $1,500 and -$200.5.
    EXPECT_NE(csv.out.find("\r\n\r\nname,kind,intro_apr,intro_until,deferred_interest,fee_percent\r\n"
                           "Store card,installment,0,2027-06,true,3\r\n"
                           "\r\nchange,month,amount\r\n"
                           "one_time_payment,2027-01,-200.5\r\n"
                           "one_time_payment,2027-03,1500\r\n"
                           "extra_from,2027-09,300\r\n"
                           "\r\nlenders_interest\r\ntrue\r\n"),
              std::string::npos)
        << csv.out;
}

// Taking every value back writes the file as it was before: no block.
TEST_F(CliPlanValues, APlanWithoutTheValuesIsWrittenAsBefore)
{
    const QString file = writeFile(threeDebts());
    const QByteArray before = bytesOf(file);
    const CliRun plainShow = runCli({"show", file, "--format", "json"});
    expectQuietSuccess(runCli({"terms", file, "--debt", "Visa", "--intro-apr", "0", "--intro-until", "2027-06"}));
    expectQuietSuccess(runCli({"changes", file, "--add", "2027-03:1500", "--lenders-interest", "on"}));
    // Proves that the two edits reached the file. Without it the comparison at the end would also
    // pass for commands that do nothing.
    ASSERT_NE(bytesOf(file), before);
    expectQuietSuccess(runCli({"terms", file, "--debt", "Visa", "--no-intro"}));
    // The payments go with --clear and the interest switch is set back by its own option, so that
    // every value stored above is at its default again.
    expectQuietSuccess(runCli({"changes", file, "--clear", "--lenders-interest", "off"}));
    // Compares bytes, not loaded values: a block holding nothing but defaults would load as the
    // same plan and still make the file differ.
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(runCli({"show", file, "--format", "json"}).out, plainShow.out);
}

// --clear first, then --remove, --add and --extra-from (which replaces a
// change of its month); the changes stay in calendar order.
TEST_F(CliPlanValues, ChangesApplyInTheirOrder)
{
    const QString file = writeFile(threeDebts());
    // The months are given as 05, 03, 03 and expected as 03, 03, 05. Two payments in one month are
    // both kept, in the order given (50, then 25), and an extra payment of 0 is a valid change.
    expectQuietSuccess(runCli({"changes", file, "--add", "2027-05:100", "--add", "2027-03:50", "--add", "2027-03:25",
                               "--extra-from", "2027-09:300", "--extra-from", "2028-01:0"}));
    EXPECT_EQ(loaded(file).plan().inputs().changes,
              (PlanChanges{{{{2027, 3}, 50}, {{2027, 3}, 25}, {{2027, 5}, 100}}, {{{2027, 9}, 300}, {{2028, 1}, 0}}}));
    // Removing 2027-03 takes both payments of that month. The 450 replaces the 300 stored by the
    // earlier run; giving the same month twice within one command is refused instead, as the case
    // ExtraTwiceAMonth shows.
    expectQuietSuccess(
        runCli({"changes", file, "--remove", "2027-03", "--extra-from", "2027-09:450", "--add", "2027-04:10"}));
    EXPECT_EQ(loaded(file).plan().inputs().changes,
              (PlanChanges{{{{2027, 4}, 10}, {{2027, 5}, 100}}, {{{2027, 9}, 450}, {{2028, 1}, 0}}}));
    // Clearing empties both lists, the changes of the extra payment included, before the new
    // payment is added, so that payment alone is left.
    expectQuietSuccess(runCli({"changes", file, "--clear", "--add", "2030-12:5"}));
    EXPECT_EQ(loaded(file).plan().inputs().changes, (PlanChanges{{{{2030, 12}, 5}}, {}}));
    // A terms edit of one debt leaves the others' and the plan's values.
    expectQuietSuccess(runCli({"terms", file, "--debt", "Car loan", "--kind", "installment"}));
    // Comes after an edit of another debt, so the checks below can tell whether this run kept the
    // kind of Car loan. It gives --fee alone, which must leave Visa's kind as it was.
    expectQuietSuccess(runCli({"terms", file, "--debt", "Visa", "--fee", "2"}));
    const PlanDocument doc = loaded(file);
    EXPECT_EQ(termsOf(doc, "Car loan").kind, DebtKind::Installment);
    EXPECT_EQ(termsOf(doc, "Visa").feePercent, 2);
    EXPECT_EQ(termsOf(doc, "Visa").kind, DebtKind::Card);
    EXPECT_EQ(doc.plan().inputs().changes, (PlanChanges{{{{2030, 12}, 5}}, {}}));
}

// One command line that must be refused, with what it reports. The name becomes the last part of
// the test's name, so it has to be unique and made of letters and digits.
struct ValueRefusal {
    const char *name;
    QStringList arguments;  // the file is inserted after the command
    // 2 where the command line itself is wrong (an option missing, misplaced or unreadable), 1
    // where it reads well but the plan or the value checks refuse it: "3%" as a fee gives 2, 100.5
    // gives 1.
    int exitCode;
    // Without the program's prefix and the line end, which the test adds. A leading FILE stands
    // for the path, which is known only once the test has written the file.
    const char *message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValueRefusal. Without it a failing case would be printed as raw bytes.
void PrintTo(const ValueRefusal &c, std::ostream *os) { *os << c.name; }

class CliPlanValueRefusals : public CliPlanValues, public ::testing::WithParamInterface<ValueRefusal> {};

TEST_P(CliPlanValueRefusals, PrintOneLineAndLeaveTheFile)
{
    const ValueRefusal &c = GetParam();
    const QString file = writeFile(threeDebts());
    // Gives the file a block before the refused command runs, so the byte comparison covers stored
    // values too. It is also why RemoveNothing asks for 2027-04: the plan has a payment in March.
    expectQuietSuccess(runCli({"changes", file, "--add", "2027-03:1500"}));
    const QByteArray before = bytesOf(file);
    QStringList args = c.arguments;
    // Index 1 is the place right after the command: {"show", "--fee", "3"} becomes show FILE --fee
    // 3, and {"changes"} alone becomes changes FILE.
    args.insert(1, file);
    const CliRun run = runCli(args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, "");
    std::string message = c.message;
    // Searching backwards from position 0 can match at the start only, so a FILE further on in a
    // message would be left alone.
    if (message.rfind("FILE", 0) == 0)
        message.replace(0, 4, file.toStdString());
    // Equality with the whole of standard error also proves that the message is a single line,
    // with no usage text after it.
    EXPECT_EQ(run.err, "payquell-cli: " + message + "\n");
    EXPECT_EQ(bytesOf(file), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cli, CliPlanValueRefusals, ::testing::Values(
    ValueRefusal{"NoDebt",            {"terms", "--kind", "card"},                                        2, "terms needs --debt"},
    ValueRefusal{"NothingToSet",      {"terms", "--debt", "Visa"},                                        2, "terms needs --kind, --intro-apr with --intro-until, --no-intro or --fee"},
    ValueRefusal{"UnknownDebt",       {"terms", "--debt", "Boat", "--kind", "card"},                      1, "FILE: no debt named \"Boat\""},
    ValueRefusal{"UnknownKind",       {"terms", "--debt", "Visa", "--kind", "lease"},                     2, "--kind must be card or installment, not \"lease\""},
    ValueRefusal{"AprWithoutMonth",   {"terms", "--debt", "Visa", "--intro-apr", "0"},                    2, "--intro-apr and --intro-until go together"},
    ValueRefusal{"DeferredAlone",     {"terms", "--debt", "Visa", "--deferred"},                          2, "--deferred goes with --intro-apr and --intro-until"},
    ValueRefusal{"IntroAndNoIntro",   {"terms", "--debt", "Visa", "--no-intro", "--intro-apr", "0", "--intro-until", "2027-06"}, 2, "--no-intro and --intro-apr cannot be given together"},
    ValueRefusal{"NotAMonth",         {"terms", "--debt", "Visa", "--intro-apr", "0", "--intro-until", "June"}, 2, "--intro-until must be a month as 2027-06, not \"June\""},
    ValueRefusal{"Month13",           {"terms", "--debt", "Visa", "--intro-apr", "0", "--intro-until", "2027-13"}, 2, "--intro-until must be a month as 2027-06, not \"2027-13\""},
    ValueRefusal{"Year0",             {"terms", "--debt", "Visa", "--intro-apr", "0", "--intro-until", "0000-06"}, 1, "--intro-until: The last month of the introductory rate is not valid: The year must be between 1 and 9999."},
    ValueRefusal{"NegativeIntroApr",  {"terms", "--debt", "Visa", "--intro-apr", "-1", "--intro-until", "2027-06"}, 1, "--intro-apr: The introductory APR must be between 0 and 1,000,000,000."},
    ValueRefusal{"FeeNotANumber",     {"terms", "--debt", "Visa", "--fee", "3%"},                         2, "--fee must be a number, not \"3%\""},
    ValueRefusal{"FeeAbove100",       {"terms", "--debt", "Visa", "--fee", "100.5"},                      1, "--fee: The fee must be between 0 and 100 percent of the balance."},
    ValueRefusal{"TermsOptionOfShow", {"show", "--fee", "3"},                                             2, "--fee belongs to terms, not to show"},
    ValueRefusal{"NothingToChange",   {"changes"},                                                        2, "changes needs --add, --extra-from, --remove, --clear or --lenders-interest"},
    ValueRefusal{"PaymentWithoutAmount", {"changes", "--add", "2027-03"},                                 2, "--add must be a month and an amount as 2027-03:1500, not \"2027-03\""},
    ValueRefusal{"ExtraNotANumber",   {"changes", "--extra-from", "2027-09:lots"},                        2, "--extra-from must be a month and an amount as 2027-09:300, not \"2027-09:lots\""},
    ValueRefusal{"PaymentOf0",        {"changes", "--add", "2027-04:0"},                                  1, "--add: The one-time payment of 2027-04 cannot be 0."},
    ValueRefusal{"PaymentTooLarge",   {"changes", "--add", "2027-04:2e9"},                                1, "--add: The one-time payment of 2027-04 must be between -1,000,000,000 and 1,000,000,000."},
    ValueRefusal{"NegativeExtra",     {"changes", "--extra-from", "2027-09:-5"},                          1, "--extra-from: The extra payment from 2027-09 must be between 0 and 1,000,000,000."},
    ValueRefusal{"ExtraTwiceAMonth",  {"changes", "--extra-from", "2027-09:5", "--extra-from", "2027-09:6"}, 1, "--extra-from: The extra payment changes twice in 2027-09."},
    ValueRefusal{"RemoveNothing",     {"changes", "--remove", "2027-04"},                                 1, "--remove: the plan has no one-time payment or change of the extra payment in 2027-04"},
    ValueRefusal{"SwitchWord",        {"changes", "--lenders-interest", "yes"},                           2, "--lenders-interest must be on or off, not \"yes\""},
    ValueRefusal{"PlanInputOfChanges", {"changes", "--extra", "50", "--clear"},                           2, "--extra does not apply to changes"},
    ValueRefusal{"DebtOfChanges",     {"changes", "--debt", "Visa", "--clear"},                           2, "--debt belongs to schedule, report schedule, remove and terms, not to changes"}),
    [](const ::testing::TestParamInfo<ValueRefusal> &info) { return std::string(info.param.name); });
// clang-format on

// copy writes the block as it was; the commands that compute run on a file
// that has one.
TEST_F(CliPlanValues, CopyKeepsTheBlockAndTheResultsRun)
{
    const QString file = writeFile(threeDebts());
    expectQuietSuccess(runCli({"terms", file, "--debt", "Car loan", "--kind", "installment"}));
    expectQuietSuccess(runCli({"changes", file, "--add", "2027-03:1500", "--lenders-interest", "on"}));
    const QString copy = m_dir.filePath("copy.pqd");
    expectQuietSuccess(runCli({"copy", file, copy}));
    EXPECT_EQ(bytesOf(copy), bytesOf(file));
    const CliRun results = runCli({"results", file, "--start-month", "1", "--start-year", "2027", "--format", "json"});
    EXPECT_EQ(results.exitCode, 0) << results.err;
    EXPECT_EQ(results.err, "");
    EXPECT_EQ(parsedJson(results).object()["rows"].toArray().size(), 13);
}

// A damaged block: the commands that only read use the debts and the User
// Info and say on standard error what was left out; those that write refuse
// and write nothing.
TEST_F(CliPlanValues, ADamagedBlockIsUsedForReadingAndNeverWrittenOver)
{
    const QString file = writeFile(threeDebts());
    expectQuietSuccess(runCli({"changes", file, "--add", "2027-03:1500"}));
    QByteArray damaged = bytesOf(file);
    // Flipping one bit changes the byte whatever its value was and keeps the length, so the loader
    // meets a block of the right size whose checksum and values disagree.
    damaged[damaged.size() - 1] = char(damaged[damaged.size() - 1] ^ 1);
    {
        // The inner scope ends the life of the QFile, which flushes and closes it before the first
        // command opens the same path.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    // Shared by both loops: the reading commands print exactly this, the writing ones add a
    // sentence to it.
    const std::string note = "The file \"" + file.toStdString() +
                             "\" is damaged after its User Info: the block's checksum does not match its values. Its "
                             "debts and User Info were loaded without the lender terms and plan changes stored after "
                             "them.";
    // Damage is a remark here and not a failure: the exit code stays 0 and the note goes to
    // standard error, which leaves standard output as usable as ever. The JSON parsed after the
    // loop relies on that.
    for (const QStringList &args : QList<QStringList>{
             {"show", file, "--format", "json"}, {"results", file}, {"schedule", file, "--method", "2"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_NE(run.out, "");
        EXPECT_EQ(run.err, "payquell-cli: " + note + "\n");
    }
    EXPECT_EQ(parsedJson(runCli({"show", file, "--format", "json"})).object()["debts"].toArray().size(), 3);

    const QString copy = m_dir.filePath("copy.pqd");
    // Two of these may surprise: changes --clear would empty the damaged block anyway, and copy
    // would write to another path. Both are refused like the rest, so no command turns a damaged
    // block into a lost one.
    for (const QStringList &args :
         QList<QStringList>{{"add", file, "--name", "Boat", "--balance", "10", "--min-payment", "5", "--apr", "0"},
                            {"remove", file, "--debt", "Visa"},
                            {"terms", file, "--debt", "Visa", "--kind", "installment"},
                            {"changes", file, "--clear"},
                            {"copy", file, copy}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "payquell-cli: " + note + " Nothing was written.\n");
    }
    // One comparison after the loop is enough for the five commands, since a write by one of them
    // would leave the file different from the damaged bytes.
    EXPECT_EQ(bytesOf(file), damaged);
    EXPECT_FALSE(QFile::exists(copy));
}

// Looks for fragments and not for the whole help text, so other wording can change freely while
// the two commands and these options must stay listed.
TEST_F(CliPlanValues, HelpNamesTheNewCommands)
{
    const CliRun run = runCli({"--help"});
    ASSERT_EQ(run.exitCode, 0);
    for (const char *text : {"terms FILE --debt NAME", "changes FILE [--add YYYY-MM:AMOUNT]", "--intro-until",
                             "--extra-from", "--lenders-interest"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

}  // namespace
