/*
 * Sums the debts' figures month by month for two plans and turns them into printable rows and
 * totals. For each month, both plans' figures are added up first, then formatted side by side, and
 * the same step adds the shown figures to that side's running totals. Whether a side has already
 * ended is remembered between months in flags held by the building loop. The totals become text
 * only after the last row, because until then they are still growing.
 */
#include "reports/schedule/AmortizationRows.h"

#include "core/text/Formats.h"
#include "reports/layer/NumberText.h"
#include "translations/CalendarNames.h"
#include "translations/SharedTexts.h"

#include <QCoreApplication>

namespace {

constexpr const char *kRowMask = "$#0.##,";
constexpr const char *kTotalMask = "#.##";
constexpr const char *kEndMarker = "***";

// Month k summed over the debts in list order; a debt whose schedule is
// shorter adds nothing.
MonthFigures sumMonth(const std::vector<DebtMonths> &debts, std::size_t k, std::vector<MonthFigures> DebtMonths::*side)
{
    MonthFigures sum;
    for (const DebtMonths &debt : debts) {
        const std::vector<MonthFigures> &months = debt.*side;
        if (k < months.size()) {
            sum.balance += months[k].balance;
            sum.payment += months[k].payment;
            sum.interest += months[k].interest;
        }
    }
    return sum;
}

// Fills one side's cells for month `figures`; `ended` records that the end
// marker has been printed.
AmortizationCells sideCells(const MonthFigures &figures, bool &ended, AmortizationTotals &totals,
                            const NumberText &numbers)
{
    // A side that was never paid off has no end to mark: past its last
    // simulated month it is simply empty.
    if (!totals.paidOff)
        ended = true;
    AmortizationCells cells;
    // The input holds only the balance after the payment, so the opening balance is worked back
    // from it: 910 left + 100 paid - 10 interest = 1000 at the start of the month.
    const double startBalance = figures.balance + figures.payment - figures.interest;
    if (startBalance != 0) {
        cells.shown = true;
        cells.figures = figures;
        cells.startBalance = startBalance;
        cells.balance = numbers.mask(startBalance, kRowMask);
        cells.payment = numbers.mask(figures.payment, kRowMask);
        cells.interest = numbers.mask(figures.interest, kRowMask);
        cells.remaining = numbers.mask(figures.balance, kRowMask);
        // The totals take the unformatted numbers, so rounding in the cell texts never builds up
        // in them.
        totals.payment += figures.payment;
        totals.interest += figures.interest;
    } else {
        // The flag belongs to the caller and outlives this month, which is why the marker appears
        // in one row and later rows of the side stay empty.
        if (!ended)
            cells.balance = kEndMarker;
        ended = true;
    }
    return cells;
}

}  // namespace

AmortizationSchedule buildAmortizationSchedule(const AmortizationInput &input, const NumberText &numbers)
{
    AmortizationSchedule schedule;
    schedule.title = QCoreApplication::translate("AmortizationReport", "Amortization schedule");
    if (!input.creditorName.isEmpty()) {
        schedule.creditorLabel = QCoreApplication::translate("AmortizationReport", "Credit Payoff Schedule for");
        schedule.creditorName = input.creditorName;
    }
    //: The heading of the chosen method's side: %1 is the method's name.
    schedule.chosenHeading = QCoreApplication::translate("AmortizationReport", "%1 Plan")
                                 .arg(translatedMethodName(input.methodName.toStdString()));
    // Built from the untranslated method name, unlike the heading above, so it does not change
    // with the language.
    schedule.csvChosenSide = input.methodName + QStringLiteral(" Plan");

    int month = input.startMonth;
    int year = input.startYear;
    // Must be set before the loop, since sideCells() reads paidOff to decide whether an end marker
    // is due.
    schedule.yourPlan.paidOff = input.yourPlanPaidOff;
    schedule.chosenPlan.paidOff = input.chosenPlanPaidOff;
    bool yourEnded = false;
    bool chosenEnded = false;
    for (std::size_t k = 0;; ++k) {
        const MonthFigures your = sumMonth(input.debts, k, &DebtMonths::yourPlan);
        const MonthFigures chosen = sumMonth(input.debts, k, &DebtMonths::chosenPlan);

        AmortizationRow row;
        row.yourPlan = sideCells(your, yourEnded, schedule.yourPlan, numbers);
        row.chosenPlan = sideCells(chosen, chosenEnded, schedule.chosenPlan, numbers);
        row.month = localeMonthName(month);
        row.year = QString::number(year);
        row.monthNumber = month;
        row.yearNumber = year;
        // Stored before the exit test below, so the month of the last payment gets its row. An
        // empty debt list still gives one row, with the marker on each side flagged as paid off.
        schedule.rows.push_back(std::move(row));

        // The calendar runs on from the start month: 12/2024 is followed by 1/2025.
        if (++month > 12) {
            month = 1;
            ++year;
        }
        // Once every schedule is exhausted both sums are zero, so this ends.
        if (your.balance == 0 && chosen.balance == 0)
            break;
    }

    for (AmortizationTotals *totals : {&schedule.yourPlan, &schedule.chosenPlan}) {
        totals->paymentText = numbers.mask(totals->payment, kTotalMask);
        totals->interestText = numbers.mask(totals->interest, kTotalMask);
        // The limit is in months and the division is whole: 6000 gives 500 years.
        if (!totals->paidOff)
            totals->unfinishedText = {QCoreApplication::translate("AmortizationReport", "Not paid off within %1 years:")
                                          .arg(input.monthLimit / 12),
                                      QCoreApplication::translate("AmortizationReport", "no totals.")};
    }
    return schedule;
}
