// Every month a run records (RunLog), in the order the months were recorded:
// a month of all debts, then the next month. Appending is a write at the end
// of three arrays, however many debts the plan has; each entry links to the
// same debt's month before it, so a debt's schedule is read back by following
// the links from its last month. A run keeps its log only until it ends: its
// totals are summed from it, or its schedules copied out of it.
#pragma once

#include <cstdint>
#include <vector>

#include "ScheduleEntry.h"

struct RunLog {
    static constexpr std::uint32_t kNone = UINT32_MAX;

    std::vector<ScheduleEntry> entries;
    std::vector<std::uint32_t> previous;  // the same debt's entry before, or kNone

    void clear()
    {
        entries.clear();
        previous.clear();
    }
    std::uint32_t append(std::uint32_t before, const ScheduleEntry &entry)
    {
        entries.push_back(entry);
        previous.push_back(before);
        return static_cast<std::uint32_t>(entries.size() - 1);
    }
};

// One debt's place in a log: its last entry and how many it has.
struct LoggedDebt {
    std::uint32_t last = RunLog::kNone;
    std::int32_t months = 0;
};

// Debt `d`'s schedule from its log.
inline void copySchedule(const RunLog &log, const LoggedDebt &d, PaymentSchedule &schedule)
{
    schedule.resize(static_cast<std::size_t>(d.months));
    std::uint32_t at = d.last;
    for (std::size_t k = schedule.size(); k-- > 0; at = log.previous[at])
        schedule[k] = log.entries[at];
}
