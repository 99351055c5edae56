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
