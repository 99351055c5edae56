// The summary document: placeholders, their values and order, the escaping
// of the user's texts, line handling, the shipped template, the figures read
// from a plan's results, and the print command line.
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include "reports/layer/NumberText.h"
#include "reports/summary/SummaryDocument.h"
#include "reports/summary/SummaryPrintCommand.h"
#include "reports/summary/SummarySource.h"
#include "reports/summary/SummaryTemplate.h"
#include "tests/reports/ReportTestUtil.h"

namespace {

SummaryFigures sampleFigures()
{
    SummaryFigures f;
    f.firstName = QStringLiteral("Alex");
    f.lastName = QStringLiteral("Morgan");
    f.yourMonths = 90;
    f.drpMonths = 54;
    f.dcpMonths = 60;
    f.yourInterest = 19111.08;
    f.drpInterest = 6298.23;
    f.dcpInterest = 5653.33;
    f.drpSavingsPlan = 12345.678;
    f.totalMinPayment = 710;
    f.totalDebt = 34800;
    f.yearlyFundRate = 12;
    f.extraPaymentText = QStringLiteral("100");
    return f;
}

QString fill(const QString &templateText, const SummaryFigures &figures)
{
    return QString::fromLatin1(fillSummaryDocument(templateText.toLatin1(), figures, NumberText()));
}

}  // namespace

class SummaryTest : public QObject {
    Q_OBJECT
private slots:
    void fillsPlaceholders_data();
    void fillsPlaceholders();
    void userTextStaysLiteral_data();
    void userTextStaysLiteral();
    void linesEndInCrLf_data();
    void linesEndInCrLf();
    void shippedTemplateUsesEveryPlaceholder();
    void figuresComeFromTheNamedMethods();
    void runsThatDidNotEndAreToldInWords();
    void printCommandLine_data();
    void printCommandLine();
    void printCommandIsASetting();
};

void SummaryTest::fillsPlaceholders_data()
{
    // clang-format off
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("filled");

    QTest::newRow("lower-case placeholder") << "Dear /firstname/," << "Alex" << "100" << "Dear Alex,\r\n";
    QTest::newRow("every occurrence, any case")
        << "/TotalDebt/ and /TOTALDEBT/ and /totaldebt/" << "Alex" << "100" << "34,800 and 34,800 and 34,800\r\n";
    QTest::newRow("a placeholder the template lacks is skipped") << "No placeholders here." << "Alex" << "100"
                                                                  << "No placeholders here.\r\n";
    QTest::newRow("90 and 54 months")
        << "/PayoffPeriodYourStrategyears/ /PayoffPeriodYourStrategymonths/ /PayoffPeriodDRPyears/ "
           "/PayoffPeriodDRPmonths/ /SavingsTimeDRPyears/ /SavingsTimeDRPmonths/"
        << "Alex" << "100" << "7.5 90 4.5 54 3.0 36\r\n";
    QTest::newRow("consolidation figures")
        << "/PayoffPeriodDCPyears/ /PayoffPeriodDCPmonths/ /SavingsTimeDCPyears/ /SavingsTimeDCPmonths/ "
           "/Savings$DCP/"
        << "Alex" << "100" << "5.0 60 2.5 30 $13,457.75\r\n";
    QTest::newRow("money and plain numbers")
        << "/Interest/ /Savings$DRP/ /TotalMoPmt/ /InvestmentAPR/ /SavingsPlan/ /MoInterestEarned/"
        << "Alex" << "100" << "$19,111.08 $12,812.85 710 12 12,345.68 123.46\r\n";
    QTest::newRow("a first name holding /LastName/ gets the last name") << "/FirstName/" << "Jo /LastName/"
                                                                         << "100" << "Jo Morgan\r\n";
    QTest::newRow("a first name holding a later figure gets it") << "/FirstName/" << "/TotalDebt/" << "100"
                                                                  << "34,800\r\n";
    QTest::newRow("extra payment that is no number") << "$/ExtraPayment/" << "Alex" << "abc" << "$0\r\n";
    QTest::newRow("empty extra payment") << "$/ExtraPayment/" << "Alex" << "" << "$0\r\n";
    QTest::newRow("extra payment with decimals") << "$/ExtraPayment/" << "Alex" << "1250.5" << "$1,250.5\r\n";
    // clang-format on
}

void SummaryTest::fillsPlaceholders()
{
    QFETCH(QString, templateText);
    QFETCH(QString, firstName);
    QFETCH(QString, extra);
    QFETCH(QString, filled);
    SummaryFigures f = sampleFigures();
    f.firstName = firstName;
    f.extraPaymentText = extra;
    QCOMPARE(fill(templateText, f), filled);
}

void SummaryTest::userTextStaysLiteral_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("richText");
    QTest::newRow("a group and a control word") << "{\\b x}" << "\\{\\\\b x\\}";
    QTest::newRow("a lone closing brace") << "Smith}" << "Smith\\}";
    QTest::newRow("letters beyond ASCII") << QString::fromUtf8("Zoë Ørsted") << "Zo\\u235? \\u216?rsted";
    QTest::newRow("a character above 32767 is negative") << QString::fromUtf8("한") << "\\u-10916?";
    QTest::newRow("outside the basic plane: two units") << QString::fromUtf8("😀") << "\\u-10179?\\u-8704?";
    QTest::newRow("control characters become spaces") << "a\tb\nc" << "a b c";
    // clang-format on
}

// The name is inserted as its escaped form, which a rich-text reader shows
// as the name's own characters and nothing else.
void SummaryTest::userTextStaysLiteral()
{
    QFETCH(QString, name);
    QFETCH(QString, richText);
    QCOMPARE(escapeRichText(name), richText);
    SummaryFigures f = sampleFigures();
    f.lastName = name;
    QCOMPARE(fill("{\\b /LastName/}", f), "{\\b " + richText + "}\r\n");
}

void SummaryTest::linesEndInCrLf_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("LF and CR alone") << "a\nb\rc" << QStringList{"a", "b", "c"};
    QTest::newRow("an empty line kept") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("empty text") << "" << QStringList{};
    // clang-format on
}

void SummaryTest::linesEndInCrLf()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLines(text), lines);
    QCOMPARE(joinLines(lines), lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n");
}

void SummaryTest::shippedTemplateUsesEveryPlaceholder()
{
    const QString path = locateSummaryTemplate();
    QVERIFY2(!path.isEmpty(), "datsummary not found");
    const std::optional<QByteArray> bytes = readSummaryTemplate(path);
    QVERIFY(bytes);
    const QString text = QString::fromLatin1(*bytes);
    QVERIFY(text.startsWith("{\\rtf1"));
    for (const SummaryReplacement &r : summaryReplacements(sampleFigures(), NumberText()))
        QVERIFY2(text.contains(r.placeholder, Qt::CaseInsensitive), qPrintable(r.placeholder));

    // Filled, it is plain ASCII rich text with no placeholder left and its
    // groups closed.
    const QByteArray filled = fillSummaryDocument(*bytes, sampleFigures(), NumberText());
    static const QRegularExpression leftover(QStringLiteral("/[A-Za-z$]+/"));
    QVERIFY(!QString::fromLatin1(filled).contains(leftover));
    int depth = 0;
    for (qsizetype i = 0; i < filled.size(); ++i) {
        const char c = filled[i];
        QVERIFY(static_cast<unsigned char>(c) < 128);
        if (c == '\\')
            ++i;
        else if (c == '{')
            ++depth;
        else if (c == '}')
            QVERIFY(--depth >= 0);
    }
    QCOMPARE(depth, 0);
}

void SummaryTest::figuresComeFromTheNamedMethods()
{
    Plan plan;
    plan.addDebt({"Visa", 4200, 120, 95, 18.9, 9.5, 1, 15});
    plan.addDebt({"Car loan", 11800, 310, 280, 6.4, 5.9, 2, 3});
    PlanResults results = resultsOf(plan, PlanInputs{1, 2027, 0, false, 1});
    const SummaryFigures before = summaryFigures(results, "Alex", "Morgan", 12, "0");
    QCOMPARE(before.yourMonths, results.monthsToPayOff(PayoffMethod::MinimumOnly));
    QCOMPARE(before.drpMonths, results.monthsToPayOff(PayoffMethod::LowestPaymentRatioFirst));
    QCOMPARE(before.dcpMonths, results.monthsToPayOff(PayoffMethod::ConsolidationLargestPaymentFirst));
    QCOMPARE(before.totalDebt, 4200.0 + 11800.0);
    QCOMPARE(before.totalMinPayment, 120.0 + 310.0);

    // Sorted by another column, the result list still gives the same rows.
    results.sortRows(ResultSortKey::InterestPaid, true);
    const SummaryFigures after = summaryFigures(results, "Alex", "Morgan", 12, "0");
    QCOMPARE(after.yourMonths, before.yourMonths);
    QCOMPARE(after.drpInterest, before.drpInterest);
    QCOMPARE(after.dcpInterest, before.dcpInterest);
    QCOMPARE(after.drpSavingsPlan, before.drpSavingsPlan);
}

void SummaryTest::printCommandLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("line");
    const QString file = "/tmp/private dir/summary.rtf";
    QTest::newRow("LibreOffice") << "soffice --headless -p %f"
                                 << QStringList{"soffice", "--headless", "-p", file};
    QTest::newRow("no %f: the file goes last") << "lp" << QStringList{"lp", file};
    QTest::newRow("quoted program, %f inside an argument") << "\"/opt/My Tools/print\" --file=%f -q"
                                                          << QStringList{"/opt/My Tools/print", "--file=" + file, "-q"};
    QTest::newRow("shell characters are plain text") << "lp; rm -rf ~" << QStringList{"lp;", "rm", "-rf", "~", file};
    QTest::newRow("no program") << "   " << QStringList{};
    // clang-format on
}

void SummaryTest::printCommandLine()
{
    QFETCH(QString, command);
    QFETCH(QStringList, line);
    QCOMPARE(::printCommandLine(command, "/tmp/private dir/summary.rtf"), line);
}

void SummaryTest::printCommandIsASetting()
{
    QSettings settings;
    settings.clear();
    QCOMPARE(summaryPrintCommand(settings), defaultSummaryPrintCommand());
    QVERIFY(defaultSummaryPrintCommand() == "soffice --headless -p %f" || defaultSummaryPrintCommand() == "lp %f");
    setSummaryPrintCommand(settings, "lpr -P office");
    QCOMPARE(summaryPrintCommand(settings), QStringLiteral("lpr -P office"));
}

// A run stopped at the month limit has no time and no totals: its time is
// told as over the limit, figures resting on its totals as not known, and a
// time saved against an unfinished baseline as over the difference.
void SummaryTest::runsThatDidNotEndAreToldInWords()
{
    SummaryFigures f = sampleFigures();
    f.yourPaidOff = false;
    f.yourMonths = 6000;
    const QString filled = fill("/PayoffPeriodYourStrategymonths/ months (/PayoffPeriodYourStrategyears/ years); "
                                "/Interest/; /Savings$DRP/; /SavingsTimeDRPmonths/ (/SavingsTimeDRPyears/); "
                                "$/SavingsPlan/; $/MoInterestEarned/; /PayoffPeriodDRPmonths/",
                                f);
    QCOMPARE(filled, QString("over 6000 months (over 500.0 years); not known; not known; over 5946 (over 495.5); "
                             "$\\u8212? (not known); $\\u8212? (not known); 54\r\n"));

    f = sampleFigures();
    f.dcpPaidOff = false;
    QCOMPARE(fill("/PayoffPeriodDCPmonths/ /SavingsTimeDCPmonths/ /Savings$DCP/ /PayoffPeriodDRPmonths/", f),
             QString("over 6000 not known not known 54\r\n"));
}

PAYQUELL_QTEST_WITH_SETUP(SummaryTest, testsupport::useProgramSettingsInUsEnglish)
#include "SummaryTest.moc"
