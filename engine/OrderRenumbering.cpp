#include "OrderRenumbering.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {
constexpr std::int64_t kLargestOrder = std::numeric_limits<std::int32_t>::max();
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
