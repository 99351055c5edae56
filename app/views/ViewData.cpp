#include "ViewData.h"

#include <algorithm>
#include <vector>

#include "LostMoney.h"
#include "PayoffEngine.h"

QList<double> debtLeftByMonth(const PayoffEngine &engine, PayoffMethod m)
{
    // One pass over each schedule, adding its month k to total k. The debts
    // are taken in list order, so every month's total is the same sum, added
    // in the same order, as summing that month across the debts: the same
    // figures to the last bit. A debt whose schedule has ended adds nothing.
    const int debts = engine.debtCount();
    std::size_t months = 0;
    for (int d = 0; d < debts; ++d)
        months = std::max(months, engine.debtAt(d)->schedule(m).size());
    // One month more than the longest schedule, where every debt has ended:
    // its total is 0.
    std::vector<double> totals(months + 1, 0.0);
    for (int d = 0; d < debts; ++d) {
        const PaymentSchedule &schedule = engine.debtAt(d)->schedule(m);
        for (std::size_t month = 0; month < schedule.size(); ++month)
            totals[month] += schedule[month].balance;
    }
    // The list ends with the first month whose total is exactly 0.
    const auto end = std::find(totals.begin(), totals.end(), 0.0) + 1;
    return QList<double>(totals.begin(), end);
}

PayoffComparison payoffComparison(const PayoffEngine &engine, int position)
{
    PayoffComparison c;
    if (engine.neverPaidOff(PayoffMethod::MinimumOnly).empty())
        c.minimumOnly = debtLeftByMonth(engine, PayoffMethod::MinimumOnly);
    if (const std::optional<PayoffMethod> m = PayoffEngine::methodAt(position); m && engine.neverPaidOff(*m).empty())
        c.selected = debtLeftByMonth(engine, *m);
    c.startMonth = engine.planInputs().startMonth;
    c.startYear = engine.planInputs().startYear;
    return c;
}

MethodBars methodBars(const PayoffEngine &engine, BarMeasure measure)
{
    MethodBars bars;
    for (const MethodResult &row : engine.results()) {
        bars.names.append(QString::fromStdString(row.name));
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

std::optional<double> lostMoneyFor(const PayoffEngine &engine, int position, double fundApr, double elapsedDays)
{
    const std::optional<PayoffMethod> m = PayoffEngine::methodAt(position);
    if (!m)
        return 0.0;
    if (const MethodResult *row = resultOf(engine, *m); row && !row->savingsPlanKnown)
        return std::nullopt;
    return lostMoney(fundApr, engine.savingsPlan(*m, fundApr / 12), elapsedDays);
}

const MethodResult *resultOf(const PayoffEngine &engine, PayoffMethod m)
{
    for (const MethodResult &row : engine.results())
        if (row.method == m)
            return &row;
    return nullptr;
}
