// Every read of the engine the summary document makes is in this file.
#include "SummarySource.h"

#include "PayoffEngine.h"

namespace {

constexpr PayoffMethod kBrellsMethod = PayoffMethod::LowestPaymentRatioFirst;
constexpr PayoffMethod kConsolidationLargestFirst = PayoffMethod::ConsolidationLargestPaymentFirst;

// The result row of method m; nothing before the first recalculation.
const MethodResult *resultOf(const PayoffEngine &engine, PayoffMethod m)
{
    const int position = engine.methodPosition(m);
    for (const MethodResult &row : engine.results())
        if (row.position == position)
            return &row;
    return nullptr;
}

}  // namespace

SummaryFigures summaryFigures(const PayoffEngine &engine, const QString &firstName, const QString &lastName,
                              double yearlyFundRate, const QString &extraPaymentText)
{
    SummaryFigures f;
    f.firstName = firstName;
    f.lastName = lastName;
    f.yearlyFundRate = yearlyFundRate;
    f.extraPaymentText = extraPaymentText;
    if (const MethodResult *your = resultOf(engine, PayoffMethod::MinimumOnly)) {
        f.yourMonths = your->months;
        f.yourInterest = your->interestPaid;
        f.yourPaidOff = your->paidOff;
    }
    if (const MethodResult *drp = resultOf(engine, kBrellsMethod)) {
        f.drpMonths = drp->months;
        f.drpInterest = drp->interestPaid;
        f.drpSavingsPlan = drp->savingsPlan;
        f.drpPaidOff = drp->paidOff;
    }
    if (const MethodResult *dcp = resultOf(engine, kConsolidationLargestFirst)) {
        f.dcpMonths = dcp->months;
        f.dcpInterest = dcp->interestPaid;
        f.dcpPaidOff = dcp->paidOff;
    }
    f.monthLimit = kMonthLimit;
    for (int i = 0; i < engine.debtCount(); ++i) {
        const Debt &debt = *engine.debtAt(i);
        f.totalMinPayment += debt.minPayment;
        f.totalDebt += debt.balance;
    }
    return f;
}
