// The add dialog's checks: the first failing check of an entry, the box it is
// about and its words; and what an accepted entry becomes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/engine/DebtChecks.h"
#include "core/engine/Plan.h"

namespace {

// The list the checks look names up in.
void fillList(Plan &plan)
{
    // The eight values are name, balance, minimum payment, consolidation payment, APR,
    // consolidation APR, order and pay day. The name cases rest on these two names: "visa" and
    // "mastercard" must collide with them, while "Car" of the sound entry must match neither.
    plan.addDebt({"Visa", 1000, 30, 25, 18, 9, 1, 15});
    plan.addDebt({"Mastercard", 500, 20, 15, 12, 6, 2, 1});
}

// A sound entry with one box changed.
struct Box {
    DebtField field;
    // The text as typed, not yet converted, so a case can hold "forty", an empty string or a
    // control character.
    std::string text;
};

// One row of the table: the boxes to change, how the dialog was opened and the expected outcome.
// An accepted row has an empty message, and its `box` is then a filler that is never compared.
struct CheckCase {
    const char *label;
    std::vector<Box> boxes;     // changed from the sound entry: "Car", 1000, 40, 35, 18, 9, 3, 15
    const char *nameAtOpening;  // nullptr: adding
    DebtField box;              // the box refused, when `message` is not empty
    std::string message;        // empty: accepted
};

// GoogleTest prints the parameter of a failing test through this operator. The label also becomes
// part of the test's name, so it must be unique in the table and hold only letters, digits and
// underscores.
std::ostream &operator<<(std::ostream &os, const CheckCase &c) { return os << c.label; }

// Starts from the sound entry and overwrites just the boxes the case lists, so whatever is refused
// comes from those boxes and not from the rest.
DebtEntry entryOf(const CheckCase &c)
{
    DebtEntry entry;
    // These texts must pass every check on their own. The payments do: 1000 at 18 % costs 15.00 a
    // month, under the 40 paid, and at 9 % it costs 7.50, under the 35. A change here shifts the
    // amounts expected in the payment size cases.
    entry.texts = {"Car", "1000", "40", "35", "18", "9", "3", "15"};
    for (const Box &b : c.boxes)
        entry[b.field] = b.text;
    // A null pointer cannot be turned into a string, so for an adding case the field is left as
    // DebtEntry sets it up. An edit case gives the debt's former name, which lets the entry keep
    // that name, or change its letter case, without counting as a duplicate.
    if (c.nameAtOpening)
        entry.nameAtOpening = c.nameAtOpening;
    return entry;
}

// The fixture holds no state; each test builds its own plan, so no case sees another's list.
class DebtChecks : public ::testing::TestWithParam<CheckCase> {};

// Runs one row against a plan holding Visa and Mastercard. Many rows have two bad boxes on
// purpose: with pay day 32 and a minimum payment of 1, the pay day must be reported, because
// ranges are checked before payment sizes.
TEST_P(DebtChecks, RefuseTheFirstBadBoxWithItsMessage)
{
    const CheckCase &c = GetParam();
    Plan plan;
    fillList(plan);
    const DebtCheckResult r = checkDebtEntry(entryOf(c), plan);
    // The message after << is read only if the expectation fails, which is when a failure exists,
    // so the empty optional is never dereferenced. The return keeps accepted rows away from the
    // comparisons below.
    if (c.message.empty()) {
        EXPECT_FALSE(r.failure.has_value()) << r.failure->message;
        return;
    }
    // This has to be an ASSERT: it ends the test before the lines below reach into an empty
    // optional.
    ASSERT_TRUE(r.failure.has_value());
    EXPECT_EQ(r.failure->box, c.box);
    EXPECT_EQ(r.failure->message, c.message);
}

// The rows append the month's interest with two decimals. The limit itself is refused: at 15.00 of
// interest a payment of 15 fails and 15.01 passes. The rows wrap this pointer in std::string
// because two C strings cannot be joined with +.
const char *const kMinTooLow = "The minimum payment is too low.\nYou would not be able to pay off your debt.\n"
                               "Please try monthly payments higher than: ";
// The same for the consolidation terms, which use their own APR and payment: 1000 at 9 % for a
// month is 7.50, so a payment of 7.5 is refused.
const char *const kConsTooLow = "The debt consolidation is too low.\nYou would not be able to pay off your debt.\n"
                                "Please try monthly payments higher than: ";
// The words are the same for every box, so only the comparison of `box` shows that the right one
// was reported.
const std::string kMustFill = "You must fill in this field.";
// Expected when the text gives no usable number: letters, "inf", "nan", a fraction in the order
// box or a whole number beyond 32 bits. A number that converts but lies outside its limits gets a
// range message instead.
const std::string kBadValue = "Please enter a valid value.";
using F = DebtField;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Entry, DebtChecks, ::testing::Values(
    CheckCase{"sound", {}, nullptr, F::Name, ""},
    // 1. Names.
    CheckCase{"duplicate_in_other_case", {{F::Name, "visa"}}, nullptr, F::Name,
              "'visa' is already in your creditors list. Please use different name"},
    CheckCase{"duplicate_with_blanks", {{F::Name, "  Visa \t"}}, nullptr, F::Name,
              "'Visa' is already in your creditors list. Please use different name"},
    CheckCase{"duplicate_before_empty_boxes", {{F::Name, "Visa"}, {F::Balance, ""}}, nullptr, F::Name,
              "'Visa' is already in your creditors list. Please use different name"},
    CheckCase{"edit_keeps_its_name", {{F::Name, "Visa"}}, "Visa", F::Name, ""},
    CheckCase{"edit_changes_only_letter_case", {{F::Name, "VISA"}}, "Visa", F::Name, ""},
    CheckCase{"tab_inside", {{F::Name, "Car\tloan"}}, nullptr, F::Name,
              "A debt name cannot hold a tab. Please remove it."},
    CheckCase{"line_break_before_the_duplicate_check", {{F::Name, "Vi\nsa"}}, nullptr, F::Name,
              "A debt name cannot hold a line break. Please remove it."},
    CheckCase{"each_control_character_once", {{F::Name, "a\rb\x1b\rc\x7f"}}, nullptr, F::Name,
              "A debt name cannot hold a carriage return, the control character U+001B or the control "
              "character U+007F. Please remove them."},
    CheckCase{"c1_control_before_the_code_page", {{F::Name, "Car\xC2\x85loan"}}, nullptr, F::Name,
              "A debt name cannot hold the control character U+0085. Please remove it."},
    CheckCase{"control_before_empty_boxes", {{F::Name, "a\tb"}, {F::Balance, ""}}, nullptr, F::Name,
              "A debt name cannot hold a tab. Please remove it."},
    CheckCase{"blanks_at_the_ends_are_trimmed", {{F::Name, "\tCar\n"}}, nullptr, F::Name, ""},
    CheckCase{"two_hundred_characters", {{F::Name, std::string(199, 'a') + "\xC3\xA9"}}, nullptr, F::Name, ""},
    CheckCase{"two_hundred_and_one_characters", {{F::Name, std::string(200, 'a') + "\xC3\xA9"}}, nullptr, F::Name,
              "A debt name can have at most 200 characters; this one has 201."},
    CheckCase{"edit_to_another_debts_name", {{F::Name, "mastercard"}}, "Visa", F::Name,
              "'mastercard' is already in your creditors list. Please use different name"},
    // 2. Empty boxes, in tab order.
    CheckCase{"blank_name", {{F::Name, "   "}}, nullptr, F::Name, kMustFill},
    CheckCase{"empty_balance_before_empty_order", {{F::Balance, ""}, {F::Order, ""}}, nullptr, F::Balance,
              kMustFill},
    CheckCase{"empty_pay_date", {{F::PayDay, ""}}, nullptr, F::PayDay, kMustFill},
    CheckCase{"empty_box_before_bad_number", {{F::Balance, "x"}, {F::ConsolidationApr, ""}}, nullptr,
              F::ConsolidationApr, kMustFill},
    // 3. Numbers.
    CheckCase{"letters", {{F::MinPayment, "forty"}}, nullptr, F::MinPayment, kBadValue},
    CheckCase{"comma", {{F::Apr, "18,5"}}, nullptr, F::Apr, kBadValue},
    CheckCase{"infinite", {{F::Balance, "inf"}}, nullptr, F::Balance, kBadValue},
    CheckCase{"not_a_number", {{F::ConsolidationPayment, "nan"}}, nullptr, F::ConsolidationPayment,
              kBadValue},
    CheckCase{"decimals_before_integers", {{F::Order, "x"}, {F::ConsolidationApr, "y"}}, nullptr,
              F::ConsolidationApr, kBadValue},
    CheckCase{"fractional_order", {{F::Order, "1.5"}}, nullptr, F::Order, kBadValue},
    CheckCase{"pay_date_beyond_32_bits", {{F::PayDay, "4294967311"}}, nullptr, F::PayDay, kBadValue},
    // 4. Ranges, naming the box.
    CheckCase{"negative_balance", {{F::Balance, "-1000"}}, nullptr, F::Balance, "\"Balance\" cannot be negative."},
    CheckCase{"negative_consolidation_apr", {{F::ConsolidationApr, "-0.5"}}, nullptr, F::ConsolidationApr,
              "\"Debt Consolidation APR\" cannot be negative."},
    CheckCase{"balance_1e308", {{F::Balance, "1e308"}}, nullptr, F::Balance,
              "\"Balance\" cannot be more than 1,000,000,000."},
    CheckCase{"payment_just_beyond_a_billion", {{F::MinPayment, "1000000000.01"}}, nullptr, F::MinPayment,
              "\"Current Min.Pmt.\" cannot be more than 1,000,000,000."},
    CheckCase{"a_billion_exactly", {{F::Balance, "1000000000"}, {F::MinPayment, "20000000"},
                                    {F::ConsolidationPayment, "20000000"}}, nullptr, F::Name, ""},
    CheckCase{"order_zero", {{F::Order, "0"}}, nullptr, F::Name, ""},
    CheckCase{"negative_order", {{F::Order, "-2"}}, nullptr, F::Name, ""},
    CheckCase{"lowest_order", {{F::Order, "-2147483648"}}, nullptr, F::Name, ""},
    CheckCase{"order_beyond_32_bits", {{F::Order, "2147483648"}}, nullptr, F::Order, kBadValue},
    CheckCase{"pay_date_zero", {{F::PayDay, "0"}}, nullptr, F::PayDay,
              "Please enter number between 1 and 31.\nThis is a day of the month when your payment is due."},
    CheckCase{"pay_date_32", {{F::PayDay, "32"}}, nullptr, F::PayDay,
              "Please enter number between 1 and 31.\nThis is a day of the month when your payment is due."},
    CheckCase{"range_before_payment_size", {{F::PayDay, "32"}, {F::MinPayment, "1"}}, nullptr, F::PayDay,
              "Please enter number between 1 and 31.\nThis is a day of the month when your payment is due."},
    // 5. Payment sizes: 1000 at 18 % is 15.00 of interest a month.
    CheckCase{"fifteen_at_18_percent", {{F::MinPayment, "15"}}, nullptr, F::MinPayment,
              std::string(kMinTooLow) + "15.00"},
    CheckCase{"fifteen_and_a_cent_at_18_percent", {{F::MinPayment, "15.01"}}, nullptr, F::Name, ""},
    CheckCase{"below_a_months_interest", {{F::Balance, "4200"}, {F::Apr, "18.9"}, {F::MinPayment, "66.01"}},
              nullptr, F::MinPayment, std::string(kMinTooLow) + "66.15"},
    CheckCase{"above_a_months_interest", {{F::Balance, "4200"}, {F::Apr, "18.9"}, {F::MinPayment, "66.16"}},
              nullptr, F::Name, ""},
    CheckCase{"no_interest_any_payment", {{F::Apr, "0"}, {F::MinPayment, "0.01"}}, nullptr, F::Name, ""},
    CheckCase{"no_interest_no_payment", {{F::Apr, "0"}, {F::MinPayment, "0"}}, nullptr, F::MinPayment,
              std::string(kMinTooLow) + "0.00"},
    CheckCase{"consolidation_too_low", {{F::ConsolidationPayment, "7.5"}}, nullptr, F::ConsolidationPayment,
              std::string(kConsTooLow) + "7.50"},
    CheckCase{"current_terms_first", {{F::MinPayment, "1"}, {F::ConsolidationPayment, "1"}}, nullptr,
              F::MinPayment, std::string(kMinTooLow) + "15.00"}),
    [](const auto &info) { return std::string(info.param.label); });
// clang-format on

TEST(DebtChecksValues, AreTheBoxesConvertedWithTheNameTrimmed)
{
    // An empty list, so the name cannot be a duplicate and only the conversion is at stake.
    Plan plan;
    DebtEntry entry;
    entry.texts = {"  Car loan\t", "8000.5", "240", "200", "6.5", "5", "2", "31"};
    const DebtCheckResult r = checkDebtEntry(entry, plan);
    // The values are compared only for an accepted entry. Both payments clear the interest: 8000.5
    // at 6.5 % is about 43.34 a month and at 5 % about 33.34.
    ASSERT_FALSE(r.failure.has_value()) << r.failure->message;
    EXPECT_EQ(r.values.name, "Car loan");
    // Exact comparison works here because 8000.5 and 6.5 have exact binary forms; a value such as
    // 0.1 would depend on rounding.
    EXPECT_EQ(r.values.balance, 8000.5);
    EXPECT_EQ(r.values.minPayment, 240);
    EXPECT_EQ(r.values.consolidationPayment, 200);
    EXPECT_EQ(r.values.apr, 6.5);
    EXPECT_EQ(r.values.consolidationApr, 5);
    EXPECT_EQ(r.values.order, 2);
    // 31 is the last day accepted; the table above has 32 refused.
    EXPECT_EQ(r.values.payDay, 31);

    // A long name is cut to what the file stores, then trimmed again.
    EXPECT_EQ(trimmedDebtName(" " + std::string(199, 'a') + " b"), std::string(199, 'a'));
}

// The window reads numbers in the user's locale; the amount in the message
// then uses its decimal separator.
TEST(DebtChecksValues, UseTheReadersNumbers)
{
    Plan plan;
    // Starts from the plain reader and replaces only the decimal conversion and the separator, so
    // the order and pay day are still read the plain way.
    DebtNumberReader reader = plainDebtNumbers();
    // A copy taken before the member is replaced. If the lambda called reader.decimal instead, it
    // would end up calling itself without end.
    const auto plain = reader.decimal;
    // Turns each comma into a dot and leaves the rest to the plain conversion: "15,01" is read as
    // 15.01, and text that is still no number is refused as before.
    reader.decimal = [plain](const std::string &text) -> std::optional<double> {
        std::string dotted = text;
        for (char &c : dotted)
            if (c == ',')
                c = '.';
        return plain(dotted);
    };
    // Used for writing the amount, apart from the function that reads numbers, so both have to be
    // set for the message to say "15,00".
    reader.decimalPoint = ",";
    DebtEntry entry;
    // At 18 % on both terms the interest is 15.00 a month. The minimum payment of 15 just fails,
    // while the consolidation payment "15,01" must already convert here, since bad numbers are
    // reported before payment sizes.
    entry.texts = {"Car", "1000", "15", "15,01", "18", "18", "1", "1"};
    const DebtCheckResult r = checkDebtEntry(entry, plan, reader);
    ASSERT_TRUE(r.failure.has_value());
    EXPECT_EQ(r.failure->message, std::string(kMinTooLow) + "15,00");
    // One cent above the interest, now typed with a comma. Both payments are then 15.01 and the
    // entry is accepted.
    entry[DebtField::MinPayment] = "15,01";
    EXPECT_FALSE(checkDebtEntry(entry, plan, reader).failure.has_value());
}

}  // namespace
