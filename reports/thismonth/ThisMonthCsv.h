// The "This Month" payments as a spreadsheet (RFC 4180, see CsvWriter): one
// record per payment, in the order shown, with
//
//   Month          the month it is paid in, YYYY-MM
//   Due date       YYYY-MM-DD
//   Creditor       the debt's name
//   Payment        the amount, a plain number to the cent with a dot
//   Balance after  what the debt owes after it, the same way (0: paid off)
//
// The months' totals are left out, so that a spreadsheet's sum of the column
// does not count them twice; a month without payments adds no record.
#pragma once

#include <string>

#include "reports/thismonth/ThisMonthPlan.h"

std::string thisMonthCsv(const ThisMonthPlan &plan);
