// What the buttons of the "Reports" page do, one call each: the report is
// built from the engine's latest results and previewed, or printed on the
// default printer without a dialog; the summary is filled and handed to the
// print command of the settings. An empty debt list does nothing. Every
// message goes through Seams.
#pragma once

#include "PayoffMethod.h"
#include <QString>

class PayoffEngine;
class QWidget;
class SummaryPrintJob;

enum class ReportDestination { Preview, DefaultPrinter };

struct AmortizationRequest {
    int startMonth = 1;  // 1 to 12
    int startYear = 2000;
    PayoffMethod method = PayoffMethod::HighestRateFirst;          // the right-hand side's payoff method
    QString creditorName;    // the one debt reported; empty (or unknown) for all
};

struct CalendarRequest {
    int startMonth = 1;
    int startYear = 2000;
    PayoffMethod method = PayoffMethod::HighestRateFirst;
    int daysPrior = 7;
};

void openAmortizationSchedule(QWidget *parent, const PayoffEngine &engine, const AmortizationRequest &request,
                              ReportDestination destination);

// Refuses a days-prior count outside 0 to 65535 with a warning
// (kDaysPriorRangeMessage) and returns false; true otherwise.
bool openPaymentCalendar(QWidget *parent, const PayoffEngine &engine, const CalendarRequest &request,
                         ReportDestination destination);

// The summary with the user's names, the fund's yearly rate and the extra
// payment's text as typed; see printSummary.
SummaryPrintJob *printSummaryDocument(QWidget *parent, const PayoffEngine &engine, const QString &firstName,
                                      const QString &lastName, double yearlyFundRate,
                                      const QString &extraPaymentText);
