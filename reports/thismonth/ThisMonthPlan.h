// What to pay now (ThisMonthPlan): for one method, each creditor's payment in
// the current month and the next two, with its due date, and each month's
// total. Plain data and functions, so the months, dates and texts can be
// checked without a window; the "This Month" page, its printed report and its
// CSV file all show these lines.
//
// The three months are always the current one and the two after it, counted
// on the calendar, whatever the plan's start: that is what the user pays in
// them. A month before the plan's first one says when the plan starts and
// lists nothing; a month after its last payment says that nothing is left to
// pay. Changing the plan's start month to the current one brings the plan's
// payments into view.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

class NumberText;

struct ThisMonthDebt {
    QString name;
    int payDay = 1;  // 1 to 31
    struct Month {
        double payment = 0;
        double balance = 0;  // left at the end of the month
    };
    // Entry k: the plan's month firstMonthIndex + k + 1 (ThisMonthInput); only
    // the months that can be shown need to be here.
    std::vector<Month> months;
    std::size_t scheduleLength = 0;  // the months of the debt's whole schedule
};

struct ThisMonthInput {
    int planMonth = 1;  // the plan's first month, 1 to 12
    int planYear = 2000;
    QString methodName;
    std::size_t firstMonthIndex = 0;   // the plan's month of every debt's months[0], counted from 0
    std::vector<ThisMonthDebt> debts;  // in list order
    // False when the method's run stopped at the month limit with money still
    // owed.
    bool paidOff = true;
};

struct ThisMonthPayment {
    QString creditor;
    QDate dueDate;  // the debt's pay day in that month, lowered to its last day where it is shorter
    double payment = 0;
    double balanceAfter = 0;
    bool lastPayment = false;  // it pays the debt off
};

struct ThisMonthSection {
    enum class State { Planned, BeforeStart, AfterEnd };

    int month = 1;
    int year = 2000;
    int planMonthNumber = 0;  // 1 for the plan's first month; 0 or less before it
    State state = State::Planned;
    std::vector<ThisMonthPayment> payments;  // by due date, then in list order
    double total = 0;
};

// One line of what is shown, in the four columns "Creditor", "Due",
// "Payment" and "Balance after"; a heading and a note have their text in the
// first column alone.
struct ThisMonthLine {
    enum class Kind { Heading, Payment, Total, Note };
    Kind kind = Kind::Payment;
    QString creditor, due, payment, balance;
    friend bool operator==(const ThisMonthLine &, const ThisMonthLine &) = default;
};

struct ThisMonthPlan {
    QString title;     // "What to pay under \"Highest rate first\""
    QString subtitle;  // "March, 2027 to May, 2027"
    QString notice;    // for a run that does not pay everything off; else empty
    std::vector<ThisMonthSection> sections;
    std::vector<ThisMonthLine> lines;  // the sections as shown, top to bottom
};

inline constexpr int kThisMonthMonths = 3;

// The plan of `input` for the month of `today` and the `months` - 1 after it.
ThisMonthPlan thisMonthPlan(const ThisMonthInput &input, const QDate &today, const NumberText &numbers,
                            int months = kThisMonthMonths);
