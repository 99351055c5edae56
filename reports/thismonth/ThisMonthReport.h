// The "This Month" payments on paper: the title and the months' span at the
// top of the first page, then for each month its heading with the column
// headings, a row per payment (a long creditor name goes on over further
// lines of its column) and the month's total, or the note that the month has
// no payments. Portrait, 10 mm margins; a month's heading never stands alone
// at the foot of a page.
#pragma once

#include <QPageSize>
#include <QStringList>
#include <vector>

#include "reports/layer/BandLayout.h"
#include "reports/layer/Report.h"
#include "reports/thismonth/ThisMonthPlan.h"

class ReportCanvas;

class ThisMonthReport : public Report {
public:
    explicit ThisMonthReport(ThisMonthPlan plan, const QPageSize &paper = QPageSize(QPageSize::A4));

    QString title() const override;
    QPageLayout pageLayout() const override { return portraitPage(m_paper); }
    int pageCount() const override { return static_cast<int>(m_pages.size()); }
    void paintPage(QPainter &painter, int index) const override;
    bool setPaperSize(const QPageSize &paper) override;

    const ThisMonthPlan &plan() const { return m_plan; }
    // Which bands went on which page; a line's band carries its index in
    // plan().lines.
    const std::vector<BandPage> &pages() const { return m_pages; }

    enum BandKind { TitleBand, LineBand };

private:
    void layOut();
    double bandWidth() const;
    // The lines of a line's first column, wrapped to it.
    QStringList firstColumnLines(const ThisMonthLine &line) const;
    double lineHeight(const ThisMonthLine &line) const;
    double titleHeight() const;
    void paintTitle(ReportCanvas &canvas, double top) const;
    void paintLine(ReportCanvas &canvas, double top, const ThisMonthLine &line) const;

    ThisMonthPlan m_plan;
    QPageSize m_paper;
    std::vector<BandPage> m_pages;
    QStringList m_noticeLines;
};
