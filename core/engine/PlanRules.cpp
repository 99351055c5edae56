/*
 * Reduces a plan's lender terms and dated changes to two tables sorted by month and two flags, all
 * filled once in the constructor. The lookups only binary-search those tables, so they depend on
 * the order built here.
 */
#include "core/engine/PlanRules.h"

#include <algorithm>
#include <iterator>

#include "core/engine/Plan.h"

PlanRules::PlanRules(const Plan &plan)
    : m_start{plan.inputs().startYear, plan.inputs().startMonth},
      m_rule(interestRuleOf(plan.inputs().dailyInterest, plan.inputs().lendersInterest)),
      m_planExtra(plan.inputs().extraPayment)
{
    const PlanChanges &changes = plan.inputs().changes;
    for (const ExtraChange &c : changes.extraChanges)
        m_extraChanges.emplace_back(std::max(1, planMonthWithin(m_start, c.from)), c.extra);
    // Stable: of two changes in one month the later in the list comes last,
    // and the lookup takes the last change of a month.
    std::stable_sort(m_extraChanges.begin(), m_extraChanges.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    std::vector<std::pair<int, double>> payments;
    for (const OneTimePayment &p : changes.oneTimePayments)
        if (const int month = planMonthWithin(m_start, p.month); month >= 1)
            payments.emplace_back(month, p.amount);
    // Brings payments of one month side by side, which the merge below needs; stability keeps them
    // adding up in list order.
    std::stable_sort(payments.begin(), payments.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[month, amount] : payments) {
        // Comparing with the last entry is enough once sorted: 50 and -20 in month 3 become one
        // entry of 30.
        if (m_oneTime.empty() || m_oneTime.back().first != month)
            m_oneTime.emplace_back(month, 0.0);
        m_oneTime.back().second += amount;
    }

    bool terms = false;        // terms every run reads: a fee or an introductory rate
    bool installment = false;  // only "Minimum payments only" reads the kind
    for (int i = 0; i < plan.debtCount(); ++i) {
        const Debt &d = *plan.debtAt(i);
        if (d.terms.isDefault())
            continue;
        terms = terms || d.terms.feePercent != 0 || introLastMonthOf(d, PayoffMethod::MinimumOnly, m_start) > 0;
        installment = installment || d.terms.kind == DebtKind::Installment;
    }
    const bool lenders = plan.inputs().lendersInterest;
    // Dated changes count only for the first flag, an installment debt only for the second.
    m_methodRuns = lenders || terms || !m_extraChanges.empty() || !m_oneTime.empty();
    m_minimumRun = lenders || terms || installment;
}

double PlanRules::extraInForce(int month, double extra) const
{
    // Finds the first change after `month`, so the entry before it is the last one already in
    // force.
    const auto after = std::upper_bound(m_extraChanges.begin(), m_extraChanges.end(), month,
                                        [](int m, const std::pair<int, double> &c) { return m < c.first; });
    if (after == m_extraChanges.begin())
        return extra;
    // A run with the plan's own extra payment gets the change's amount unaltered, the difference
    // being 0.
    return std::prev(after)->second + (extra - m_planExtra);
}

double PlanRules::oneTimeIn(int month) const
{
    const auto at = std::lower_bound(m_oneTime.begin(), m_oneTime.end(), month,
                                     [](const std::pair<int, double> &p, int m) { return p.first < m; });
    // The search can land on a later month: with entries for 3 and 7, asking for 5 finds 7, hence
    // the equality test.
    return at != m_oneTime.end() && at->first == month ? at->second : 0.0;
}
