#include "ViewData.h"

#include "LostMoney.h"
#include "PayoffEngine.h"

QList<double> debtLeftByMonth(const PayoffEngine &engine, PayoffMethod m)
{
    QList<double> totals;
    const int debts = engine.debtCount();
    for (std::size_t month = 0;; ++month) {
        double total = 0;
        for (int d = 0; d < debts; ++d) {
            const PaymentSchedule &schedule = engine.debtAt(d)->schedule(m);
            if (schedule.size() > month)
                total += schedule[month].balance;
        }
        totals.append(total);
        // Every schedule ends, and past its end a debt adds nothing, so a
        // total of 0 always comes.
        if (total == 0)
            break;
    }
    return totals;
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
