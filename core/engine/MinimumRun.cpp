// "Minimum payments only" for all debts at once (MinimumRun).
//
// Each debt's month is its own: the payment is the minimum payment's share of
// the balance, at least the floor and at most the balance, charged as
// chargeMonth (MonthRules.h) charges it. The debts of a block are only
// stepped side by side, one calendar month at a time, so that their interest
// computations overlap (see MonthBatch). This is the longest schedule of
// every plan, and in daily mode one debt alone is a long chain of divisions.
#include "core/engine/MinimumRun.h"

#include <algorithm>

#include "core/engine/MonthRules.h"
#include "core/engine/Plan.h"
#include "core/engine/PlanRules.h"
#include "core/engine/RunSummary.h"

void MinimumRun::start(const Plan &plan, const std::size_t *indices, std::size_t count)
{
    planIndex.assign(indices, indices + count);
    logged.assign(count, LoggedDebt{});
    log.start(count);
    active.clear();
    share.clear();
    rate.clear();
    balance.clear();
    for (std::size_t p = 0; p < count; ++p) {
        const Debt &d = *plan.debtAt(static_cast<int>(indices[p]));
        const double start = startBalanceOf(d);
        if (!(start > 0))
            continue;  // no month at all
        active.push_back(p);
        share.push_back(d.minPayment / d.balance);
        rate.push_back(d.apr);
        balance.push_back(start);
    }
}

inline bool MinimumRun::append(std::size_t j, double payment, double interest, double newBalance)
{
    if (!allFinite(payment, interest, newBalance))
        return false;  // the schedule ends before a month that is not a finite number
    LoggedDebt &d = logged[active[j]];
    d.last = log.append(static_cast<std::uint32_t>(active[j]), d.last, {payment, interest, newBalance});
    ++d.months;
    return newBalance > 0 && d.months < kMonthLimit;
}

inline void MinimumRun::keep(std::size_t j, std::size_t kept, double next)
{
    balance[kept] = next;
    if (kept == j)
        return;  // nothing dropped before it: the other values are in place
    active[kept] = active[j];
    share[kept] = share[j];
    rate[kept] = rate[j];
}

inline void MinimumRun::shrink(std::size_t kept)
{
    active.resize(kept);
    share.resize(kept);
    rate.resize(kept);
    balance.resize(kept);
}

// A month of monthly interest depends only on the debt's own balance, so the
// schedules need nothing from the other runs and are built here, before them.
// All debts still owing step one month at a time: each debt's month is one
// chain through a division, and the debts' chains overlap.
void MinimumRun::buildMonthly()
{
    while (active.size() > 1) {
        log.reserve(static_cast<std::uint32_t>(active.size()));
        std::size_t kept = 0;
        for (std::size_t j = 0; j < active.size(); ++j) {
            const double b = balance[j];
            const double payment = minimumPaymentOf(b, share[j]);
            const double interest = monthlyInterest(b, payment, rate[j]);
            const double next = b - payment + interest;
            if (append(j, payment, interest, next))
                keep(j, kept++, next);
        }
        if (kept < active.size())
            shrink(kept);
    }
    if (!active.empty())
        finishAlone();
}

// The last debt has no other chain to overlap with: its balance stays in a
// register from month to month instead of going through memory.
void MinimumRun::finishAlone()
{
    double b = balance[0];
    for (;;) {
        log.reserve(1);
        const double payment = minimumPaymentOf(b, share[0]);
        const double interest = monthlyInterest(b, payment, rate[0]);
        const double next = b - payment + interest;
        if (!append(0, payment, interest, next))
            break;
        b = next;
    }
    shrink(0);
}

void MinimumRun::buildDaily(int month, int year, MonthBatch &batch)
{
    batch.reserve(active.size());
    while (!done()) {
        batch.clear();
        settle(batch);
        batch.chargeDaily(daysInMonth(month, year));
        record(batch);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

void MinimumRun::settle(MonthBatch &batch)
{
    std::size_t slot = 0;
    for (std::size_t j = 0; j < active.size(); ++j, ++slot) {
        const double b = balance[j];
        batch.balance[slot] = b;
        batch.payment[slot] = minimumPaymentOf(b, share[j]);
        batch.rate[slot] = rate[j];
    }
    batch.count = slot;
}

void MinimumRun::record(const MonthBatch &batch)
{
    std::size_t kept = 0;
    log.reserve(static_cast<std::uint32_t>(batch.count));
    for (std::size_t j = 0; j < batch.count; ++j) {
        const double b = batch.newBalance[j];
        if (append(j, batch.payment[j], batch.interest[j], b))
            keep(j, kept++, b);
    }
    shrink(kept);
}

// The ruled path. Each debt's month, by block position: the introductory or
// regular rate, what the debt opens with (deferred interest added in the
// month after its introductory rate), its due (a card's share with the floor,
// an installment's fixed payment), what it owes at its payment, and the month
// settled by the plan's interest rule. Daily interest is charged side by side
// in the batch, monthly interest debt by debt.
void MinimumRun::buildWithRules(const Plan &plan, const PlanRules &rules, int month, int year, MonthBatch &batch)
{
    startRuled(plan, rules);
    switch (rules.interestRule()) {
    case InterestRule::Monthly: buildAs<InterestRule::Monthly>(month, year, batch); return;
    case InterestRule::Daily: buildAs<InterestRule::Daily>(month, year, batch); return;
    case InterestRule::LendersMonthly: buildAs<InterestRule::LendersMonthly>(month, year, batch); return;
    case InterestRule::LendersDaily: buildAs<InterestRule::LendersDaily>(month, year, batch); return;
    }
}

// buildWithRules with the rule known for every month of every debt.
template<InterestRule rule> void MinimumRun::buildAs(int month, int year, MonthBatch &batch)
{
    constexpr bool daily = rule == InterestRule::Daily || rule == InterestRule::LendersDaily;
    batch.reserve(active.size());
    int daysBefore = 0;
    for (int k = 1; !done(); ++k) {
        const int days = daysInMonth(month, year);
        chargeDeferred(k, rule, daysBefore);
        log.reserve(static_cast<std::uint32_t>(active.size()));
        std::size_t kept = 0;
        for (std::size_t j = 0; j < active.size(); ++j) {
            RuledDebt &d = m_ruled[active[j]];
            const double rate = rateInMonth(k, d.introLast, d.introApr, d.apr);
            const double opening = d.balance;
            const double due = minimumDueOf(d.installment, opening, d.share, d.minPayment);
            if constexpr (daily) {
                // Charged side by side below; the payment waits for what the
                // debt owes on its due day under lenders' interest.
                batch.balance[j] = opening;
                batch.payment[j] = rule == InterestRule::Daily ? paymentOf(due, opening) : due;
                batch.rate[j] = rate;
                batch.payDay[j] = payDayIn(d.payDay, days);
            } else {
                const OwedAtPayment at = owedAtPayment(rule, opening, rate, payDayIn(d.payDay, days));
                const double payment = paymentOf(due, at.owed);
                double interest;
                const double next =
                    settleMonth(rule, opening, at, payment, rate, days, payDayIn(d.payDay, days), interest);
                if (d.chargeMonth == k)
                    interest = interest + d.charge;
                d.balance = next;
                if (append(j, payment, interest, next))
                    active[kept++] = active[j];
            }
        }
        if constexpr (daily) {
            batch.count = active.size();
            if constexpr (rule == InterestRule::Daily) {
                batch.chargeDaily(days);
            } else {
                batch.chargeOnPayDays(days);
            }
            for (std::size_t j = 0; j < batch.count; ++j) {
                RuledDebt &d = m_ruled[active[j]];
                const double interest = d.chargeMonth == k ? batch.interest[j] + d.charge : batch.interest[j];
                d.balance = batch.newBalance[j];
                if (append(j, batch.payment[j], interest, d.balance))
                    active[kept++] = active[j];
            }
        }
        active.resize(kept);
        daysBefore = days;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

void MinimumRun::startRuled(const Plan &plan, const PlanRules &rules)
{
    const std::size_t count = planIndex.size();
    m_ruled.assign(count, RuledDebt{});
    m_deferred.clear();
    m_lastDeferred = 0;
    for (std::size_t j = 0; j < active.size(); ++j) {
        const std::size_t p = active[j];
        const Debt &d = *plan.debtAt(static_cast<int>(planIndex[p]));
        RuledDebt &r = m_ruled[p];
        r.startBalance = balance[j];
        r.balance = balance[j];
        r.share = share[j];
        r.minPayment = d.minPayment;
        r.apr = d.apr;
        r.introLast = introLastMonthOf(d, PayoffMethod::MinimumOnly, rules.start());
        r.introApr = r.introLast > 0 ? d.terms.intro.apr : 0;
        r.payDay = d.payDay;
        r.installment = d.terms.kind == DebtKind::Installment;
        if (defersInterest(d, PayoffMethod::MinimumOnly, rules.start())) {
            m_deferred.push_back({p, r.introLast, r.introApr, r.apr, d.payDay});
            m_lastDeferred = std::max(m_lastDeferred, r.introLast + 1);
        }
    }
}

// Each introductory month is final as soon as it is recorded: it is summed
// in the month after it, and a debt still owing after the last one is
// charged the sum (see DeferredInterest).
void MinimumRun::chargeDeferred(int month, InterestRule rule, int daysBefore)
{
    if (month > m_lastDeferred)
        return;
    for (DeferredInterest &d : m_deferred) {
        const LoggedDebt &l = logged[d.debt];
        RuledDebt &r = m_ruled[d.debt];
        if (month >= 2 && l.months == month - 1) {
            const std::uint32_t before = log.previous(l.last);
            const double opening = before == RunLog::kNone ? r.startBalance : log.entry(before).balance;
            d.addMonth(month - 1, opening, log.entry(l.last).payment, rule, daysBefore);
        }
        if (d.dueIn(month) && r.balance > 0) {
            r.balance = r.balance + d.back;
            r.charge = d.back;
            r.chargeMonth = month;
        }
    }
}
