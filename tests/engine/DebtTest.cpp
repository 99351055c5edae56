// One debt: its derived values, its name limit and the per-debt month steps.
#include <gtest/gtest.h>

#include <string>

#include "EngineTestUtil.h"

namespace {

TEST(OneRowTest, PaymentRatioFollowsBalanceAndMinimum)
{
    PayoffEngine engine;
    engine.addDebt("Card", 1, 1000, 40, 40, 10, 10, 5);
    EXPECT_DOUBLE_EQ(engine.debtAt(0)->paymentRatio, 25);
    engine.editDebt(0, "Card", 1200, 60, 60, 10, 10, 1, 5);
    EXPECT_DOUBLE_EQ(engine.debtAt(0)->paymentRatio, 20);
}

TEST(OneRowTest, NewDebtStartsWithZeroWorkingValues)
{
    const Debt debt("Card", 1000, 40, 45, 18, 9, 3, 12);
    EXPECT_EQ(debt.minPaymentFloor, 0);
    EXPECT_EQ(debt.calendarPaymentCount, 0);
    EXPECT_EQ(debt.currentBalance, 0);
    EXPECT_EQ(debt.lastPayment, 0);
    EXPECT_EQ(debt.extraShare, 0);
    EXPECT_EQ(debt.minimumOnlyMonths, 0);
    for (PayoffMethod m = 0; m < kMethodCount; ++m)
        EXPECT_TRUE(debt.schedule(m).empty()) << m;
}

struct CutCase {
    const char *label;
    std::string text;
    std::size_t chars;
    std::string expected;
};

class CutToCharsTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutToCharsTest, KeepsWholeCharacters)
{
    EXPECT_EQ(cutToChars(GetParam().text, GetParam().chars), GetParam().expected);
}

std::string Repeat(const std::string &piece, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += piece;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Names, CutToCharsTest,
    ::testing::Values(CutCase{"ascii_250_to_200", Repeat("a", 250), 200, Repeat("a", 200)},
                      CutCase{"two_byte_letters", Repeat("\xC3\xA9", 250), 200, Repeat("\xC3\xA9", 200)},
                      CutCase{"four_byte_symbols", Repeat("\xF0\x9F\x92\xB3", 5), 3, Repeat("\xF0\x9F\x92\xB3", 3)},
                      CutCase{"mixed", "a\xC3\xA9\xE2\x82\xAC" "b", 3, "a\xC3\xA9\xE2\x82\xAC"},
                      CutCase{"shorter_text_unchanged", "Visa", 200, "Visa"},
                      CutCase{"empty", "", 200, ""},
                      // A run of stray continuation bytes counts as one character per four bytes.
                      CutCase{"stray_continuation_bytes", "a" + Repeat("\x80", 9), 2, "a" + Repeat("\x80", 7)}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(OneRowTest, LongNameIsCutTo200Characters)
{
    PayoffEngine engine;
    engine.addDebt(Repeat("\xC3\x9C", 250), 1, 100, 10, 10, 0, 0, 1);
    EXPECT_EQ(engine.debtAt(0)->name, Repeat("\xC3\x9C", 200));
    engine.editDebt(0, Repeat("x", 300), 100, 10, 10, 0, 0, 1, 1);
    EXPECT_EQ(engine.debtAt(0)->name, Repeat("x", 200));
}

class MonthStepTest : public EngineTest {};

TEST_F(MonthStepTest, MonthlyInterestIsChargedAfterThePayment)
{
    Add("Card", 1000, 100, 12);
    Run(2, 0);
    const PaymentSchedule &s = Months("Card", 2);
    ASSERT_EQ(s.size(), 11u);
    EXPECT_NEAR(s[0].payment, 100.00, kCent);
    EXPECT_NEAR(s[0].interest, 9.00, kCent);
    EXPECT_NEAR(s[0].balance, 909.00, kCent);
    EXPECT_NEAR(s[1].payment, 100.00, kCent);
    EXPECT_NEAR(s[1].interest, 8.09, kCent);
    EXPECT_NEAR(s[1].balance, 817.09, kCent);
    EXPECT_NEAR(s[10].payment, 47.94, kCent);
    EXPECT_EQ(s[10].interest, 0);
    EXPECT_EQ(s[10].balance, 0);
}

TEST_F(MonthStepTest, MinimumOnlyPaymentShrinksWithTheBalanceDownToTheFloor)
{
    Add("Card", 1000, 100, 12);
    Run(PayoffMethod::MinimumOnly, 0);
    const Debt &debt = DebtNamed("Card");
    const PaymentSchedule &s = debt.schedule(PayoffMethod::MinimumOnly);
    ASSERT_EQ(s.size(), 31u);
    EXPECT_EQ(debt.minimumOnlyMonths, 31);
    EXPECT_EQ(debt.minPaymentFloor, 15.00);
    EXPECT_NEAR(s[0].payment, 100.00, kCent);
    EXPECT_NEAR(s[0].interest, 9.00, kCent);
    EXPECT_NEAR(s[0].balance, 909.00, kCent);
    EXPECT_NEAR(s[1].payment, 90.90, kCent);
    EXPECT_NEAR(s[1].interest, 8.18, kCent);
    EXPECT_NEAR(s[1].balance, 826.28, kCent);
    for (std::size_t k = 0; k + 1 < s.size(); ++k)
        EXPECT_GE(s[k].payment, 15.00) << "month " << k;
    EXPECT_NEAR(s.back().payment, 5.36, kCent);
    EXPECT_EQ(s.back().balance, 0);
}

TEST_F(MonthStepTest, DailyInterestChargesDayOneBeforeThePayment)
{
    Add("Card", 1000, 100, 36.5);
    engine.AprDaily = true;
    engine.StartMonth = 4;  // April: 30 days
    engine.StartYear = 2027;
    engine.runMethod(2, 0);
    const PaymentSchedule &s = Months("Card", 2);
    ASSERT_FALSE(s.empty());
    EXPECT_NEAR(s[0].payment, 100.00, kCent);
    EXPECT_NEAR(s[0].interest, 27.50, kCent);
    EXPECT_NEAR(s[0].balance, 927.50, kCent);
}

TEST_F(MonthStepTest, DailyRemainderOfOneDollarOrMoreNeedsAnotherMonth)
{
    Add("Loan", 5000, 100, 10);
    engine.AprDaily = true;
    Run(2, 10000);
    const PaymentSchedule &s = Months("Loan", 2);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NEAR(s[0].payment, 5000.00, kCent);
    EXPECT_NEAR(s[0].balance, 1.38, kCent);
    EXPECT_NEAR(s[1].payment, 1.38, kCent);
    EXPECT_EQ(s[1].balance, 0);
}

TEST_F(MonthStepTest, DailyRemainderBelowOneDollarIsDropped)
{
    Add("Small", 300, 400, 10);
    engine.AprDaily = true;
    Run(2, 0);
    const PaymentSchedule &s = Months("Small", 2);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0].payment, 300, kCent);
    EXPECT_GT(s[0].interest, 0);
    EXPECT_EQ(s[0].balance, 0);
}

TEST_F(MonthStepTest, PaidOffDebtKeepsEmptySchedulesAndNoFloor)
{
    Add("Done", 0, 25, 10);
    Add("Open", 500, 25, 10, 2);
    engine.recalculate(1, 2027, 0.5, 50);
    for (PayoffMethod m = 0; m < kMethodCount; ++m)
        EXPECT_TRUE(Months("Done", m).empty()) << "method " << m;
    EXPECT_EQ(DebtNamed("Done").minimumOnlyMonths, 0);
    EXPECT_EQ(DebtNamed("Done").minPaymentFloor, 0);
    EXPECT_EQ(DebtNamed("Open").minPaymentFloor, 15.00);
}

TEST_F(MonthStepTest, AllDebtsPaidOffMakesOnePassAndRecordsNothing)
{
    Add("A", 0, 25, 10);
    Add("B", -5, 25, 10);
    Run(0, 100);
    EXPECT_TRUE(Months("A", 0).empty());
    EXPECT_TRUE(Months("B", 0).empty());
    EXPECT_EQ(engine.endMonth(), 2);  // exactly one month simulated
}

// A hand-made file can hold a minimum payment of 0; the ratio stays finite
// and ranks the debt last under "Brell's method", which still pays it off.
TEST_F(MonthStepTest, ZeroMinimumPaymentRanksLastAndIsStillPaidOff)
{
    Add("NoMinimum", 1000, 0, 0);
    Add("Regular", 500, 50, 0, 2);
    EXPECT_GT(DebtNamed("NoMinimum").paymentRatio, 1e20);
    EXPECT_LT(DebtNamed("NoMinimum").paymentRatio, 1.7e38);
    Run(10, 100);
    EXPECT_EQ(engine.debtAt(0)->name, "Regular");
    EXPECT_EQ(Months("NoMinimum", 10).back().balance, 0);
    EXPECT_TRUE(engine.neverPaidOff(10).empty());
}

}  // namespace
