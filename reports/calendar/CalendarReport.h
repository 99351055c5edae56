// The payment calendar on paper: one A4 portrait page per month, each a
// wall-calendar grid of 27 mm wide day cells under a weekday bar, with the
// month's title at the top and the page number at the bottom left. A day
// with payments has a black corner box with its number in white, its total
// and a line per payment, wrapped to the cell; lines that do not fit go on
// in a note under the grid (CalendarLayout).
#pragma once

#include <QCoreApplication>
#include <vector>

#include "reports/calendar/CalendarLayout.h"
#include "reports/calendar/CalendarPlan.h"
#include "reports/layer/Report.h"

class ReportCanvas;

class CalendarReport : public Report {
public:
    explicit CalendarReport(std::vector<CalendarPage> pages);

    QString title() const override { return QCoreApplication::translate("CalendarReport", "Payment Calendar"); }
    QPageLayout pageLayout() const override;
    int pageCount() const override { return static_cast<int>(m_sheets.size()); }
    void paintPage(QPainter &painter, int index) const override;

    // The months, one page each.
    const std::vector<CalendarPage> &pages() const { return m_pages; }
    // What is printed: a sheet per month, and after a month whose note does
    // not fit on its page, the sheets the note runs on to.
    const std::vector<CalendarSheet> &sheets() const { return m_sheets; }

private:
    void drawMonth(ReportCanvas &canvas, const CalendarPage &page, double cellHeight) const;
    void drawWeekdayBar(ReportCanvas &canvas) const;

    std::vector<CalendarPage> m_pages;
    std::vector<CalendarSheet> m_sheets;
};
