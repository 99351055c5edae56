#include "reports/summary/SummaryDocument.h"

#include <QCoreApplication>
#include <cstdint>

#include "reports/layer/NumberText.h"

namespace {

constexpr const char *kMoneyMask = "$#0.##,";
constexpr const char *kNumberMask = "#0.##,";

}  // namespace

std::vector<SummaryReplacement> summaryReplacements(const SummaryFigures &f, const NumberText &numbers)
{
    const auto money = [&numbers](double v) { return numbers.mask(v, kMoneyMask); };
    const auto number = [&numbers](double v) { return numbers.mask(v, kNumberMask); };
    const std::optional<double> extra = numbers.parse(f.extraPaymentText);

    // A run that stopped at the month limit with money owed has no result:
    // its time is told as "over" the limit (a true lower bound, and so is a
    // time saved against it), and figures that rest on its totals are "not
    // known" in words. The template puts "$" before the savings plan and its
    // interest, which then read "$— (not known)".
    const QString notKnownText = QCoreApplication::translate("SummaryDocument", "not known");
    const QString notKnown = escapeRichText(notKnownText);
    const QString dashNotKnown = escapeRichText(QStringLiteral("\u2014 (%1)").arg(notKnownText));
    // Months of a run, or of a difference `your - other`; `atLeast` marks a
    // lower bound.
    struct Span {
        int months = 0;
        bool atLeast = false;
        bool known = true;
    };
    const Span your{f.yourPaidOff ? f.yourMonths : f.monthLimit, !f.yourPaidOff, true};
    const Span drp{f.drpPaidOff ? f.drpMonths : f.monthLimit, !f.drpPaidOff, true};
    const Span dcp{f.dcpPaidOff ? f.dcpMonths : f.monthLimit, !f.dcpPaidOff, true};
    // Time saved: known exactly when both ended; a lower bound when only the
    // method ended; unknown when the method did not end.
    const auto saved = [&f, &your](const Span &method, bool methodPaidOff) {
        if (!methodPaidOff)
            return Span{0, false, false};
        return Span{your.months - method.months, !f.yourPaidOff, true};
    };
    const auto over = [](const QString &text, bool atLeast) {
        //: A lower bound of a time: "over 500.0" (years) or "over 6000" (months).
        return atLeast ? escapeRichText(QCoreApplication::translate("SummaryDocument", "over %1").arg(text)) : text;
    };
    const auto years = [&](const Span &s) {
        return s.known ? over(numbers.oneDecimal(s.months / 12.0), s.atLeast) : notKnown;
    };
    const auto months = [&](const Span &s) { return s.known ? over(QString::number(s.months), s.atLeast) : notKnown; };
    const Span drpSaved = saved(drp, f.drpPaidOff);
    const Span dcpSaved = saved(dcp, f.dcpPaidOff);
    const bool drpSavingsKnown = f.yourPaidOff && f.drpPaidOff;
    const bool dcpSavingsKnown = f.yourPaidOff && f.dcpPaidOff;

    return {
        {"/FirstName/", escapeRichText(f.firstName)},
        {"/LastName/", escapeRichText(f.lastName)},
        {"/PayoffPeriodYourStrategyears/", years(your)},
        {"/PayoffPeriodYourStrategymonths/", months(your)},
        {"/Interest/", f.yourPaidOff ? money(f.yourInterest) : notKnown},
        {"/PayoffPeriodDRPyears/", years(drp)},
        {"/PayoffPeriodDRPmonths/", months(drp)},
        {"/Savings$DRP/", drpSavingsKnown ? money(f.yourInterest - f.drpInterest) : notKnown},
        {"/PayoffPeriodDCPyears/", years(dcp)},
        {"/PayoffPeriodDCPmonths/", months(dcp)},
        {"/Savings$DCP/", dcpSavingsKnown ? money(f.yourInterest - f.dcpInterest) : notKnown},
        {"/SavingsTimeDCPyears/", years(dcpSaved)},
        {"/SavingsTimeDCPmonths/", months(dcpSaved)},
        {"/TotalMoPmt/", number(f.totalMinPayment)},
        {"/InvestmentAPR/", number(f.yearlyFundRate)},
        {"/SavingsPlan/", drpSavingsKnown ? number(f.drpSavingsPlan) : dashNotKnown},
        {"/MoInterestEarned/", drpSavingsKnown ? number(f.yearlyFundRate / 100 * f.drpSavingsPlan / 12) : dashNotKnown},
        {"/SavingsTimeDRPyears/", years(drpSaved)},
        {"/SavingsTimeDRPmonths/", months(drpSaved)},
        {"/TotalDebt/", number(f.totalDebt)},
        {"/ExtraPayment/", extra ? number(*extra) : QStringLiteral("0")},
    };
}

QString escapeRichText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            out += QLatin1Char(' ');
        } else if (u < 0x80) {
            out += c;
        } else {
            // Rich text takes a signed 16-bit number; "?" is what a reader
            // that cannot show the character prints instead.
            out += QStringLiteral("\\u%1?").arg(static_cast<int>(static_cast<std::int16_t>(u)));
        }
    }
    return out;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

QString joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

QStringList fillTemplate(QStringList lines, const std::vector<SummaryReplacement> &replacements)
{
    for (const SummaryReplacement &r : replacements) {
        QString text = joinLines(lines);
        text.replace(r.placeholder, r.value, Qt::CaseInsensitive);
        lines = splitLines(text);
    }
    return lines;
}

QByteArray fillSummaryDocument(const QByteArray &templateBytes, const SummaryFigures &figures,
                               const NumberText &numbers)
{
    // 8-bit in, 8-bit out: a template with bytes beyond ASCII keeps them as
    // they were, whatever code page its author wrote it in.
    const QStringList lines =
        fillTemplate(splitLines(QString::fromLatin1(templateBytes)), summaryReplacements(figures, numbers));
    return joinLines(lines).toLatin1();
}
