// One debt: its name as shown and as given, its derived payment ratio and
// its data file record.
#include "Debt.h"

#include <utility>

#include "DebtName.h"
#include "DebtRecord.h"

namespace {

// A debt with no minimum payment (only a hand-made data file holds one) would
// make balance / minPayment a division by zero. It gets this ratio instead:
// finite and above every real ratio, so "Brell's method" ranks it last, yet
// below the 1.7e38 start value of the least-key search, so it can still
// become the target once it is the only debt left.
constexpr double kNoMinimumRatio = 1e30;

bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string cutToChars(const std::string &text, std::size_t maxChars)
{
    std::size_t pos = 0;
    std::size_t chars = 0;
    const std::size_t size = text.size();
    while (pos < size && chars < maxChars) {
        ++pos;
        // A character is a lead byte and its continuation bytes; at most three
        // of those, so a run of stray continuation bytes cannot make one
        // "character" of unlimited length.
        for (int k = 0; k < 3 && pos < size && isContinuationByte(static_cast<unsigned char>(text[pos])); ++k)
            ++pos;
        ++chars;
    }
    return text.substr(0, pos);
}

Debt::Debt(const std::string &name, double balance, double minPayment, double consolidationPayment, double apr,
           double consolidationApr, std::int32_t order, std::int32_t payDay)
    : name(cutToChars(name, kMaxNameChars)),
      balance(balance),
      minPayment(minPayment),
      consolidationPayment(consolidationPayment),
      apr(apr),
      consolidationApr(consolidationApr),
      order(order),
      payDay(payDay)
{
    if (holdsControlCharacters(this->name)) {
        std::string shown = nameAsShown(this->name);
        m_nameWithControls = std::move(this->name);
        this->name = std::move(shown);
    }
    updatePaymentRatio();
}

void Debt::updatePaymentRatio()
{
    paymentRatio = minPayment == 0 ? kNoMinimumRatio : balance / minPayment;
}

void Debt::toRecord(DebtRecord &record) const
{
    const bool nameAsGiven = !m_nameWithControls.empty() && name == nameAsShown(m_nameWithControls);
    record.name = nameAsGiven ? m_nameWithControls : name;
    record.balance = balance;
    record.minPayment = minPayment;
    record.consolidationPayment = consolidationPayment;
    record.apr = apr;
    record.consolidationApr = consolidationApr;
    record.order = order;
    record.payDay = payDay;
}
