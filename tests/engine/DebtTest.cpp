// One debt: its payment ratio, its name limit and its months under a run.
#include <gtest/gtest.h>

#include <string>

#include "core/engine/DebtRecord.h"
#include "core/text/DebtName.h"
#include "tests/engine/EngineTestUtil.h"

namespace {

using enum PayoffMethod;

TEST(DebtTest, PaymentRatioFollowsBalanceAndMinimum)
{
    Plan plan;
    plan.addDebt({"Card", 1000, 40, 40, 10, 10, 1, 5});
    EXPECT_DOUBLE_EQ(plan.debtAt(0)->paymentRatio(), 25);
    plan.editDebt(0, {"Card", 1200, 60, 60, 10, 10, 1, 5});
    EXPECT_DOUBLE_EQ(plan.debtAt(0)->paymentRatio(), 20);
}

struct CutCase {
    const char *label;
    std::string text;
    std::size_t chars;
    std::string expected;
};

void PrintTo(const CutCase &c, std::ostream *os) { *os << c.label; }

class CutToCharsTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutToCharsTest, KeepsWholeCharacters)
{
    EXPECT_EQ(cutToChars(GetParam().text, GetParam().chars), GetParam().expected);
}

std::string repeat(const std::string &piece, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += piece;
    return s;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Names, CutToCharsTest,
    ::testing::Values(CutCase{"ascii_250_to_200", repeat("a", 250), 200, repeat("a", 200)},
                      CutCase{"two_byte_letters", repeat("\xC3\xA9", 250), 200, repeat("\xC3\xA9", 200)},
                      CutCase{"four_byte_symbols", repeat("\xF0\x9F\x92\xB3", 5), 3, repeat("\xF0\x9F\x92\xB3", 3)},
                      CutCase{"mixed", "a\xC3\xA9\xE2\x82\xAC" "b", 3, "a\xC3\xA9\xE2\x82\xAC"},
                      CutCase{"shorter_text_unchanged", "Visa", 200, "Visa"},
                      CutCase{"empty", "", 200, ""},
                      // A run of stray continuation bytes counts as one character per four bytes.
                      CutCase{"stray_continuation_bytes", "a" + repeat("\x80", 9), 2, "a" + repeat("\x80", 7)}),
    [](const auto &info) { return std::string(info.param.label); });
// clang-format on

TEST(DebtTest, LongNameIsCutTo200Characters)
{
    Plan plan;
    plan.addDebt({repeat("\xC3\x9C", 250), 100, 10, 10, 0, 0, 1, 1});
    EXPECT_EQ(plan.debtAt(0)->name, repeat("\xC3\x9C", 200));
    plan.editDebt(0, {repeat("x", 300), 100, 10, 10, 0, 0, 1, 1});
    EXPECT_EQ(plan.debtAt(0)->name, repeat("x", 200));
}

// A name that holds control characters (only a file written before names
// were checked has one) shows each as a space, is found under that form, and
// goes back to the file as it came while the debt keeps that name.
TEST(DebtTest, ControlCharactersShowAsSpacesAndGoBackToTheFileAsGiven)
{
    const std::string given = "Car\tloan\r\n\x1b"
                              "A\xC2\x85"
                              "B\x7f";
    Plan plan;
    plan.addDebt({given, 100, 10, 10, 0, 0, 1, 1});
    plan.addDebt({"Plain", 100, 10, 10, 0, 0, 2, 1});
    const std::string shown = plan.debtAt(0)->name;
    EXPECT_EQ(shown, "Car loan   A B ");
    EXPECT_EQ(nameAsShown(given), shown);
    EXPECT_EQ(nameAsShown("Plain \xC3\xA9"), "Plain \xC3\xA9");
    EXPECT_EQ(plan.indexOfDebt("car LOAN   a b "), 0);
    EXPECT_EQ(plan.indexOfDebt(given), 0);
    EXPECT_EQ(plan.debtAt(0)->toRecord().name, given);
    const Plan copy(plan);
    EXPECT_EQ(copy.debtAt(0)->toRecord().name, given);
    EXPECT_EQ(copy.debtAt(0)->name, shown);
    EXPECT_EQ(copy.indexOfDebt(shown), 0);

    // The same name kept by an edit still goes back as given; a new name goes as it is.
    plan.editDebt(0, {shown, 200, 10, 10, 0, 0, 1, 1});
    DebtRecord record = plan.debtAt(0)->toRecord();
    EXPECT_EQ(record.name, given);
    EXPECT_EQ(record.balance, 200);
    plan.editDebt(0, {"Car loan", 200, 10, 10, 0, 0, 1, 1});
    EXPECT_EQ(plan.debtAt(0)->toRecord().name, "Car loan");
    EXPECT_EQ(plan.debtAt(1)->toRecord().name, "Plain");
}

class MonthStepTest : public PlanTest {};

TEST_F(MonthStepTest, MonthlyInterestIsChargedAfterThePayment)
{
    add("Card", 1000, 100, 12);
    run(HighestRateFirst, 0);
    const PaymentSchedule &s = scheduleOf("Card", HighestRateFirst);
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
    add("Card", 1000, 100, 12);
    run(MinimumOnly, 0);
    const PaymentSchedule &s = scheduleOf("Card", MinimumOnly);
    ASSERT_EQ(s.size(), 31u);
    EXPECT_EQ(ranSummary.months, 31);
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
    add("Card", 1000, 100, 36.5);
    runWith(HighestRateFirst, planInputs(4, 2027, 0, 0, true));  // April: 30 days
    const PaymentSchedule &s = scheduleOf("Card", HighestRateFirst);
    ASSERT_FALSE(s.empty());
    EXPECT_NEAR(s[0].payment, 100.00, kCent);
    EXPECT_NEAR(s[0].interest, 27.50, kCent);
    EXPECT_NEAR(s[0].balance, 927.50, kCent);
}

TEST_F(MonthStepTest, DailyRemainderOfOneDollarOrMoreNeedsAnotherMonth)
{
    add("Loan", 5000, 100, 10);
    run(HighestRateFirst, 10000, true);
    const PaymentSchedule &s = scheduleOf("Loan", HighestRateFirst);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NEAR(s[0].payment, 5000.00, kCent);
    EXPECT_NEAR(s[0].balance, 1.38, kCent);
    EXPECT_NEAR(s[1].payment, 1.38, kCent);
    EXPECT_EQ(s[1].balance, 0);
}

TEST_F(MonthStepTest, DailyRemainderBelowOneDollarIsDropped)
{
    add("Small", 300, 400, 10);
    run(HighestRateFirst, 0, true);
    const PaymentSchedule &s = scheduleOf("Small", HighestRateFirst);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0].payment, 300, kCent);
    EXPECT_GT(s[0].interest, 0);
    EXPECT_EQ(s[0].balance, 0);
}

// A paid-off debt has no months under any method, none under minimum
// payments only either; the floor of 15.00 applies to a debt still owed.
TEST_F(MonthStepTest, PaidOffDebtKeepsEmptySchedulesAndTheOpenOneTheFloor)
{
    add("Done", 0, 25, 10);
    add("Open", 500, 25, 10, 2);
    recalculate(planInputs(1, 2027, 0.5, 50));
    for (const PayoffMethod m : kAllMethods)
        EXPECT_TRUE(resultScheduleOf("Done", m).empty()) << "method " << m;
    const PaymentSchedule &open = resultScheduleOf("Open", MinimumOnly);
    ASSERT_GE(open.size(), 2u);
    EXPECT_EQ(open[open.size() - 2].payment, 15.00);
}

TEST_F(MonthStepTest, AllDebtsPaidOffMakesOnePassAndRecordsNothing)
{
    add("A", 0, 25, 10);
    add("B", -5, 25, 10);
    run(LowestBalanceFirst, 100);
    EXPECT_TRUE(scheduleOf("A", LowestBalanceFirst).empty());
    EXPECT_TRUE(scheduleOf("B", LowestBalanceFirst).empty());
    EXPECT_EQ(ranSummary.months, 0);
    EXPECT_TRUE(ranSummary.paidOff());
}

// A hand-made file can hold a minimum payment of 0; the ratio stays finite
// and ranks the debt last under "Brell's method", which still pays it off.
TEST_F(MonthStepTest, ZeroMinimumPaymentRanksLastAndIsStillPaidOff)
{
    add("NoMinimum", 1000, 0, 0);
    add("Regular", 500, 50, 0, 2);
    EXPECT_GT(debtNamed("NoMinimum").paymentRatio(), 1e20);
    EXPECT_LT(debtNamed("NoMinimum").paymentRatio(), 1.7e38);
    run(LowestPaymentRatioFirst, 100);
    // Regular is the target: the extra goes to it first.
    EXPECT_NEAR(scheduleOf("Regular", LowestPaymentRatioFirst)[0].payment, 150, kCent);
    EXPECT_NEAR(scheduleOf("NoMinimum", LowestPaymentRatioFirst)[0].payment, 0, kCent);
    EXPECT_EQ(scheduleOf("NoMinimum", LowestPaymentRatioFirst).back().balance, 0);
    EXPECT_TRUE(ranSummary.stalled.empty());
}

}  // namespace
