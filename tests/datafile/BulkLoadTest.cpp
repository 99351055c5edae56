// A load adds its debts all at once (PayoffEngine::addDebts); the window's old
// path added them one by one (addDebt, with a hook after each). Both must
// leave the same engine: every debt's values and order in list order, the
// same name lookups, and bit for bit the same results of every method.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "DataFileTestUtil.h"

using namespace testdata;

namespace {

// Debts whose orders collide and come in any order, with names that differ
// in letter case only, and payments that pay them off.
std::vector<std::uint8_t> collidingFile(int debts, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int32_t> order(1, 12);
    std::uniform_real_distribution<double> balance(100, 20000);
    std::uniform_real_distribution<double> apr(0, 29.9);
    std::uniform_int_distribution<std::int32_t> day(1, 31);
    std::vector<std::uint8_t> file;
    putInt32(file, debts);
    for (int i = 0; i < debts; ++i) {
        const double b = balance(random);
        const double rate = apr(random);
        const double minimum = b * rate / 1200 + 10 + i % 40;
        putShort(file, 200, (i % 5 == 0 ? "CARD " : "Card ") + std::to_string(i / 2));
        file.insert(file.end(), 7, 0);
        for (const double v : {b, minimum, minimum * 1.1, rate, rate * 0.5})
            putDouble(file, v);
        putInt32(file, order(random));
        putInt32(file, day(random));
    }
    putUserInfo(file);
    return file;
}

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

void expectSameDebts(const PayoffEngine &a, const PayoffEngine &b)
{
    ASSERT_EQ(a.debtCount(), b.debtCount());
    for (int i = 0; i < a.debtCount(); ++i) {
        SCOPED_TRACE("list position " + std::to_string(i));
        const Debt &x = *a.debtAt(i);
        const Debt &y = *b.debtAt(i);
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.order, y.order);
        EXPECT_EQ(x.payDay, y.payDay);
        for (const auto field : {&Debt::balance, &Debt::minPayment, &Debt::consolidationPayment, &Debt::apr,
                                 &Debt::consolidationApr, &Debt::paymentRatio})
            EXPECT_TRUE(sameBits(x.*field, y.*field));
        EXPECT_EQ(a.indexOfDebt(x.name), b.indexOfDebt(x.name));
    }
}

void expectSameResults(const PayoffEngine &a, const PayoffEngine &b)
{
    ASSERT_EQ(a.results().size(), b.results().size());
    for (std::size_t i = 0; i < a.results().size(); ++i) {
        const MethodResult &x = a.results()[i];
        const MethodResult &y = b.results()[i];
        EXPECT_EQ(x.method, y.method);
        EXPECT_EQ(x.months, y.months);
        EXPECT_TRUE(sameBits(x.totalPaid, y.totalPaid) && sameBits(x.interestPaid, y.interestPaid) &&
                    sameBits(x.savingsPlan, y.savingsPlan))
            << x.name;
    }
    for (int i = 0; i < a.debtCount(); ++i)
        for (const PayoffMethod m : kAllMethods) {
            const PaymentSchedule &x = a.debtAt(i)->schedule(m);
            const PaymentSchedule &y = b.debtAt(i)->schedule(m);
            ASSERT_EQ(x.size(), y.size());
            for (std::size_t k = 0; k < x.size(); ++k)
                ASSERT_TRUE(sameBits(x[k].payment, y[k].payment) && sameBits(x[k].interest, y[k].interest) &&
                            sameBits(x[k].balance, y[k].balance))
                    << "debt " << i << ", method " << methodIndex(m) << ", month " << k;
        }
}

class BulkLoad : public ::testing::TestWithParam<bool> {};  // daily interest

TEST_P(BulkLoad, LeavesTheEngineOfTheOneByOneLoad)
{
    for (const unsigned seed : {7u, 8u, 9u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<std::uint8_t> file = collidingFile(90, seed);
        PayoffEngine oneByOne;
        PayoffEngine atOnce;
        UserInfoRecord info;
        int calls = 0;
        ASSERT_TRUE(decodeDataFile(file.data(), file.size(), oneByOne, info, [&] { ++calls; }).ok);
        ASSERT_TRUE(decodeDataFile(file.data(), file.size(), atOnce, info).ok);
        EXPECT_EQ(calls, 90);
        expectSameDebts(oneByOne, atOnce);

        PlanInputs inputs;
        inputs.startMonth = 2;
        inputs.startYear = 2028;
        inputs.extraPayment = 150;
        inputs.dailyInterest = GetParam();
        inputs.fundRate = 0.6;
        oneByOne.recalculate(inputs);
        atOnce.recalculate(inputs);
        expectSameResults(oneByOne, atOnce);
        expectSameDebts(oneByOne, atOnce);  // the list order the runs leave
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Load, BulkLoad, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "daily" : "monthly"); });

// A short file keeps the same debts both ways too.
TEST(BulkLoadShortFile, KeepsTheDebtsOfTheOneByOneLoad)
{
    std::vector<std::uint8_t> file = collidingFile(40, 3);
    file.resize(4 + 256 * 25 + 17);
    PayoffEngine oneByOne;
    PayoffEngine atOnce;
    UserInfoRecord info;
    const DataFileResult a = decodeDataFile(file.data(), file.size(), oneByOne, info, [] {});
    const DataFileResult b = decodeDataFile(file.data(), file.size(), atOnce, info);
    EXPECT_EQ(a.debtsRead, 25);
    EXPECT_EQ(b.debtsRead, 25);
    EXPECT_TRUE(a.incomplete && b.incomplete);
    expectSameDebts(oneByOne, atOnce);
}

}  // namespace
