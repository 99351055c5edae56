// The summary document: a rich-text template whose slash-delimited
// placeholders ("/FirstName/", "/TotalDebt/", ...) are replaced by the user's
// name and the key results of three payoff methods: minimum payments only
// ("YourStrategy"), Brell's method ("DRP") and "Debt Consolidation Largest
// Pmt First" ("DCP").
//
// The 21 replacements run one after the other over the whole text, each
// ignoring letter case and replacing every occurrence, so a value inserted by
// an earlier step is itself subject to the later steps (a first name holding
// "/LastName/" gets the last name). The user's texts are escaped for rich
// text first, so a name can change nothing but its own text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class NumberText;

struct SummaryFigures {
    QString firstName;
    QString lastName;
    int yourMonths = 0;  // minimum payments only
    int drpMonths = 0;   // Brell's method
    int dcpMonths = 0;   // debt consolidation, largest payment first
    double yourInterest = 0;
    double drpInterest = 0;
    double dcpInterest = 0;
    double drpSavingsPlan = 0;
    double totalMinPayment = 0;  // the debts' minimum payments added up
    double totalDebt = 0;        // the debts' balances added up
    double yearlyFundRate = 0;   // the investment fund's rate, percent a year
    QString extraPaymentText;    // as typed; a text that is no number counts as 0
    // False when that method's run stopped at the month limit with money
    // owed: its months are then only a lower bound and its interest no
    // result, and the document says so in words.
    bool yourPaidOff = true;
    bool drpPaidOff = true;
    bool dcpPaidOff = true;
    int monthLimit = 6000;  // the months a run may take
};

struct SummaryReplacement {
    QString placeholder;
    QString value;
};

// The 21 placeholders with their values, in the order they are applied.
std::vector<SummaryReplacement> summaryReplacements(const SummaryFigures &figures, const NumberText &numbers);

// `text` as literal rich text: "\", "{" and "}" escaped, characters beyond
// ASCII as "\uN?" (UTF-16 units, N signed), control characters as spaces.
QString escapeRichText(const QString &text);

// Splits at CR, LF or CR LF; a line break at the very end ends the last line
// rather than starting an empty one.
QStringList splitLines(const QString &text);
// Each line followed by CR LF.
QString joinLines(const QStringList &lines);

// Applies the replacements to the template's lines, one step at a time:
// the lines are joined, every occurrence replaced ignoring case, and the text
// split into lines again.
QStringList fillTemplate(QStringList lines, const std::vector<SummaryReplacement> &replacements);

// The whole job on the file contents: the template read as 8-bit text,
// filled, and written with CR LF after every line.
QByteArray fillSummaryDocument(const QByteArray &templateBytes, const SummaryFigures &figures,
                               const NumberText &numbers);
