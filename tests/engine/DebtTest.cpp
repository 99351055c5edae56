// One debt: its derived values, its name limit and the per-debt month steps.
#include <gtest/gtest.h>

#include <string>

#include "EngineTestUtil.h"

namespace {

TEST(OneRowTest, PaymentRatioFollowsBalanceAndMinimum)
{
    PayoffEngine engine;
    engine.AddDebt("Card", 1, 1000, 40, 40, 10, 10, 5);
    EXPECT_DOUBLE_EQ(engine.GetDebt(0)->PaymentRatio, 25);
    engine.EditDebt(0, "Card", 1200, 60, 60, 10, 10, 1, 5);
    EXPECT_DOUBLE_EQ(engine.GetDebt(0)->PaymentRatio, 20);
}

TEST(OneRowTest, NewDebtStartsWithZeroWorkingValues)
{
    const Debt debt("Card", 1000, 40, 45, 18, 9, 3, 12);
    EXPECT_EQ(debt.MinPaymentFloor, 0);
    EXPECT_EQ(debt.CalendarPaymentCount, 0);
    EXPECT_EQ(debt.CurBalance, 0);
    EXPECT_EQ(debt.LastPayment, 0);
    EXPECT_EQ(debt.ExtraShare, 0);
    EXPECT_EQ(debt.MinOnlyMonths, 0);
    for (PayoffMethod m = 0; m < kMethodCount; ++m)
        EXPECT_TRUE(debt.Schedule(m).empty()) << m;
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
    EXPECT_EQ(CutToChars(GetParam().text, GetParam().chars), GetParam().expected);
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
    engine.AddDebt(Repeat("\xC3\x9C", 250), 1, 100, 10, 10, 0, 0, 1);
    EXPECT_EQ(engine.GetDebt(0)->Name, Repeat("\xC3\x9C", 200));
    engine.EditDebt(0, Repeat("x", 300), 100, 10, 10, 0, 0, 1, 1);
    EXPECT_EQ(engine.GetDebt(0)->Name, Repeat("x", 200));
}

class MonthStepTest : public EngineTest {};

TEST_F(MonthStepTest, MonthlyInterestIsChargedAfterThePayment)
{
    Add("Card", 1000, 100, 12);
    Run(2, 0);
    const PaymentSchedule &s = Months("Card", 2);
    ASSERT_EQ(s.size(), 11u);
    EXPECT_NEAR(s[0].Payment, 100.00, kCent);
    EXPECT_NEAR(s[0].Interest, 9.00, kCent);
    EXPECT_NEAR(s[0].Balance, 909.00, kCent);
    EXPECT_NEAR(s[1].Payment, 100.00, kCent);
    EXPECT_NEAR(s[1].Interest, 8.09, kCent);
    EXPECT_NEAR(s[1].Balance, 817.09, kCent);
    EXPECT_NEAR(s[10].Payment, 47.94, kCent);
    EXPECT_EQ(s[10].Interest, 0);
    EXPECT_EQ(s[10].Balance, 0);
}

TEST_F(MonthStepTest, MinimumOnlyPaymentShrinksWithTheBalanceDownToTheFloor)
{
    Add("Card", 1000, 100, 12);
    Run(kMinimumOnly, 0);
    const Debt &debt = DebtNamed("Card");
    const PaymentSchedule &s = debt.Schedule(kMinimumOnly);
    ASSERT_EQ(s.size(), 31u);
    EXPECT_EQ(debt.MinOnlyMonths, 31);
    EXPECT_EQ(debt.MinPaymentFloor, 15.00);
    EXPECT_NEAR(s[0].Payment, 100.00, kCent);
    EXPECT_NEAR(s[0].Interest, 9.00, kCent);
    EXPECT_NEAR(s[0].Balance, 909.00, kCent);
    EXPECT_NEAR(s[1].Payment, 90.90, kCent);
    EXPECT_NEAR(s[1].Interest, 8.18, kCent);
    EXPECT_NEAR(s[1].Balance, 826.28, kCent);
    for (std::size_t k = 0; k + 1 < s.size(); ++k)
        EXPECT_GE(s[k].Payment, 15.00) << "month " << k;
    EXPECT_NEAR(s.back().Payment, 5.36, kCent);
    EXPECT_EQ(s.back().Balance, 0);
}

TEST_F(MonthStepTest, DailyInterestChargesDayOneBeforeThePayment)
{
    Add("Card", 1000, 100, 36.5);
    engine.AprDaily = true;
    engine.StartMonth = 4;  // April: 30 days
    engine.StartYear = 2027;
    engine.RunMethod(2, 0);
    const PaymentSchedule &s = Months("Card", 2);
    ASSERT_FALSE(s.empty());
    EXPECT_NEAR(s[0].Payment, 100.00, kCent);
    EXPECT_NEAR(s[0].Interest, 27.50, kCent);
    EXPECT_NEAR(s[0].Balance, 927.50, kCent);
}

TEST_F(MonthStepTest, DailyRemainderOfOneDollarOrMoreNeedsAnotherMonth)
{
    Add("Loan", 5000, 100, 10);
    engine.AprDaily = true;
    Run(2, 10000);
    const PaymentSchedule &s = Months("Loan", 2);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NEAR(s[0].Payment, 5000.00, kCent);
    EXPECT_NEAR(s[0].Balance, 1.38, kCent);
    EXPECT_NEAR(s[1].Payment, 1.38, kCent);
    EXPECT_EQ(s[1].Balance, 0);
}

TEST_F(MonthStepTest, DailyRemainderBelowOneDollarIsDropped)
{
    Add("Small", 300, 400, 10);
    engine.AprDaily = true;
    Run(2, 0);
    const PaymentSchedule &s = Months("Small", 2);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0].Payment, 300, kCent);
    EXPECT_GT(s[0].Interest, 0);
    EXPECT_EQ(s[0].Balance, 0);
}

TEST_F(MonthStepTest, PaidOffDebtKeepsEmptySchedulesAndNoFloor)
{
    Add("Done", 0, 25, 10);
    Add("Open", 500, 25, 10, 2);
    engine.Recalculate(1, 2027, 0.5, 50);
    for (PayoffMethod m = 0; m < kMethodCount; ++m)
        EXPECT_TRUE(Months("Done", m).empty()) << "method " << m;
    EXPECT_EQ(DebtNamed("Done").MinOnlyMonths, 0);
    EXPECT_EQ(DebtNamed("Done").MinPaymentFloor, 0);
    EXPECT_EQ(DebtNamed("Open").MinPaymentFloor, 15.00);
}

TEST_F(MonthStepTest, AllDebtsPaidOffMakesOnePassAndRecordsNothing)
{
    Add("A", 0, 25, 10);
    Add("B", -5, 25, 10);
    Run(0, 100);
    EXPECT_TRUE(Months("A", 0).empty());
    EXPECT_TRUE(Months("B", 0).empty());
    EXPECT_EQ(engine.CurMonth, 2);  // exactly one month simulated
}

// A hand-made file can hold a minimum payment of 0; the ratio stays finite
// and ranks the debt last under "Brell's method", which still pays it off.
TEST_F(MonthStepTest, ZeroMinimumPaymentRanksLastAndIsStillPaidOff)
{
    Add("NoMinimum", 1000, 0, 0);
    Add("Regular", 500, 50, 0, 2);
    EXPECT_GT(DebtNamed("NoMinimum").PaymentRatio, 1e20);
    EXPECT_LT(DebtNamed("NoMinimum").PaymentRatio, 1.7e38);
    Run(10, 100);
    EXPECT_EQ(engine.GetDebt(0)->Name, "Regular");
    EXPECT_EQ(Months("NoMinimum", 10).back().Balance, 0);
    EXPECT_TRUE(engine.Stalled(10).empty());
}

}  // namespace
