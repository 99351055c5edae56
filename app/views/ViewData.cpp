#include "app/views/ViewData.h"

#include <vector>

#include "app/views/LostMoney.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/PlanResults.h"
#include "translations/SharedTexts.h"

namespace {

QList<double> debtLeftList(const PlanResults &results, PayoffMethod m)
{
    const std::vector<double> &left = results.debtLeftByMonth(m);
    return QList<double>(left.begin(), left.end());
}

}  // namespace

PayoffComparison payoffComparison(const PlanResults &results, int position)
{
    PayoffComparison c;
    if (results.neverPaidOff(PayoffMethod::MinimumOnly).empty())
        c.minimumOnly = debtLeftList(results, PayoffMethod::MinimumOnly);
    if (const std::optional<PayoffMethod> m = methodAtPosition(position); m && results.neverPaidOff(*m).empty())
        c.selected = debtLeftList(results, *m);
    c.startMonth = results.plan().inputs().startMonth;
    c.startYear = results.plan().inputs().startYear;
    return c;
}

MethodBars methodBars(const PlanResults &results, BarMeasure measure)
{
    MethodBars bars;
    for (const MethodResult &row : results.rows()) {
        bars.names.append(translatedMethodName(row.name));
        bars.methods.append(row.method);
        const bool known = measure == BarMeasure::SavingsPlan ? row.savingsPlanKnown : row.paidOff;
        if (!known) {
            bars.values.append(0);
            continue;
        }
        switch (measure) {
        case BarMeasure::Months: bars.values.append(row.months); break;
        case BarMeasure::TotalPaid: bars.values.append(row.totalPaid); break;
        case BarMeasure::InterestPaid: bars.values.append(row.interestPaid); break;
        case BarMeasure::SavingsPlan: bars.values.append(row.savingsPlan); break;
        }
    }
    return bars;
}

std::optional<double> lostMoneyFor(const PlanResults &results, int position, double fundApr, double elapsedDays)
{
    const std::optional<PayoffMethod> m = methodAtPosition(position);
    if (!m)
        return 0.0;
    if (const MethodResult *row = resultOf(results, *m); row && !row->savingsPlanKnown)
        return std::nullopt;
    return lostMoney(fundApr, results.savingsPlan(*m, fundApr / 12), elapsedDays);
}

const MethodResult *resultOf(const PlanResults &results, PayoffMethod m)
{
    for (const MethodResult &row : results.rows())
        if (row.method == m)
            return &row;
    return nullptr;
}
