// Running payoff methods: the runs of the methods with a target and of the
// even split (MethodRun.cpp) and of "Minimum payments only" (MinimumRun.cpp)
// side by side, month by month, and what a run leaves behind: the list order,
// the end month and the names of the debts a run could not pay off.
#include <algorithm>
#include <set>
#include <stdexcept>

#include "Formats.h"
#include "PayoffEngine.h"
#include "Ranking.h"
#include "RunSet.h"

// A start month outside 1 to 12 would never wrap the plan's month counter;
// the year must fit the 16 bits a run keeps it in.
void PayoffEngine::checkInputs(const PlanInputs &inputs)
{
    if (inputs.startMonth < 1 || inputs.startMonth > 12)
        throw std::invalid_argument("The start month must be 1 to 12");
    if (inputs.startYear < 0 || inputs.startYear > 65535)
        throw std::invalid_argument("The start year must be 0 to 65535");
}

void PayoffEngine::setPaymentFaultHandler(PaymentFaultHandler handler) { m_faultHandler = std::move(handler); }

void PayoffEngine::runMethod(PayoffMethod m, const PlanInputs &inputs)
{
    if (!isKnownMethod(m))
        return;
    checkInputs(inputs);
    m_inputs = inputs;
    if (m == PayoffMethod::MinimumOnly) {
        simulate(nullptr, 0, true);
        m_endMonth = m_inputs.startMonth;
        m_endYear = m_inputs.startYear;
        return;
    }
    simulate(&m, 1, false);
    leaveAsRun(m);
}

// Simulates `methods` (none of them "Minimum payments only"), and "Minimum
// payments only" when asked, month by month side by side, with the stored
// inputs. Each run gives what running it on its own gives: it starts from the
// list order the method before it in `methods` left (which matters only to
// the even split, the one method that does not sort).
void PayoffEngine::simulate(const PayoffMethod *methods, std::size_t count, bool minimumOnly)
{
    const double extra = m_inputs.extraPayment;
    const bool daily = m_inputs.dailyInterest;
    RunSet &set = *m_runs;
    set.order.clear();
    for (Entry &e : m_debts)
        set.order.push_back(e.debt.get());
    set.active.clear();
    for (std::size_t k = 0; k < count; ++k) {
        const PayoffMethod m = methods[k];
        if (m != PayoffMethod::EvenSplit)
            std::sort(set.order.begin(), set.order.end(),
                      [m](const Debt *a, const Debt *b) { return ranksBefore(*a, *b, m); });
        MethodRun &run = set.runs[methodSlot(m)];
        run.start(m, extra, set.order);
        set.active.push_back(&run);
    }
    MinimumRun &minimum = set.minimum;
    minimum.debts.clear();
    if (minimumOnly)
        minimum.start(m_debts);
    if (!daily)
        minimum.buildMonthly();
    set.batch.reserve(m_debts.size() * (count + 1));

    // A run of a method other than "Minimum payments only" simulates at least
    // one month and ends after the month that leaves no balance, or at the
    // month limit.
    int month = m_inputs.startMonth;
    int year = m_inputs.startYear;
    while (!set.active.empty() || !minimum.done()) {
        const SimulatedMonth when{month, year, daily, m_faultHandler};
        set.batch.clear();
        minimum.settle(set.batch);
        settleRuns(set.active.data(), set.active.size(), when, set.batch);
        if (when.daily)
            set.batch.chargeDaily(daysInMonth(month, year));
        minimum.record(set.batch);
        recordRuns(set.active.data(), set.active.size(), when, set.batch);

        if (++month > 12) {
            month = 1;
            ++year;
        }
        std::size_t kept = 0;
        for (MethodRun *run : set.active) {
            ++run->months;
            if (run->top > 0 && run->months < kMonthLimit) {
                set.active[kept++] = run;
                continue;
            }
            run->endMonth = static_cast<std::uint16_t>(month);
            run->endYear = static_cast<std::uint16_t>(year);
            std::vector<std::string> &names = m_stalled[methodSlot(run->method)];
            names.clear();
            for (std::size_t i = 0; i < run->debts.size(); ++i)
                if (run->faulted[i] || run->currentBalance[i] > 0)
                    names.push_back(run->debts[i]->name);
        }
        set.active.resize(kept);
    }
    if (minimumOnly)
        collectMinimumStalled();
}

// Leaves the list order and the clock as the last run of method m (not
// "Minimum payments only") left them.
void PayoffEngine::leaveAsRun(PayoffMethod m)
{
    const MethodRun &run = m_runs->runs[methodSlot(m)];
    sortForMethod(m);  // the order the run used
    m_endMonth = run.endMonth;
    m_endYear = run.endYear;
}

// Never paid off: the schedule stopped at the month limit or at a month that
// is not a finite number. `!(x <= 0)` also catches a balance that is not a
// number.
void PayoffEngine::collectMinimumStalled()
{
    std::vector<std::string> &names = m_stalled[methodSlot(PayoffMethod::MinimumOnly)];
    names.clear();
    for (const Entry &e : m_debts) {
        const Debt &d = *e.debt;
        const PaymentSchedule &s = d.schedule(PayoffMethod::MinimumOnly);
        if (!(d.balance <= 0) && (s.empty() || !(s.back().balance <= 0)))
            names.push_back(d.name);
    }
}

const std::vector<std::string> &PayoffEngine::neverPaidOff(PayoffMethod m) const
{
    static const std::vector<std::string> kNone;
    return isKnownMethod(m) ? m_stalled[methodSlot(m)] : kNone;
}

std::vector<std::string> PayoffEngine::neverPaidOffByAnyMethod() const
{
    std::set<std::string> names;
    for (const auto &stalled : m_stalled)
        names.insert(stalled.begin(), stalled.end());
    return {names.begin(), names.end()};
}

bool PayoffEngine::allPaidOff() const
{
    for (const auto &names : m_stalled)
        if (!names.empty())
            return false;
    return true;
}
