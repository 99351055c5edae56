#include "CalendarReport.h"

#include <QFontMetricsF>
#include <QPainter>

#include "Formats.h"
#include "ReportCanvas.h"

namespace {

// The grid, in millimetres from the paper's top-left corner.
constexpr double kGridLeft = 10;
constexpr double kGridTop = 25;
constexpr double kCellWidth = 27;
constexpr double kCellHeight = 43;
constexpr double kCornerBox = 4.5;
constexpr int kColumns = 7;
constexpr int kMaxRows = 6;

// A payment line is cut to the cell's width so that a long name does not
// run into the next day.
constexpr double kLineWidth = kCellWidth - 1.5;

const QColor kSilver(192, 192, 192);

}  // namespace

CalendarReport::CalendarReport(std::vector<CalendarPage> pages) : m_pages(std::move(pages)) {}

QPageLayout CalendarReport::pageLayout() const { return portraitPage(QPageSize(QPageSize::A4)); }

void CalendarReport::paintPage(QPainter &painter, int index) const
{
    if (index < 0 || index >= pageCount())
        return;
    const CalendarPage &page = m_pages[static_cast<std::size_t>(index)];
    ReportCanvas canvas(painter);
    drawMonth(canvas, page);

    const double paperWidth = pageLayout().fullRect(QPageLayout::Millimeter).width();
    canvas.setFont(12, true);
    canvas.textBetween(0, paperWidth, 10.3, Qt::AlignHCenter, page.title);
    canvas.setFont(8, false);
    canvas.text(10.1, 283.6, QString::number(index + 1));
}

// The rows of a month: a cell is a day of the month from the 1st's column on;
// the row of the last day is the last row drawn, and its cells after the last
// day keep only their right and bottom edges, so the grid closes without
// outlining days that are not there.
void CalendarReport::drawMonth(ReportCanvas &canvas, const CalendarPage &page) const
{
    const MonthGrid grid = monthGrid(page.month, page.year);
    int dayCount = 0;
    int lastRow = -1;
    bool lastDayReached = false;

    for (int r = 0; r < kMaxRows; ++r) {
        for (int k = 0; k < kColumns; ++k) {
            const double x = kGridLeft + kCellWidth * k;
            const double y = kGridTop + kCellHeight * r;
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
            const int right = canvas.deviceX(x + kCellWidth) + 1;
            const int bottom = canvas.deviceY(y + kCellHeight);
            if (lastRow == r && !isDay) {
                canvas.line(right, top, right, bottom);
                canvas.line(right, bottom, left, bottom);
                continue;
            }
            canvas.rectangle(left, top, right, bottom + 1);
            if (dayCount == 0)
                continue;

            const CalendarDay *payments = page.paymentsOn(dayCount);
            const bool paid = payments != nullptr;
            if (paid) {
                canvas.setFont(8, false);
                const QFontMetricsF metrics(canvas.painter().font(), canvas.painter().device());
                const double lineWidth = kLineWidth * canvas.unitsPerMmX();
                double lineTop = 4;
                for (const QString &line : payments->lines) {
                    canvas.text(x + 1, y + lineTop, metrics.elidedText(line, Qt::ElideRight, lineWidth));
                    lineTop += 4;
                }
            }
            if (lastDayReached)
                lastRow = r;

            canvas.setPen(Qt::black);
            canvas.rectangle(canvas.deviceX(x + kCellWidth - kCornerBox), top, right,
                             canvas.deviceY(y + kCornerBox), paid ? QColor(Qt::black) : kSilver);
            // The day's number starts one device unit inside the corner box;
            // days 1 to 9 two millimetres further right, near its middle.
            const double shift = dayCount <= 9 ? 2 : 0;
            canvas.setFont(8, true, paid ? Qt::white : Qt::black);
            canvas.textAt(canvas.deviceX(x + kCellWidth - kCornerBox + shift) + 1, canvas.deviceY(y + 0.5),
                          QString::number(dayCount));
            if (paid && !payments->totalText.isEmpty()) {
                canvas.setFont(8, true);
                canvas.text(x + 1, y + 0.5, payments->totalText);
            }
        }
    }
    drawWeekdayBar(canvas);
}

void CalendarReport::drawWeekdayBar(ReportCanvas &canvas) const
{
    const int barTop = canvas.deviceY(kGridTop - 6);
    const int barBottom = canvas.deviceY(kGridTop + 0.2);
    canvas.fillRectangle(canvas.deviceX(kGridLeft), barTop, canvas.deviceX(kGridLeft + kColumns * kCellWidth) + 1,
                         barBottom, Qt::black);
    canvas.setFont(10, true, Qt::white);
    canvas.setPen(Qt::white);
    for (int k = 0; k < kColumns; ++k) {
        const QString name = QString::fromStdString(weekdayName(k));
        const double columnLeft = kGridLeft + kCellWidth * k;
        canvas.text(columnLeft + (kCellWidth - canvas.textWidthMm(name)) / 2, kGridTop - 5, name);
        canvas.line(canvas.deviceX(columnLeft), barTop, canvas.deviceX(columnLeft), barBottom);
    }
}
