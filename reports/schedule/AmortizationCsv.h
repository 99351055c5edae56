// The amortization schedule as a spreadsheet: what the printed report shows,
// row for row, as CSV (RFC 4180, see CsvWriter). One record per month of the
// report with
//
//   Month                the month's number from the plan's start (1, 2, ...),
//                        as payquell-cli schedule counts it
//   Date                 the month as YYYY-MM
//   four columns a side  balance at the start of the month, payment,
//                        interest and remaining balance, "Your Plan" first,
//                        then the chosen method's plan
//
// Amounts are plain numbers to the cent with a dot; a side that has ended
// leaves its cells empty. The header row names the sides as the report's
// boxes do ("Your Plan", "Highest rate first Plan").
#pragma once

#include <string>

#include "reports/schedule/AmortizationRows.h"

std::string amortizationScheduleCsv(const AmortizationSchedule &schedule);
