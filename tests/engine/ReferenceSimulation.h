// A reference simulation of the payoff methods, for the tests only: the
// month rules written plainly, one debt after the other, on its own working
// state, so that the product's side-by-side runs (Simulation) can be compared
// with it to the last bit.
//
// It takes a copy of a plan's debts (their values and terms, in list order)
// and never touches the plan. It ranks the debts and chooses its targets
// itself, works out each debt's months under "Minimum payments only" itself,
// and reads the plan's terms and changes itself: the introductory months, the
// extra payment of each month, the deferred interest summed from each debt's
// own schedule, the even split's shares under a changed extra. Only the
// per-debt month formulas come from the product's rules (MonthRules.h), so
// the two differ in how the months are walked, how the debts are ranked and
// how the plan's changes reach each month.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/engine/Debt.h"
#include "core/engine/MonthRules.h"
#include "core/engine/PayoffMethod.h"
#include "core/engine/Plan.h"
#include "core/engine/PlanInputs.h"
#include "core/engine/ScheduleEntry.h"

// One debt of the reference simulation: the debt's values and its working
// state in a run.
struct ReferenceDebt {
    explicit ReferenceDebt(const Debt &from) : values(from) {}

    Debt values;
    // How long "Minimum payments only" takes for the debt: set by its
    // minimum-only schedule, ranked by the two term methods.
    int minimumOnlyMonths = 0;
    double currentBalance = 0;
    double lastPayment = 0;
    double extraShare = 0;
    double minimumFloor = 0;  // 15.00 once the minimum-only schedule has been built
    std::array<PaymentSchedule, kMethodCount> schedules;

    // The month being simulated under the plan's terms: its rate, what it
    // owes at its payment (the plain rules: its balance), deferred interest
    // added in plan month chargeMonth, and the months of the current run that
    // were redone with the next month's days.
    double monthRate = 0;
    bool lendersMonth = false;
    OwedAtPayment owed;
    double charge = 0;
    int chargeMonth = 0;
    std::vector<bool> redoneWithNextDays;

    PaymentSchedule &schedule(PayoffMethod m) { return schedules[methodSlot(m)]; }
    const PaymentSchedule &schedule(PayoffMethod m) const { return schedules[methodSlot(m)]; }

    double basePayment(PayoffMethod m) const;
    double methodApr(PayoffMethod m) const;
    // The value method m ranks the debt by in the list order.
    double rankKey(PayoffMethod m) const;
    // What the debt owes at its payment in the month being simulated.
    double owedNow() const { return lendersMonth ? owed.owed : currentBalance; }
    // What the debt is due in the coming month before any money from the
    // pool (its extra share included under the even split).
    double plannedPayment(PayoffMethod m) const;
    // Plan month `planMonth` of `days` days with x on top of the base
    // payment, capped at what it owes, at monthRate by `rule`; nothing for a
    // debt already paid off. A month whose figures are not finite numbers
    // leaves the debt as it was (lastPayment 0) and throws
    // std::overflow_error.
    double applyMonth(PayoffMethod m, int planMonth, int days, double x, InterestRule rule);
    // The minimum-only schedule with `inputs` (their start, interest mode and
    // rule; the changes play no part), at most `monthLimit` months, ending
    // before a month whose figures are not finite numbers.
    void buildMinimumSchedule(const PlanInputs &inputs, int monthLimit);
};

class ReferenceSimulation {
public:
    // Copies the plan's debts in its list order.
    explicit ReferenceSimulation(const Plan &plan);

    int debtCount() const { return static_cast<int>(m_debts.size()); }
    ReferenceDebt &debt(int position) { return m_debts[static_cast<std::size_t>(position)]; }
    const ReferenceDebt &debt(int position) const { return m_debts[static_cast<std::size_t>(position)]; }
    // The debt with exactly this name; the test fails and throws when there is none.
    ReferenceDebt &debtNamed(const std::string &name);

    // Builds method m's schedules with `inputs` (the fund rate plays no
    // part). "Minimum payments only" and the two term methods (which rank by
    // its months) build every debt's minimum-only schedule; the even split
    // walks the debts in the order of "Largest term debt first", the order a
    // recalculation has always run it in.
    void run(PayoffMethod m, const PlanInputs &inputs);

    // The list order of method m (none for the even split and minimum only),
    // by the debts' values and minimumOnlyMonths as they stand.
    void sortForMethod(PayoffMethod m);
    // What the debts are due in the coming month, summed in list order.
    double sumPlanned(PayoffMethod m) const;
    // The debts whose planned payment does not pay them off.
    int countUnfinished(PayoffMethod m) const;
    double maxBalance() const;
    // The new target (a list position) or `target` unchanged; -1 is "none".
    int chooseTarget(PayoffMethod m, int target) const;

private:
    void buildMinimumSchedules(const PlanInputs &inputs);
    void handOnUnspent(PayoffMethod m, double budget, const std::vector<double> &start, int planMonth, int days,
                       InterestRule rule);

    std::vector<ReferenceDebt> m_debts;
};
