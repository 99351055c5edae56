// The reference simulation, debt by debt. Every formula keeps the evaluation
// order of the written rule (for example (r * (balance - payment)) / 1200),
// as the product does: a reordered sum can move the last cent, and the two are
// compared bit for bit.
#include "tests/engine/ReferenceSimulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "core/engine/MethodCatalogue.h"
#include "core/engine/MonthRules.h"
#include "core/engine/RunSummary.h"

namespace {

// A value for comparing with `<`: every number before every value that is
// not a number, and two of those equal, so that a NaN from a hand-made file
// keeps the sort's order consistent.
std::pair<bool, double> comparable(double v) { return std::isnan(v) ? std::pair{true, 0.0} : std::pair{false, v}; }

// What the list order of a method compares, most significant first: the
// method's key, then the user's order, the name and the other values.
auto rankTuple(const ReferenceDebt &d, PayoffMethod m)
{
    const Debt &v = d.values;
    return std::tuple(comparable(d.rankKey(m)), v.order, v.name, comparable(v.balance), comparable(v.minPayment),
                      comparable(v.consolidationPayment), comparable(v.apr), comparable(v.consolidationApr), v.payDay);
}

}  // namespace

double ReferenceDebt::basePayment(PayoffMethod m) const { return basePaymentOf(values, m); }

double ReferenceDebt::methodApr(PayoffMethod m) const { return methodAprOf(values, m); }

double ReferenceDebt::rankKey(PayoffMethod m) const
{
    switch (methodInfo(m).key) {
    case RankKey::Balance: return values.balance;
    case RankKey::Apr: return values.apr;
    case RankKey::MinPayment: return values.minPayment;
    case RankKey::ConsolidationPayment: return values.consolidationPayment;
    case RankKey::MinimumOnlyMonths: return minimumOnlyMonths;
    case RankKey::PaymentRatio: return values.paymentRatio();
    case RankKey::Order: return values.order;
    case RankKey::None: return 0;
    }
    return 0;
}

double ReferenceDebt::plannedPayment(PayoffMethod m) const
{
    return plannedFrom(currentBalance, basePayment(m) + (m == PayoffMethod::EvenSplit ? extraShare : 0));
}

double ReferenceDebt::applyMonth(PayoffMethod m, int month, int year, double x, bool daily)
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
    schedule(m).push_back({payment, interest, newBalance});
    if (currentBalance <= 0)
        extraShare = 0;
    return payment;
}

void ReferenceDebt::buildMinimumSchedule(int month, int year, bool daily, int monthLimit)
{
    PaymentSchedule &minimumOnly = schedule(PayoffMethod::MinimumOnly);
    clearSchedule(minimumOnly);
    minimumOnlyMonths = 0;
    double b = values.balance;
    if (b <= 0)
        return;
    const double ratio = values.minPayment / values.balance;

    while (b > 0 && minimumOnlyMonths < monthLimit) {
        double due = b * ratio;
        if (minimumFloor < kMinimumFloor)
            minimumFloor = kMinimumFloor;
        if (due < minimumFloor)
            due = minimumFloor;
        const double payment = paymentOf(due, b);

        double interest;
        b = chargeMonth(b, payment, values.apr, daily, month, year, interest);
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

ReferenceSimulation::ReferenceSimulation(const Plan &plan)
{
    m_debts.reserve(static_cast<std::size_t>(plan.debtCount()));
    for (int i = 0; i < plan.debtCount(); ++i)
        m_debts.emplace_back(*plan.debtAt(i));
}

ReferenceDebt &ReferenceSimulation::debtNamed(const std::string &name)
{
    for (ReferenceDebt &d : m_debts)
        if (d.values.name == name)
            return d;
    ADD_FAILURE() << "no debt named " << name << " in the reference simulation";
    throw std::out_of_range(name);
}

void ReferenceSimulation::sortForMethod(PayoffMethod m)
{
    if (!hasTarget(m))
        return;
    // A method that ranks the greatest key first compares the two debts the
    // other way round, the tie-breaking values included.
    const bool greatestFirst = isDescending(m);
    std::sort(m_debts.begin(), m_debts.end(), [m, greatestFirst](const ReferenceDebt &x, const ReferenceDebt &y) {
        return greatestFirst ? rankTuple(y, m) < rankTuple(x, m) : rankTuple(x, m) < rankTuple(y, m);
    });
}

double ReferenceSimulation::sumPlanned(PayoffMethod m) const
{
    double sum = 0;
    for (const ReferenceDebt &d : m_debts)
        sum += d.plannedPayment(m);
    return sum;
}

int ReferenceSimulation::countUnfinished(PayoffMethod m) const
{
    int n = 0;
    for (const ReferenceDebt &d : m_debts)
        if (d.currentBalance - d.plannedPayment(m) > 0)
            ++n;
    return n;
}

double ReferenceSimulation::maxBalance() const
{
    double top = 0;
    for (const ReferenceDebt &d : m_debts)
        if (d.currentBalance > top)
            top = d.currentBalance;
    return top;
}

int ReferenceSimulation::chooseTarget(PayoffMethod m, int target) const
{
    if (!hasTarget(m))
        return target;
    // The first debt with the least key (strictly below the best so far,
    // from 1.7e38) or the last with the greatest (at least the best so far,
    // from 0), among the unfinished debts but the target.
    const bool greatest = isDescending(m);
    double best = greatest ? 0 : 1.7e38;
    int chosen = target;
    for (int i = 0; i < debtCount(); ++i) {
        const ReferenceDebt &d = debt(i);
        if (i == target || !(d.currentBalance - d.plannedPayment(m) > 0))
            continue;
        const double key = ranksByBalance(m) ? d.currentBalance : d.rankKey(m);
        if (greatest ? key >= best : key < best) {
            best = key;
            chosen = i;
        }
    }
    return chosen;
}

void ReferenceSimulation::buildMinimumSchedules(const PlanInputs &inputs)
{
    for (ReferenceDebt &d : m_debts)
        d.buildMinimumSchedule(inputs.startMonth, inputs.startYear, inputs.dailyInterest, kMonthLimit);
}

// After the payment walk: what the budget (B + Extra) has left after every
// payment goes to the debts that still owe after their payment, one at a
// time, by the method's target rule on the balance left after the payment,
// each raised at most to the balance it began the month with, and its month
// computed again. Less than half a cent is left alone.
void ReferenceSimulation::handOnUnspent(PayoffMethod m, double budget, const std::vector<double> &start, int month,
                                        int year, bool daily)
{
    const int n = debtCount();
    double paid = 0;
    for (int i = 0; i < n; ++i)
        paid += debt(i).lastPayment;
    double unspent = budget - paid;
    const bool greatest = isDescending(m);
    std::vector<bool> raised(static_cast<std::size_t>(n));
    while (unspent > 0.005) {
        int chosen = -1;
        double best = greatest ? 0 : 1.7e38;
        for (int i = 0; i < n; ++i) {
            const ReferenceDebt &d = debt(i);
            const double owed = start[static_cast<std::size_t>(i)] - d.lastPayment;
            if (raised[static_cast<std::size_t>(i)] || start[static_cast<std::size_t>(i)] <= 0 || !(owed > 0))
                continue;
            const double key = ranksByBalance(m) ? owed : d.rankKey(m);
            if (greatest ? key >= best : key < best) {
                best = key;
                chosen = i;
            }
        }
        if (chosen < 0)
            return;
        ReferenceDebt &d = debt(chosen);
        const double begin = start[static_cast<std::size_t>(chosen)];
        const double owed = begin - d.lastPayment;
        double payment;
        if (unspent >= owed) {
            payment = begin;
            unspent -= owed;
        } else {
            payment = d.lastPayment + unspent;
            unspent = 0;
        }
        raised[static_cast<std::size_t>(chosen)] = true;
        double interest;
        const double balance = chargeMonth(begin, payment, d.methodApr(m), daily, month, year, interest);
        d.schedule(m).back() = {payment, interest, balance};
        d.currentBalance = balance;
        d.lastPayment = payment;
    }
}

// One method as the rules read, one debt after the other through the
// per-debt steps, with the redo's x = (P - b) + ((B + Extra) - S) and the
// unspent budget handed on after each month's walk.
void ReferenceSimulation::run(PayoffMethod m, const PlanInputs &inputs)
{
    using enum PayoffMethod;
    const bool daily = inputs.dailyInterest;
    const double extra = inputs.extraPayment;
    const auto row = [this](int i) -> ReferenceDebt & { return debt(i); };
    const int n = debtCount();
    if (m == MinimumOnly || methodInfo(m).key == RankKey::MinimumOnlyMonths || m == EvenSplit)
        buildMinimumSchedules(inputs);
    if (m == MinimumOnly)
        return;
    int month = inputs.startMonth;
    int year = inputs.startYear;
    double lastPool = 0;
    for (int i = 0; i < n; ++i) {
        clearSchedule(row(i).schedule(m));
        row(i).currentBalance = row(i).values.balance;
        row(i).extraShare = 0;
    }
    int target = -1;
    sortForMethod(m == EvenSplit ? LongestTermFirst : m);
    double base = 0;  // summed in the sorted order
    for (int i = 0; i < n; ++i)
        base += row(i).basePayment(m);
    int months = 0;
    double top;
    do {
        const double pool = base - sumPlanned(m) + extra;
        if (m == EvenSplit) {
            if (pool > 0) {
                const int unfinished = countUnfinished(m);
                if (pool != lastPool) {
                    lastPool = pool;
                    for (int i = 0; i < n; ++i)
                        if (row(i).currentBalance > 0 &&
                            row(i).values.minPayment + row(i).extraShare < row(i).currentBalance)
                            row(i).extraShare += pool / unfinished;
                }
            }
            for (int i = 0; i < n; ++i)
                row(i).applyMonth(m, month, year, row(i).extraShare, daily);
        } else {
            if (pool > 0 && target < 0) {
                target = chooseTarget(m, -1);
            } else if (pool > 0 && row(target).plannedPayment(m) == 0) {
                target = chooseTarget(m, target);
                PaymentSchedule &s = row(target).schedule(m);
                const std::size_t k = s.size() - 1;
                double paid = 0;
                for (int i = 0; i < n; ++i)
                    if (row(i).schedule(m).size() > k)
                        paid += row(i).schedule(m)[k].payment;
                double x = (s[k].payment - row(target).basePayment(m)) + ((base + extra) - paid);
                if (x < 0)
                    x = 0;
                row(target).currentBalance = k > 0 ? s[k - 1].balance : row(target).values.balance;
                s.pop_back();
                row(target).applyMonth(m, month, year, x, daily);
            }
            std::vector<double> start(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i)
                start[static_cast<std::size_t>(i)] = row(i).currentBalance;
            double p = pool;
            bool reached = false;
            for (int i = 0; i < n; ++i) {
                double amount = 0;
                if (i == target)
                    reached = true;
                if (reached)
                    amount = p;
                if (row(i).currentBalance < amount)
                    amount = row(i).currentBalance;
                row(i).applyMonth(m, month, year, amount, daily);
                p = p - row(i).lastPayment;
                if (p < 0)
                    p = 0;
            }
            handOnUnspent(m, base + extra, start, month, year, daily);
        }
        top = maxBalance();
        if (++month > 12) {
            month = 1;
            ++year;
        }
        ++months;
    } while (top > 0 && months < kMonthLimit);
}
