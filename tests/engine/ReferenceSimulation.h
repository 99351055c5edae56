// A reference simulation of the payoff methods, for the tests only: the
// month rules written plainly, one debt after the other, on its own working
// state, so that the engine's side-by-side runs (MethodRun, MinimumRun,
// MonthBatch) can be compared with it to the last bit.
//
// It takes a copy of an engine's debts (their values, in list order) and
// never touches the engine. The month arithmetic comes from the engine's
// shared rules (MonthRules.h) and rankings (Ranking.h), so the two differ
// only in how the months are walked.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "Debt.h"
#include "PayoffEngine.h"
#include "PayoffMethod.h"
#include "PlanInputs.h"
#include "ScheduleEntry.h"

// One debt of the reference simulation: the debt's values and its working
// state in a run.
struct ReferenceDebt {
    explicit ReferenceDebt(const Debt &from);

    // The user's values and the derived ones; a minimum-only run sets
    // minimumOnlyMonths, which "Shortest term first" ranks by.
    Debt values;
    double currentBalance = 0;
    double lastPayment = 0;
    double extraShare = 0;
    double minimumFloor = 0;  // 15.00 once the minimum-only schedule has been built
    std::array<PaymentSchedule, kMethodCount> schedules;

    PaymentSchedule &schedule(PayoffMethod m) { return schedules[methodSlot(m)]; }
    const PaymentSchedule &schedule(PayoffMethod m) const { return schedules[methodSlot(m)]; }

    double basePayment(PayoffMethod m) const;
    double methodApr(PayoffMethod m) const;
    // What the debt is due in the coming month before any money from the
    // pool (its extra share included under the even split).
    double plannedPayment(PayoffMethod m) const;
    // One month with x on top of the base payment, capped at the balance;
    // nothing for a debt already paid off. A month whose figures are not
    // finite numbers leaves the debt as it was (lastPayment 0) and throws
    // std::overflow_error.
    double applyMonth(PayoffMethod m, int month, int year, double x, bool daily);
    // The minimum-only schedule from (month, year), at most `monthLimit`
    // months, ending before a month whose figures are not finite numbers.
    void buildMinimumSchedule(int month, int year, bool daily, int monthLimit);
};

class ReferenceSimulation {
public:
    // Copies the engine's debts in its list order.
    explicit ReferenceSimulation(const PayoffEngine &engine);

    int debtCount() const { return static_cast<int>(m_debts.size()); }
    ReferenceDebt &debt(int position) { return m_debts[static_cast<std::size_t>(position)]; }
    const ReferenceDebt &debt(int position) const { return m_debts[static_cast<std::size_t>(position)]; }
    // The debt with exactly this name; the test fails and throws when there is none.
    ReferenceDebt &debtNamed(const std::string &name);

    // Builds method m's schedules (and for "Minimum payments only" every
    // debt's minimum-only schedule) with `inputs`; the fund rate plays no part.
    void run(PayoffMethod m, const PlanInputs &inputs);

    // The list order of method m (none for the even split and minimum only).
    void sortForMethod(PayoffMethod m);
    // What the debts are due in the coming month, summed in list order.
    double sumPlanned(PayoffMethod m) const;
    // The debts whose planned payment does not pay them off.
    int countUnfinished(PayoffMethod m) const;
    double maxBalance() const;
    // The new target (a list position) or `target` unchanged; -1 is "none".
    int chooseTarget(PayoffMethod m, int target) const;

private:
    void handOnUnspent(PayoffMethod m, double budget, const std::vector<double> &start, int month, int year,
                       bool daily);

    std::vector<ReferenceDebt> m_debts;
};
