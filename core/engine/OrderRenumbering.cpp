#include "core/engine/OrderRenumbering.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>

namespace {

constexpr std::int64_t kLargestOrder = std::numeric_limits<std::int32_t>::max();

// The integers from `lowest` on, each free or taken, with the k-th free one
// found in logarithmic time: one bit per integer, in blocks of 64, and a
// Fenwick tree of the taken count per block. Both stay small enough to sit
// in the processor's nearest cache for tens of thousands of debts.
class FreeOrders {
public:
    FreeOrders(std::int64_t lowest, std::size_t count)
        : m_lowest(lowest), m_bits((count + 63) / 64, 0), m_taken(m_bits.size() + 1, 0)
    {
        m_step = 1;
        while (m_step * 2 <= m_bits.size())
            m_step *= 2;
    }

    // The k-th free integer from the lowest on, k >= 1.
    std::int64_t kthFree(std::int64_t k) const
    {
        std::size_t block = 0;  // the answer lies past the blocks before this one
        for (std::size_t step = m_step; step > 0; step /= 2) {
            const std::size_t next = block + step;
            if (next < m_taken.size()) {
                const std::int64_t free = 64 * static_cast<std::int64_t>(step) - m_taken[next];
                if (free < k) {
                    block = next;
                    k -= free;
                }
            }
        }
        std::uint64_t freeBits = ~m_bits[block];
        for (; k > 1; --k)
            freeBits &= freeBits - 1;  // drops the lowest free bit
        return m_lowest + 64 * static_cast<std::int64_t>(block) + std::countr_zero(freeBits);
    }

    void take(std::int64_t value)
    {
        const auto index = static_cast<std::size_t>(value - m_lowest);
        m_bits[index / 64] |= std::uint64_t{1} << (index % 64);
        for (std::size_t i = index / 64 + 1; i < m_taken.size(); i += i & (~i + 1))
            ++m_taken[i];
    }

private:
    std::int64_t m_lowest;
    std::vector<std::uint64_t> m_bits;  // bit i of block b: lowest + 64 b + i is taken
    std::vector<std::int32_t> m_taken;  // Fenwick tree of the taken integers per block
    std::size_t m_step;
};

}  // namespace

std::vector<std::int32_t> ordersAfterAdding(const std::vector<std::int32_t> &existing,
                                            const std::vector<std::int32_t> &added)
{
    std::int64_t lowest = kLargestOrder;
    std::int64_t highest = std::numeric_limits<std::int32_t>::min();
    for (const auto *orders : {&existing, &added})
        for (const std::int32_t o : *orders) {
            lowest = std::min<std::int64_t>(lowest, o);
            highest = std::max<std::int64_t>(highest, o);
        }
    const auto adds = static_cast<std::int64_t>(added.size());
    const std::size_t debts = existing.size() + added.size();
    // An order can rise once per add at most: highest + adds bounds them all.
    const std::int64_t span = highest - lowest + 1 + adds;
    const bool reachesTheLargest = highest + adds > kLargestOrder;
    // One bit per integer of the span: up to 8 bytes a debt and 128 KB.
    const bool tooWide = span > 64 * static_cast<std::int64_t>(debts) + (std::int64_t{1} << 20);
    if (debts == 0 || reachesTheLargest || tooWide) {
        OrderRenumbering renumbering(existing);
        for (const std::int32_t o : added)
            renumbering.add(o);
        return renumbering.orders();
    }

    // Backwards from the last add: each added debt takes the integer its
    // order maps to through the adds after it; the existing debts map
    // through all adds.
    FreeOrders free(lowest, static_cast<std::size_t>(span));
    std::vector<std::int32_t> result(debts);
    for (std::size_t i = added.size(); i-- > 0;) {
        const std::int64_t order = free.kthFree(added[i] - lowest + 1);
        free.take(order);
        result[existing.size() + i] = static_cast<std::int32_t>(order);
    }
    for (std::size_t i = 0; i < existing.size(); ++i)
        result[i] = static_cast<std::int32_t>(free.kthFree(existing[i] - lowest + 1));
    return result;
}

OrderRenumbering::OrderRenumbering(const std::vector<std::int32_t> &existing)
{
    std::vector<std::size_t> byOrder(existing.size());
    std::iota(byOrder.begin(), byOrder.end(), std::size_t{0});
    std::stable_sort(byOrder.begin(), byOrder.end(),
                     [&](std::size_t a, std::size_t b) { return existing[a] < existing[b]; });
    m_nodes.reserve(existing.size());
    for (std::size_t i = 0; i < existing.size(); ++i)
        newNode(existing[i]);  // node i belongs to debt i
    for (const std::size_t i : byOrder)
        m_root = merge(m_root, static_cast<int>(i));
}

int OrderRenumbering::newNode(std::int64_t value)
{
    // xorshift32: cheap, and enough to keep the tree balanced on average.
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    Node node;
    node.value = value;
    node.priority = m_random;
    node.debt = static_cast<int>(m_nodes.size());
    m_nodes.push_back(node);
    return node.debt;
}

void OrderRenumbering::raise(int node)
{
    if (node >= 0) {
        ++at(node).value;
        ++at(node).pending;
    }
}

void OrderRenumbering::passDown(int node)
{
    Node &n = at(node);
    if (n.pending == 0)
        return;
    for (const int child : {n.left, n.right})
        if (child >= 0) {
            at(child).value += n.pending;
            at(child).pending += n.pending;
        }
    n.pending = 0;
}

void OrderRenumbering::resize(int node)
{
    Node &n = at(node);
    n.size = 1 + sizeOf(n.left) + sizeOf(n.right);
}

int OrderRenumbering::countBelow(std::int64_t value)
{
    int count = 0;
    for (int node = m_root; node >= 0;) {
        passDown(node);
        const Node &n = at(node);
        if (n.value < value) {
            count += sizeOf(n.left) + 1;
            node = n.right;
        } else {
            node = n.left;
        }
    }
    return count;
}

void OrderRenumbering::split(int node, int count, int &first, int &rest)
{
    if (node < 0) {
        first = rest = -1;
        return;
    }
    passDown(node);
    Node &n = at(node);
    if (sizeOf(n.left) >= count) {
        int left = -1;
        split(n.left, count, first, left);
        at(node).left = left;
        rest = node;
    } else {
        int right = -1;
        split(n.right, count - sizeOf(n.left) - 1, right, rest);
        at(node).right = right;
        first = node;
    }
    resize(node);
}

int OrderRenumbering::merge(int first, int rest)
{
    if (first < 0)
        return rest;
    if (rest < 0)
        return first;
    if (at(first).priority > at(rest).priority) {
        passDown(first);
        const int right = merge(at(first).right, rest);
        at(first).right = right;
        resize(first);
        return first;
    }
    passDown(rest);
    const int left = merge(first, at(rest).left);
    at(rest).left = left;
    resize(rest);
    return rest;
}

void OrderRenumbering::add(std::int32_t order)
{
    // below: orders under the new one, which stay; raised: the orders from
    // the new one up to the first at the largest value; top: those at it.
    const int belowCount = countBelow(order);
    const int raisedEnd = countBelow(kLargestOrder);
    int below = -1;
    int rest = -1;
    int raised = -1;
    int top = -1;
    split(m_root, belowCount, below, rest);
    split(rest, raisedEnd - belowCount, raised, top);
    raise(raised);
    const int added = newNode(order);
    m_root = merge(merge(below, added), merge(raised, top));
}

std::vector<std::int32_t> OrderRenumbering::orders()
{
    std::vector<std::int32_t> result(m_nodes.size());
    std::vector<int> stack;
    for (int node = m_root; node >= 0 || !stack.empty();) {
        if (node >= 0) {
            passDown(node);
            stack.push_back(node);
            node = at(node).left;
            continue;
        }
        node = stack.back();
        stack.pop_back();
        result[static_cast<std::size_t>(at(node).debt)] = static_cast<std::int32_t>(at(node).value);
        node = at(node).right;
    }
    return result;
}
