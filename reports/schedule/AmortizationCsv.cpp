#include "reports/schedule/AmortizationCsv.h"

#include <cstdio>
#include <vector>

#include "reports/export/CsvWriter.h"

namespace {

void addSide(std::vector<CsvCell> &cells, const AmortizationCells &side)
{
    if (!side.shown) {
        cells.insert(cells.end(), 4, CsvCell(""));
        return;
    }
    for (const double value : {side.startBalance, side.figures.payment, side.figures.interest, side.figures.balance})
        cells.push_back(CsvCell::number(value, 2));
}

std::vector<std::string> sideHeader(const std::string &side)
{
    return {side + ": Balance", side + ": Payment", side + ": Interest", side + ": Remaining Balance"};
}

}  // namespace

std::string amortizationScheduleCsv(const AmortizationSchedule &schedule)
{
    std::vector<std::string> header = {"Month", "Date"};
    // The columns are named in English whatever the language of the report:
    // the file is for spreadsheets and scripts.
    for (const std::string &side : {std::string("Your Plan"), schedule.csvChosenSide.toStdString()})
        for (std::string &column : sideHeader(side))
            header.push_back(std::move(column));
    CsvWriter csv(header);
    long long number = 0;
    for (const AmortizationRow &row : schedule.rows) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d", row.yearNumber, row.monthNumber);
        std::vector<CsvCell> cells = {CsvCell::integer(++number), CsvCell(date)};
        addSide(cells, row.yourPlan);
        addSide(cells, row.chosenPlan);
        csv.addRow(cells);
    }
    return csv.text();
}
