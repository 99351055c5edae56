// The payment calendar on paper: one A4 portrait page per month, each a
// wall-calendar grid of 27 x 43 mm day cells under a weekday bar, with the
// month's title at the top and the page number at the bottom left. A day
// with payments has a black corner box with its number in white, a line per
// payment and the day's total.
#pragma once

#include <vector>

#include "CalendarPlan.h"
#include "Report.h"

class ReportCanvas;

class CalendarReport : public Report {
public:
    explicit CalendarReport(std::vector<CalendarPage> pages);

    QString title() const override { return QStringLiteral("Payment Calendar"); }
    QPageLayout pageLayout() const override;
    int pageCount() const override { return static_cast<int>(m_pages.size()); }
    void paintPage(QPainter &painter, int index) const override;

    const std::vector<CalendarPage> &pages() const { return m_pages; }

private:
    void drawMonth(ReportCanvas &canvas, const CalendarPage &page) const;
    void drawWeekdayBar(ReportCanvas &canvas) const;

    std::vector<CalendarPage> m_pages;
};
