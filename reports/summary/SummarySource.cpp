// Every read of the engine the summary document makes is in this file.
#include "SummarySource.h"

#include "PayoffEngine.h"

namespace {

constexpr PayoffMethod kBrellsMethod = 10;
constexpr PayoffMethod kConsolidationLargestFirst = 5;

// The result row of method m; nothing before the first recalculation.
const MethodResult *resultOf(const PayoffEngine &engine, PayoffMethod m)
{
    const int position = engine.MethodPosition(m);
    for (const MethodResult &row : engine.Summary)
        if (row.Position == position)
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
    if (const MethodResult *your = resultOf(engine, kMinimumOnly)) {
        f.yourMonths = your->Months;
        f.yourInterest = your->InterestPaid;
    }
    if (const MethodResult *drp = resultOf(engine, kBrellsMethod)) {
        f.drpMonths = drp->Months;
        f.drpInterest = drp->InterestPaid;
        f.drpSavingsPlan = drp->SavingsPlan;
    }
    if (const MethodResult *dcp = resultOf(engine, kConsolidationLargestFirst)) {
        f.dcpMonths = dcp->Months;
        f.dcpInterest = dcp->InterestPaid;
    }
    for (int i = 0; i < engine.DebtCount(); ++i) {
        const Debt &debt = *engine.GetDebt(i);
        f.totalMinPayment += debt.MinPayment;
        f.totalDebt += debt.Balance;
    }
    return f;
}
