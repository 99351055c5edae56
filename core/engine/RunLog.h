// Every month a run records (RunLog), in the order the months were recorded:
// a month of all debts, then the next month. Appending is a write at the end,
// however many debts the plan has. Each entry names its debt and links to the
// same debt's month before it, so that the run can step a debt back a month;
// a month taken back stays in the log, named by no debt. A run keeps its log
// only until it ends, when its months are gathered debt by debt
// (gatherByDebt) and read from there.
//
// The log is kept in blocks: it grows without copying what it holds and
// without the spare half a doubling array keeps, and emptying it keeps its
// blocks for the next run. Room is made before a month's pass (reserve), so
// that appending within the pass is a plain write: with a call that might
// allocate in the loop, GCC keeps the pass's running sums in memory instead
// of registers. What a block cannot fit of a month stays empty at its end,
// named by no debt.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/engine/ScheduleEntry.h"

class RunLog {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // Empties the log for a run of `debts` debts: a block then holds at least
    // four months of every debt, so that an empty block end wastes at most a
    // quarter of it.
    void start(std::size_t debts)
    {
        m_size = 0;
        int shift = kLeastShift;
        while ((std::size_t{1} << shift) < 4 * debts)
            ++shift;
        if (shift != m_shift) {
            m_blocks.clear();
            m_shift = shift;
        }
    }
    void clear() { m_size = 0; }
    std::uint32_t size() const { return m_size; }

    // Makes room for `room` appends (at most a month of every debt).
    void reserve(std::uint32_t room)
    {
        const std::uint32_t mask = (1u << m_shift) - 1;
        const std::uint32_t offset = m_size & mask;
        if (offset != 0 && offset + room > mask + 1) {
            Block &b = m_blocks[m_size >> m_shift];
            std::fill(b.debt.get() + offset, b.debt.get() + mask + 1, kNone);
            m_size += mask + 1 - offset;
        }
        if ((m_size >> m_shift) == m_blocks.size())
            addBlock();
    }

    const ScheduleEntry &entry(std::uint32_t at) const { return block(at).entries[slot(at)]; }
    std::uint32_t previous(std::uint32_t at) const { return block(at).previous[slot(at)]; }
    std::uint32_t debt(std::uint32_t at) const { return block(at).debt[slot(at)]; }

    // Calls visit(entries, debts, count) for each block's part of the log, in
    // order.
    template<typename Visit> void eachBlock(Visit visit) const
    {
        const std::uint32_t blockSize = 1u << m_shift;
        for (std::uint32_t first = 0; first < m_size; first += blockSize) {
            const Block &b = m_blocks[first >> m_shift];
            visit(b.entries.get(), b.debt.get(), std::min(blockSize, m_size - first));
        }
    }

    // Appends a month of the debt at `position`, whose last entry was
    // `before`, into the room reserve made.
    std::uint32_t append(std::uint32_t position, std::uint32_t before, const ScheduleEntry &month)
    {
        Block &b = m_blocks[m_size >> m_shift];
        const std::uint32_t at = slot(m_size);
        b.entries[at] = month;
        b.previous[at] = before;
        b.debt[at] = position;
        return m_size++;
    }
    // Takes the last month of a debt whose last entry is `last` back; returns
    // the entry before it.
    std::uint32_t takeBack(std::uint32_t last)
    {
        Block &b = m_blocks[last >> m_shift];
        b.debt[slot(last)] = kNone;
        return b.previous[slot(last)];
    }

private:
    static constexpr int kLeastShift = 14;
    struct Block {
        std::unique_ptr<ScheduleEntry[]> entries;
        std::unique_ptr<std::uint32_t[]> previous;
        std::unique_ptr<std::uint32_t[]> debt;  // the debt's position in the run, or kNone once taken back
    };
    std::uint32_t slot(std::uint32_t at) const { return at & ((1u << m_shift) - 1); }
    const Block &block(std::uint32_t at) const { return m_blocks[at >> m_shift]; }
    [[gnu::noinline]] void addBlock()
    {
        const std::size_t n = std::size_t{1} << m_shift;
        m_blocks.push_back({std::make_unique_for_overwrite<ScheduleEntry[]>(n),
                            std::make_unique_for_overwrite<std::uint32_t[]>(n),
                            std::make_unique_for_overwrite<std::uint32_t[]>(n)});
    }

    std::vector<Block> m_blocks;
    int m_shift = kLeastShift;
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
template<typename Month> struct ByDebt {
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
template<typename Month, typename Keep>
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
    std::size_t *const cursor = out.cursor.data();
    Month *const months = out.months.data();
    log.eachBlock([&](const ScheduleEntry *entries, const std::uint32_t *debts, std::uint32_t count) {
        for (std::uint32_t e = 0; e < count; ++e)
            if (debts[e] != RunLog::kNone)
                months[cursor[debts[e]]++] = keep(entries[e]);
    });
}
