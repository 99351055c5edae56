#include "reports/thismonth/ThisMonthCsv.h"

#include "reports/export/CsvWriter.h"

std::string thisMonthCsv(const ThisMonthPlan &plan)
{
    CsvWriter csv({"Month", "Due date", "Creditor", "Payment", "Balance after"});
    for (const ThisMonthSection &section : plan.sections)
        for (const ThisMonthPayment &p : section.payments)
            csv.addRow({CsvCell(p.dueDate.toString(QStringLiteral("yyyy-MM")).toStdString()),
                        CsvCell(p.dueDate.toString(QStringLiteral("yyyy-MM-dd")).toStdString()),
                        CsvCell(p.creditor.toStdString()), CsvCell::number(p.payment, 2),
                        CsvCell::number(p.balanceAfter, 2)});
    return csv.text();
}
