// The amortization schedule on paper: a title band at the top of the first
// page (title, the creditor, the "Your Plan" and chosen-plan boxes with their
// column headings), one detail band per month, and the totals after the last
// month. Portrait, 10 mm margins all round.
#pragma once

#include <QPageSize>
#include <vector>

#include "AmortizationRows.h"
#include "BandLayout.h"
#include "Report.h"

class ReportCanvas;

class AmortizationReport : public Report {
public:
    explicit AmortizationReport(AmortizationSchedule schedule,
                                const QPageSize &paper = QPageSize(QPageSize::A4));

    QString title() const override { return m_schedule.title; }
    QPageLayout pageLayout() const override { return portraitPage(m_paper); }
    int pageCount() const override { return static_cast<int>(m_pages.size()); }
    void paintPage(QPainter &painter, int index) const override;
    bool setPaperSize(const QPageSize &paper) override;

    const AmortizationSchedule &schedule() const { return m_schedule; }
    // Which bands went on which page; detail bands carry their row number.
    const std::vector<BandPage> &pages() const { return m_pages; }

    enum BandKind { TitleBand, RowBand, TotalsBand };

private:
    void layOut();
    void paintTitle(ReportCanvas &canvas, double top) const;
    void paintRow(ReportCanvas &canvas, double top, const AmortizationRow &row) const;
    void paintTotals(ReportCanvas &canvas, double top) const;
    double bandWidth() const;

    AmortizationSchedule m_schedule;
    QPageSize m_paper;
    std::vector<BandPage> m_pages;
};
