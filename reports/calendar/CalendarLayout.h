// Where every text of the printed payment calendar goes, worked out before
// painting. A day's payment lines are wrapped inside its cell (the amount
// whole on the first line) and set smaller, down to kMinLineSize, where that
// keeps them all in the cell; what still does not fit continues in a note
// under the grid ("Apr 27, continued: 120-Visa · 310-Car loan"), for which the rows are made
// shorter when the month needs all six. Nothing is cut: a note too long even
// then carries on over sheets of its own after the month's page.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "reports/calendar/CalendarPlan.h"

// The grid, in millimetres from the paper's top-left corner, as on A4: its
// left edge, its top (under the title and the weekday bar), the widest cells
// and the tallest rows.
inline constexpr double kGridLeft = 10;
inline constexpr double kGridTop = 25;
inline constexpr double kCellWidth = 27;
inline constexpr double kFullCellHeight = 43;
inline constexpr double kCornerBox = 4.5;
inline constexpr int kGridColumns = 7;
inline constexpr int kMaxGridRows = 6;
// Rows are made shorter, one millimetre at a time, only as far as this, to
// make room for a note.
inline constexpr double kMinCellHeight = 32;

// Where the grid, the note and the page number go on one paper, in
// millimetres. Default-constructed it is A4's. On other paper the grid keeps
// A4's margins: a wider paper centres the 27 mm cells, a narrower one makes
// them narrower; a shorter paper makes the rows shorter, a taller one leaves
// them at 43 mm. The note and the page number keep their distance from the
// paper's bottom edge.
struct CalendarGeometry {
    double paperWidth = 210;
    double paperHeight = 297;
    double gridLeft = kGridLeft;
    double cellWidth = kCellWidth;
    double fullCellHeight = kFullCellHeight;
    double minCellHeight = kMinCellHeight;
    double noteBottom = 282.5;
    double pageNumberTop = 283.6;

    double gridWidth() const { return cellWidth * kGridColumns; }
};

// The geometry for portrait paper of `paperMm` (width and height in millimetres).
CalendarGeometry calendarGeometry(const QSizeF &paperMm);

// The sizes a payment line may take, largest first; 6 pt is as small as a
// calendar read from across a kitchen stays readable.
inline constexpr double kLineSizes[] = {8, 7.5, 7, 6.5, 6};
inline constexpr double kMinLineSize = 6;
inline constexpr double kNoteSize = 7;

// One text run, in millimetres: `box` is where its glyphs go (left, top, the
// text's width, the line's height), `area` the cell part or note it belongs
// to and must stay inside.
struct CalendarTextRun {
    QString text;
    QRectF box;
    QRectF area;
    double pointSize = 8;
    bool bold = false;
    int day = 0;  // the day whose cell holds it; 0 for the note
};

// One printed sheet: a month's page or, rarely, a sheet that carries the
// rest of that month's note.
struct CalendarSheet {
    int page = 0;            // index of the month in the calendar's pages
    bool continued = false;  // a sheet with only the rest of the month's note
    double cellHeight = kFullCellHeight;
    std::vector<CalendarTextRun> texts;  // payment lines, day totals and the note
    QRectF noteArea;                     // empty when the sheet has no note
};

// The cell of `day` in a month laid out as `grid`, with rows of `cellHeight`.
QRectF calendarCell(const MonthGrid &grid, int day, double cellHeight,
                    const CalendarGeometry &geometry = CalendarGeometry());

// The sheets of `pages` on the paper of `geometry`, in order: each month's
// page, each followed by the sheets its note runs on to, if any.
std::vector<CalendarSheet> layoutCalendar(const std::vector<CalendarPage> &pages,
                                          const CalendarGeometry &geometry = CalendarGeometry());
