// The payment calendar's contents: one page per month, from the month of the
// earliest payment to the month of the latest, and on each page the payments
// shown on each day. A debt's k-th payment is shown `daysPrior` days before
// its k-th due date; the first due date is the debt's due day in the plan's
// start month, lowered to the month's last day where the month is shorter,
// and each later one is that date plus k months. Plain data and functions, so
// the dates and texts can be checked without painting.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/engine/RunSummary.h"

class NumberText;

struct CalendarDebt {
    QString name;
    int payDay = 1;                // day of the month the payment is due, 1 to 31
    std::vector<double> payments;  // entry k: the payment in the k-th month of the plan
};

struct CalendarInput {
    int planMonth = 1;  // 1 to 12
    int planYear = 2000;
    int daysPrior = 7;                // 0 to kMaxDaysPrior
    std::vector<CalendarDebt> debts;  // in list order
    // False when the method's run stopped at the engine's month limit with
    // money still owed: the payments end there, not because all is paid.
    bool paidOff = true;
};

// Said under the title of every page of a run that stopped at the limit
// ("Not paid off within 500 years: ..."). Latin-1, as the texts below; the
// pattern is the source of its translations (unfinishedCalendarNoticeText()).
inline constexpr char kUnfinishedCalendarNoticePattern[] = QT_TRANSLATE_NOOP(
    "CalendarPlan", "Not paid off within %1 years: the payments shown end where the plan was stopped.");
inline const QByteArray kUnfinishedCalendarNotice =
    QByteArray(kUnfinishedCalendarNoticePattern).replace("%1", QByteArray::number(kMonthLimit / 12));
QString unfinishedCalendarNoticeText();

inline constexpr int kMaxDaysPrior = 65535;
// Whether `days` can be the number of days between a payment's day on the
// calendar and its due day; kDaysPriorRangeMessage says why not.
bool isValidDaysPrior(int days);
inline constexpr char kDaysPriorRangePattern[] =
    QT_TRANSLATE_NOOP("CalendarPlan", "Days prior the due date must be from 0 to %1.");
inline const QByteArray kDaysPriorRangeMessage =
    QByteArray(kDaysPriorRangePattern).replace("%1", QByteArray::number(kMaxDaysPrior));
// kDaysPriorRangeMessage in the language of the loaded translations.
QString daysPriorRangeText();

// One payment shown on a day: the debt's name and the amount.
struct ShownPaymentOn {
    QString creditor;
    double amount = 0;
};

// The day a payment is shown on, and what its cell says.
struct CalendarDay {
    int day = 0;                           // of the page's month
    QStringList lines;                     // "amount-name", one per payment, debts in list order
    double total = 0;                      // the payments' sum
    QString totalText;                     // "($total)", empty when the total is not above 0
    std::vector<ShownPaymentOn> payments;  // what the lines say, in their order
};

struct CalendarPage {
    int month = 1;
    int year = 2000;
    QString title;                  // "March, 2004"
    QString notice;                 // under the title; kUnfinishedCalendarNotice or empty
    std::vector<CalendarDay> days;  // only days with payments, in day order

    // The payments of `day`, or nullptr for a day without any.
    const CalendarDay *paymentsOn(int day) const;
};

// The first due date of a debt due on `payDay`.
QDate firstDueDate(int payDay, int planMonth, int planYear);
// The day the debt's k-th payment (k from 0) is shown on.
QDate paymentShownOn(const QDate &firstDue, int k, int daysPrior);

// The pages: one per month from the month of the earliest payment shown to
// the month of the latest, none when no debt has a payment; every payment of
// every debt is on the page of its date, once. Throws std::invalid_argument when input.daysPrior is not valid.
std::vector<CalendarPage> planCalendar(const CalendarInput &input, const NumberText &numbers);

// How a month sits in the seven-day grid, Sunday first: the column of the
// 1st (0 for Sunday) and the number of rows used (4 to 6).
struct MonthGrid {
    int firstColumn = 0;
    int days = 31;
    int rows = 5;
};
MonthGrid monthGrid(int month, int year);
