// Running payoff methods over a plan: "Minimum payments only" block by block
// (MinimumRun.cpp), the other twelve side by side, month by month
// (MethodRun.cpp), and what is read from a finished run's log: its totals,
// its schedules or its debt left by month, and the debts it left owing.
#include "core/engine/Simulation.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <thread>

#include "core/engine/MethodCatalogue.h"
#include "core/engine/MonthRules.h"
#include "core/engine/Ranking.h"
#include "core/engine/RunSet.h"
#include "core/text/Formats.h"

namespace {

// A start month outside 1 to 12 would never wrap the plan's month counter;
// the year must fit the 16 bits a run keeps it in.
void checkInputs(const PlanInputs &inputs)
{
    if (inputs.startMonth < 1 || inputs.startMonth > 12)
        throw std::invalid_argument("The start month must be 1 to 12");
    if (inputs.startYear < 0 || inputs.startYear > 65535)
        throw std::invalid_argument("The start year must be 0 to 65535");
}

// "Minimum payments only" runs this many debts side by side: enough chains of
// divisions to keep the processor busy, few enough that a block's months
// (up to kMonthLimit a debt) stay small.
constexpr std::size_t kMinimumBlock = 256;

// Up to this many debts, the twelve other methods run side by side (in the
// two groups of kRunOrder), their months overlapping; a larger plan runs them
// one at a time on each of a few threads (runOnThreads), so that only a few
// runs' months are held at a time.
constexpr std::size_t kSideBySideDebts = 4096;

// The order "Largest term debt first" sorts by, which the even split keeps:
// the full recalculation has always run the even split right after it.
constexpr PayoffMethod kEvenSplitOrder = PayoffMethod::LongestTermFirst;

// A large plan's runs go on at most this many threads, and on fewer when the
// debts times the threads would pass kThreadDebtBudget (about 40 months of
// 32 bytes a debt: some 160 MB of months in all).
constexpr std::size_t kMaxThreads = 4;
constexpr std::size_t kThreadDebtBudget = 120000;

// The order the methods have always been run in, in two groups, each group's
// runs side by side: the two term methods rank by the minimum-only months,
// and the even split keeps the order of "Largest term debt first". The order
// decides only which payment fault is reported first.
constexpr PayoffMethod kRunOrder[] = {
    PayoffMethod::HighestRateFirst,
    PayoffMethod::LowestBalanceFirst,
    PayoffMethod::HighestBalanceFirst,
    PayoffMethod::SmallestPaymentFirst,
    PayoffMethod::LargestPaymentFirst,
    PayoffMethod::ConsolidationLargestPaymentFirst,
    PayoffMethod::ConsolidationSmallestPaymentFirst,
    PayoffMethod::LowestPaymentRatioFirst,
    PayoffMethod::UserOrder,
    PayoffMethod::ShortestTermFirst,
    PayoffMethod::LongestTermFirst,
    PayoffMethod::EvenSplit,
};
constexpr std::size_t kFirstGroup = 9;

// Whether method m's run needs the months of "Minimum payments only": the two
// term methods rank by them, and the even split keeps the order of one.
bool needsMinimumMonths(PayoffMethod m)
{
    return methodInfo(m == PayoffMethod::EvenSplit ? kEvenSplitOrder : m).key == RankKey::MinimumOnlyMonths;
}

// The same test the runs end by: money owed at the start and no month that
// ends with nothing owed. `!(x <= 0)` also holds for a balance that is not a
// number. A debt stopped by the month limit either never went down (its last
// balance at or above the one before it) or went down too slowly; one that
// stopped earlier had a month that could not be computed.
std::optional<StallReason> stallOf(double startBalance, const LoggedDebt &d, const RunLog &log)
{
    if (startBalance <= 0)
        return std::nullopt;
    if (d.months > 0 && log.entry(d.last).balance <= 0)
        return std::nullopt;
    if (d.months < kMonthLimit)
        return StallReason::NotComputable;
    const double last = log.entry(d.last).balance;
    const std::uint32_t before = log.previous(d.last);
    const double previous = before == RunLog::kNone ? startBalance : log.entry(before).balance;
    return last >= previous ? StallReason::PaymentBelowInterest : StallReason::TooSlow;
}

}  // namespace

// What is read from the runs, and where it goes.
struct RunReadout {
    RunSummary *summary = nullptr;                 // always filled
    MethodSchedules *schedules = nullptr;          // when asked for: every debt's schedule
    std::vector<double> *debtLeft = nullptr;       // when asked for: month k's total debt left at k
    std::vector<DebtOutcome> *outcomes = nullptr;  // when asked for: by plan index
};

namespace {

// Reads a finished run's months from its log into `out`: the debts in the
// order of `positions` (their run positions), whose plan indices are `plans`.
void readDebts(const RunLog &log, const std::vector<LoggedDebt> &logged, const std::vector<std::size_t> &positions,
               const std::size_t *plans, RunGathering &gathering, const RunReadout &out)
{
    RunSummary &summary = *out.summary;
    for (const std::size_t p : positions)
        summary.months = std::max(summary.months, logged[p].months);
    // Debt by debt, month by month: the order the totals have always been
    // summed in, which decides their last bits.
    const auto addTotals = [&summary, &positions](const auto &byDebt) {
        double paid = summary.totals.paid;
        double interest = summary.totals.interest;
        for (const std::size_t p : positions)
            for (std::size_t e = byDebt.start[p]; e < byDebt.start[p + 1]; ++e) {
                paid += byDebt.months[e].payment;
                interest += byDebt.months[e].interest;
            }
        summary.totals.paid = paid;
        summary.totals.interest = interest;
    };
    if (!out.schedules && !out.debtLeft) {
        ByDebt<MonthAmounts> &byDebt = gathering.amounts;
        gatherByDebt(log, logged, byDebt, [](const ScheduleEntry &e) { return MonthAmounts{e.payment, e.interest}; });
        addTotals(byDebt);
        // Each debt's months and interest; the caller marks those the run
        // left owing.
        if (out.outcomes)
            for (std::size_t j = 0; j < positions.size(); ++j) {
                const std::size_t p = positions[j];
                double interest = 0;
                for (std::size_t e = byDebt.start[p]; e < byDebt.start[p + 1]; ++e)
                    interest += byDebt.months[e].interest;
                (*out.outcomes)[plans[j]] = DebtOutcome{logged[p].months, interest};
            }
        return;
    }
    ByDebt<ScheduleEntry> &byDebt = gathering.entries;
    gatherByDebt(log, logged, byDebt, [](const ScheduleEntry &e) { return e; });
    addTotals(byDebt);
    for (std::size_t j = 0; j < positions.size(); ++j) {
        const std::size_t p = positions[j];
        const auto first = byDebt.months.begin() + static_cast<std::ptrdiff_t>(byDebt.start[p]);
        const auto end = byDebt.months.begin() + static_cast<std::ptrdiff_t>(byDebt.start[p + 1]);
        if (out.schedules)
            (*out.schedules)[plans[j]].assign(first, end);
        if (!out.debtLeft)
            continue;
        std::vector<double> &left = *out.debtLeft;
        if (left.size() < static_cast<std::size_t>(end - first) + 1)
            left.resize(static_cast<std::size_t>(end - first) + 1, 0.0);
        std::size_t k = 0;
        for (auto e = first; e != end; ++e)
            left[k++] += e->balance;
    }
}

// The debt left by month ends with the first month whose total is exactly 0.
void endDebtLeft(std::vector<double> &left)
{
    if (left.empty())
        left.push_back(0.0);
    const auto zero = std::find(left.begin(), left.end(), 0.0);
    left.erase(zero + 1, left.end());
}

}  // namespace

SimulationMemory::SimulationMemory() : m_runs(std::make_unique<RunSet>()) {}
SimulationMemory::~SimulationMemory() = default;
SimulationMemory::SimulationMemory(const SimulationMemory &) : m_runs(std::make_unique<RunSet>()) {}
SimulationMemory &SimulationMemory::operator=(const SimulationMemory &) { return *this; }

Simulation::Simulation(const Plan &plan, PaymentFaultHandler onFault, SimulationMemory *memory)
    : m_plan(plan), m_rules(plan), m_onFault(std::move(onFault)),
      m_runs((memory ? *memory : m_ownMemory.emplace()).m_runs.get())
{
    checkInputs(plan.inputs());
    RunSet &set = *m_runs;
    set.minimumKnown = false;
    const std::size_t n = static_cast<std::size_t>(plan.debtCount());
    set.userOrder.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        set.userOrder[i] = i;
    set.orders.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        set.orders[i] = plan.debtAt(static_cast<int>(i))->order;
    constexpr PayoffMethod user = PayoffMethod::UserOrder;
    std::sort(set.userOrder.begin(), set.userOrder.end(), [&plan](std::size_t x, std::size_t y) {
        const Debt &a = *plan.debtAt(static_cast<int>(x));
        const Debt &b = *plan.debtAt(static_cast<int>(y));
        return ranksBefore(a, sortKey(a, user, 0), b, sortKey(b, user, 0), user);
    });
}

Simulation::~Simulation() = default;

// "Minimum payments only", block by block in the order of "User specified",
// each block read as soon as it is done. Also gives every debt its months,
// which the term methods rank by.
void Simulation::runMinimum(const RunReadout &out)
{
    RunSet &set = *m_runs;
    const std::size_t n = set.userOrder.size();
    set.minimumMonths.assign(n, 0);
    RunSummary &summary = *out.summary;
    summary = RunSummary{};
    summary.method = PayoffMethod::MinimumOnly;
    std::vector<std::pair<std::size_t, StallReason>> stalled;
    MinimumRun &run = set.minimum;
    for (std::size_t first = 0; first < n; first += kMinimumBlock) {
        const std::size_t count = std::min(kMinimumBlock, n - first);
        run.start(m_plan, set.userOrder.data() + first, count);
        const PlanInputs &in = m_plan.inputs();
        if (m_rules.shapeMinimumRun())
            run.buildWithRules(m_plan, m_rules, in.startMonth, in.startYear, set.minimumBatch);
        else if (in.dailyInterest)
            run.buildDaily(in.startMonth, in.startYear, set.minimumBatch);
        else
            run.buildMonthly();
        RunWorkspace &space = set.workspaces.front();
        space.positions.resize(count);
        for (std::size_t p = 0; p < count; ++p)
            space.positions[p] = p;
        readDebts(run.log, run.logged, space.positions, run.planIndex.data(), space.gathering, out);
        for (std::size_t p = 0; p < count; ++p) {
            const std::size_t plan = run.planIndex[p];
            set.minimumMonths[plan] = run.logged[p].months;
            if (const auto reason =
                    stallOf(startBalanceOf(*m_plan.debtAt(static_cast<int>(plan))), run.logged[p], run.log)) {
                stalled.emplace_back(plan, *reason);
                if (out.outcomes)
                    (*out.outcomes)[plan].paidOffMonth = DebtOutcome::kNotPaidOff;
            }
        }
    }
    run.log.clear();
    std::sort(stalled.begin(), stalled.end());
    for (const auto &[plan, reason] : stalled)
        summary.stalled.push_back({m_plan.debtAt(static_cast<int>(plan))->name, reason});
    set.minimumKnown = true;
}

// The list order of method m's run: the plan's indices sorted by its ranking.
void Simulation::sortFor(PayoffMethod m, RunWorkspace &space) const
{
    const RunSet &set = *m_runs;
    const PayoffMethod ranking = m == PayoffMethod::EvenSplit ? kEvenSplitOrder : m;
    const std::size_t n = set.userOrder.size();
    space.keys.resize(n);
    const bool byMinimum = needsMinimumMonths(m);  // else not read: another thread may be writing them
    for (std::size_t i = 0; i < n; ++i)
        space.keys[i] = sortKey(*m_plan.debtAt(static_cast<int>(i)), ranking, byMinimum ? set.minimumMonths[i] : 0);
    std::vector<std::size_t> &order = space.order;
    order.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    // ranksBefore, with the key and the order compared from flat arrays
    // first: only debts equal in both need the debts themselves.
    const bool descending = isDescending(ranking);
    const double *keys = space.keys.data();
    const std::int32_t *orders = set.orders.data();
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        const double kx = keys[x];
        const double ky = keys[y];
        if (kx != ky && !std::isnan(kx) && !std::isnan(ky))
            return descending ? ky < kx : kx < ky;
        if (kx == ky && orders[x] != orders[y])
            return descending ? orders[y] < orders[x] : orders[x] < orders[y];
        return ranksBefore(*m_plan.debtAt(static_cast<int>(x)), kx, *m_plan.debtAt(static_cast<int>(y)), ky, ranking);
    });
}

// Runs `methods` (none of them "Minimum payments only") side by side, month
// by month, each with the extra payment `extra`; `finished` reads each run
// as it ends. Each run gives exactly what running it alone gives.
void Simulation::runMethods(const PayoffMethod *methods, std::size_t count, double extra, RunWorkspace &space,
                            const PaymentFaultHandler &onFault,
                            const std::function<void(MethodRun &, RunWorkspace &)> &finished) const
{
    const RunSet &set = *m_runs;
    const std::size_t n = set.userOrder.size();
    // A plan whose terms and changes shape the runs takes the ruled path, read
    // once a month; any other the plain one.
    const bool ruled = m_rules.shapeMethodRuns();
    space.active.clear();
    for (std::size_t k = 0; k < count; ++k) {
        const PayoffMethod m = methods[k];
        // sortFor leaves the keys of the method it sorted by: the method's
        // own, but for the even split, which is sorted by another method's
        // and has no key of its own.
        sortFor(m, space);
        if (m == PayoffMethod::EvenSplit)
            std::fill(space.keys.begin(), space.keys.end(), 0.0);
        MethodRun &run = space.runs[k];
        run.start(m, extra, m_plan, space.order, space.keys, ruled ? &m_rules : nullptr);
        space.active.push_back(&run);
    }
    const bool daily = m_plan.inputs().dailyInterest;
    if (daily)
        space.batch.reserve(n * count);

    // A run simulates at least one month and ends after the month that leaves
    // no balance, or at the month limit.
    int month = m_plan.inputs().startMonth;
    int year = m_plan.inputs().startYear;
    while (!space.active.empty()) {
        const SimulatedMonth when{month, year, daily, onFault};
        space.batch.clear();
        if (ruled) {
            settleRunsWithRules(space.active.data(), space.active.size(), when, space.batch);
            recordRunsWithRules(space.active.data(), space.active.size(), when, space.batch);
        } else {
            settleRuns(space.active.data(), space.active.size(), when, space.batch);
            if (daily)
                space.batch.chargeDaily(daysInMonth(month, year));
            recordRuns(space.active.data(), space.active.size(), when, space.batch);
        }

        if (++month > 12) {
            month = 1;
            ++year;
        }
        std::size_t kept = 0;
        for (MethodRun *run : space.active) {
            ++run->months;
            if (run->top > 0 && run->months < kMonthLimit) {
                space.active[kept++] = run;
                continue;
            }
            finished(*run, space);
        }
        space.active.resize(kept);
    }
}

// Reads a finished method run into `out`: its debts in the order of "User
// specified", its stalled debts in the plan's list order.
void Simulation::readRun(MethodRun &run, RunWorkspace &space, const RunReadout &out) const
{
    const RunSet &set = *m_runs;
    RunSummary &summary = *out.summary;
    summary = RunSummary{};
    summary.method = run.method;
    const std::size_t n = run.planIndex.size();
    std::vector<std::size_t> &positionOf = space.order;  // by plan index
    positionOf.resize(n);
    for (std::size_t p = 0; p < n; ++p)
        positionOf[run.planIndex[p]] = p;
    space.positions.resize(n);
    for (std::size_t j = 0; j < n; ++j)
        space.positions[j] = positionOf[set.userOrder[j]];
    readDebts(run.log, run.logged, space.positions, set.userOrder.data(), space.gathering, out);
    for (std::size_t plan = 0; plan < n; ++plan) {
        const std::size_t p = positionOf[plan];
        if (const auto reason = stallOf(run.startBalance[p], run.logged[p], run.log)) {
            summary.stalled.push_back({m_plan.debtAt(static_cast<int>(plan))->name, *reason});
            if (out.outcomes)
                (*out.outcomes)[plan].paidOffMonth = DebtOutcome::kNotPaidOff;
        }
    }
    // Emptied, its room kept: the next run of a large plan (one at a time)
    // writes its months into the same arrays.
    run.log.clear();
}

void Simulation::needMinimumMonths(PayoffMethod m)
{
    RunSet &set = *m_runs;
    if (set.minimumKnown)
        return;
    if (!needsMinimumMonths(m)) {
        set.minimumMonths.assign(set.userOrder.size(), 0);  // not ranked by
        return;
    }
    RunSummary ignored;
    runMinimum(RunReadout{&ignored});
}

void Simulation::runOne(PayoffMethod m, double extra, const RunReadout &out)
{
    if (m == PayoffMethod::MinimumOnly) {
        runMinimum(out);
        return;
    }
    needMinimumMonths(m);
    runMethods(&m, 1, extra, m_runs->workspaces.front(), m_onFault,
               [&](MethodRun &run, RunWorkspace &space) { readRun(run, space, out); });
}

std::array<RunSummary, kMethodCount> Simulation::runAll(std::vector<double> *minimumDebtLeft)
{
    std::array<RunSummary, kMethodCount> summaries;
    RunSummary &minimum = summaries[methodSlot(PayoffMethod::MinimumOnly)];
    const RunReadout minimumReadout{&minimum, nullptr, minimumDebtLeft};
    const auto read = [&](MethodRun &run, RunWorkspace &space) {
        readRun(run, space, RunReadout{&summaries[methodSlot(run.method)]});
    };
    const std::vector<PayoffMethod> methods(std::begin(kRunOrder), std::end(kRunOrder));
    if (m_runs->userOrder.size() <= kSideBySideDebts) {
        runMinimum(minimumReadout);
        RunWorkspace &space = m_runs->workspaces.front();
        const double extra = m_plan.inputs().extraPayment;
        runMethods(methods.data(), kFirstGroup, extra, space, m_onFault, read);
        runMethods(methods.data() + kFirstGroup, methods.size() - kFirstGroup, extra, space, m_onFault, read);
    } else {
        runOnThreads(
            methods, [&] { runMinimum(minimumReadout); }, read);
    }
    if (minimumDebtLeft)
        endDebtLeft(*minimumDebtLeft);
    return summaries;
}

// A large plan's methods, one run at a time per workspace, the workspaces on
// threads of their own. Each run reads only the plan and the minimum-only
// months and writes only its workspace and its summary, so the runs need no
// locks and give exactly what running them one after the other gives. The
// runs start at once, while this thread runs `runMinimum`; those that rank by
// the minimum-only months wait for it. How many runs go at a time is bounded
// by the machine and by memory: each holds one run's months (about 32 bytes a
// debt and month); this thread takes runs too once the minimum-only run is
// done, if memory allows one more. The payment faults are passed on
// afterwards.
void Simulation::runOnThreads(const std::vector<PayoffMethod> &methods, const std::function<void()> &runMinimum,
                              const std::function<void(MethodRun &, RunWorkspace &)> &finished)
{
    const std::size_t n = m_runs->userOrder.size();
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t byMemory = std::max<std::size_t>(1, kThreadDebtBudget / n);
    const std::size_t workers = std::min({cores, byMemory, kMaxThreads, methods.size()});
    const bool thisThreadToo = workers < byMemory;
    std::vector<RunWorkspace> &spaces = m_runs->workspaces;
    if (spaces.size() < workers + 1)
        spaces.resize(workers + 1);
    const double extra = m_plan.inputs().extraPayment;

    // First the runs that can start at once, then those that wait.
    std::vector<std::size_t> tasks;
    for (std::size_t k = 0; k < methods.size(); ++k)
        if (!needsMinimumMonths(methods[k]))
            tasks.push_back(k);
    const std::size_t waiting = tasks.size();
    for (std::size_t k = 0; k < methods.size(); ++k)
        if (needsMinimumMonths(methods[k]))
            tasks.push_back(k);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> minimumDone{false};
    std::vector<std::vector<PaymentFault>> faults(methods.size());
    const auto work = [&](std::size_t t) {
        for (std::size_t task; (task = next.fetch_add(1)) < tasks.size();) {
            if (task >= waiting)
                minimumDone.wait(false);
            const std::size_t k = tasks[task];
            std::vector<PaymentFault> &kept = faults[k];
            const PaymentFaultHandler keep = [&kept](const PaymentFault &f) { kept.push_back(f); };
            runMethods(&methods[k], 1, extra, spaces[t], m_onFault ? keep : PaymentFaultHandler{}, finished);
        }
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t <= workers; ++t)
        pool.emplace_back(work, t);
    runMinimum();
    minimumDone.store(true);
    minimumDone.notify_all();
    if (thisThreadToo)
        work(0);
    for (std::thread &thread : pool)
        thread.join();
    // In the order the runs side by side would have reported them: group by
    // group (see kRunOrder), month by month, run by run.
    if (!m_onFault)
        return;
    struct Reported {
        std::size_t group;
        long long month;
        std::size_t run;
        PaymentFault fault;
    };
    std::vector<Reported> reported;
    const PlanInputs &in = m_plan.inputs();
    for (std::size_t k = 0; k < faults.size(); ++k)
        for (const PaymentFault &f : faults[k])
            reported.push_back({k < kFirstGroup ? 0u : 1u,
                                (static_cast<long long>(f.year) - in.startYear) * 12 + f.month - in.startMonth, k, f});
    std::stable_sort(reported.begin(), reported.end(), [](const Reported &a, const Reported &b) {
        if (a.group != b.group)
            return a.group < b.group;
        return a.month != b.month ? a.month < b.month : a.run < b.run;
    });
    for (const Reported &r : reported)
        m_onFault(r.fault);
}

RunSummary Simulation::run(PayoffMethod m, double extraPayment)
{
    RunSummary summary;
    summary.method = m;
    if (isKnownMethod(m))
        runOne(m, extraPayment, RunReadout{&summary});
    return summary;
}

MethodSchedules Simulation::schedules(PayoffMethod m, RunSummary *summary)
{
    MethodSchedules schedules(static_cast<std::size_t>(m_plan.debtCount()));
    RunSummary own;
    if (isKnownMethod(m))
        runOne(m, m_plan.inputs().extraPayment, RunReadout{summary ? summary : &own, &schedules});
    return schedules;
}

std::vector<double> Simulation::debtLeftByMonth(PayoffMethod m)
{
    std::vector<double> left;
    RunSummary summary;
    if (isKnownMethod(m))
        runOne(m, m_plan.inputs().extraPayment, RunReadout{&summary, nullptr, &left});
    endDebtLeft(left);
    return left;
}

std::vector<DebtOutcome> Simulation::debtOutcomes(PayoffMethod m)
{
    std::vector<DebtOutcome> outcomes(static_cast<std::size_t>(m_plan.debtCount()));
    RunSummary summary;
    if (isKnownMethod(m))
        runOne(m, m_plan.inputs().extraPayment, RunReadout{&summary, nullptr, nullptr, &outcomes});
    return outcomes;
}
