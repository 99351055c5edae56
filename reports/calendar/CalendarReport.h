// The payment calendar on paper: one portrait page per month (A4 unless
// another paper is given), each a wall-calendar grid of day cells (27 mm
// wide on A4) under a weekday bar, with the month's title at the top and the
// page number at the bottom left. A day
// with payments has a black corner box with its number in white, its total
// and a line per payment, wrapped to the cell; lines that do not fit go on
// in a note under the grid (CalendarLayout).
#pragma once

#include <QCoreApplication>
#include <QPageSize>
#include <vector>

#include "reports/calendar/CalendarLayout.h"
#include "reports/calendar/CalendarPlan.h"
#include "reports/layer/Report.h"

class ReportCanvas;

class CalendarReport : public Report {
public:
    explicit CalendarReport(std::vector<CalendarPage> pages, const QPageSize &paper = QPageSize(QPageSize::A4));

    QString title() const override { return QCoreApplication::translate("CalendarReport", "Payment Calendar"); }
    QPageLayout pageLayout() const override;
    int pageCount() const override { return static_cast<int>(m_sheets.size()); }
    void paintPage(QPainter &painter, int index) const override;
    bool setPaperSize(const QPageSize &paper) override;

    // The months, one page each.
    const std::vector<CalendarPage> &pages() const { return m_pages; }
    // What is printed: a sheet per month, and after a month whose note does
    // not fit on its page, the sheets the note runs on to.
    const std::vector<CalendarSheet> &sheets() const { return m_sheets; }
    // Where the grid goes on the paper.
    const CalendarGeometry &geometry() const { return m_geometry; }

private:
    void drawMonth(ReportCanvas &canvas, const CalendarPage &page, double cellHeight) const;
    void drawWeekdayBar(ReportCanvas &canvas) const;

    std::vector<CalendarPage> m_pages;
    QPageSize m_paper;
    CalendarGeometry m_geometry;
    std::vector<CalendarSheet> m_sheets;
};
