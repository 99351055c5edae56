#include "core/engine/DebtChecks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/engine/Debt.h"
#include "core/engine/Plan.h"
#include "core/text/Cp1252.h"
#include "core/text/DebtName.h"
#include "core/text/Formats.h"

namespace {

constexpr DebtField kDecimalBoxes[] = {DebtField::Balance, DebtField::MinPayment, DebtField::ConsolidationPayment,
                                       DebtField::Apr, DebtField::ConsolidationApr};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string trimmed(const std::string &text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// "%.2f" with the reader's decimal point.
std::string fixed2(double value, const std::string &decimalPoint)
{
    char buffer[400];  // room for the largest double in full
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("?");
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, decimalPoint);
    return text;
}

// "a tab", "a tab or a line break", "a tab, a line break or a carriage return".
UserText listed(const std::vector<char32_t> &controls)
{
    UserText text = controlCharacterText(controls.back());
    for (std::size_t i = controls.size() - 1; i-- > 0;) {
        const UserText item = controlCharacterText(controls[i]);
        text = i + 2 == controls.size() ? UserText(PQ_TEXT("DebtChecks", "%1 or %2"), {item, text})
                                        : UserText(PQ_TEXT("DebtChecks", "%1, %2"), {item, text});
    }
    return text;
}

// Characters of a UTF-8 text: the bytes that start one.
std::size_t characterCount(const std::string &text)
{
    std::size_t chars = 0;
    for (const char c : text)
        chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return chars;
}

double &valueOf(DebtRecord &v, DebtField f)
{
    switch (f) {
    case DebtField::MinPayment: return v.minPayment;
    case DebtField::ConsolidationPayment: return v.consolidationPayment;
    case DebtField::Apr: return v.apr;
    case DebtField::ConsolidationApr: return v.consolidationApr;
    default: return v.balance;
    }
}

}  // namespace

DebtNumberReader plainDebtNumbers()
{
    DebtNumberReader reader;
    reader.decimal = [](const std::string &text) -> std::optional<double> {
        double value = 0;
        const char *end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (text.empty() || ec != std::errc() || ptr != end)
            return std::nullopt;
        return value;
    };
    reader.integer = [](const std::string &text) -> std::optional<std::int32_t> {
        std::int32_t value = 0;
        const char *end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (text.empty() || ec != std::errc() || ptr != end)
            return std::nullopt;
        return value;
    };
    return reader;
}

std::int32_t orderAfterTheLast(const Plan &debts)
{
    std::int32_t last = 0;
    for (int i = 0; i < debts.debtCount(); ++i)
        last = std::max(last, debts.debtAt(i)->order);
    return last < std::numeric_limits<std::int32_t>::max() ? last + 1 : last;
}

std::string debtFieldLabel(DebtField field) { return debtFieldLabelText(field).english(); }

UserText debtFieldLabelText(DebtField field)
{
    switch (field) {
    case DebtField::Name: return {PQ_TEXT("DebtChecks", "Debt Name")};
    case DebtField::Balance: return {PQ_TEXT("DebtChecks", "Balance")};
    case DebtField::MinPayment: return {PQ_TEXT("DebtChecks", "Current Min.Pmt.")};
    case DebtField::ConsolidationPayment: return {PQ_TEXT("DebtChecks", "Debt Consolidation Pmt.")};
    case DebtField::Apr: return {PQ_TEXT("DebtChecks", "Current APR")};
    case DebtField::ConsolidationApr: return {PQ_TEXT("DebtChecks", "Debt Consolidation APR")};
    case DebtField::Order: return {PQ_TEXT("DebtChecks", "Order")};
    case DebtField::PayDay: return {PQ_TEXT("DebtChecks", "Pay Date")};
    }
    return {};
}

std::string trimmedDebtName(const std::string &text)
{
    // Trimmed again after the cut, which may end on a blank.
    return trimmed(cutToChars(trimmed(text), kMaxNameChars));
}

DebtCheckResult checkDebtEntry(const DebtEntry &entry, const Plan &debts, const DebtNumberReader &reader)
{
    DebtCheckResult result;
    const auto refuse = [&result](DebtField box, UserText text) {
        result.failure = DebtCheckFailure{box, text.english(), std::move(text)};
        return result;
    };
    DebtRecord &v = result.values;

    // 1. The name: no control character (a tab or a line break would break
    // the list, the calendar's lines and the exports; blanks at its ends are
    // trimmed, as spaces are), one the data file can store (Windows-1252,
    // where any other character would become "?" and two names could
    // collide), no longer than the file's field, then unique.
    v.name = trimmed(entry[DebtField::Name]);
    if (const std::vector<char32_t> controls = controlCharactersIn(v.name); !controls.empty())
        return refuse(
            DebtField::Name,
            controls.size() == 1
                ? UserText(PQ_TEXT("DebtChecks", "A debt name cannot hold %1. Please remove it."), {listed(controls)})
                : UserText(PQ_TEXT("DebtChecks", "A debt name cannot hold %1. Please remove them."),
                           {listed(controls)}));
    if (const std::vector<std::string> outside = charactersOutsideCp1252(v.name); !outside.empty()) {
        std::string quoted;
        for (const std::string &c : outside)
            quoted += (quoted.empty() ? "\"" : ", \"") + c + "\"";
        return refuse(DebtField::Name,
                      {PQ_TEXT("DebtChecks", "The data file cannot store %1. Please use other characters."), {quoted}});
    }
    if (const std::size_t chars = characterCount(v.name); chars > kMaxNameChars)
        return refuse(DebtField::Name,
                      {PQ_TEXT("DebtChecks", "A debt name can have at most %1 characters; this one has %2."),
                       {std::to_string(kMaxNameChars), std::to_string(chars)}});
    const bool ownName = entry.nameAtOpening && sameDebtName(v.name, trimmedDebtName(*entry.nameAtOpening));
    if (debts.indexOfDebt(v.name) >= 0 && !ownName)
        return refuse(
            DebtField::Name,
            {PQ_TEXT("DebtChecks", "'%1' is already in your creditors list. Please use different name"), {v.name}});

    // 2. Every box filled.
    for (int slot = 0; slot < kDebtFieldCount; ++slot) {
        const auto box = static_cast<DebtField>(slot);
        if ((box == DebtField::Name ? v.name : entry[box]).empty())
            return refuse(box, {PQ_TEXT("DebtChecks", "You must fill in this field.")});
    }

    // 3. Numbers.
    for (const DebtField box : kDecimalBoxes) {
        const std::optional<double> value = reader.decimal(entry[box]);
        if (!value || !std::isfinite(*value))
            return refuse(box, {PQ_TEXT("DebtChecks", "Please enter a valid value.")});
        valueOf(v, box) = *value;
    }
    for (const DebtField box : {DebtField::Order, DebtField::PayDay}) {
        const std::optional<std::int32_t> value = reader.integer(entry[box]);
        if (!value)
            return refuse(box, {PQ_TEXT("DebtChecks", "Please enter a valid value.")});
        (box == DebtField::Order ? v.order : v.payDay) = *value;
    }

    // 4. Ranges: what the data file may hold.
    for (const DebtField box : kDecimalBoxes) {
        const double value = valueOf(v, box);
        if (value < 0)
            return refuse(box, {PQ_TEXT("DebtChecks", "\"%1\" cannot be negative."), {debtFieldLabelText(box)}});
        if (value > kMaxDebtAmount)
            return refuse(box, {PQ_TEXT("DebtChecks", "\"%1\" cannot be more than %2."),
                                {debtFieldLabelText(box), formatMask(kMaxDebtAmount, "#0.##,")}});
    }
    // The order has no range: any whole number sorts (0 and below included).
    if (v.payDay < 1 || v.payDay > 31)
        return refuse(DebtField::PayDay,
                      {PQ_TEXT("DebtChecks", "Please enter number between 1 and 31.\nThis is a day of the month when "
                                             "your payment is due.")});

    // 5. Payments large enough to pay the debt off.
    const double currentLimit = minimumPaymentLimit(v.balance, v.apr);
    if (!(v.minPayment > currentLimit))
        return refuse(DebtField::MinPayment,
                      {PQ_TEXT("DebtChecks", "The minimum payment is too low.\nYou would not be able to pay off your "
                                             "debt.\nPlease try monthly payments higher than: %1"),
                       {fixed2(currentLimit, reader.decimalPoint)}});
    const double consolidationLimit = minimumPaymentLimit(v.balance, v.consolidationApr);
    if (!(v.consolidationPayment > consolidationLimit))
        return refuse(DebtField::ConsolidationPayment,
                      {PQ_TEXT("DebtChecks", "The debt consolidation is too low.\nYou would not be able to pay off "
                                             "your debt.\nPlease try monthly payments higher than: %1"),
                       {fixed2(consolidationLimit, reader.decimalPoint)}});
    return result;
}

bool paymentTooSmall(double payment, double balance, double apr)
{
    const double daily = apr / 36500;
    double x = balance + balance * daily - payment;
    for (int i = 0; i < 30; ++i)
        x = x + x * daily;
    return x >= balance;
}

double largestFailingPayment(double balance, double apr)
{
    // Start near one month's interest, rounded half to even.
    const double start = std::nearbyint(balance * (apr / (apr + 1200)));
    if (!paymentTooSmall(start, balance, apr))
        return start;
    // Stepping up by one dollar until the payment passes could take billions
    // of steps on a large balance. paymentTooSmall falls as the payment grows
    // (the balance after the month is the balance less the payment, times an
    // even power), so the first passing step is found by doubling and halving
    // instead; the answer is the same whole-dollar step.
    constexpr double kMaxSteps = 9007199254740992.0;  // 2^53
    double failing = 0;                               // steps known to fail
    double passing = 1;
    while (paymentTooSmall(start + passing, balance, apr)) {
        failing = passing;
        passing *= 2;
        if (passing > kMaxSteps)
            return start + failing;
    }
    while (passing - failing > 1) {
        const double mid = std::floor((failing + passing) / 2);
        if (paymentTooSmall(start + mid, balance, apr))
            failing = mid;
        else
            passing = mid;
    }
    return start + passing - 1;
}

double minimumPaymentLimit(double balance, double apr)
{
    const double steps = largestFailingPayment(balance, apr);
    const double interest = balance * apr / 1200;
    return interest > steps ? interest : steps;
}
