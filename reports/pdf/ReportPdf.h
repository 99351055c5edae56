// The two reports written straight to PDF files, without a window: for
// payquell-cli and for checking. `results` must be those of a recalculation
// from `startMonth` and `startYear`. Each is laid out on `paper`, portrait.
#pragma once

#include "core/engine/PayoffMethod.h"
#include <QPageSize>
#include <QString>

class PlanResults;

// The amortization schedule of `method` beside minimum payments, for the
// debt named `debtName` (letter case ignored) or, when it is empty or
// unknown, for all debts. On failure returns false and sets `error`, in
// English, as payquell-cli prints it.
bool writeAmortizationSchedulePdf(const PlanResults &results, int startMonth, int startYear, PayoffMethod method,
                                  const QString &debtName, const QString &pdfPath, QString *error = nullptr,
                                  const QPageSize &paper = QPageSize(QPageSize::A4));

// The payment calendar of `method`, each payment `daysPrior` days before
// its due day. A `daysPrior` outside 0 to 65535 is refused (false, `error`
// says why).
bool writePaymentCalendarPdf(const PlanResults &results, int startMonth, int startYear, PayoffMethod method,
                             int daysPrior, const QString &pdfPath, QString *error = nullptr,
                             const QPageSize &paper = QPageSize(QPageSize::A4));
