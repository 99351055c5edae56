// The user order numbers of a debt list while debts are added one after
// another (OrderRenumbering), without walking the list for every debt.
//
// Adding a debt with order x raises by one every order in the list that is at
// least x and below the largest 32-bit value (Plan::addDebt): each add
// maps every order v already there to v + (v >= x). Two ways give the orders
// after all adds, each in O(n log n):
//
// - Usually no order can reach the largest value, and the maps are strictly
//   increasing: composed, the adds after a debt map the integers one to one
//   onto those that are not the final orders of the later debts. A debt added
//   with x therefore ends up with the (x - lowest + 1)-th integer from the
//   lowest order on that no later debt ends up with (a debt already in the
//   list, with the one no added debt ends up with); going backwards from the
//   last add, a Fenwick tree over the orders taken finds it.
// - Otherwise (orders near the largest value, or spread so widely that the
//   bits would take too much room) the orders are kept as one sorted sequence, which
//   no add reorders: the new debt goes in at the first order not below x, and
//   the orders after it, up to the first one at the largest value, rise by
//   one. A balanced tree over that sequence, with a pending "+1" per subtree,
//   does each add in logarithmic time.
#pragma once

#include <cstdint>
#include <vector>

// Every debt's order after `added` (in the order of adding) has been added to
// a list holding `existing` (in list order), as addDebt one by one leaves
// them: the existing debts first, then the added ones.
std::vector<std::int32_t> ordersAfterAdding(const std::vector<std::int32_t> &existing,
                                            const std::vector<std::int32_t> &added);

// The sorted-sequence way, for any orders.
class OrderRenumbering {
public:
    // `existing`: the orders of the debts already in the list, in list order.
    explicit OrderRenumbering(const std::vector<std::int32_t> &existing);

    // Renumbers as Plan::addDebt does for a debt with `order`.
    void add(std::int32_t order);

    // Every debt's order now: the existing debts first, in list order, then
    // the added ones in the order they were added.
    std::vector<std::int32_t> orders();

private:
    struct Node {
        std::int64_t value;
        std::int64_t pending = 0;  // still to be added to every order in the node's subtrees
        std::uint32_t priority;
        int left = -1;
        int right = -1;
        int size = 1;
        int debt;  // the debt's place in orders()
    };

    int newNode(std::int64_t value);
    int sizeOf(int node) const { return node < 0 ? 0 : m_nodes[static_cast<std::size_t>(node)].size; }
    Node &at(int node) { return m_nodes[static_cast<std::size_t>(node)]; }
    void raise(int node);     // +1 to every order of the subtree
    void passDown(int node);  // hands the node's pending raises to its children
    void resize(int node);
    int countBelow(std::int64_t value);                      // orders in the list that are below `value`
    void split(int node, int count, int &first, int &rest);  // the first `count` orders, and the rest
    int merge(int first, int rest);

    std::vector<Node> m_nodes;
    int m_root = -1;
    std::uint32_t m_random = 0x9E3779B9u;  // fixed seed: the same tree shape on every run
};
