/*
 * Runs the checks on a debt's terms and on planned payment changes, and the conversion between a
 * plan month and its text. Both checks return an optional string: empty when the input is
 * accepted, otherwise the reason for refusal. Their tests walk a table in which a null fragment
 * means "must be accepted" and other fragments are text the reason has to contain, so wording
 * around the fragment can change freely. The month functions are compared with exact values, and
 * malformed texts must yield an empty optional.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/engine/TermsChecks.h"

namespace {

// Leaves the fee at its default, which the "default terms" case shows to be accepted, so a refusal
// of these terms comes from the introductory rate or its month.
DebtTerms introTerms(double apr, PlanMonth last)
{
    DebtTerms t;
    t.hasIntro = true;
    t.intro.apr = apr;
    t.intro.lastMonth = last;
    return t;
}

}  // namespace

TEST(TermsChecks, DebtTermsRefusedWithTheirReason)
{
    // NaN compares false with both ends of a range, so a check of the form "below the minimum or
    // above the maximum" would accept it. It therefore has a case of its own for each percentage.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    DebtTerms fee;
    fee.feePercent = 100.5;
    DebtTerms nanFee;
    nanFee.feePercent = nan;
    // clang-format off
    const struct { const char *label; DebtTerms terms; const char *fragment; } cases[] = {
        {"default terms",          DebtTerms{},                        nullptr},
        {"0 % through June 2027",  introTerms(0, {2027, 6}),            nullptr},
        {"negative intro APR",     introTerms(-1, {2027, 6}),           "introductory APR"},
        {"intro APR not a number", introTerms(nan, {2027, 6}),          "introductory APR"},
        {"month 13",               introTerms(0, {2027, 13}),           "between 1 and 12"},
        {"year 0",                 introTerms(0, {0, 6}),               "year must be between 1 and 9999"},
        {"fee above 100 %",        fee,                                 "fee"},
        {"fee not a number",       nanFee,                              "fee"},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const auto problem = debtTermsProblem(c.terms);
        if (!c.fragment)
            EXPECT_FALSE(problem) << *problem;
        else
            EXPECT_NE(problem.value_or("").find(c.fragment), std::string::npos) << problem.value_or("(none)");
    }
}

TEST(TermsChecks, PlanChangesRefusedWithTheirReason)
{
    // clang-format off
    const struct { const char *label; PlanChanges changes; const char *fragment; } cases[] = {
        {"none",                   {},                                                      nullptr},
        {"a snowflake and a cut",  {{{{2027, 3}, 1500}, {{2027, 4}, -200}}, {{{2027, 9}, 300}}}, nullptr},
        {"a payment of 0",         {{{{2027, 3}, 0}}, {}},                                   "cannot be 0"},
        {"a payment too large",    {{{{2027, 3}, 2e9}}, {}},                                 "between -"},
        {"a negative extra",       {{}, {{{2027, 9}, -1}}},                                  "between 0 and"},
        {"two changes in a month", {{}, {{{2027, 9}, 300}, {{2027, 9}, 400}}},               "changes twice in 2027-09"},
        {"a month 0",              {{{{2027, 0}, 10}}, {}},                                  "between 1 and 12"},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // A missing reason is read as "" below, so a case that should be refused but is not fails
        // its search instead of reading an empty optional.
        const auto problem = planChangesProblem(c.changes);
        if (!c.fragment)
            EXPECT_FALSE(problem) << *problem;
        else
            EXPECT_NE(problem.value_or("").find(c.fragment), std::string::npos) << problem.value_or("(none)");
    }
    PlanChanges many;
    // One entry more than the limit, each with a valid month and a nonzero amount.
    many.oneTimePayments.assign(kMaxPlanChanges + 1, OneTimePayment{{2027, 1}, 5});
    EXPECT_TRUE(planChangesProblem(many));
}

TEST(TermsChecks, MonthTextReadsBackAndRefusesOtherForms)
{
    // Months are padded to two digits. Parsing needs that padding too: "0001-12" is year 1, while
    // "27-06" and "2027-6" are refused.
    EXPECT_EQ(planMonthText({2027, 6}), "2027-06");
    EXPECT_EQ(parsePlanMonth("2027-06"), (PlanMonth{2027, 6}));
    EXPECT_EQ(parsePlanMonth("0001-12"), (PlanMonth{1, 12}));
    for (const char *bad : {"2027-6", "2027-13", "2027-00", "27-06", "2027/06", "2027-0a", "", " 2027-06"})
        EXPECT_FALSE(parsePlanMonth(bad)) << bad;
}
