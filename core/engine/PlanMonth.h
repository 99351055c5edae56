// A calendar month of a plan (PlanMonth), as the user names it: "2027-06".
#pragma once

struct PlanMonth {
    int year = 0;
    int month = 1;  // 1 to 12

    // Months since year 0, so that months compare and subtract as numbers.
    constexpr int serial() const { return year * 12 + (month - 1); }
    friend constexpr bool operator==(const PlanMonth &, const PlanMonth &) = default;
    friend constexpr auto operator<=>(const PlanMonth &a, const PlanMonth &b) { return a.serial() <=> b.serial(); }
};

// The plan's month number of `m` for a plan that starts in `start`: 1 for the
// first month, 0 or less for a month before it.
constexpr int planMonthNumber(PlanMonth start, PlanMonth m) { return m.serial() - start.serial() + 1; }

// The calendar month of plan month `number` (1 = the first) of a plan that
// starts in `start`: the month a method's month count ends in ("58 months,
// Oct 2031"). The inverse of planMonthNumber.
constexpr PlanMonth planMonthAt(PlanMonth start, int number)
{
    const int serial = start.serial() + number - 1;
    const int year = serial >= 0 ? serial / 12 : (serial - 11) / 12;
    return PlanMonth{year, serial - year * 12 + 1};
}
