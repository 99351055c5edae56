// The debt list: order renumbering, editing, lookups by name, deleting and
// the display sort.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/EngineTestUtil.h"

namespace {

// Returns the orders in the sequence of `names`, whatever the list positions are. Each name must
// be in the list: a miss gives index -1, for which debtAt returns a null pointer.
std::vector<int> ordersByName(Plan &plan, const std::vector<std::string> &names)
{
    std::vector<int> orders;
    for (const std::string &name : names)
        orders.push_back(plan.debtAt(plan.indexOfDebt(name))->order);
    return orders;
}

// GoogleTest builds a new fixture object for each test, so `plan` starts afresh every time.
class DebtListTest : public PlanTest {};

TEST_F(DebtListTest, AddDebtMakesRoomInTheUserOrder)
{
    add("A", 100, 10, 5, 1);
    add("B", 100, 10, 5, 2);
    add("C", 100, 10, 5, 3);
    add("New", 100, 10, 5, 2);
    // Adding at order 2 moves every debt at 2 or above up by one: B goes from 2 to 3 and C from 3
    // to 4, while A stays at 1.
    EXPECT_EQ(ordersByName(plan, {"A", "B", "C", "New"}), (std::vector<int>{1, 3, 4, 2}));
    // Appended in the order of adding.
    EXPECT_EQ(plan.debtAt(3)->name, "New");
    EXPECT_EQ(plan.debtCount(), 4);
}

TEST_F(DebtListTest, AddDebtAtTheLargestOrderDoesNotOverflow)
{
    // The order cannot be raised from here, since adding one to the largest 32-bit value would
    // overflow.
    const int top = std::numeric_limits<std::int32_t>::max();
    add("Last", 100, 10, 5, top);
    add("New", 100, 10, 5, top);
    // The first debt stays at the limit instead of moving up, so two debts may share the largest
    // order.
    EXPECT_EQ(ordersByName(plan, {"Last", "New"}), (std::vector<int>{top, top}));
}

TEST_F(DebtListTest, EditDebtSwapsOrderWithTheDebtThatHadIt)
{
    add("A", 100, 10, 5, 1);
    add("B", 100, 10, 5, 2);
    add("C", 100, 10, 5, 3);
    add("D", 100, 10, 5, 4);
    // D moves from order 4 to 1, so A, which held 1, gets 4. B and C keep theirs: an edit swaps
    // two orders, where an add shifts all the later ones.
    plan.editDebt(plan.indexOfDebt("D"), {"D", 200, 20, 25, 6, 4, 1, 15});
    EXPECT_EQ(ordersByName(plan, {"A", "B", "C", "D"}), (std::vector<int>{4, 2, 3, 1}));
    // The new values all differ from one another, so a mix-up of two fields would show.
    const Debt &d = debtNamed("D");
    EXPECT_EQ(d.balance, 200);
    EXPECT_EQ(d.minPayment, 20);
    EXPECT_EQ(d.consolidationPayment, 25);
    EXPECT_EQ(d.apr, 6);
    EXPECT_EQ(d.consolidationApr, 4);
    EXPECT_EQ(d.payDay, 15);
}

TEST_F(DebtListTest, EditDebtRenamesTheListEntry)
{
    add("Visa", 100, 10, 5);
    // The entry keeps its position, but the lookup has to follow the new name: the old one must no
    // longer be found, and the new one must be found in any letter case.
    plan.editDebt(0, {"Mastercard", 100, 10, 10, 5, 5, 1, 1});
    EXPECT_EQ(plan.indexOfDebt("Visa"), -1);
    EXPECT_EQ(plan.indexOfDebt("mastercard"), 0);
    EXPECT_EQ(plan.debtAt(0)->name, "Mastercard");
}

TEST_F(DebtListTest, PositionsOutsideTheListAreIgnored)
{
    add("A", 100, 10, 5);
    // With one debt, 1 is the position just past the end. The next call uses -1, which is what
    // indexOfDebt returns for an unknown name, so editing after a failed lookup changes nothing.
    plan.editDebt(1, {"X", 1, 1, 1, 1, 1, 1, 1});
    plan.editDebt(-1, {"X", 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(plan.debtAt(0)->name, "A");
    EXPECT_EQ(plan.debtAt(0)->balance, 100);
    EXPECT_EQ(plan.debtAt(1), nullptr);
    EXPECT_EQ(plan.debtAt(-1), nullptr);
}

TEST_F(DebtListTest, DeleteDebtRemovesTheFirstMatchOnly)
{
    add("Car", 100, 10, 5, 1);
    add("Card", 200, 10, 5, 2);
    add("CAR", 300, 10, 5, 3);
    // Matches "Car" and "CAR" but not "Card", as the whole name has to agree. Only the first match
    // goes, leaving Card at position 0 and CAR at 1.
    plan.deleteDebt("car");
    ASSERT_EQ(plan.debtCount(), 2);
    EXPECT_EQ(plan.debtAt(0)->name, "Card");
    EXPECT_EQ(plan.debtAt(1)->name, "CAR");
    EXPECT_EQ(plan.debtAt(1)->order, 3);  // no renumbering
    // An unknown name leaves the list as it is.
    plan.deleteDebt("Boat");
    EXPECT_EQ(plan.debtCount(), 2);
    plan.clearDebts();
    EXPECT_EQ(plan.debtCount(), 0);
}

// Deleting by position removes that debt even where another's name differs
// only in letter case or in a control character shown as a space.
TEST_F(DebtListTest, DeleteDebtAtAnIndexRemovesThatDebt)
{
    add("Car", 100, 10, 5, 1);
    add("car", 200, 10, 5, 2);
    add("a\tb", 300, 10, 5, 3);
    add("a b", 400, 10, 5, 4);
    // Positions close up after each deletion. Removing 1 takes the debt of 200 and moves "a b"
    // from 3 to 2, so the next call takes the debt of 400. The balances 100 and 300 then tell
    // which debts are left, as the names are too alike for that.
    plan.deleteDebt(1);
    plan.deleteDebt(2);
    ASSERT_EQ(plan.debtCount(), 2);
    EXPECT_EQ(plan.debtAt(0)->balance, 100);
    EXPECT_EQ(plan.debtAt(1)->balance, 300);
    // 2 now equals the count and is outside the list, as is -1; both calls must do nothing.
    plan.deleteDebt(2);
    plan.deleteDebt(-1);
    EXPECT_EQ(plan.debtCount(), 2);
}

// Both sorts tell where each debt was, so a list of indices can follow them.
TEST_F(DebtListTest, SortsReturnTheFormerIndexOfEachDebt)
{
    // Reads the list anew at each call, so it gives the names before or after a sort depending on
    // when it is called.
    const auto names = [this] {
        std::vector<std::string> names;
        for (int i = 0; i < plan.debtCount(); ++i)
            names.push_back(plan.debtAt(i)->name);
        return names;
    };
    // The debt now at i is the one that was at former[i].
    const auto expectFollowed = [&](const std::vector<std::string> &was, const std::vector<int> &former) {
        // Leaves only this lambda, not the test, but that is enough to keep the loop from indexing
        // `was` with a result of the wrong length.
        ASSERT_EQ(former.size(), was.size());
        for (std::size_t i = 0; i < former.size(); ++i)
            EXPECT_EQ(names()[i], was.at(static_cast<std::size_t>(former[i])));
    };
    add("B", 100, 10, 5, 3);
    add("C", 300, 10, 5, 1);
    add("A", 200, 10, 5, 2);
    std::vector<std::string> was = names();
    // By rising balance B 100, C 300, A 200 becomes B, A, C, which were at 0, 2 and 1.
    std::vector<int> former = plan.sortDebts(DebtSortKey::Balance, false);
    EXPECT_EQ(former, (std::vector<int>{0, 2, 1}));
    expectFollowed(was, former);
    was = names();
    // Counted from the list as the last sort left it, not from the order of adding: B, A, C
    // becomes C, B, A, formerly at 2, 0 and 1.
    former = plan.sortDebts(DebtSortKey::Name, true);
    EXPECT_EQ(former, (std::vector<int>{2, 0, 1}));
    expectFollowed(was, former);
    was = names();
    // Orders 1, 2 and 3 belong to C, A and B.
    former = plan.sortInUserOrder();
    EXPECT_EQ(names(), (std::vector<std::string>{"C", "A", "B"}));
    expectFollowed(was, former);
    EXPECT_TRUE(Plan().sortDebts(DebtSortKey::Name, false).empty());
}

// A plan is a value: every change to a copy (or to a plan assigned from it)
// leaves the original's debts, their values, order and lookups, and its
// inputs as they were.
TEST_F(DebtListTest, EditingACopyLeavesTheOriginalAsItWas)
{
    add("Visa", 1000, 30, 18, 1);
    add("Car", 9000, 250, 6, 2);
    add("Store", 400, 20, 26, 3);
    plan.setInputs(planInputs(4, 2028, 0.5, 75, true));
    // Turns a plan into text rows, one for each debt in list order and one for the inputs. Each
    // debt row ends with the index found by name, so a lookup shared between two plans would show
    // up as well as a changed value.
    const auto snapshot = [](const Plan &p) {
        std::vector<std::string> rows;
        for (int i = 0; i < p.debtCount(); ++i) {
            const DebtRecord r = p.debtAt(i)->toRecord();
            rows.push_back(r.name + " " + std::to_string(r.balance) + " " + std::to_string(r.minPayment) + " " +
                           std::to_string(r.apr) + " " + std::to_string(r.order) + " " + std::to_string(r.payDay) +
                           " @" + std::to_string(p.indexOfDebt(r.name)));
        }
        const PlanInputs &in = p.inputs();
        rows.push_back(std::to_string(in.startMonth) + "/" + std::to_string(in.startYear) + " " +
                       std::to_string(in.extraPayment) + " " + std::to_string(in.fundRate) +
                       (in.dailyInterest ? " daily" : " monthly"));
        return rows;
    };
    const std::vector<std::string> before = snapshot(plan);

    Plan copy = plan;
    // From here the copy goes through an edit, an add, a delete, a sort and new inputs, so that
    // anything it still shared with the original would be changed by at least one of them.
    copy.editDebt(copy.indexOfDebt("Car"), {"Truck", 12000, 300, 300, 7, 7, 1, 9});
    copy.addDebt({"New", 50, 10, 10, 0, 0, 1, 1});
    copy.deleteDebt("Visa");
    copy.sortDebts(DebtSortKey::Balance, true);
    copy.setInputs(planInputs(1, 2030, 1, 0));
    EXPECT_EQ(snapshot(plan), before);
    // Shows that the changes did reach the copy; without this the check above would also pass if
    // they had done nothing.
    EXPECT_NE(snapshot(copy), before);

    // Assigns to a plan that already exists, which goes through the assignment operator and not
    // the copy constructor used above.
    Plan assigned;
    assigned = plan;
    assigned.clearDebts();
    assigned.sortInUserOrder();
    EXPECT_EQ(snapshot(plan), before);
    EXPECT_EQ(assigned.debtCount(), 0);

    // And the other way round: editing the original leaves a copy alone.
    const Plan kept = plan;
    // Moving Visa from order 1 to 3 also gives Store order 1, so two debts of the original change
    // and the copy must show neither change.
    plan.editDebt(0, {"Visa", 1, 1, 1, 1, 1, 3, 1});
    EXPECT_EQ(snapshot(kept), before);
}

struct NameCase {
    const char *label;
    const char *stored;
    const char *looked;
    bool found;
};

// GoogleTest finds this function by the argument's type and prints the label in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const NameCase &c, std::ostream *os) { *os << c.label; }

class IndexOfDebtTest : public ::testing::TestWithParam<NameCase> {};

// Letter case is ignored beyond ASCII, for accented and Cyrillic letters too. The times and
// division signs lie as far apart as a Latin-1 capital and its small letter, yet must not match. A
// lone byte E9 is invalid UTF-8 and must not be taken for the letter with that code.
TEST_P(IndexOfDebtTest, IgnoresLetterCase)
{
    Plan plan;
    // Puts the debt looked for at position 1, so a lookup that just returned the first entry would
    // fail.
    plan.addDebt({"Other", 1, 1, 1, 1, 1, 1, 1});
    plan.addDebt({GetParam().stored, 1, 1, 1, 1, 1, 2, 1});
    EXPECT_EQ(plan.indexOfDebt(GetParam().looked), GetParam().found ? 1 : -1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Names, IndexOfDebtTest,
    ::testing::Values(NameCase{"ascii", "Visa Gold", "vISA gOLD", true},
                      NameCase{"latin1_accents", "CR\xC3\x89" "DIT \xC3\x96L", "cr\xC3\xA9" "dit \xC3\xB6l", true},
                      NameCase{"cp1252_extras", "\xC5\xA0KODA \xC5\x92UVRE \xC5\xB8", "\xC5\xA1koda \xC5\x93uvre \xC3\xBF", true},
                      NameCase{"latin_extended", "\xC5\x81\xC3\x93" "D\xC5\xB9", "\xC5\x82\xC3\xB3" "d\xC5\xBA", true},
                      NameCase{"cyrillic", "\xD0\x91\xD0\x90\xD0\x9D\xD0\x9A", "\xD0\xB1\xD0\xB0\xD0\xBD\xD0\xBA", true},
                      NameCase{"times_sign_is_no_letter", "\xC3\x97", "\xC3\xB7", false},
                      NameCase{"prefix_is_no_match", "Visa", "Vis", false},
                      NameCase{"longer_is_no_match", "Visa", "Visas", false},
                      NameCase{"invalid_bytes_match_themselves", "A\xFF", "a\xFF", true},
                      NameCase{"invalid_byte_is_not_its_latin1_letter", "\xE9", "\xC3\xA9", false}),
    [](const auto &info) { return std::string(info.param.label); });
// clang-format on

TEST_F(DebtListTest, SortDebtsByNameComparesCharacterCodes)
{
    add("car", 100, 10, 5, 1);
    add("Visa", 200, 20, 5, 2);
    // The literal is split because a hex escape takes in every hex digit after it, and the "c" of
    // "cole" would be read as part of \x89.
    add("\xC3\x89"
        "cole",
        300, 30, 5, 3);
    // Capitals come before small letters by code: V is U+0056, c is U+0063 and the accented E is
    // U+00C9. A sort that ignored letter case would put "car" first.
    plan.sortDebts(DebtSortKey::Name, false);
    EXPECT_EQ(plan.debtAt(0)->name, "Visa");
    EXPECT_EQ(plan.debtAt(1)->name, "car");
    EXPECT_EQ(plan.debtAt(2)->name, "\xC3\x89"
                                    "cole");
    plan.sortDebts(DebtSortKey::Name, true);
    EXPECT_EQ(plan.debtAt(0)->name, "\xC3\x89"
                                    "cole");
}

struct SortCase {
    const char *label;
    DebtSortKey key;
    bool descending;
    std::vector<std::string> expected;
};

void PrintTo(const SortCase &c, std::ostream *os) { *os << c.label; }

// Takes the parameter through WithParamInterface because PlanTest is already a test fixture;
// TestWithParam would bring in a second testing::Test base.
class SortDebtsTest : public PlanTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortDebtsTest, SortsByTheChosenColumn)
{
    // No column holds the same value twice, so each sort has a single right answer. None of the
    // expected results is A, B, C, so a sort that left the list alone would fail in every case.
    plan.addDebt({"A", 300, 20, 40, 9, 3, 1, 28});
    plan.addDebt({"B", 100, 30, 10, 7, 5, 2, 1});
    plan.addDebt({"C", 200, 10, 20, 8, 4, 3, 15});
    plan.sortDebts(GetParam().key, GetParam().descending);
    std::vector<std::string> names;
    for (int i = 0; i < plan.debtCount(); ++i)
        names.push_back(plan.debtAt(i)->name);
    EXPECT_EQ(names, GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Columns, SortDebtsTest,
    ::testing::Values(SortCase{"balance", DebtSortKey::Balance, false, {"B", "C", "A"}},
                      SortCase{"balance_descending", DebtSortKey::Balance, true, {"A", "C", "B"}},
                      SortCase{"min_payment", DebtSortKey::MinPayment, false, {"C", "A", "B"}},
                      SortCase{"consolidation_payment", DebtSortKey::ConsolidationPayment, false, {"B", "C", "A"}},
                      SortCase{"apr", DebtSortKey::Apr, false, {"B", "C", "A"}},
                      SortCase{"consolidation_apr", DebtSortKey::ConsolidationApr, false, {"A", "C", "B"}},
                      SortCase{"order_descending", DebtSortKey::Order, true, {"C", "B", "A"}},
                      SortCase{"pay_day", DebtSortKey::PayDay, false, {"B", "C", "A"}}),
    [](const auto &info) { return std::string(info.param.label); });
// clang-format on

}  // namespace
