#include "SummaryDocument.h"

#include <cstdint>

#include "NumberText.h"

namespace {

constexpr const char *kMoneyMask = "$#0.##,";
constexpr const char *kNumberMask = "#0.##,";

}  // namespace

std::vector<SummaryReplacement> summaryReplacements(const SummaryFigures &f, const NumberText &numbers)
{
    const auto money = [&numbers](double v) { return numbers.mask(v, kMoneyMask); };
    const auto number = [&numbers](double v) { return numbers.mask(v, kNumberMask); };
    const auto years = [&numbers](int months) { return numbers.oneDecimal(months / 12.0); };
    const std::optional<double> extra = numbers.parse(f.extraPaymentText);

    return {
        {"/FirstName/", escapeRichText(f.firstName)},
        {"/LastName/", escapeRichText(f.lastName)},
        {"/PayoffPeriodYourStrategyears/", years(f.yourMonths)},
        {"/PayoffPeriodYourStrategymonths/", QString::number(f.yourMonths)},
        {"/Interest/", money(f.yourInterest)},
        {"/PayoffPeriodDRPyears/", years(f.drpMonths)},
        {"/PayoffPeriodDRPmonths/", QString::number(f.drpMonths)},
        {"/Savings$DRP/", money(f.yourInterest - f.drpInterest)},
        {"/PayoffPeriodDCPyears/", years(f.dcpMonths)},
        {"/PayoffPeriodDCPmonths/", QString::number(f.dcpMonths)},
        {"/Savings$DCP/", money(f.yourInterest - f.dcpInterest)},
        {"/SavingsTimeDCPyears/", years(f.yourMonths - f.dcpMonths)},
        {"/SavingsTimeDCPmonths/", QString::number(f.yourMonths - f.dcpMonths)},
        {"/TotalMoPmt/", number(f.totalMinPayment)},
        {"/InvestmentAPR/", number(f.yearlyFundRate)},
        {"/SavingsPlan/", number(f.drpSavingsPlan)},
        {"/MoInterestEarned/", number(f.yearlyFundRate / 100 * f.drpSavingsPlan / 12)},
        {"/SavingsTimeDRPyears/", years(f.yourMonths - f.drpMonths)},
        {"/SavingsTimeDRPmonths/", QString::number(f.yourMonths - f.drpMonths)},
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
    const QStringList lines = fillTemplate(splitLines(QString::fromLatin1(templateBytes)),
                                           summaryReplacements(figures, numbers));
    return joinLines(lines).toLatin1();
}
