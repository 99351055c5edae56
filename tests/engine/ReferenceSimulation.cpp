// The reference simulation, debt by debt. Every formula keeps the evaluation
// order of the written rule (for example (r * (balance - payment)) / 1200),
// as the product does: a reordered sum can move the last cent, and the two are
// compared bit for bit.
#include "tests/engine/ReferenceSimulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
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
    if (currentBalance <= 0)
        return 0;
    const double due = basePayment(m) + (m == PayoffMethod::EvenSplit ? extraShare : 0);
    return due > owedNow() ? owedNow() : due;
}

double ReferenceDebt::applyMonth(PayoffMethod m, int planMonth, int days, double x, InterestRule rule)
{
    lastPayment = 0;
    if (currentBalance <= 0)
        return 0;

    const int payDay = payDayIn(values.payDay, days);
    const OwedAtPayment at = owedAtPayment(rule, currentBalance, monthRate, payDay);
    const double payment = paymentOf(basePayment(m) + x, at.owed);
    double interest;
    const double newBalance = settleMonth(rule, currentBalance, at, payment, monthRate, days, payDay, interest);
    if (chargeMonth == planMonth)
        interest = interest + charge;
    if (!allFinite(payment, interest, newBalance))
        throw std::overflow_error("arithmetic fault in a month's payment");

    lastPayment = payment;
    currentBalance = newBalance;
    schedule(m).push_back({payment, interest, newBalance});
    if (currentBalance <= 0)
        extraShare = 0;
    return payment;
}

namespace {

InterestRule ruleOf(const PlanInputs &in)
{
    if (in.lendersInterest)
        return in.dailyInterest ? InterestRule::LendersDaily : InterestRule::LendersMonthly;
    return in.dailyInterest ? InterestRule::Daily : InterestRule::Monthly;
}

bool isLenders(InterestRule rule) { return rule == InterestRule::LendersMonthly || rule == InterestRule::LendersDaily; }

// The plan month (1 = the first) of a calendar month.
int planMonthOf(const PlanInputs &in, PlanMonth m)
{
    return (m.year - in.startYear) * 12 + m.month - in.startMonth + 1;
}

// The days of plan month k.
int daysOfPlanMonth(const PlanInputs &in, int k)
{
    const int serial = in.startYear * 12 + in.startMonth - 1 + k - 1;
    return daysInMonth(serial % 12 + 1, serial / 12);
}

// The last introductory month of a debt under method m, 0 for none: the
// consolidation methods keep their own rate.
int introLastOf(const Debt &d, PayoffMethod m, const PlanInputs &in)
{
    if (!d.terms.hasIntro || m == PayoffMethod::ConsolidationLargestPaymentFirst ||
        m == PayoffMethod::ConsolidationSmallestPaymentFirst)
        return 0;
    const int last = planMonthOf(in, d.terms.intro.lastMonth);
    return last > 0 ? last : 0;
}

double rateOf(const ReferenceDebt &d, PayoffMethod m, const PlanInputs &in, int k)
{
    return k <= introLastOf(d.values, m, in) ? d.values.terms.intro.apr : d.methodApr(m);
}

// The extra payment of plan month k: the plan's, or that of the last change
// dated at or before it (before the plan's start counts as its first month;
// the later in the list wins a month).
double extraInForceOf(const PlanInputs &in, int k)
{
    double extra = in.extraPayment;
    int from = 0;
    for (const ExtraChange &c : in.changes.extraChanges) {
        const int month = std::max(1, planMonthOf(in, c.from));
        if (month <= k && month >= from) {
            from = month;
            extra = c.extra;
        }
    }
    return extra;
}

double oneTimeOf(const PlanInputs &in, int k)
{
    double sum = 0;
    for (const OneTimePayment &p : in.changes.oneTimePayments)
        if (planMonthOf(in, p.month) == k)
            sum += p.amount;
    return sum;
}

// `amount` spread over (most, position) as evenly as each one's most allows,
// smallest most first: each takes the rest divided by those still to serve.
std::vector<double> spreadOver(std::vector<std::pair<double, int>> most, double amount, int n)
{
    std::stable_sort(most.begin(), most.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<double> parts(static_cast<std::size_t>(n), 0.0);
    double left = amount;
    for (std::size_t k = 0; k < most.size(); ++k) {
        const double even = left / static_cast<double>(most.size() - k);
        const double part = most[k].first < even ? most[k].first : even;
        parts[static_cast<std::size_t>(most[k].second)] = part;
        left = left - part;
    }
    return parts;
}

// Deferred interest, summed from the debt's own schedule under method m: each
// introductory month's regular interest on what it opened with and paid, over
// the days it was charged (the next month's when it was redone then).
double deferredSum(const ReferenceDebt &d, PayoffMethod m, const PlanInputs &in, InterestRule rule, int last)
{
    const PaymentSchedule &s = d.schedule(m);
    double back = 0;
    for (int j = 1; j <= last; ++j) {
        const std::size_t at = static_cast<std::size_t>(j - 1);
        const double opening = j == 1 ? startBalanceOf(d.values) : s[at - 1].balance;
        const bool redone = at < d.redoneWithNextDays.size() && d.redoneWithNextDays[at];
        const int days = daysOfPlanMonth(in, redone ? j + 1 : j);
        back += regularInterestOfMonth(rule, opening, s[at].payment, d.values.terms.intro.apr, d.values.apr, days,
                                       payDayIn(d.values.payDay, days));
    }
    return back;
}

}  // namespace

void ReferenceDebt::buildMinimumSchedule(const PlanInputs &inputs, int monthLimit)
{
    PaymentSchedule &minimumOnly = schedule(PayoffMethod::MinimumOnly);
    clearSchedule(minimumOnly);
    minimumOnlyMonths = 0;
    double b = startBalanceOf(values);
    if (b <= 0)
        return;
    const double ratio = values.minPayment / values.balance;
    const InterestRule rule = ruleOf(inputs);
    const int last = introLastOf(values, PayoffMethod::MinimumOnly, inputs);
    const bool deferred = last > 0 && values.terms.intro.deferredInterest;
    charge = 0;
    chargeMonth = 0;
    redoneWithNextDays.clear();

    for (int k = 1; b > 0 && minimumOnlyMonths < monthLimit; ++k) {
        const int days = daysOfPlanMonth(inputs, k);
        if (deferred && k == last + 1 && minimumOnlyMonths == last) {
            charge = deferredSum(*this, PayoffMethod::MinimumOnly, inputs, rule, last);
            chargeMonth = k;
            b = b + charge;
        }
        double due;
        if (values.terms.kind == DebtKind::Installment) {
            due = values.minPayment;
        } else {
            due = b * ratio;
            if (minimumFloor < kMinimumFloor)
                minimumFloor = kMinimumFloor;
            if (due < minimumFloor)
                due = minimumFloor;
        }
        const double rate = k <= last ? values.terms.intro.apr : values.apr;
        const int payDay = payDayIn(values.payDay, days);
        const OwedAtPayment at = owedAtPayment(rule, b, rate, payDay);
        const double payment = paymentOf(due, at.owed);

        double interest;
        b = settleMonth(rule, b, at, payment, rate, days, payDay, interest);
        if (k == chargeMonth)
            interest = interest + charge;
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
        if (d.owedNow() - d.plannedPayment(m) > 0)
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
        if (i == target || !(d.owedNow() - d.plannedPayment(m) > 0))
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
        d.buildMinimumSchedule(inputs, kMonthLimit);
}

// After the payment walk: what the budget (B + Extra) has left after every
// payment goes to the debts that still owe after their payment, one at a
// time, by the method's target rule on what is left owing after the payment,
// each raised at most to what it owed at its payment (the balance it began
// the month with under the plain rules), and its month computed again from
// that opening balance. Less than half a cent is left alone.
void ReferenceSimulation::handOnUnspent(PayoffMethod m, double budget, const std::vector<double> &start, int planMonth,
                                        int days, InterestRule rule)
{
    const int n = debtCount();
    double paid = 0;
    for (int i = 0; i < n; ++i)
        paid += debt(i).lastPayment;
    double unspent = budget - paid;
    const bool greatest = isDescending(m);
    std::vector<bool> raised(static_cast<std::size_t>(n));
    std::vector<double> most(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        most[static_cast<std::size_t>(i)] = isLenders(rule) ? debt(i).owed.owed : start[static_cast<std::size_t>(i)];
    while (unspent > 0.005) {
        int chosen = -1;
        double best = greatest ? 0 : 1.7e38;
        for (int i = 0; i < n; ++i) {
            const ReferenceDebt &d = debt(i);
            const double owed = most[static_cast<std::size_t>(i)] - d.lastPayment;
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
        const double cap = most[static_cast<std::size_t>(chosen)];
        const double owed = cap - d.lastPayment;
        double payment;
        if (unspent >= owed) {
            payment = cap;
            unspent -= owed;
        } else {
            payment = d.lastPayment + unspent;
            unspent = 0;
        }
        raised[static_cast<std::size_t>(chosen)] = true;
        const int payDay = payDayIn(d.values.payDay, days);
        const OwedAtPayment at = owedAtPayment(rule, begin, d.monthRate, payDay);
        double interest;
        const double balance = settleMonth(rule, begin, at, payment, d.monthRate, days, payDay, interest);
        if (d.chargeMonth == planMonth)
            interest = interest + d.charge;
        d.schedule(m).back() = {payment, interest, balance};
        d.currentBalance = balance;
        d.lastPayment = payment;
    }
}

// One method as the rules read, one debt after the other through the
// per-debt steps, with the redo's x = (P - b) + ((B + Extra) - S) and the
// unspent budget handed on after each month's walk. Under the plan's terms
// and changes each month first takes its extra money (the extra payment in
// force and its one-time payments, or under the even split the shares
// following the extra in force and the one-time payments spread over the
// month), and each debt its month's rate and what it owes at its payment;
// deferred interest is charged in the month after the introductory rate, once
// the target step has redone what it redoes.
void ReferenceSimulation::run(PayoffMethod m, const PlanInputs &inputs)
{
    using enum PayoffMethod;
    const InterestRule rule = ruleOf(inputs);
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
        row(i).currentBalance = startBalanceOf(row(i).values);
        row(i).extraShare = 0;
        row(i).charge = 0;
        row(i).chargeMonth = 0;
        row(i).redoneWithNextDays.clear();
    }
    int target = -1;
    sortForMethod(m == EvenSplit ? LongestTermFirst : m);
    double base = 0;  // summed in the sorted order
    for (int i = 0; i < n; ++i)
        base += row(i).basePayment(m);
    std::vector<double> extraOfMonth;
    double shareExtra = 0;  // the even split: the extra payment its shares hold
    int months = 0;
    double top;
    do {
        const int k = months + 1;
        const int days = daysInMonth(month, year);
        const double inForce = extraInForceOf(inputs, k);
        const double oneTime = oneTimeOf(inputs, k);
        double extra;
        if (m == EvenSplit) {
            extra = monthExtraOf(inForce, 0);
            if (k > 1 && extra != shareExtra) {
                if (extra < shareExtra) {
                    std::vector<std::pair<double, int>> shares;
                    for (int i = 0; i < n; ++i)
                        if (row(i).currentBalance > 0 && row(i).extraShare > 0)
                            shares.emplace_back(row(i).extraShare, i);
                    const std::vector<double> lower = spreadOver(shares, shareExtra - extra, n);
                    for (const auto &[share, i] : shares)
                        row(i).extraShare = row(i).extraShare - lower[static_cast<std::size_t>(i)];
                }
                lastPool = std::numeric_limits<double>::quiet_NaN();
            }
            shareExtra = extra;
        } else {
            extra = monthExtraOf(inForce, oneTime);
        }
        extraOfMonth.push_back(extra);
        for (int i = 0; i < n; ++i) {
            row(i).monthRate = rateOf(row(i), m, inputs, k);
            row(i).lendersMonth = isLenders(rule);
        }
        // Deferred interest of the debts whose introductory rate ended with
        // the month before.
        const auto chargeDeferred = [&] {
            bool any = false;
            for (int i = 0; i < n; ++i) {
                ReferenceDebt &d = row(i);
                const int last = introLastOf(d.values, m, inputs);
                if (last == 0 || !d.values.terms.intro.deferredInterest || k != last + 1 ||
                    static_cast<int>(d.schedule(m).size()) != last || !(d.currentBalance > 0))
                    continue;
                d.charge = deferredSum(d, m, inputs, rule, last);
                d.chargeMonth = k;
                d.currentBalance = d.currentBalance + d.charge;
                any = true;
            }
            return any;
        };
        const auto openMonths = [&] {
            for (int i = 0; i < n; ++i)
                row(i).owed =
                    owedAtPayment(rule, row(i).currentBalance, row(i).monthRate, payDayIn(row(i).values.payDay, days));
        };
        if (m == EvenSplit)
            chargeDeferred();
        openMonths();
        double pool = base - sumPlanned(m) + extra;
        if (m == EvenSplit) {
            if (pool > 0) {
                const int unfinished = countUnfinished(m);
                if (pool != lastPool) {
                    lastPool = pool;
                    for (int i = 0; i < n; ++i)
                        if (row(i).currentBalance > 0 &&
                            row(i).values.minPayment + row(i).extraShare < row(i).owedNow())
                            row(i).extraShare += pool / unfinished;
                }
            }
            std::vector<double> parts(static_cast<std::size_t>(n), 0.0);
            if (oneTime != 0) {
                std::vector<std::pair<double, int>> most;
                for (int i = 0; i < n; ++i) {
                    const ReferenceDebt &d = row(i);
                    if (!(d.currentBalance > 0))
                        continue;
                    if (oneTime < 0 && d.extraShare > 0)
                        most.emplace_back(d.extraShare, i);
                    else if (oneTime > 0 && d.owedNow() - d.plannedPayment(m) > 0)
                        most.emplace_back(d.owedNow() - d.plannedPayment(m), i);
                }
                parts = spreadOver(most, oneTime < 0 ? -oneTime : oneTime, n);
                if (oneTime < 0)
                    for (double &part : parts)
                        part = -part;
            }
            for (int i = 0; i < n; ++i) {
                const double share = row(i).extraShare;
                row(i).applyMonth(m, k, days, oneTime != 0 ? share + parts[static_cast<std::size_t>(i)] : share, rule);
            }
        } else {
            if (pool > 0 && target < 0) {
                target = chooseTarget(m, -1);
            } else if (pool > 0 && row(target).plannedPayment(m) == 0) {
                target = chooseTarget(m, target);
                ReferenceDebt &t = row(target);
                PaymentSchedule &s = t.schedule(m);
                const std::size_t kk = s.size() - 1;
                double paid = 0;
                for (int i = 0; i < n; ++i)
                    if (row(i).schedule(m).size() > kk)
                        paid += row(i).schedule(m)[kk].payment;
                double x = (s[kk].payment - t.basePayment(m)) + ((base + extraOfMonth[kk]) - paid);
                if (x < 0)
                    x = 0;
                // The month redone is plan month kk + 1, at its own rate and
                // with its deferred interest, over the days of this month.
                const int redoneMonth = static_cast<int>(kk) + 1;
                const double before = kk > 0 ? s[kk - 1].balance : startBalanceOf(t.values);
                t.currentBalance = t.chargeMonth == redoneMonth ? before + t.charge : before;
                s.pop_back();
                t.monthRate = rateOf(t, m, inputs, redoneMonth);
                // Lenders' daily interest charges it over its own days.
                const bool ownDays = rule == InterestRule::LendersDaily;
                t.applyMonth(m, redoneMonth, ownDays ? daysOfPlanMonth(inputs, redoneMonth) : days, x, rule);
                if (t.redoneWithNextDays.size() <= kk)
                    t.redoneWithNextDays.resize(kk + 1);
                t.redoneWithNextDays[kk] = !ownDays;
                t.monthRate = rateOf(t, m, inputs, k);
                t.owed = owedAtPayment(rule, t.currentBalance, t.monthRate, payDayIn(t.values.payDay, days));
            }
            if (chargeDeferred()) {
                openMonths();
                pool = base - sumPlanned(m) + extra;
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
                if (row(i).owedNow() < amount)
                    amount = row(i).owedNow();
                row(i).applyMonth(m, k, days, amount, rule);
                p = p - row(i).lastPayment;
                if (p < 0)
                    p = 0;
            }
            handOnUnspent(m, base + extra, start, k, days, rule);
        }
        top = maxBalance();
        if (++month > 12) {
            month = 1;
            ++year;
        }
        ++months;
    } while (top > 0 && months < kMonthLimit);
}
