#include "ViewData.h"

#include "LostMoney.h"
#include "PayoffEngine.h"

QList<double> debtLeftByMonth(const PayoffEngine &engine, PayoffMethod m)
{
    QList<double> totals;
    const int debts = engine.DebtCount();
    for (std::size_t month = 0;; ++month) {
        double total = 0;
        for (int d = 0; d < debts; ++d) {
            const PaymentSchedule &schedule = engine.GetDebt(d)->Schedule(m);
            if (schedule.size() > month)
                total += schedule[month].Balance;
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
    c.minimumOnly = debtLeftByMonth(engine, kMinimumOnly);
    c.selected = debtLeftByMonth(engine, engine.MethodAt(position));
    c.startMonth = engine.StartMonth;
    c.startYear = engine.StartYear;
    return c;
}

MethodBars methodBars(const PayoffEngine &engine, BarMeasure measure)
{
    MethodBars bars;
    for (const MethodResult &row : engine.Summary) {
        bars.names.append(QString::fromStdString(row.Name));
        switch (measure) {
        case BarMeasure::Months: bars.values.append(row.Months); break;
        case BarMeasure::TotalPaid: bars.values.append(row.TotalPaid); break;
        case BarMeasure::InterestPaid: bars.values.append(row.InterestPaid); break;
        case BarMeasure::SavingsPlan: bars.values.append(row.SavingsPlan); break;
        }
    }
    return bars;
}

double lostMoneyFor(const PayoffEngine &engine, int position, double fundApr, double elapsedDays)
{
    const double savingsPlan = engine.SavingsPlan(engine.MethodAt(position), fundApr / 12);
    return lostMoney(fundApr, savingsPlan, elapsedDays);
}
