// One debt: its name as shown and as given, its payment ratio and its data
// file record.
#include "core/engine/Debt.h"

#include <utility>

#include "core/engine/DebtRecord.h"
#include "core/text/DebtName.h"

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

Debt::Debt(const DebtRecord &r)
    : name(cutToChars(r.name, kMaxNameChars)), balance(r.balance), minPayment(r.minPayment),
      consolidationPayment(r.consolidationPayment), apr(r.apr), consolidationApr(r.consolidationApr), order(r.order),
      payDay(r.payDay), terms(r.terms)
{
    if (holdsControlCharacters(name)) {
        std::string shown = nameAsShown(name);
        m_nameWithControls = std::move(name);
        name = std::move(shown);
    }
}

void Debt::setValues(const DebtRecord &r)
{
    name = nameAsShown(cutToChars(r.name, kMaxNameChars));
    balance = r.balance;
    minPayment = r.minPayment;
    consolidationPayment = r.consolidationPayment;
    apr = r.apr;
    consolidationApr = r.consolidationApr;
    order = r.order;
    payDay = r.payDay;
    terms = r.terms;
}

double Debt::paymentRatio() const { return minPayment == 0 ? kNoMinimumRatio : balance / minPayment; }

DebtRecord Debt::toRecord() const
{
    const bool nameAsGiven = !m_nameWithControls.empty() && name == nameAsShown(m_nameWithControls);
    return DebtRecord{nameAsGiven ? m_nameWithControls : name,
                      balance,
                      minPayment,
                      consolidationPayment,
                      apr,
                      consolidationApr,
                      order,
                      payDay,
                      terms};
}
