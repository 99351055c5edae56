// Each debt's outcome under one method (DebtPayoff): the month it is paid off
// in and the interest it is charged until then, and the texts the creditors
// list shows for them in its "Paid off" and "Interest" columns.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "core/engine/PayoffMethod.h"
#include "core/engine/PlanMonth.h"

class PlanResults;

struct DebtPayoff {
    std::string name;  // as the list shows it
    // The plan's month of the debt's last payment (1 is the plan's first
    // month); 0 for a debt with nothing owed.
    int months = 0;
    double interest = 0;   // charged until it is paid off, or until the run stopped
    bool paidOff = true;   // false when the run stopped at the month limit with the debt owing
    bool tooSlow = false;  // not paid off, although its balance still went down
};

// Method m's outcome for every debt of results.plan(), in its list order.
// Every look into the results for it is here.
std::vector<DebtPayoff> debtPayoffs(const PlanResults &results, PayoffMethod m);

// What the creditors list shows of each outcome, in the same order: in
// "Paid off", "Oct 2031" for a debt paid off in that month of a plan that
// starts in `start`, nothing for a debt with nothing owed, "never" or "over
// 500 years" for one the run left owing (as the methods' time reads); in
// "Interest", the interest as the grids show money, or a dash for a debt
// left owing.
struct DebtPayoffTexts {
    QString paidOff;
    QString interest;
};
std::vector<DebtPayoffTexts> debtPayoffTexts(const std::vector<DebtPayoff> &payoffs, const PlanMonth &start);
