#include "reports/thismonth/ThisMonthPlan.h"

#include <algorithm>
#include <cmath>

#include "core/engine/RunSummary.h"
#include "core/text/Formats.h"
#include "reports/layer/NumberText.h"

namespace {

// Amounts below half a cent are rounding, as in the engine's months.
constexpr double kCent = 0.005;

QString monthTitle(int month, int year) { return QString::fromStdString(monthYearText(month, year)); }

QString shortMonthYear(int serial)
{
    return QStringLiteral("%1 %2").arg(QString::fromStdString(monthName(serial % 12 + 1)).left(3)).arg(serial / 12);
}

QDate dueDateIn(int payDay, int month, int year)
{
    return QDate(year, month, std::clamp(payDay, 1, daysInMonth(month, year)));
}

ThisMonthSection section(const ThisMonthInput &input, int serial, int planMonthNumber, std::size_t planLength)
{
    ThisMonthSection s;
    s.year = serial / 12;
    s.month = serial % 12 + 1;
    s.planMonthNumber = planMonthNumber;
    if (planMonthNumber < 1) {
        s.state = ThisMonthSection::State::BeforeStart;
        return s;
    }
    if (std::size_t(planMonthNumber) > planLength) {
        s.state = ThisMonthSection::State::AfterEnd;
        return s;
    }
    const std::size_t k = std::size_t(planMonthNumber - 1);
    for (const ThisMonthDebt &debt : input.debts) {
        if (k >= debt.scheduleLength || k < input.firstMonthIndex || k - input.firstMonthIndex >= debt.months.size())
            continue;
        const ThisMonthDebt::Month &m = debt.months[k - input.firstMonthIndex];
        if (std::abs(m.payment) < kCent)
            continue;
        const bool last = k + 1 == debt.scheduleLength && std::abs(m.balance) < kCent;
        s.payments.push_back(
            ThisMonthPayment{debt.name, dueDateIn(debt.payDay, s.month, s.year), m.payment, m.balance, last});
        s.total += m.payment;
    }
    std::stable_sort(s.payments.begin(), s.payments.end(),
                     [](const ThisMonthPayment &a, const ThisMonthPayment &b) { return a.dueDate < b.dueDate; });
    return s;
}

void addLines(std::vector<ThisMonthLine> &lines, const ThisMonthSection &s, bool current, int startSerial,
              int lastSerial, const NumberText &numbers)
{
    using Kind = ThisMonthLine::Kind;
    QString heading = monthTitle(s.month, s.year);
    if (current)
        heading += QStringLiteral(" (this month)");
    lines.push_back(ThisMonthLine{Kind::Heading, heading, {}, {}, {}});
    switch (s.state) {
    case ThisMonthSection::State::BeforeStart:
        lines.push_back(ThisMonthLine{
            Kind::Note,
            QStringLiteral("The plan starts in %1; nothing is planned before it.").arg(shortMonthYear(startSerial)),
            {},
            {},
            {}});
        return;
    case ThisMonthSection::State::AfterEnd:
        // A plan without payments (no debt owed) has no last one to name.
        lines.push_back(ThisMonthLine{
            Kind::Note,
            lastSerial < startSerial
                ? QStringLiteral("Nothing to pay: no debt is owed.")
                : QStringLiteral("Nothing left to pay after the last payment in %1.").arg(shortMonthYear(lastSerial)),
            {},
            {},
            {}});
        return;
    case ThisMonthSection::State::Planned: break;
    }
    if (s.payments.empty()) {
        lines.push_back(ThisMonthLine{Kind::Note, QStringLiteral("Nothing to pay in this month."), {}, {}, {}});
        return;
    }
    for (const ThisMonthPayment &p : s.payments)
        lines.push_back(
            ThisMonthLine{Kind::Payment, p.creditor,
                          QStringLiteral("%1 %2")
                              .arg(QString::fromStdString(monthName(p.dueDate.month())).left(3))
                              .arg(p.dueDate.day()),
                          numbers.mask(p.payment, "$#0.##,"),
                          p.lastPayment ? QStringLiteral("paid off") : numbers.mask(p.balanceAfter, "$#0.##,")});
    lines.push_back(ThisMonthLine{Kind::Total, QStringLiteral("Total"), {}, numbers.mask(s.total, "$#0.##,"), {}});
}

}  // namespace

ThisMonthPlan thisMonthPlan(const ThisMonthInput &input, const QDate &today, const NumberText &numbers, int months)
{
    ThisMonthPlan plan;
    plan.title = QStringLiteral("What to pay under \"%1\"").arg(input.methodName);
    if (!input.paidOff)
        plan.notice = QStringLiteral("Not paid off within %1 years under this method: the payments go on after these "
                                     "months.")
                          .arg(kMonthLimit / 12);
    const int startSerial = input.planYear * 12 + input.planMonth - 1;
    const int todaySerial = today.year() * 12 + today.month() - 1;
    std::size_t planLength = 0;
    for (const ThisMonthDebt &debt : input.debts)
        planLength = std::max(planLength, debt.scheduleLength);
    const int lastSerial = startSerial + int(planLength) - 1;
    for (int i = 0; i < months; ++i) {
        const int serial = todaySerial + i;
        plan.sections.push_back(section(input, serial, serial - startSerial + 1, planLength));
        addLines(plan.lines, plan.sections.back(), i == 0, startSerial, lastSerial, numbers);
    }
    if (!plan.sections.empty()) {
        const ThisMonthSection &first = plan.sections.front();
        const ThisMonthSection &last = plan.sections.back();
        plan.subtitle =
            monthTitle(first.month, first.year) + QStringLiteral(" to ") + monthTitle(last.month, last.year);
    }
    return plan;
}
