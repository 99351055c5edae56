#include "reports/thismonth/ThisMonthPlan.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/engine/RunSummary.h"
#include "core/text/Formats.h"
#include "reports/layer/NumberText.h"
#include "translations/CalendarNames.h"

namespace {

// Amounts below half a cent are rounding, as in the engine's months.
constexpr double kCent = 0.005;

// "March, 2027", as the calendar's pages are titled.
QString monthTitle(int month, int year) { return localeMonthYearText(month, year); }

QString shortMonthYear(int serial)
{
    //: A month and its year in a sentence: %1 is the month's short name, %2 the year.
    return QCoreApplication::translate("ThisMonthPlan", "%1 %2")
        .arg(localeShortMonthName(serial % 12 + 1), QString::number(serial / 12));
}

QString dueDateText(const QDate &date)
{
    //: A due date in a list: %1 is the month's short name, %2 the day.
    return QCoreApplication::translate("ThisMonthPlan", "%1 %2", "due date")
        .arg(localeShortMonthName(date.month()), QString::number(date.day()));
}

ThisMonthLine noteLine(const QString &text) { return ThisMonthLine{ThisMonthLine::Kind::Note, text, {}, {}, {}}; }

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
    const QString title = monthTitle(s.month, s.year);
    //: The heading of the current month: %1 is the month and its year ("March, 2027").
    lines.push_back(
        ThisMonthLine{Kind::Heading,
                      current ? QCoreApplication::translate("ThisMonthPlan", "%1 (this month)").arg(title) : title,
                      {},
                      {},
                      {}});
    switch (s.state) {
    case ThisMonthSection::State::BeforeStart:
        lines.push_back(noteLine(
            QCoreApplication::translate("ThisMonthPlan", "The plan starts in %1; nothing is planned before it.")
                .arg(shortMonthYear(startSerial))));
        return;
    case ThisMonthSection::State::AfterEnd:
        // A plan without payments (no debt owed) has no last one to name.
        lines.push_back(noteLine(
            lastSerial < startSerial
                ? QCoreApplication::translate("ThisMonthPlan", "Nothing to pay: no debt is owed.")
                : QCoreApplication::translate("ThisMonthPlan", "Nothing left to pay after the last payment in %1.")
                      .arg(shortMonthYear(lastSerial))));
        return;
    case ThisMonthSection::State::Planned: break;
    }
    if (s.payments.empty()) {
        lines.push_back(noteLine(QCoreApplication::translate("ThisMonthPlan", "Nothing to pay in this month.")));
        return;
    }
    for (const ThisMonthPayment &p : s.payments)
        lines.push_back(ThisMonthLine{Kind::Payment, p.creditor, dueDateText(p.dueDate),
                                      numbers.mask(p.payment, "$#0.##,"),
                                      p.lastPayment ? QCoreApplication::translate("ThisMonthPlan", "paid off")
                                                    : numbers.mask(p.balanceAfter, "$#0.##,")});
    lines.push_back(ThisMonthLine{
        Kind::Total, QCoreApplication::translate("ThisMonthPlan", "Total"), {}, numbers.mask(s.total, "$#0.##,"), {}});
}

}  // namespace

ThisMonthPlan thisMonthPlan(const ThisMonthInput &input, const QDate &today, const NumberText &numbers, int months)
{
    ThisMonthPlan plan;
    plan.title = QCoreApplication::translate("ThisMonthPlan", "What to pay under \"%1\"").arg(input.methodName);
    if (!input.paidOff)
        plan.notice = QCoreApplication::translate(
                          "ThisMonthPlan",
                          "Not paid off within %1 years under this method: the payments go on after these months.")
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
        //: The months shown: %1 the first, %2 the last ("March, 2027").
        plan.subtitle = QCoreApplication::translate("ThisMonthPlan", "%1 to %2")
                            .arg(monthTitle(first.month, first.year), monthTitle(last.month, last.year));
    }
    return plan;
}
