// One month of one of a debt's schedules (ScheduleEntry), and a schedule.
#pragma once

#include <vector>

struct ScheduleEntry {
    double payment = 0;   // paid to the debt in this month
    double interest = 0;  // interest charged in this month
    double balance = 0;   // left at the end of the month
};

// Entry k is the k-th calendar month from the plan's start month.
using PaymentSchedule = std::vector<ScheduleEntry>;

// Empties a schedule. The capacity is kept, so rebuilding a schedule of the
// same length allocates nothing.
inline void clearSchedule(PaymentSchedule &schedule) { schedule.clear(); }
