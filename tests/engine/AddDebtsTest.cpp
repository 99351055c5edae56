// addDebts, the whole-list add a load goes through, against addDebt one debt
// at a time: the same orders, the same list and the same lookups, whatever
// the orders collide with.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/engine/OrderRenumbering.h"
#include "core/engine/Plan.h"

namespace {

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();

DebtRecord record(const std::string &name, std::int32_t order)
{
    DebtRecord r;
    r.name = name;
    r.balance = 1000 + order % 7;
    r.minPayment = 50;
    r.consolidationPayment = 40;
    r.apr = 18;
    r.consolidationApr = 9;
    r.order = order;
    r.payDay = 1 + (order & 15);
    return r;
}

// A list whose debts hold `orders` as they stand (set directly, as an edit
// can leave them), not renumbered by adding.
void fillWithOrders(Plan &plan, const std::vector<std::int32_t> &orders)
{
    for (std::size_t i = 0; i < orders.size(); ++i)
        plan.addDebt({"Old " + std::to_string(i), 500, 50, 50, 10, 10, 1, 1});
    for (std::size_t i = 0; i < orders.size(); ++i)
        plan.debtAt(static_cast<int>(i))->order = orders[i];
}

std::vector<DebtRecord> recordsWithOrders(const std::vector<std::int32_t> &orders)
{
    std::vector<DebtRecord> records;
    for (std::size_t i = 0; i < orders.size(); ++i)
        records.push_back(record("New " + std::to_string(i), orders[i]));
    return records;
}

void expectSameList(const Plan &oneByOne, const Plan &atOnce)
{
    ASSERT_EQ(oneByOne.debtCount(), atOnce.debtCount());
    for (int i = 0; i < oneByOne.debtCount(); ++i) {
        SCOPED_TRACE("list position " + std::to_string(i));
        const Debt &a = *oneByOne.debtAt(i);
        const Debt &b = *atOnce.debtAt(i);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.order, b.order);
        EXPECT_EQ(a.balance, b.balance);
        EXPECT_EQ(a.minPayment, b.minPayment);
        EXPECT_EQ(a.consolidationPayment, b.consolidationPayment);
        EXPECT_EQ(a.apr, b.apr);
        EXPECT_EQ(a.consolidationApr, b.consolidationApr);
        EXPECT_EQ(a.payDay, b.payDay);
        EXPECT_EQ(a.paymentRatio(), b.paymentRatio());
        EXPECT_EQ(oneByOne.indexOfDebt(a.name), atOnce.indexOfDebt(a.name));
    }
}

// Both ways from the same start; returns the orders for the table's check.
std::vector<std::int32_t> compareBothWays(const std::vector<std::int32_t> &existing,
                                          const std::vector<std::int32_t> &added)
{
    Plan oneByOne;
    Plan atOnce;
    fillWithOrders(oneByOne, existing);
    fillWithOrders(atOnce, existing);
    const std::vector<DebtRecord> records = recordsWithOrders(added);
    for (const DebtRecord &r : records)
        oneByOne.addDebt(
            {r.name, r.balance, r.minPayment, r.consolidationPayment, r.apr, r.consolidationApr, r.order, r.payDay});
    atOnce.addDebts(records);
    expectSameList(oneByOne, atOnce);
    std::vector<std::int32_t> orders;
    for (int i = 0; i < atOnce.debtCount(); ++i)
        orders.push_back(atOnce.debtAt(i)->order);
    return orders;
}

struct OrdersCase {
    const char *label;
    std::vector<std::int32_t> existing;
    std::vector<std::int32_t> added;
    std::vector<std::int32_t> after;  // every order in list order: the existing debts, then the added ones
};

std::ostream &operator<<(std::ostream &os, const OrdersCase &c) { return os << c.label; }

class AddDebtsOrders : public ::testing::TestWithParam<OrdersCase> {};

TEST_P(AddDebtsOrders, AreThoseOfAddingOneByOne)
{
    EXPECT_EQ(compareBothWays(GetParam().existing, GetParam().added), GetParam().after);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(AddDebts, AddDebtsOrders, ::testing::Values(
    OrdersCase{"nothing_added",            {3, 1},   {},            {3, 1}},
    OrdersCase{"ascending",                {},       {1, 2, 3},     {1, 2, 3}},
    OrdersCase{"descending",               {},       {3, 2, 1},     {5, 3, 1}},
    OrdersCase{"all_equal",                {},       {1, 1, 1, 1},  {4, 3, 2, 1}},
    OrdersCase{"two_then_one",             {},       {2, 1},        {3, 1}},
    OrdersCase{"repeated_and_between",     {},       {5, 1, 5, 3},  {8, 1, 6, 3}},
    OrdersCase{"onto_an_existing_list",    {1, 2, 3}, {2},          {1, 3, 4, 2}},
    OrdersCase{"onto_equal_existing",      {2, 2},   {2, 1},        {4, 4, 3, 1}},
    OrdersCase{"below_every_order",        {5, 9},   {-3, kBottom}, {7, 11, -2, kBottom}},
    OrdersCase{"at_the_largest_order",     {},       {kTop, kTop, 1}, {kTop, kTop, 1}},
    OrdersCase{"one_below_the_largest",    {},       {kTop - 1, kTop - 1, kTop - 2}, {kTop, kTop, kTop - 2}},
    OrdersCase{"climbing_into_the_largest", {kTop - 1}, {1, 1},     {kTop, 2, 1}}),
    [](const auto &info) { return std::string(info.param.label); });
// clang-format on

// Many lists of colliding orders, from small ones to the edges of the range.
TEST(AddDebtsOrdersSweep, MatchAddingOneByOne)
{
    std::mt19937 random(20240611u);
    for (int round = 0; round < 300; ++round) {
        // Narrow ranges collide most; near the largest order the renumbering
        // stops there; wide ones are sparse.
        const std::int32_t ranges[][2] = {
            {1, 2 + round % 20}, {-6, -4 + round % 20}, {kTop - 12, kTop}, {1, 500000}, {1, 5000000}};
        const auto &range = ranges[round % 5];
        std::uniform_int_distribution<std::int32_t> order(range[0], range[1]);
        std::uniform_int_distribution<int> size(0, 40);
        std::vector<std::int32_t> existing(static_cast<std::size_t>(size(random) / 4));
        std::vector<std::int32_t> added(static_cast<std::size_t>(size(random)));
        for (std::int32_t &o : existing)
            o = order(random);
        for (std::int32_t &o : added)
            o = order(random);
        SCOPED_TRACE("round " + std::to_string(round));
        compareBothWays(existing, added);
        if (HasFailure())
            return;
    }
}

// The two ways of renumbering: the sorted sequence, which takes any orders,
// against the free-order count that addDebts uses when no order can reach the
// largest value.
TEST(AddDebtsOrdersSweep, BothWaysOfRenumberingAgree)
{
    std::mt19937 random(7u);
    for (int round = 0; round < 200; ++round) {
        std::uniform_int_distribution<std::int32_t> order(-5, 5 + round);
        std::vector<std::int32_t> existing(static_cast<std::size_t>(round % 9));
        std::vector<std::int32_t> added(static_cast<std::size_t>(round % 50));
        for (std::int32_t &o : existing)
            o = order(random);
        for (std::int32_t &o : added)
            o = order(random);
        OrderRenumbering sequence(existing);
        for (const std::int32_t o : added)
            sequence.add(o);
        ASSERT_EQ(sequence.orders(), ordersAfterAdding(existing, added)) << "round " << round;
    }
}

TEST(AddDebtsLookups, FindTheFirstOfNamesThatDifferInLetterCaseOnly)
{
    Plan plan;
    plan.addDebts({record("Visa", 2), record("VISA", 1), record("Car", 1)});
    EXPECT_EQ(plan.indexOfDebt("visa"), 0);
    EXPECT_EQ(plan.indexOfDebt("CAR"), 2);
    EXPECT_EQ(plan.indexOfDebt("Boat"), -1);
    // A long name is stored cut, but looked up by the name as it was given.
    const std::string longName(250, 'x');
    plan.addDebts({record(longName, 4)});
    EXPECT_EQ(plan.debtAt(3)->name, std::string(200, 'x'));
    EXPECT_EQ(plan.indexOfDebt(longName), 3);
}

}  // namespace
