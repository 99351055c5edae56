// payquell-cli add, remove and copy: the add dialog's refusals word for word,
// files that are never written over, and the files the commands leave.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <ostream>

#include "tests/cli/CliHarness.h"

namespace {

// Judges the edits from outside: by what a command prints, by what a later show reads back and by
// the raw bytes of the file.
class CliEdit : public CliTest {
protected:
    // (name, order) of every debt, in the file's order.
    QList<QPair<QString, int>> namesAndOrders(const QString &path)
    {
        // Goes through the program's own show command, so names come back as they are displayed: a
        // tab in the file arrives here as a space.
        QList<QPair<QString, int>> list;
        for (const QJsonValue &d : parsedJson(runCli({"show", path, "--format", "json"})).object()["debts"].toArray())
            list.append({d["name"].toString(), d["order"].toInt()});
        return list;
    }

    // Compares the whole error text, with the program's prefix and the closing line break, so a
    // second line or an extra warning fails too. Callers pass only the part in between.
    static void expectRefusal(const CliRun &run, int exitCode, const std::string &message)
    {
        EXPECT_EQ(run.exitCode, exitCode);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "payquell-cli: " + message + "\n");
    }
};

struct AddRefusal {
    // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores but no spaces.
    const char *name;
    QStringList arguments;  // after "add FILE"
    // 1 where a value or the file is refused, 2 where the command line itself is wrong, such as a
    // missing option or one of another command.
    int exitCode;
    const char *message;
};

// A sound debt's options, then `changes`: an option given twice takes its
// last value.
QStringList soundDebtWith(const QStringList &changes)
{
    // With {"--apr", "-1"} the list holds --apr 18 and later --apr -1, and the second counts. All
    // the rest stays acceptable, so the refusal can only come from the changed option.
    return QStringList{"--name", "Boat", "--balance", "1000", "--min-payment", "40", "--apr", "18"} + changes;
}

// GoogleTest finds this by argument type and prints the case's name in place of a dump of the
// struct's bytes.
void PrintTo(const AddRefusal &c, std::ostream *os) { *os << c.name; }

class CliAddRefusals : public CliEdit, public ::testing::WithParamInterface<AddRefusal> {};

// Some rows sit right at a limit: -2147483649 is one below the smallest 32-bit integer, and a name
// of 201 characters is one too long. The consolidation row gives no rate of its own, so the
// current 18 % applies and 1000 costs 15.00 a month, more than the 7 offered.
TEST_P(CliAddRefusals, PrintTheDialogsMessageAndLeaveTheFile)
{
    const AddRefusal &c = GetParam();
    const QString file = writeFile(threeDebts());
    // Taken before the command, so that a file rewritten with even one other byte is noticed, not
    // just one with a changed list of debts.
    const QByteArray before = bytesOf(file);
    expectRefusal(runCli(QStringList{"add", file} + c.arguments), c.exitCode, c.message);
    EXPECT_EQ(bytesOf(file), before);
}

// Ends in a space because each test appends the month's interest it expects, with two decimals.
const char *const kTooLow = "The minimum payment is too low. You would not be able to pay off your debt. "
                            "Please try monthly payments higher than: ";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cli, CliAddRefusals, ::testing::Values(
    AddRefusal{"Duplicate", soundDebtWith({"--name", "visa"}), 1,
               "--name: 'visa' is already in your creditors list. Please use different name"},
    AddRefusal{"BlankName", soundDebtWith({"--name", "   "}), 1, "--name: You must fill in this field."},
    // Stored as "?", two such names would become one and the same.
    AddRefusal{"NameTheFileCannotStore", soundDebtWith({"--name", "Займ"}), 1,
               "--name: The data file cannot store \"З\", \"а\", \"й\", \"м\". Please use other characters."},
    AddRefusal{"EmptyBalance", soundDebtWith({"--balance", ""}), 1, "--balance: You must fill in this field."},
    AddRefusal{"BalanceNotANumber", soundDebtWith({"--balance", "abc"}), 1, "--balance: Please enter a valid value."},
    AddRefusal{"PaymentWithComma", soundDebtWith({"--min-payment", "40,5"}), 1, "--min-payment: Please enter a valid value."},
    AddRefusal{"OrderNotANumber", soundDebtWith({"--order", "two"}), 1, "--order: Please enter a valid value."},
    AddRefusal{"NegativeApr", soundDebtWith({"--apr", "-1"}), 1, "--apr: \"Current APR\" cannot be negative."},
    AddRefusal{"HugeBalance", soundDebtWith({"--balance", "1e308"}), 1, "--balance: \"Balance\" cannot be more than 1,000,000,000."},
    AddRefusal{"OrderBeyond32Bits", soundDebtWith({"--order", "-2147483649"}), 1, "--order: Please enter a valid value."},
    AddRefusal{"NameWithATab", soundDebtWith({"--name", "Boat\tloan"}), 1,
               "--name: A debt name cannot hold a tab. Please remove it."},
    AddRefusal{"NameWithLineBreaks", soundDebtWith({"--name", "Boat\nloan\r\nnew"}), 1,
               "--name: A debt name cannot hold a line break or a carriage return. Please remove them."},
    AddRefusal{"NameOf201Characters", soundDebtWith({"--name", QString(201, 'b')}), 1,
               "--name: A debt name can have at most 200 characters; this one has 201."},
    AddRefusal{"PayDay32", soundDebtWith({"--pay-day", "32"}), 1,
               "--pay-day: Please enter number between 1 and 31. This is a day of the month when your payment is due."},
    AddRefusal{"ConsolidationTooLow", soundDebtWith({"--cons-payment", "7"}), 1,
               "--cons-payment: The debt consolidation is too low. You would not be able to pay off your debt. "
               "Please try monthly payments higher than: 15.00"},
    AddRefusal{"WithoutName", {"--balance", "1000", "--min-payment", "40", "--apr", "18"}, 2, "add needs --name, --balance, --min-payment and --apr"},
    AddRefusal{"OutputFormat", soundDebtWith({"--format", "json"}), 2, "--format does not apply to add"},
    AddRefusal{"PlanInput", soundDebtWith({"--extra", "5"}), 2, "--extra does not apply to add"},
    AddRefusal{"OptionOfRemove", soundDebtWith({"--debt", "Visa"}), 2, "--debt belongs to schedule, report schedule, remove and terms, not to add"}),
    [](const ::testing::TestParamInfo<AddRefusal> &info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CliEdit, PaymentOfOneMonthsInterestIsRefusedAndACentMoreAccepted)
{
    // 1000 at 18 % is 15.00 of interest a month.
    const QString file = writeFile(threeDebts());
    // Ends with the option's name, so the amount appended in each call becomes its value.
    const QStringList debt = {"--name", "Boat", "--balance", "1000", "--apr", "18", "--min-payment"};
    // 1000 * 18 / 100 / 12 is exactly 15.00. A payment equal to the interest leaves the balance
    // where it is, so the limit itself is refused.
    expectRefusal(runCli(QStringList{"add", file} << debt << "15"), 1,
                  std::string("--min-payment: ") + kTooLow + "15.00");
    // 4200 at 18.9 %: a month's interest of 66.15 is more than the dialog's
    // whole-dollar step of 66.
    expectRefusal(
        runCli({"add", file, "--name", "Boat", "--balance", "4200", "--apr", "18.9", "--min-payment", "66.01"}), 1,
        std::string("--min-payment: ") + kTooLow + "66.15");
    // Uses the same file and name as the refusals above. It can succeed only because none of them
    // saved a "Boat", which would now be a duplicate.
    expectQuietSuccess(runCli(QStringList{"add", file} << debt << "15.01"));
}

// A file that does not read whole is refused by every command, and left as
// it is; copy then writes nothing.
TEST_F(CliEdit, DamagedAndShortFilesAreNeverWrittenOver)
{
    const QString damaged = writeFile({{"Visa", 2500, 75, 60, 19.9, 9.5, 1}}, {}, "damaged.pqd");
    {
        // The inner block closes the file, which writes the bytes to disk before a command reads
        // it.
        QFile file(damaged);
        // ReadWrite keeps the existing content, so only the count changes; WriteOnly alone would
        // empty the file first.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Four bytes of ff are -1 as a signed 32-bit integer, the number the message below
        // repeats.
        file.write("\xff\xff\xff\xff", 4);  // a negative count
    }
    const QString cut = writeFile(threeDebts(), {}, "short.pqd");
    // Keeps the 4-byte count, one whole record of 256 bytes and 30 bytes of the second. The count
    // still says 3, hence "1 of 3".
    QFile(cut).resize(4 + 256 + 30);
    const struct {
        QString path;
        std::string message;
    } files[] = {
        {damaged,
         "The file \"" + damaged.toStdString() + "\" is damaged: its number of debts is -1. Nothing was loaded."},
        {cut, "The file \"" + cut.toStdString() + "\" is incomplete: 1 of 3 debts could be read."},
    };
    // One target for both files: it must be missing after each round, so a copy from the first
    // would also show up in the second.
    const QString out = m_dir.filePath("out.pqd");
    for (const auto &f : files) {
        SCOPED_TRACE(f.path.toStdString());
        const QByteArray before = bytesOf(f.path);
        // The new debt is acceptable in itself, so the file is the only reason left to refuse. The
        // same holds for removing "Visa", which both files were written with.
        expectRefusal(runCli({"add", f.path, "--name", "Boat", "--balance", "10", "--min-payment", "5", "--apr", "0"}),
                      1, f.message);
        expectRefusal(runCli({"remove", f.path, "--debt", "Visa"}), 1, f.message);
        expectRefusal(runCli({"copy", f.path, out}), 1, f.message);
        expectRefusal(runCli({"show", f.path}), 1, f.message);
        EXPECT_EQ(bytesOf(f.path), before);
        EXPECT_FALSE(QFile::exists(out));
    }
}

// A file an earlier version wrote: orders -2, 0 and 7, a paid-off debt of
// balance 0 and a name holding a tab. Every command reads it, the name shows
// with a space, and copy writes it back byte for byte.
TEST_F(CliEdit, FilesOfEarlierVersionsWorkInEveryCommand)
{
    // The last number of each row is the order. The gaps between -2, 0, 7 and 9 would disappear if
    // a command renumbered the list.
    const std::vector<TestDebt> debts = {{"Minus two", 1200, 60, 50, 18, 9, -2},
                                         {"Paid-off card", 0, 0, 0, 19.9, 19.9, 0},
                                         {"Seven", 3000, 90, 80, 7.5, 5, 7},
                                         {"Tab\tcard", 500, 40, 40, 12, 12, 9}};
    const QString file = writeFile(debts);
    const QByteArray before = bytesOf(file);
    const QString pdf = m_dir.filePath("out.pdf");
    // Commands that only read the plan; the two reports write a PDF but must leave the data file
    // alone, which is checked after the loop.
    const QList<QStringList> reading = {
        {"show", file},
        {"results", file},
        {"schedule", file, "--method", "2"},
        {"whatif", file, "--method", "2", "--years", "1", "--months", "0"},
        {"calendar", file, "--method", "11", "--format", "ics"},
        {"curve", file, "--method", "2", "--steps", "4"},
        {"report", "schedule", file, "--method", "2", "--pdf", pdf},
        {"report", "calendar", file, "--method", "2", "--pdf", pdf},
    };
    for (const QStringList &args : reading) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Success has to be silent on standard error as well, so an odd but readable file brings
        // no warning.
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.find('\t'), std::string::npos) << "the tab shows as a space";
    }
    // The loop above proves only that no tab is printed. This shows that the name is still there,
    // with a space in its place.
    EXPECT_NE(runCli({"show", file}).out.find("Tab card"), std::string::npos);
    EXPECT_NE(runCli({"calendar", file, "--method", "2", "--format", "csv"}).out.find("Tab card"), std::string::npos);
    // The orders come back as stored, gaps and negative value included; reading does not tidy
    // them.
    EXPECT_EQ(namesAndOrders(file),
              (QList<QPair<QString, int>>{{"Minus two", -2}, {"Paid-off card", 0}, {"Seven", 7}, {"Tab card", 9}}));
    EXPECT_EQ(bytesOf(file), before);

    const QString out = m_dir.filePath("copy.pqd");
    expectQuietSuccess(runCli({"copy", file, out}));
    EXPECT_EQ(bytesOf(out), before);
    // The space is a matter of display: the copied file keeps the tab itself.
    EXPECT_TRUE(before.contains("Tab\tcard"));

    expectQuietSuccess(runCli({"add", out, "--name", "Boat", "--balance", "100", "--min-payment", "10", "--apr", "0"}));
    // Getting the same bytes back needs both steps to leave the old records alone: the add takes
    // an order after 9 and moves nothing, and the remove closes no gap.
    expectQuietSuccess(runCli({"remove", out, "--debt", "boat"}));
    EXPECT_EQ(bytesOf(out), before) << "the new debt came after the last (order 10) and left the others alone";
    // The name is given as it is shown, with a space and in lower case, and still finds the debt
    // stored with a tab and a capital.
    expectQuietSuccess(runCli({"remove", out, "--debt", "tab card"}));
    EXPECT_EQ(namesAndOrders(out), (QList<QPair<QString, int>>{{"Minus two", -2}, {"Paid-off card", 0}, {"Seven", 7}}));
}

// One add followed by one remove of the same debt, with the list expected after each step.
struct RoundTrip {
    const char *name;
    // Holds the name and, where given, the order; the test itself supplies balance, payment and
    // rate.
    QStringList addOptions;
    QList<QPair<QString, int>> afterAdd;
    // Removing does not undo the shift made by the add. With order 2, "Car loan" and "Store card"
    // go from 2 and 3 to 3 and 4, and keep those once "Boat" is gone, so the orders are 1, 3, 4.
    QList<QPair<QString, int>> afterRemove;
    // True only for the case that adds after the last debt, where no other order changes.
    bool sameBytesAfterRemove;
};

void PrintTo(const RoundTrip &c, std::ostream *os) { *os << c.name; }

class CliAddRemove : public CliEdit, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(CliAddRemove, SaveTheListInTheUsersOrder)
{
    const RoundTrip &c = GetParam();
    UserInfoRecord info;
    // The user's details share the file with the debts and are written again on each save. A
    // letter outside ASCII shows that they survive with their encoding intact.
    info.firstName = "Zoë";
    const QString file = writeFile(threeDebts(), info);
    const QByteArray before = bytesOf(file);

    // The name is in the case's own options. One case puts blanks around it and still expects
    // plain "Boat", so blanks at the ends are dropped before the name is stored.
    expectQuietSuccess(
        runCli(QStringList{"add", file, "--balance", "1000", "--min-payment", "40", "--apr", "18"} << c.addOptions));
    EXPECT_EQ(namesAndOrders(file), c.afterAdd);
    expectQuietSuccess(runCli({"remove", file, "--debt", "BOAT"}));  // letter case ignored
    EXPECT_EQ(namesAndOrders(file), c.afterRemove);
    // Compares two truth values, so a case marked false fails if the bytes turn out equal; the
    // shifted orders must really be in the file.
    EXPECT_EQ(bytesOf(file) == before, c.sameBytesAfterRemove);
    EXPECT_EQ(parsedJson(runCli({"show", file, "--format", "json"}))
                  .object()["user_info"]
                  .toObject()["first_name"]
                  .toString(),
              QString("Zoë"));
}

// The names and orders of threeDebts(), the starting list of each case; the two have to change
// together.
const QList<QPair<QString, int>> kThree = {{"Visa", 1}, {"Car loan", 2}, {"Store card", 3}};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cli, CliAddRemove, ::testing::Values(
    RoundTrip{"AfterTheLast", {"--name", "Boat"},
              {{"Visa", 1}, {"Car loan", 2}, {"Store card", 3}, {"Boat", 4}}, kThree, true},
    RoundTrip{"InTheMiddle", {"--name", "Boat", "--order", "2"},
              {{"Visa", 1}, {"Boat", 2}, {"Car loan", 3}, {"Store card", 4}},
              {{"Visa", 1}, {"Car loan", 3}, {"Store card", 4}}, false},
    // Any order, 0 and below included; the orders at or above it move up.
    RoundTrip{"OrderBelowZero", {"--name", "Boat", "--order", "-2"},
              {{"Boat", -2}, {"Visa", 2}, {"Car loan", 3}, {"Store card", 4}},
              {{"Visa", 2}, {"Car loan", 3}, {"Store card", 4}}, false},
    RoundTrip{"OrderZeroAsOneArgument", {"--name", "Boat", "--order=0"},
              {{"Boat", 0}, {"Visa", 2}, {"Car loan", 3}, {"Store card", 4}},
              {{"Visa", 2}, {"Car loan", 3}, {"Store card", 4}}, false},
    RoundTrip{"FirstWithBlanksAroundTheName", {"--name", "  Boat ", "--order", "1"},
              {{"Boat", 1}, {"Visa", 2}, {"Car loan", 3}, {"Store card", 4}},
              {{"Visa", 2}, {"Car loan", 3}, {"Store card", 4}}, false}),
    [](const ::testing::TestParamInfo<RoundTrip> &info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CliEdit, AddCreatesAMissingFile)
{
    // Only the path is made here. The file must not exist yet, since add is expected to create it.
    const QString file = m_dir.filePath("new.pqd");
    expectQuietSuccess(
        runCli({"add", file, "--name", "Car loan", "--balance", "8000.1", "--min-payment", "240", "--apr", "6.5"}));
    // A fixed size: one debt adds a 256-byte record to the 695 bytes counted separately.
    EXPECT_EQ(QFile(file).size(), 695 + 256);
    const QJsonObject shown = parsedJson(runCli({"show", file, "--format", "json"})).object();
    const QJsonArray debts = shown["debts"].toArray();
    ASSERT_EQ(debts.size(), 1);
    const QJsonObject d = debts[0].toObject();
    EXPECT_EQ(d["name"].toString(), QString("Car loan"));
    // 8000.1 has no exact binary form, so this exact comparison holds only if the file and the
    // JSON both keep full double precision.
    EXPECT_EQ(d["balance"].toDouble(), 8000.1);
    EXPECT_EQ(d["min_payment"].toDouble(), 240);
    EXPECT_EQ(d["consolidation_payment"].toDouble(), 240);  // the defaults: the current terms
    EXPECT_EQ(d["apr"].toDouble(), 6.5);
    EXPECT_EQ(d["consolidation_apr"].toDouble(), 6.5);
    // The first debt in an empty list gets order 1, and without --pay-day the due day is 1.
    EXPECT_EQ(d["order"].toInt(), 1);
    EXPECT_EQ(d["pay_day"].toInt(), 1);
    EXPECT_EQ(shown["user_info"].toObject()["first_name"].toString(), QString(""));

    // A missing file is created but a missing folder is not: the add fails when saving, with exit
    // code 1.
    expectRefusal(runCli({"add", m_dir.filePath("no-folder/new.pqd"), "--name", "A", "--balance", "1", "--min-payment",
                          "1", "--apr", "0"}),
                  1,
                  "The file \"" + m_dir.filePath("no-folder/new.pqd").toStdString() +
                      "\" could not be saved: File not found.");
}

TEST_F(CliEdit, CopyWritesAProgramWrittenFileByteForByte)
{
    // Details that a careless rewrite would change: letters outside ASCII, and a zip made of
    // blanks around a hyphen, which trimming would shorten.
    UserInfoRecord info;
    info.firstName = "Zoë";
    info.city = "Besançon";
    info.zip = "     -    ";
    // QStringLiteral needs a string literal, so the build has to define this macro with its
    // quotes.
    const QString sample = QStringLiteral(PAYQUELL_SAMPLE_PLAN);
    // Covers a plan with full details, one with no debts at all and the sample plan.
    for (const QString &in : {writeFile(threeDebts(), info), writeFile({}, {}, "empty.pqd"), sample}) {
        SCOPED_TRACE(in.toStdString());
        // The name is the same in each round, so the second and third copies also show that an
        // existing target is replaced completely, with nothing left over from a longer file.
        const QString out = m_dir.filePath("copy.pqd");
        expectQuietSuccess(runCli({"copy", in, out}));
        EXPECT_EQ(bytesOf(out), bytesOf(in));
        // Two files that could not be read might both give empty bytes and compare equal; this
        // rules that out.
        EXPECT_FALSE(bytesOf(out).isEmpty());
    }
    // An unreadable source fails with 1 and names the file; a missing target below is a mistake in
    // the command line and gives 2.
    expectRefusal(runCli({"copy", m_dir.filePath("missing.pqd"), m_dir.filePath("copy2.pqd")}), 1,
                  "The file \"" + m_dir.filePath("missing.pqd").toStdString() +
                      "\" could not be read: File not found.");
    expectRefusal(runCli({"copy", sample}), 2, "No file to copy to given");
}

TEST_F(CliEdit, RemoveNeedsADebtOfThatName)
{
    const QString file = writeFile(threeDebts());
    const QByteArray before = bytesOf(file);
    // Nothing is wrong with the option itself, so the message starts with the file's path, and the
    // name is repeated as it was typed.
    expectRefusal(runCli({"remove", file, "--debt", "Boat"}), 1, file.toStdString() + ": no debt named \"Boat\"");
    expectRefusal(runCli({"remove", file}), 2, "remove needs --debt");
    // Checked after both refusals, so neither the unknown name nor the missing option may cause a
    // save.
    EXPECT_EQ(bytesOf(file), before);
}

}  // namespace
