// Handing on what the payment walk left unspent (see spendUnspent): every
// month of a run with a target then pays its whole budget, or everything
// still owed when that is less.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/engine/MethodCatalogue.h"
#include "core/engine/MethodRunSteps.h"

namespace {

// The walk leaves money unspent whenever the target is not the first
// unfinished debt or several debts finish in one month: the pool is lowered by
// whole payments, base payments included, and what flows on after the target
// stops at the end of the list. After the walk, `unspent` (the run's budget B
// plus the extra payment, less what every debt paid) goes to debts that still
// owe after their payment, one at a time, each picked by the method's own
// target rule (its key as it stands after the month's payment) among those not
// yet raised this month, and raised by at most what it still owes. Every month
// then pays the whole budget, or everything owed when that is less. Returns
// whether any payment was raised; the caller computes those months again.
//
// Amounts below half a cent (kUnspentCrumb) are rounding, not money: the
// walk's sums leave such crumbs in ordinary months, and raising a payment by
// them would change months in which nothing is unspent.
constexpr double kUnspentCrumb = 0.005;

bool spendUnspent(MethodRun &run, std::vector<PaidMonth> &months, double unspent)
{
    if (!(unspent > kUnspentCrumb))
        return false;
    // The debts that may take more, best first by the target rule. The rule's
    // keys do not change while the money is handed on (a raised debt takes no
    // more), so the choices are taken from a heap in the order repeated
    // target searches would make them: least key first, the earlier in the
    // list among equals; or greatest key first, the later among equals. As in
    // the target search, a key not below 1.7e38 (least first) or below 0
    // (greatest first) is never chosen.
    const bool greatest = isDescending(run.method);
    const auto takes = [greatest](const PaidMonth &month, double key) {
        return month.start - month.payment > 0 && (greatest ? key >= 0 : key < 1.7e38);
    };
    bool any = false;
    const auto raise = [&](PaidMonth &month) {
        const double owed = month.start - month.payment;
        if (unspent >= owed) {
            month.payment = month.start;
            unspent -= owed;
        } else {
            month.payment += unspent;
            unspent = 0;
        }
        month.raised = true;
        any = true;
    };
    if (!ranksByBalance(run.method)) {
        // The keys stay as the run's list is sorted by them (see sortFor), so
        // that order is the heap's: least key first, the earlier among equals,
        // from the start of the list; or greatest key first, each group of
        // equal keys from its last debt to its first.
        for (std::size_t first = 0; first < months.size() && unspent > kUnspentCrumb;) {
            const double key = run.key[months[first].debt];
            std::size_t end = first + 1;
            if (greatest)
                while (end < months.size() && run.key[months[end].debt] == key)
                    ++end;
            for (std::size_t g = 0; g < end - first && unspent > kUnspentCrumb; ++g) {
                PaidMonth &month = months[greatest ? end - 1 - g : first + g];
                if (takes(month, key))
                    raise(month);
            }
            first = end;
        }
        return any;
    }
    // The balance methods: each debt's key is what it owes after the month's
    // payment, so the choices come from a heap of (key, place).
    std::vector<std::pair<double, std::size_t>> &order = run.unspentOrder;
    order.clear();
    for (std::size_t k = 0; k < months.size(); ++k) {
        const double key = months[k].start - months[k].payment;
        if (takes(months[k], key))
            order.emplace_back(key, k);
    }
    // The heap's top is its greatest element: the best debt.
    const auto worse = [greatest](const std::pair<double, std::size_t> &a, const std::pair<double, std::size_t> &b) {
        if (a.first != b.first)
            return greatest ? a.first < b.first : a.first > b.first;
        return greatest ? a.second < b.second : a.second > b.second;
    };
    std::make_heap(order.begin(), order.end(), worse);
    while (unspent > kUnspentCrumb && !order.empty()) {
        std::pop_heap(order.begin(), order.end(), worse);
        raise(months[order.back().second]);
        order.pop_back();
    }
    return any;
}

}  // namespace

// What the debts pay in a month in which the walk is done: the budget, or
// more than a crumb below it.
bool leavesUnspent(const MethodRun &run, double paid)
{
    return run.method != PayoffMethod::EvenSplit && (run.baseSum + run.extra) - paid > kUnspentCrumb;
}

namespace {

// What the months in unspentMonths pay, summed in list order.
double paidIn(const MethodRun &run)
{
    double paid = 0;
    for (const PaidMonth &month : run.unspentMonths)
        paid += run.lastPayment[month.debt];
    return paid;
}

// spendUnspent's first choice without its lists. For the methods whose keys
// stay as they are (all but the two balance methods) the run's list is
// sorted by those keys, so the best debt is the first one in list order that
// still owes after its payment (least key first), or the last of the first
// keys that do (greatest key first, the later among equals). `count` months,
// read through `month(o)`, in list order. Returns the month's place, or -1.
//
// The two balance methods rank by what each debt still owes after the month's
// payment, which changes every month: their first choice takes one pass over
// all the months, with the heap's rule for equal keys.
template<typename MonthAt> int firstChoice(const MethodRun &run, std::size_t count, MonthAt month)
{
    const bool greatest = isDescending(run.method);
    int best = -1;
    double bestKey = 0;
    if (ranksByBalance(run.method)) {
        for (std::size_t o = 0; o < count; ++o) {
            const PaidMonth m = month(o);
            const double key = m.start - m.payment;
            if (key > 0 && (greatest ? key >= 0 : key < 1.7e38) &&
                (best < 0 || (greatest ? key >= bestKey : key < bestKey))) {
                best = static_cast<int>(o);
                bestKey = key;
            }
        }
        return best;
    }
    for (std::size_t o = 0; o < count; ++o) {
        const PaidMonth m = month(o);
        const double key = run.key[m.debt];
        if (best >= 0 && key != bestKey)
            break;  // sorted: every later key is further from the best
        if (m.start - m.payment > 0 && (greatest ? key >= 0 : key < 1.7e38)) {
            best = static_cast<int>(o);
            bestKey = key;
            if (!greatest)
                break;
        }
    }
    return best;
}

// The raised payment when the first choice takes all that is left: what
// spendUnspent would make of it alone. False when more than that debt's month
// is needed (the full hand-on then runs).
bool raisesOnlyFirst(const PaidMonth &month, double unspent, double &payment)
{
    const double owed = month.start - month.payment;
    if (unspent > owed)
        return false;
    payment = unspent >= owed ? month.start : month.payment + unspent;
    return true;
}

// The months just recorded on the plain path: each month's most is the
// balance it began with, and a raised month is charged again from there.
struct PlainMonths {
    MethodRun &run;
    const SimulatedMonth &when;
    double most(std::size_t i) const { return run.balanceBeforeLast(i); }
    void raise(std::size_t i, double start, double payment) const
    {
        run.dropLastMonth(i);
        run.currentBalance[i] = start;
        applyPayment(run, i, payment, when);
    }
};

// On the ruled path: the most is what the debt owes at its payment, and the
// month is charged again from what it opened with, by the plan's rule.
struct RuledMonths {
    MethodRun &run;
    const SimulatedMonth &when;
    double most(std::size_t i) const { return run.ruled.owed[i].owed; }
    void raise(std::size_t i, double, double payment) const
    {
        const RuledRunState &r = run.ruled;
        run.dropLastMonth(i);
        run.currentBalance[i] = r.opening[i];
        recordRuledMonth(run, i, r.month, r.opening[i], r.owed[i], payment, run.rate[i],
                         daysInMonth(when.month, when.year), when);
    }
};

// Monthly (and the debt-by-debt month): the months just recorded (those of the
// debts in open that are not faulted), raised by spendUnspent and recorded
// again, and `paid` summed again. Returns whether any changed; the caller then
// sums top and planned again.
template<typename Months> bool spendUnspentRecordedBy(MethodRun &run, double &paid, const Months &recorded)
{
    const double unspent = (run.baseSum + run.extra) - paid;
    if (!(unspent > kUnspentCrumb))
        return false;
    {
        // The months spendUnspent would be given, in list order.
        const auto counted = [&run](std::size_t i) { return !run.faulted[i] && run.logged[i].months > 0; };
        const int best = firstChoice(run, run.open.size(), [&](std::size_t o) {
            const std::size_t i = run.open[o];
            return counted(i) ? PaidMonth{i, recorded.most(i), run.lastPayment[i]} : PaidMonth{i, 0, 0};
        });
        if (best < 0)
            return false;
        const std::size_t i = run.open[static_cast<std::size_t>(best)];
        const PaidMonth month{i, recorded.most(i), run.lastPayment[i]};
        double payment;
        if (raisesOnlyFirst(month, unspent, payment)) {
            recorded.raise(i, month.start, payment);
            paid = 0;
            for (const std::size_t k : run.open)
                if (counted(k) || k == i)
                    paid += run.lastPayment[k];
            return true;
        }
    }
    std::vector<PaidMonth> &months = run.unspentMonths;
    months.clear();
    for (const std::size_t i : run.open)
        if (!run.faulted[i] && run.logged[i].months > 0)
            months.push_back({i, recorded.most(i), run.lastPayment[i]});
    if (!spendUnspent(run, months, (run.baseSum + run.extra) - paid))
        return false;
    for (const PaidMonth &month : months)
        if (month.raised)
            recorded.raise(month.debt, month.start, month.payment);
    paid = paidIn(run);
    return true;
}

}  // namespace

bool spendUnspentRecorded(MethodRun &run, double &paid, const SimulatedMonth &when)
{
    return spendUnspentRecordedBy(run, paid, PlainMonths{run, when});
}

bool spendUnspentRecordedWithRules(MethodRun &run, double &paid, const SimulatedMonth &when)
{
    return spendUnspentRecordedBy(run, paid, RuledMonths{run, when});
}

// Daily: the payments just settled into the batch, raised by spendUnspent
// before the batch charges their interest, and `paid` summed again.
void spendUnspentSettled(MethodRun &run, double &paid, MonthBatch &batch)
{
    const double unspent = (run.baseSum + run.extra) - paid;
    if (!(unspent > kUnspentCrumb))
        return;
    {
        const int best = firstChoice(run, run.end - run.first, [&](std::size_t o) {
            const std::size_t j = run.first + o;
            return PaidMonth{batch.index[j], batch.balance[j], batch.payment[j]};
        });
        if (best < 0)
            return;
        const std::size_t j = run.first + static_cast<std::size_t>(best);
        double payment;
        if (raisesOnlyFirst(PaidMonth{batch.index[j], batch.balance[j], batch.payment[j]}, unspent, payment)) {
            batch.payment[j] = payment;
            run.lastPayment[batch.index[j]] = payment;
            paid = 0;
            for (std::size_t k = run.first; k < run.end; ++k)
                paid += run.lastPayment[batch.index[k]];
            return;
        }
    }
    std::vector<PaidMonth> &months = run.unspentMonths;
    months.clear();
    for (std::size_t j = run.first; j < run.end; ++j)
        months.push_back({batch.index[j], batch.balance[j], batch.payment[j]});
    if (!spendUnspent(run, months, (run.baseSum + run.extra) - paid))
        return;
    for (std::size_t j = run.first; j < run.end; ++j) {
        const PaidMonth &month = months[j - run.first];
        batch.payment[j] = month.payment;
        run.lastPayment[month.debt] = month.payment;
    }
    paid = paidIn(run);
}
