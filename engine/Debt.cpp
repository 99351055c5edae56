// One debt and its per-debt simulation steps.
//
// Every formula here keeps the evaluation order of the written rule (for
// example (r * (balance - payment)) / 1200, never a precomputed reciprocal):
// the results are compared to the cent with other implementations of the same
// rules, and a reordered sum can move the last cent.
#include "Debt.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "DebtName.h"
#include "DebtRecord.h"
#include "MonthRules.h"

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

double Debt::basePayment(PayoffMethod m) const { return basePaymentOf(*this, m); }

double Debt::methodApr(PayoffMethod m) const { return methodAprOf(*this, m); }

double Debt::plannedPayment(PayoffMethod m) const { return plannedOf(*this, m); }

// An arithmetic fault is a month whose payment, interest or new balance is not
// a finite number: a NaN or infinite value read from a hand-made file, or a
// balance that has grown past the range of a double under a payment below its
// interest. The debt is then left exactly as it was (lastPayment 0, no month
// recorded) and std::overflow_error is thrown. (The engine's own runs apply
// these same steps to their working values, see MethodRun.cpp.)
double Debt::applyMonth(PayoffMethod m, int month, int year, double x, bool daily)
{
    lastPayment = 0;
    if (currentBalance <= 0)
        return 0;

    const double payment = paymentOf(basePayment(m) + x, currentBalance);
    const double rate = methodApr(m);
    double interest;
    const double newBalance = chargeMonth(currentBalance, payment, rate, daily, month, year, interest);
    if (!allFinite(payment, interest, newBalance))
        throw std::overflow_error("arithmetic fault in a month's payment");

    lastPayment = payment;
    currentBalance = newBalance;
    m_schedules[methodSlot(m)].push_back({payment, interest, newBalance});
    if (currentBalance <= 0)
        extraShare = 0;
    return payment;
}

// Stops after `monthLimit` months with money still owed (a payment share
// below the interest never ends), and before a month whose figures are not
// finite numbers; the engine reports such a debt as never paid off.
void Debt::buildMinimumSchedule(int month, int year, bool daily, int monthLimit)
{
    PaymentSchedule &minimumOnly = m_schedules[methodSlot(PayoffMethod::MinimumOnly)];
    clearSchedule(minimumOnly);
    minimumOnlyMonths = 0;
    double b = balance;
    if (b <= 0)
        return;
    const double ratio = minPayment / balance;

    while (b > 0 && minimumOnlyMonths < monthLimit) {
        double due = b * ratio;
        if (minPaymentFloor < kMinimumFloor)
            minPaymentFloor = kMinimumFloor;
        if (due < minPaymentFloor)
            due = minPaymentFloor;
        const double payment = paymentOf(due, b);

        double interest;
        b = chargeMonth(b, payment, apr, daily, month, year, interest);
        if (++month > 12) {
            month = 1;
            ++year;
        }
        if (!allFinite(payment, interest, b))
            return;
        minimumOnly.push_back({payment, interest, b});
        ++minimumOnlyMonths;
    }
}
