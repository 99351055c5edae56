// Running payoff methods: the runs of methods 0 to 11 (Run.cpp) and of
// "Minimum payments only" (MinimumSchedules.cpp) side by side, month by month,
// and what a run leaves behind: the debts' working values, the list order and
// the names of the debts a run could not pay off.
#include <algorithm>

#include "PayoffEngine.h"
#include "Formats.h"
#include "MonthRules.h"
#include "Ranking.h"
#include "Run.h"

void PayoffEngine::runMethod(PayoffMethod m, double extra)
{
    if (m < 0 || m >= kMethodCount)
        return;
    if (m == PayoffMethod::MinimumOnly) {
        Simulate(nullptr, 0, true, extra);
        CurMonth = StartMonth;
        CurYear = StartYear;
        return;
    }
    Simulate(&m, 1, false, extra);
    LeaveAsRun(m);
}

// Simulates the methods (0 to 11), and "Minimum payments only" when asked,
// month by month side by side. Each run gives what running it on its own
// gives: it starts from the list order the method before it in `methods` left
// (which matters only to method 9, the one method that does not sort).
void PayoffEngine::Simulate(const PayoffMethod *methods, std::size_t count, bool minimumOnly, double extra)
{
    RunSet &set = *runs_;
    set.order.clear();
    for (Entry &e : Debts)
        set.order.push_back(e.Row.get());
    set.Active.clear();
    for (std::size_t k = 0; k < count; ++k) {
        const PayoffMethod m = methods[k];
        if (m != PayoffMethod::EvenSplit)
            std::sort(set.order.begin(), set.order.end(),
                      [m](const Debt *a, const Debt *b) { return RanksBefore(*a, *b, m); });
        MethodRun &run = set.Runs[static_cast<std::size_t>(m)];
        run.Start(m, extra, set.order);
        set.Active.push_back(&run);
    }
    MinimumRun &minimum = set.Minimum;
    minimum.Rows.clear();
    if (minimumOnly)
        minimum.Start(Debts);
    if (!AprDaily)
        minimum.BuildMonthly();
    set.Batch.Reserve(Debts.size() * (count + 1));

    // A run of methods 0 to 11 simulates at least one month and ends after
    // the month that leaves no balance, or at the month limit.
    int month = StartMonth;
    int year = StartYear;
    while (!set.Active.empty() || !minimum.Done()) {
        const SimulatedMonth when{month, year, AprDaily, OnPaymentError};
        set.Batch.Clear();
        minimum.Settle(set.Batch);
        SettleRuns(set.Active.data(), set.Active.size(), when, set.Batch);
        if (when.daily)
            set.Batch.ChargeDaily(daysInMonth(month, year));
        minimum.Record(set.Batch);
        RecordRuns(set.Active.data(), set.Active.size(), when, set.Batch);

        if (++month > 12) {
            month = 1;
            ++year;
        }
        std::size_t kept = 0;
        for (MethodRun *run : set.Active) {
            ++run->months;
            if (run->Top > 0 && run->months < kMonthLimit) {
                set.Active[kept++] = run;
                continue;
            }
            run->EndMonth = static_cast<std::uint16_t>(month);
            run->EndYear = static_cast<std::uint16_t>(year);
            std::vector<std::string> &names = stalled_[static_cast<std::size_t>(run->Method)];
            names.clear();
            for (std::size_t i = 0; i < run->Rows.size(); ++i)
                if (run->Faulted[i] || run->currentBalance[i] > 0)
                    names.push_back(run->Rows[i]->name);
        }
        set.Active.resize(kept);
    }
    if (minimumOnly)
        CollectMinimumStalled();
}

// Leaves the debts' working values, the list order and the clock as the last
// run of method m (0 to 11) left them.
void PayoffEngine::LeaveAsRun(PayoffMethod m)
{
    const MethodRun &run = runs_->Runs[static_cast<std::size_t>(m)];
    for (std::size_t i = 0; i < run.Rows.size(); ++i) {
        Debt &d = *run.Rows[i];
        d.currentBalance = run.currentBalance[i];
        d.lastPayment = run.lastPayment[i];
        d.extraShare = run.extraShare[i];
    }
    sortForMethod(m);  // the order the run used
    CurMonth = run.EndMonth;
    CurYear = run.EndYear;
}

const std::vector<std::string> &PayoffEngine::neverPaidOff(PayoffMethod m) const
{
    static const std::vector<std::string> kNone;
    return m >= 0 && m < kMethodCount ? stalled_[static_cast<std::size_t>(m)] : kNone;
}

bool PayoffEngine::allPaidOff() const
{
    for (const auto &names : stalled_)
        if (!names.empty())
            return false;
    return true;
}

double PayoffEngine::sumPlanned(PayoffMethod m) const
{
    double sum = 0;
    for (const Entry &e : Debts)
        sum += PlannedOf(*e.Row, m);
    return sum;
}

int PayoffEngine::countUnfinished(PayoffMethod m) const
{
    int n = 0;
    for (const Entry &e : Debts)
        if (e.Row->currentBalance - PlannedOf(*e.Row, m) > 0)
            ++n;
    return n;
}

double PayoffEngine::maxBalance() const
{
    double top = 0;
    for (const Entry &e : Debts)
        if (e.Row->currentBalance > top)
            top = e.Row->currentBalance;
    return top;
}
