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

#include "DataFile.h"
#include "MonthRules.h"

namespace {

// A debt with no minimum payment (only a hand-made data file holds one) would
// make Balance / MinPayment a division by zero. It gets this ratio instead:
// finite and above every real ratio, so "Brell's method" ranks it last, yet
// below the 1.7e38 start value of the least-key search, so it can still
// become the target once it is the only debt left.
constexpr double kNoMinimumRatio = 1e30;

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

void clearSchedule(PaymentSchedule &list) { list.clear(); }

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
        for (int k = 0; k < 3 && pos < size && IsContinuationByte(static_cast<unsigned char>(text[pos])); ++k)
            ++pos;
        ++chars;
    }
    return text.substr(0, pos);
}

Debt::Debt(const std::string &name, double balance, double minPayment, double consolidationPayment,
                 double apr, double consolidationApr, std::int32_t order, std::int32_t payDay)
    : Name(cutToChars(name, kMaxNameChars)),
      Balance(balance),
      MinPayment(minPayment),
      ConsolidationPayment(consolidationPayment),
      Apr(apr),
      ConsolidationApr(consolidationApr),
      Order(order),
      PayDay(payDay)
{
    updatePaymentRatio();
}

void Debt::updatePaymentRatio()
{
    PaymentRatio = MinPayment == 0 ? kNoMinimumRatio : Balance / MinPayment;
}

void Debt::ToRecord(DebtRecord &record) const
{
    record.name = Name;
    record.balance = Balance;
    record.minPayment = MinPayment;
    record.consolidationPayment = ConsolidationPayment;
    record.apr = Apr;
    record.consolidationApr = ConsolidationApr;
    record.order = Order;
    record.payDay = PayDay;
}

double Debt::basePayment(PayoffMethod m) const { return BasePaymentOf(*this, m); }

double Debt::methodApr(PayoffMethod m) const { return MethodAprOf(*this, m); }

double Debt::plannedPayment(PayoffMethod m) const { return PlannedOf(*this, m); }

// An arithmetic fault is a month whose payment, interest or new balance is not
// a finite number: a NaN or infinite value read from a hand-made file, or a
// balance that has grown past the range of a double under a payment below its
// interest. The debt is then left exactly as it was (LastPayment 0, no month
// recorded) and std::overflow_error is thrown. (The engine's own runs apply
// these same steps to their working values, see Run.cpp.)
double Debt::applyMonth(PayoffMethod m, int month, int year, double x, bool daily)
{
    LastPayment = 0;
    if (CurBalance <= 0)
        return 0;

    const double payment = PaymentOf(basePayment(m) + x, CurBalance);
    const double rate = methodApr(m);
    double interest;
    const double balance = ChargeMonth(CurBalance, payment, rate, daily, month, year, interest);
    if (!AllFinite(payment, interest, balance))
        throw std::overflow_error("arithmetic fault in a month's payment");

    LastPayment = payment;
    CurBalance = balance;
    schedules_[static_cast<std::size_t>(m)].push_back({payment, interest, balance});
    if (CurBalance <= 0)
        ExtraShare = 0;
    return payment;
}

// Stops after `monthLimit` months with money still owed (a payment share
// below the interest never ends), and before a month whose figures are not
// finite numbers; the engine reports such a debt as never paid off.
void Debt::buildMinimumSchedule(int month, int year, bool daily, int monthLimit)
{
    PaymentSchedule &schedule = schedules_[PayoffMethod::MinimumOnly];
    clearSchedule(schedule);
    MinOnlyMonths = 0;
    double b = Balance;
    if (b <= 0)
        return;
    const double ratio = MinPayment / Balance;

    while (b > 0 && MinOnlyMonths < monthLimit) {
        double due = b * ratio;
        if (MinPaymentFloor < kMinimumFloor)
            MinPaymentFloor = kMinimumFloor;
        if (due < MinPaymentFloor)
            due = MinPaymentFloor;
        const double payment = PaymentOf(due, b);

        double interest;
        b = ChargeMonth(b, payment, Apr, daily, month, year, interest);
        if (++month > 12) {
            month = 1;
            ++year;
        }
        if (!AllFinite(payment, interest, b))
            return;
        schedule.push_back({payment, interest, b});
        ++MinOnlyMonths;
    }
}
