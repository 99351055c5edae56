#include "reports/calendar/CalendarPlan.h"

#include <algorithm>
#include <stdexcept>

#include "core/text/Formats.h"
#include "reports/layer/NumberText.h"
#include "translations/CalendarNames.h"

namespace {

constexpr const char *kAmountMask = "#.##";

int monthNumber(const QDate &date) { return date.year() * 12 + date.month() - 1; }

// A payment placed on the calendar, before its page is known.
struct ShownPayment {
    QDate date;
    int debt;
    double amount;
};

}  // namespace

bool isValidDaysPrior(int days) { return days >= 0 && days <= kMaxDaysPrior; }

QDate firstDueDate(int payDay, int planMonth, int planYear)
{
    // Due days come from the debt dialog as 1 to 31; anything else is held to
    // the nearest day the month has.
    const int last = daysInMonth(planMonth, planYear);
    return QDate(planYear, planMonth, std::clamp(payDay, 1, last));
}

QDate paymentShownOn(const QDate &firstDue, int k, int daysPrior)
{
    // QDate::addMonths keeps the day and lowers it to the last day of a
    // shorter month: January 31 plus one month is February 28 or 29.
    return firstDue.addMonths(k).addDays(-daysPrior);
}

const CalendarDay *CalendarPage::paymentsOn(int day) const
{
    const auto it = std::lower_bound(days.begin(), days.end(), day,
                                     [](const CalendarDay &d, int wanted) { return d.day < wanted; });
    return it != days.end() && it->day == day ? &*it : nullptr;
}

std::vector<CalendarPage> planCalendar(const CalendarInput &input, const NumberText &numbers)
{
    if (!isValidDaysPrior(input.daysPrior))
        throw std::invalid_argument("days prior the due date out of range");
    if (input.debts.empty())
        return {};

    // The pages run from the month of the earliest payment to the month of
    // the latest, so every payment of every schedule is on a page. (Counting
    // months from the first payment's shown date instead would drop the
    // last ones: with 29 days prior a payment due April 1 shows on March 3,
    // a month after "January 31 plus one month".) Debts without payments
    // add no page.
    int firstMonth = 0;
    int lastMonth = -1;
    std::vector<ShownPayment> shown;
    for (std::size_t i = 0; i < input.debts.size(); ++i) {
        const CalendarDebt &debt = input.debts[i];
        const QDate firstDue = firstDueDate(debt.payDay, input.planMonth, input.planYear);
        for (std::size_t k = 0; k < debt.payments.size(); ++k) {
            const QDate date = paymentShownOn(firstDue, static_cast<int>(k), input.daysPrior);
            const int m = monthNumber(date);
            firstMonth = shown.empty() ? m : std::min(firstMonth, m);
            lastMonth = shown.empty() ? m : std::max(lastMonth, m);
            shown.push_back(ShownPayment{date, static_cast<int>(i), debt.payments[k]});
        }
    }

    std::vector<CalendarPage> pages;
    for (int m = firstMonth; m <= lastMonth; ++m) {
        CalendarPage page;
        page.year = m / 12;
        page.month = m % 12 + 1;
        page.title = localeMonthYearText(page.month, page.year);
        if (!input.paidOff)
            page.notice = unfinishedCalendarNoticeText();
        pages.push_back(std::move(page));
    }

    // Within a day the lines follow the list order of the debts.
    std::stable_sort(shown.begin(), shown.end(), [](const ShownPayment &a, const ShownPayment &b) {
        return a.date != b.date ? a.date < b.date : a.debt < b.debt;
    });
    for (const ShownPayment &payment : shown) {
        const int m = monthNumber(payment.date);
        CalendarPage &page = pages[static_cast<std::size_t>(m - firstMonth)];
        if (page.days.empty() || page.days.back().day != payment.date.day())
            page.days.push_back(CalendarDay{payment.date.day(), {}, 0, {}, {}});
        CalendarDay &day = page.days.back();
        const QString &name = input.debts[static_cast<std::size_t>(payment.debt)].name;
        day.lines << numbers.mask(payment.amount, kAmountMask) + QLatin1Char('-') + name;
        day.payments.push_back(ShownPaymentOn{name, payment.amount});
        day.total += payment.amount;
    }
    for (CalendarPage &page : pages)
        for (CalendarDay &day : page.days)
            if (day.total > 0)
                day.totalText = QStringLiteral("($%1)").arg(numbers.mask(day.total, kAmountMask));
    return pages;
}

MonthGrid monthGrid(int month, int year)
{
    MonthGrid grid;
    grid.firstColumn = QDate(year, month, 1).dayOfWeek() % 7;  // Qt counts Monday 1 .. Sunday 7
    grid.days = daysInMonth(month, year);
    grid.rows = (grid.firstColumn + grid.days + 6) / 7;
    return grid;
}

QString unfinishedCalendarNoticeText()
{
    return QCoreApplication::translate("CalendarPlan", kUnfinishedCalendarNoticePattern).arg(kMonthLimit / 12);
}

QString daysPriorRangeText()
{
    return QCoreApplication::translate("CalendarPlan", kDaysPriorRangePattern).arg(kMaxDaysPrior);
}
