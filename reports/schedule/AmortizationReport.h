// The amortization schedule on paper: a title band at the top of the first
// page (title, the creditor, the "Your Plan" and chosen-plan boxes with their
// column headings), one detail band per month, and the totals after the last
// month. Portrait, 10 mm margins all round.
//
// Nothing printed runs into its neighbour: the figures of a document are all
// drawn at one size, 9 pt or less, at which the widest of them fits its
// column with a gap to the next; a creditor's name too long for the title
// line goes on as many lines as it needs, and the title band grows with it.
#pragma once

#include <QPageSize>
#include <QStringList>
#include <vector>

#include "reports/layer/BandLayout.h"
#include "reports/layer/Report.h"
#include "reports/schedule/AmortizationRows.h"

class ReportCanvas;

class AmortizationReport : public Report {
public:
    explicit AmortizationReport(AmortizationSchedule schedule, const QPageSize &paper = QPageSize(QPageSize::A4));

    QString title() const override { return m_schedule.title; }
    QPageLayout pageLayout() const override { return portraitPage(m_paper); }
    int pageCount() const override { return static_cast<int>(m_pages.size()); }
    void paintPage(QPainter &painter, int index) const override;
    bool setPaperSize(const QPageSize &paper) override;

    const AmortizationSchedule &schedule() const { return m_schedule; }
    // Which bands went on which page; detail bands carry their row number.
    const std::vector<BandPage> &pages() const { return m_pages; }

    enum BandKind { TitleBand, RowBand, TotalsBand };

    // The point size of the rows' figures: 9, or less where the widest
    // figure needs it.
    double figurePointSize() const { return m_figurePointSize; }

private:
    void fitTexts();
    void layOut();
    void paintTitle(ReportCanvas &canvas, double top) const;
    void paintRow(ReportCanvas &canvas, double top, const AmortizationRow &row) const;
    void paintTotals(ReportCanvas &canvas, double top) const;
    double bandWidth() const;
    double titleHeight() const;

    AmortizationSchedule m_schedule;
    QPageSize m_paper;
    std::vector<BandPage> m_pages;

    // Set by fitTexts(), from the schedule and the width of the paper.
    double m_figurePointSize = 9;
    double m_rowTextTop = 1;         // from a row's top to its month's text
    double m_figureTopOffset = 0;    // puts the figures on the month's base line
    double m_headingPointSize = 10;  // the chosen plan's box heading
    double m_totalsPointSize = 10;
    double m_creditorNameX = 0;
    QStringList m_creditorLines;
    double m_titleExtra = 0;        // the title band's growth for a name's lines after the first
    double m_upperHeadingLine = 0;  // in a box, from its top
    double m_lowerHeadingLine = 0;
    double m_boxHeight = 0;
};
