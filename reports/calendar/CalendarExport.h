// The payment calendar for the user's own calendar program (iCalendar) and
// for scripts: the very pages the printed calendar draws, with their dates,
// amounts and creditor names, turned into one entry per payment day. The
// window's "Export to calendar..." and payquell-cli's calendar command both
// come through here.
#pragma once

#include <QString>
#include <chrono>
#include <string>
#include <vector>

#include "core/engine/PayoffMethod.h"
#include "reports/calendar/CalendarPlan.h"
#include "reports/export/IcsWriter.h"

class PlanResults;

// The text that keeps an exported plan's event UIDs the same from one export
// to the next: the data file's absolute path (links followed). Payquell keeps
// one document per file, and a plan stays in its file while the user edits
// its debts, renames a creditor or saves it (a save replaces the file, so its
// creation time would not do), so the same plan exported again updates the
// events in the user's calendar instead of adding copies, from the window
// and from payquell-cli alike. The debts' names would change with every
// added or renamed creditor. Only a hash of it goes into the file.
QString calendarPlanIdentity(const QString &documentPath);

// The pages' payment days in date order, each with its payments in the order
// the printed calendar lists them.
PaymentCalendar paymentCalendarOf(const std::vector<CalendarPage> &pages, const QString &planIdentity,
                                  PayoffMethod method, std::chrono::sys_seconds stamp);

// The calendar pages of `method` from the results' last recalculation, which
// must have started at `startMonth` and `startYear`. Throws
// std::invalid_argument for a days-prior count that isValidDaysPrior refuses.
std::vector<CalendarPage> paymentCalendarPages(const PlanResults &results, int startMonth, int startYear,
                                               PayoffMethod method, int daysPrior);

// The .ics file of those pages, stamped `stamp` (DTSTAMP). Throws
// std::invalid_argument when there is no payment to put in it.
std::string paymentCalendarIcsFile(const PlanResults &results, int startMonth, int startYear, PayoffMethod method,
                                   int daysPrior, const QString &documentPath, std::chrono::sys_seconds stamp);

// The current moment to the second, for DTSTAMP.
std::chrono::sys_seconds calendarStampNow();
