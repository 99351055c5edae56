// payquell-cli report's paper: the one --paper names, or else the paper of
// the locale that LC_ALL, LC_PAPER or LANG names (A4 in the C locale, the
// tests' own), read from each page's MediaBox in the PDF.
#include <QFile>
#include <QRegularExpression>

#include <string>

#include "tests/cli/CliHarness.h"

namespace {

// The sizes of a PDF's pages in points, "595x842" for A4 and "612x792" for
// Letter, in page order; empty when the file cannot be read.
QStringList pageSizes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression mediaBox(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    QStringList sizes;
    for (auto it = mediaBox.globalMatch(QString::fromLatin1(file.readAll())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << QStringLiteral("%1x%2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
    }
    return sizes;
}

// The test's environment with these locale variables; an empty value unsets one.
QProcessEnvironment localeEnvironment(const QString &all, const QString &paper, const QString &lang)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : {std::pair{"LC_ALL", all}, {"LC_PAPER", paper}, {"LANG", lang}}) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    return environment;
}

struct PaperCase {
    const char *name;
    const char *report;  // schedule or calendar
    QString all, paper, lang;
    QStringList options;  // --paper, if any
    const char *size;     // every page's
};

void PrintTo(const PaperCase &c, std::ostream *os) { *os << c.name; }

class CliPaper : public CliTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(CliPaper, EveryPageIsOnThePaperAskedFor)
{
    const PaperCase &c = GetParam();
    const QString out = m_dir.filePath("report.pdf");
    const CliRun run = runCli(QStringList{"report", c.report, PAYQUELL_SAMPLE_PLAN, "--method", "2", "--start-month",
                                          "3", "--start-year", "2026", "--pdf", out} +
                                  c.options,
                              localeEnvironment(c.all, c.paper, c.lang));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const QStringList sizes = pageSizes(out);
    ASSERT_FALSE(sizes.isEmpty());
    for (const QString &size : sizes)
        EXPECT_EQ(size.toStdString(), c.size);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SamplePlan, CliPaper,
    ::testing::Values(
        PaperCase{"NoLocale", "schedule", "", "", "", {}, "595x842"},
        PaperCase{"CLocale", "calendar", "", "", "C.UTF-8", {}, "595x842"},
        PaperCase{"UsEnglish", "schedule", "", "", "en_US.UTF-8", {}, "612x792"},
        PaperCase{"UsEnglishCalendar", "calendar", "", "", "en_US.UTF-8", {}, "612x792"},
        PaperCase{"CanadianFrench", "calendar", "", "", "fr_CA.UTF-8", {}, "612x792"},
        PaperCase{"German", "schedule", "", "", "de_DE.UTF-8", {}, "595x842"},
        PaperCase{"PaperLocaleBeforeLang", "schedule", "", "es_MX.UTF-8", "en_GB.UTF-8", {}, "612x792"},
        PaperCase{"AllBeforePaperLocale", "calendar", "de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", {}, "595x842"},
        PaperCase{"A4OverridesUsEnglish", "schedule", "", "", "en_US.UTF-8", {"--paper", "a4"}, "595x842"},
        PaperCase{"A4OverridesUsEnglishCalendar", "calendar", "en_US.UTF-8", "", "", {"--paper", "A4"}, "595x842"},
        PaperCase{"LetterOverridesC", "calendar", "", "", "C", {"--paper", "letter"}, "612x792"}),
    [](const ::testing::TestParamInfo<PaperCase> &info) { return std::string(info.param.name); });
// clang-format on

// On Letter the schedule's 507 rows need 11 pages (10 on A4): 43 on the
// first, 48 on each further page, the totals on the last.
class CliPaperChoice : public CliTest {};

TEST_F(CliPaperChoice, TheScheduleIsLaidOutForLetter)
{
    const QString out = m_dir.filePath("report.pdf");
    const CliRun run = runCli({"report", "schedule", PAYQUELL_SAMPLE_PLAN, "--method", "2", "--start-month", "3",
                               "--start-year", "2026", "--pdf", out, "--paper", "letter"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pageSizes(out).size(), 11);
}

TEST_F(CliPaperChoice, OnlyA4OrLetterAndOnlyForReports)
{
    const QString out = m_dir.filePath("report.pdf");
    const CliRun legal =
        runCli({"report", "calendar", PAYQUELL_SAMPLE_PLAN, "--method", "2", "--pdf", out, "--paper", "legal"});
    EXPECT_EQ(legal.exitCode, 2);
    EXPECT_EQ(legal.err, "payquell-cli: --paper must be a4 or letter, not \"legal\"\n");
    EXPECT_FALSE(QFile::exists(out));

    const CliRun results = runCli({"results", PAYQUELL_SAMPLE_PLAN, "--paper", "a4"});
    EXPECT_EQ(results.exitCode, 2);
    EXPECT_EQ(results.err, "payquell-cli: --paper belongs to report, not to results\n");
    EXPECT_EQ(results.out, "");
}

}  // namespace
