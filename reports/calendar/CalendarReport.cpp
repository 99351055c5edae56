#include "reports/calendar/CalendarReport.h"

#include <QCoreApplication>
#include <QPainter>

#include "core/text/Formats.h"
#include "reports/layer/ReportCanvas.h"
#include "reports/layer/TextFitting.h"
#include "translations/CalendarNames.h"

namespace {

const QColor kSilver(192, 192, 192);

}  // namespace

CalendarReport::CalendarReport(std::vector<CalendarPage> pages, const QPageSize &paper)
    : m_pages(std::move(pages)), m_paper(paper), m_geometry(calendarGeometry(paper.size(QPageSize::Millimeter))),
      m_sheets(layoutCalendar(m_pages, m_geometry))
{}

QPageLayout CalendarReport::pageLayout() const { return portraitPage(m_paper); }

bool CalendarReport::setPaperSize(const QPageSize &paper)
{
    m_paper = paper;
    m_geometry = calendarGeometry(paper.size(QPageSize::Millimeter));
    m_sheets = layoutCalendar(m_pages, m_geometry);
    return true;
}

void CalendarReport::paintPage(QPainter &painter, int index) const
{
    if (index < 0 || index >= pageCount())
        return;
    const CalendarSheet &sheet = m_sheets[static_cast<std::size_t>(index)];
    const CalendarPage &page = m_pages[static_cast<std::size_t>(sheet.page)];
    ReportCanvas canvas(painter);
    if (!sheet.continued)
        drawMonth(canvas, page, sheet.cellHeight);
    for (const CalendarTextRun &text : sheet.texts) {
        canvas.setFont(text.pointSize, text.bold);
        canvas.text(text.box.left(), text.box.top(), text.text);
    }

    const double paperWidth = m_geometry.paperWidth;
    canvas.setFont(12, true);
    canvas.textBetween(0, paperWidth, 10.3, Qt::AlignHCenter,
                       sheet.continued ? QCoreApplication::translate("CalendarReport", "%1 (continued)").arg(page.title)
                                       : page.title);
    if (!page.notice.isEmpty()) {
        // Between the title and the weekday bar.
        canvas.setFont(7.5, false);
        canvas.textBetween(0, paperWidth, 15.1, Qt::AlignHCenter, page.notice);
    }
    canvas.setFont(8, false);
    canvas.text(m_geometry.gridLeft + 0.1, m_geometry.pageNumberTop, QString::number(index + 1));
}

// The rows of a month: a cell is a day of the month from the 1st's column on;
// the row of the last day is the last row drawn, and its cells after the last
// day keep only their right and bottom edges, so the grid closes without
// outlining days that are not there.
void CalendarReport::drawMonth(ReportCanvas &canvas, const CalendarPage &page, double cellHeight) const
{
    const MonthGrid grid = monthGrid(page.month, page.year);
    int dayCount = 0;
    int lastRow = -1;
    bool lastDayReached = false;

    const double cellWidth = m_geometry.cellWidth;
    for (int r = 0; r < kMaxGridRows; ++r) {
        for (int k = 0; k < kGridColumns; ++k) {
            const double x = m_geometry.gridLeft + cellWidth * k;
            const double y = kGridTop + cellHeight * r;
            const bool isDay = (r > 0 || k >= grid.firstColumn) && dayCount < grid.days;
            if (isDay) {
                ++dayCount;
                canvas.setPen(Qt::black);
                if (dayCount == grid.days && lastRow < 0)
                    lastDayReached = true;
            } else {
                canvas.setPen(kSilver);
            }

            if (lastRow >= 0 && r > lastRow)
                continue;
            const int left = canvas.deviceX(x);
            const int top = canvas.deviceY(y);
            // A cell's right and bottom edges reach one device unit past its
            // size, onto the edge it shares with its neighbour.
            const int right = canvas.deviceX(x + cellWidth) + 1;
            const int bottom = canvas.deviceY(y + cellHeight);
            if (lastRow == r && !isDay) {
                canvas.line(right, top, right, bottom);
                canvas.line(right, bottom, left, bottom);
                continue;
            }
            canvas.rectangle(left, top, right, bottom + 1);
            if (dayCount == 0)
                continue;

            // The day's total and payment lines are among the sheet's texts.
            const bool paid = page.paymentsOn(dayCount) != nullptr;
            if (lastDayReached)
                lastRow = r;

            canvas.setPen(Qt::black);
            canvas.rectangle(canvas.deviceX(x + cellWidth - kCornerBox), top, right, canvas.deviceY(y + kCornerBox),
                             paid ? QColor(Qt::black) : kSilver);
            // The day's number starts one device unit inside the corner box;
            // days 1 to 9 two millimetres further right, near its middle.
            const double shift = dayCount <= 9 ? 2 : 0;
            canvas.setFont(8, true, paid ? Qt::white : Qt::black);
            canvas.textAt(canvas.deviceX(x + cellWidth - kCornerBox + shift) + 1, canvas.deviceY(y + 0.5),
                          QString::number(dayCount));
        }
    }
    drawWeekdayBar(canvas);
}

void CalendarReport::drawWeekdayBar(ReportCanvas &canvas) const
{
    const double left = m_geometry.gridLeft;
    const double cellWidth = m_geometry.cellWidth;
    const int barTop = canvas.deviceY(kGridTop - 6);
    const int barBottom = canvas.deviceY(kGridTop + 0.2);
    canvas.fillRectangle(canvas.deviceX(left), barTop, canvas.deviceX(left + m_geometry.gridWidth()) + 1, barBottom,
                         Qt::black);
    QStringList names;
    for (int k = 0; k < kGridColumns; ++k)
        names << localeWeekdayName(k);
    // 10 pt, or smaller where the cells of narrow paper leave less room.
    canvas.setFont(pointSizeToFit(10, true, names, cellWidth - 1), true, Qt::white);
    canvas.setPen(Qt::white);
    for (int k = 0; k < kGridColumns; ++k) {
        const double columnLeft = left + cellWidth * k;
        canvas.text(columnLeft + (cellWidth - canvas.textWidthMm(names[k])) / 2, kGridTop - 5, names[k]);
        canvas.line(canvas.deviceX(columnLeft), barTop, canvas.deviceX(columnLeft), barBottom);
    }
}
