// A load adds its debts all at once (Plan::addDebts); the window's old path
// added them one by one (Plan::addDebt). Both must leave the same plan: every
// debt's values and order in list order, the same name lookups, and bit for
// bit the same results of every method.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/engine/PlanResults.h"
#include "tests/datafile/DataFileTestUtil.h"

using namespace testdata;

namespace {

// Debts whose orders collide and come in any order, with names that differ
// in letter case only, and payments that pay them off.
std::vector<std::uint8_t> collidingFile(int debts, unsigned seed)
{
    // The fixed seed gives the same bytes on each run with one standard library. Another library's
    // distributions may draw other values, which does no harm, as both loads of a test start from
    // the same file.
    std::mt19937 random(seed);
    // Twelve orders for 90 debts mean that at least eight debts share one, so the sequence of
    // equal orders is compared too.
    std::uniform_int_distribution<std::int32_t> order(1, 12);
    std::uniform_real_distribution<double> balance(100, 20000);
    std::uniform_real_distribution<double> apr(0, 29.9);
    std::uniform_int_distribution<std::int32_t> day(1, 31);
    std::vector<std::uint8_t> file;
    putInt32(file, debts);
    for (int i = 0; i < debts; ++i) {
        const double b = balance(random);
        const double rate = apr(random);
        // One month's interest plus 10 to 49, so the balance can fall: 12000 at 12 percent costs
        // 120 a month, and debt 3 pays 133.
        const double minimum = b * rate / 1200 + 10 + i % 40;
        // Neighbours share a number: debts 0 and 1 become "CARD 0" and "Card 0", which differ in
        // case only, while debts 2 and 3 are both exactly "Card 1".
        putShort(file, 200, (i % 5 == 0 ? "CARD " : "Card ") + std::to_string(i / 2));
        // Filler that completes the 256-byte record: 201 for the name with its length byte, 7
        // here, 40 for five doubles and 8 for two integers.
        file.insert(file.end(), 7, 0);
        for (const double v : {b, minimum, minimum * 1.1, rate, rate * 0.5})
            putDouble(file, v);
        putInt32(file, order(random));
        putInt32(file, day(random));
    }
    putUserInfo(file);
    return file;
}

// Comparing with == would let 0.0 pass for -0.0 and would fail a NaN against itself.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

void expectSameDebts(const Plan &a, const Plan &b)
{
    // Fatal, because the loop takes its limit from the first plan and would run past the end of a
    // shorter second one.
    ASSERT_EQ(a.debtCount(), b.debtCount());
    for (int i = 0; i < a.debtCount(); ++i) {
        SCOPED_TRACE("list position " + std::to_string(i));
        const Debt &x = *a.debtAt(i);
        const Debt &y = *b.debtAt(i);
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.order, y.order);
        EXPECT_EQ(x.payDay, y.payDay);
        for (const auto field :
             {&Debt::balance, &Debt::minPayment, &Debt::consolidationPayment, &Debt::apr, &Debt::consolidationApr})
            EXPECT_TRUE(sameBits(x.*field, y.*field));
        EXPECT_TRUE(sameBits(x.paymentRatio(), y.paymentRatio()));
        // Names repeat, so a lookup has several candidates; both plans must settle on the same
        // position.
        EXPECT_EQ(a.indexOfDebt(x.name), b.indexOfDebt(x.name));
    }
}

void expectSameResults(const PlanResults &a, const PlanResults &b)
{
    ASSERT_EQ(a.rows().size(), b.rows().size());
    for (std::size_t i = 0; i < a.rows().size(); ++i) {
        const MethodResult &x = a.rows()[i];
        const MethodResult &y = b.rows()[i];
        EXPECT_EQ(x.method, y.method);
        EXPECT_EQ(x.months, y.months);
        EXPECT_TRUE(sameBits(x.totalPaid, y.totalPaid) && sameBits(x.interestPaid, y.interestPaid) &&
                    sameBits(x.savingsPlan, y.savingsPlan))
            << x.name;
    }
    expectSameDebts(a.plan(), b.plan());  // the list the results are summed over
    // Schedules are found by list position, so this relies on the check above that position i is
    // the same debt on both sides.
    for (int i = 0; i < a.plan().debtCount(); ++i)
        for (const PayoffMethod m : kAllMethods) {
            const PaymentSchedule &x = a.schedules(m)[static_cast<std::size_t>(i)];
            const PaymentSchedule &y = b.schedules(m)[static_cast<std::size_t>(i)];
            ASSERT_EQ(x.size(), y.size());
            for (std::size_t k = 0; k < x.size(); ++k)
                ASSERT_TRUE(sameBits(x[k].payment, y[k].payment) && sameBits(x[k].interest, y[k].interest) &&
                            sameBits(x[k].balance, y[k].balance))
                    << "debt " << i << ", method " << methodIndex(m) << ", month " << k;
        }
}

class BulkLoad : public ::testing::TestWithParam<bool> {};  // daily interest

TEST_P(BulkLoad, LeavesThePlanOfTheOneByOneLoad)
{
    for (const unsigned seed : {7u, 8u, 9u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<std::uint8_t> file = collidingFile(90, seed);
        Plan oneByOne;
        Plan atOnce;
        UserInfoRecord info;
        ASSERT_TRUE(decodeDataFile(file.data(), file.size(), atOnce, info).ok);
        // The decode must come first: the filled plan is passed in together with the bytes.
        const std::vector<DebtRecord> stored = storedRecords(atOnce, file.data(), file.size());
        ASSERT_EQ(stored.size(), 90u);
        addOneByOne(oneByOne, stored);
        // Compared before the sort below, which could hide debts that were loaded in a different
        // sequence.
        expectSameDebts(oneByOne, atOnce);

        PlanInputs inputs;
        inputs.startMonth = 2;
        inputs.startYear = 2028;
        inputs.extraPayment = 150;
        inputs.dailyInterest = GetParam();
        inputs.fundRate = 0.6;
        PlanResults oneByOneResults;
        PlanResults atOnceResults;
        for (Plan *plan : {&oneByOne, &atOnce}) {
            plan->setInputs(inputs);
            plan->sortInUserOrder();
        }
        oneByOneResults.recalculate(oneByOne);
        atOnceResults.recalculate(atOnce);
        expectSameResults(oneByOneResults, atOnceResults);
        expectSameDebts(oneByOne, atOnce);  // in the user's order
        // A failed ASSERT inside a helper leaves only that helper, so the test itself has to stop
        // before the next seed.
        if (HasFailure())
            return;
    }
}

// Bool() runs the test with false and true; the names end in "monthly" and "daily".
INSTANTIATE_TEST_SUITE_P(Load, BulkLoad, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "daily" : "monthly"); });

// A short file keeps the same debts both ways too.
TEST(BulkLoadShortFile, KeepsTheDebtsOfTheOneByOneLoad)
{
    std::vector<std::uint8_t> file = collidingFile(40, 3);
    // Keeps the count, which still says 40, then 25 whole records and 17 bytes of the next: 6421
    // bytes. The cut falls inside a record, so that debt must not be loaded.
    file.resize(4 + 256 * 25 + 17);
    Plan oneByOne;
    Plan atOnce;
    UserInfoRecord info;
    const DataFileResult r = decodeDataFile(file.data(), file.size(), atOnce, info);
    EXPECT_EQ(r.debtsRead, 25);
    EXPECT_TRUE(r.incomplete);
    addOneByOne(oneByOne, storedRecords(atOnce, file.data(), file.size()));
    EXPECT_EQ(oneByOne.debtCount(), 25);
    expectSameDebts(oneByOne, atOnce);
}

}  // namespace
