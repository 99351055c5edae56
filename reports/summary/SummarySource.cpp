// Every read of the results the summary document makes is in this file.
#include "reports/summary/SummarySource.h"

#include "core/engine/MethodCatalogue.h"
#include "core/engine/PlanResults.h"

namespace {

constexpr PayoffMethod kBrellsMethod = PayoffMethod::LowestPaymentRatioFirst;
constexpr PayoffMethod kConsolidationLargestFirst = PayoffMethod::ConsolidationLargestPaymentFirst;

// The result row of method m; nothing before the first recalculation.
const MethodResult *resultOf(const PlanResults &results, PayoffMethod m)
{
    const int position = methodPosition(m);
    for (const MethodResult &row : results.rows())
        if (row.position == position)
            return &row;
    return nullptr;
}

}  // namespace

SummaryFigures summaryFigures(const PlanResults &results, const QString &firstName, const QString &lastName,
                              double yearlyFundRate, const QString &extraPaymentText)
{
    SummaryFigures f;
    f.firstName = firstName;
    f.lastName = lastName;
    f.yearlyFundRate = yearlyFundRate;
    f.extraPaymentText = extraPaymentText;
    if (const MethodResult *your = resultOf(results, PayoffMethod::MinimumOnly)) {
        f.yourMonths = your->months;
        f.yourInterest = your->interestPaid;
        f.yourPaidOff = your->paidOff;
    }
    if (const MethodResult *drp = resultOf(results, kBrellsMethod)) {
        f.drpMonths = drp->months;
        f.drpInterest = drp->interestPaid;
        f.drpSavingsPlan = drp->savingsPlan;
        f.drpPaidOff = drp->paidOff;
    }
    if (const MethodResult *dcp = resultOf(results, kConsolidationLargestFirst)) {
        f.dcpMonths = dcp->months;
        f.dcpInterest = dcp->interestPaid;
        f.dcpPaidOff = dcp->paidOff;
    }
    f.monthLimit = kMonthLimit;
    // The debts the results belong to, in the order the recalculation left them.
    const Plan &plan = results.plan();
    for (int i = 0; i < plan.debtCount(); ++i) {
        const Debt &debt = *plan.debtAt(i);
        f.totalMinPayment += debt.minPayment;
        f.totalDebt += debt.balance;
    }
    return f;
}
