// Every month a run records (RunLog), in the order the months were recorded:
// a month of all debts, then the next month. Appending is a write at the end,
// however many debts the plan has. Each entry names its debt and links to the
// same debt's month before it, so that the run can step a debt back a month;
// a month taken back stays in the log, named by no debt. A run keeps its log
// only until it ends, when its months are gathered debt by debt
// (gatherByDebt) and read from there.
//
// The log is kept in blocks of kBlock entries: it grows without copying what
// it holds and without the spare half a doubling array keeps, and emptying it
// keeps its blocks for the next run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ScheduleEntry.h"

class RunLog {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    std::uint32_t size() const { return m_size; }
    void clear() { m_size = 0; }

    const ScheduleEntry &entry(std::uint32_t at) const { return block(at).entries[at % kBlock]; }
    std::uint32_t previous(std::uint32_t at) const { return block(at).previous[at % kBlock]; }
    std::uint32_t debt(std::uint32_t at) const { return block(at).debt[at % kBlock]; }

    // Appends a month of the debt at `position`, whose last entry was `before`.
    std::uint32_t append(std::uint32_t position, std::uint32_t before, const ScheduleEntry &month)
    {
        if (m_size % kBlock == 0 && m_size / kBlock == m_blocks.size())
            m_blocks.push_back(std::make_unique<Block>());
        Block &b = *m_blocks[m_size / kBlock];
        const std::uint32_t slot = m_size % kBlock;
        b.entries[slot] = month;
        b.previous[slot] = before;
        b.debt[slot] = position;
        return m_size++;
    }
    // Takes the last month of a debt whose last entry is `last` back; returns
    // the entry before it.
    std::uint32_t takeBack(std::uint32_t last)
    {
        Block &b = *m_blocks[last / kBlock];
        b.debt[last % kBlock] = kNone;
        return b.previous[last % kBlock];
    }

private:
    static constexpr std::uint32_t kBlock = 1u << 14;
    struct Block {
        ScheduleEntry entries[kBlock];
        std::uint32_t previous[kBlock];
        std::uint32_t debt[kBlock];  // the debt's position in the run, or kNone once taken back
    };
    const Block &block(std::uint32_t at) const { return *m_blocks[at / kBlock]; }

    std::vector<std::unique_ptr<Block>> m_blocks;
    std::uint32_t m_size = 0;
};

// One debt's place in a log: its last entry and how many it has.
struct LoggedDebt {
    std::uint32_t last = RunLog::kNone;
    std::int32_t months = 0;
};

// A finished run's months, debt by debt (ByDebt): the months of the debt at
// run position p, first to last, are months[start[p]] to
// months[start[p + 1] - 1]. `Month` is what is kept of each month.
template <typename Month>
struct ByDebt {
    std::vector<Month> months;
    std::vector<std::size_t> start;
    std::vector<std::size_t> cursor;  // the gathering's write position per run position
};

// The payment and the interest of a month: all the totals need.
struct MonthAmounts {
    double payment;
    double interest;
};

// Gathers `log` debt by debt, each debt's months in their order, each month
// as `keep` makes it of its entry. One pass over the log in the order it was
// written: a month taken back and written again is written after every
// earlier month of its debt and before any later one, so the log's order
// within a debt is the month order. The debts are laid out in run order, the
// order each month of the log holds them in, so that the pass writes forward
// through the months of the debts rather than all over them.
template <typename Month, typename Keep>
void gatherByDebt(const RunLog &log, const std::vector<LoggedDebt> &logged, ByDebt<Month> &out, Keep keep)
{
    const std::size_t n = logged.size();
    out.start.resize(n + 1);
    out.cursor.resize(n);
    std::size_t total = 0;
    for (std::size_t p = 0; p < n; ++p) {
        out.start[p] = total;
        out.cursor[p] = total;
        total += static_cast<std::size_t>(logged[p].months);
    }
    out.start[n] = total;
    out.months.resize(total);
    const std::uint32_t entries = log.size();
    for (std::uint32_t e = 0; e < entries; ++e) {
        const std::uint32_t d = log.debt(e);
        if (d != RunLog::kNone)
            out.months[out.cursor[d]++] = keep(log.entry(e));
    }
}
