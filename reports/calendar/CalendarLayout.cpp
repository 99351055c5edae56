#include "reports/calendar/CalendarLayout.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <memory>

#include "core/text/Formats.h"
#include "reports/layer/TextFitting.h"
#include "translations/CalendarNames.h"

namespace {

// Inside a cell: the day's total at the top left, beside the corner box with
// the day's number; the payment lines below the corner box, a millimetre in
// from either edge; a wrapped line's later lines indented a little, so that
// each payment's first line, with its amount, stands out.
constexpr double kPadding = 1;
constexpr double kTotalTop = 0.5;
constexpr double kLinesTop = 5;
constexpr double kBottomGap = 0.5;
constexpr double kWrapIndent = 1.5;
// Lines are set 0.5 mm apart per point of their size: 4 mm at 8 pt.
constexpr double kPitchPerPoint = 0.5;

// The note: under the grid, across its width, above the page number.
constexpr double kNoteGap = 3;
constexpr double kNoteIndent = 3;
constexpr double kHeadingGap = 1.5;

// A4, the paper the positions of CalendarGeometry's defaults are for.
constexpr double kA4Width = 210;
constexpr double kA4Height = 297;

//: The last line of a day's cell whose payments go on in the note under the grid.
QString continuedBelowText() { return QCoreApplication::translate("CalendarReport", "continued below"); }
// Between two payments of a note: a middle dot, since names may hold commas;
// tied to the name before it, so that no line starts with it.
const QString kNoteSeparator = QStringLiteral(u"\u00A0\u00B7 ");

double pitch(double pointSize) { return pointSize * kPitchPerPoint; }

// One TextMeasure per size and weight, shared by every page, so that a text
// that recurs (a total, a name's words) is measured once per size for the
// whole calendar.
class Measures {
public:
    const TextMeasure &of(double pointSize, bool bold)
    {
        auto &slot = m_measures[{pointSize, bold}];
        if (!slot)
            slot = std::make_unique<TextMeasure>(pointSize, bold);
        return *slot;
    }

private:
    std::map<std::pair<double, bool>, std::unique_ptr<TextMeasure>> m_measures;
};

// A payment line wrapped to a width, as lines of text.
QStringList paymentLines(const QString &line, double width, const TextMeasure &measure)
{
    return wrapText(line, width - kTextWidthSlack, width - kWrapIndent - kTextWidthSlack, measure);
}

// How many lines of the measure's size fit from the top of `area` down.
int linesThatFit(const QRectF &area, const TextMeasure &measure)
{
    if (area.height() < measure.lineHeightMm())
        return 0;
    return 1 + static_cast<int>((area.height() - measure.lineHeightMm()) / pitch(measure.pointSize()) + 1e-9);
}

CalendarTextRun run(const QString &text, double left, double top, const QRectF &area, const TextMeasure &measure)
{
    return CalendarTextRun{text, QRectF(left, top, measure.widthMm(text), measure.lineHeightMm()), area,
                           measure.pointSize(), measure.bold()};
}

// The payments of a day that did not fit in its cell, for the note.
struct Continued {
    int day = 0;
    QStringList lines;  // "amount-name", in list order
};

// The day's total and payment lines in its cell, at the largest size that
// keeps every line inside; when even the smallest does not, the first
// payments at the smallest size, a "continued below" line, and the others
// into `continued`.
void layoutDay(const CalendarDay &day, const QRectF &cell, Measures &measures, std::vector<CalendarTextRun> &texts,
               std::vector<Continued> &continued)
{
    const std::size_t firstText = texts.size();
    if (!day.totalText.isEmpty()) {
        const QRectF totalArea(cell.left() + kPadding, cell.top() + kTotalTop, cell.width() - kCornerBox - 2 * kPadding,
                               kLinesTop - kTotalTop);
        // An amount too wide for the space beside the corner box is set smaller.
        const TextMeasure *total = &measures.of(kLineSizes[0], true);
        for (double size : kLineSizes) {
            total = &measures.of(size, true);
            if (total->widthMm(day.totalText) <= totalArea.width() - kTextWidthSlack)
                break;
        }
        texts.push_back(run(day.totalText, totalArea.left(), totalArea.top(), totalArea, *total));
    }

    const QRectF area(cell.left() + kPadding, cell.top() + kLinesTop, cell.width() - 2 * kPadding,
                      cell.height() - kLinesTop - kBottomGap);
    std::vector<QStringList> wrapped;
    const TextMeasure *measure = nullptr;
    bool allFit = false;
    for (double size : kLineSizes) {
        measure = &measures.of(size, false);
        wrapped.clear();
        int count = 0;
        for (const QString &line : day.lines) {
            wrapped.push_back(paymentLines(line, area.width(), *measure));
            count += static_cast<int>(wrapped.back().size());
        }
        if (count <= linesThatFit(area, *measure)) {
            allFit = true;
            break;
        }
    }

    const int room = linesThatFit(area, *measure);
    std::size_t inCell = wrapped.size();
    if (!allFit) {
        // Keep one line for "continued below"; a payment is never split
        // between the cell and the note.
        int used = 0;
        inCell = 0;
        while (inCell < wrapped.size() && used + static_cast<int>(wrapped[inCell].size()) + 1 <= room)
            used += static_cast<int>(wrapped[inCell++].size());
    }
    double top = area.top();
    for (std::size_t i = 0; i < inCell; ++i) {
        for (qsizetype k = 0; k < wrapped[i].size(); ++k) {
            texts.push_back(run(wrapped[i][k], area.left() + (k == 0 ? 0 : kWrapIndent), top, area, *measure));
            top += pitch(measure->pointSize());
        }
    }
    if (inCell < wrapped.size()) {
        if (room > 0)
            texts.push_back(run(continuedBelowText(), area.left(), top, area, *measure));
        continued.push_back(Continued{day.day, day.lines.mid(static_cast<qsizetype>(inCell))});
    }
    for (std::size_t i = firstText; i < texts.size(); ++i)
        texts[i].day = day.day;
}

// A line of the note: its runs, placed at the top of the note; moved down
// to their line when the note is placed.
using NoteLine = std::vector<CalendarTextRun>;

// "Apr 27, continued: 120-Visa · 310-Car loan", wrapped across the note's
// width, the heading in bold. Here an amount stays on the line of its name;
// a cell, narrow, may start a long name on the line after the amount.
void layoutNoteEntry(const Continued &entry, int month, double left, double width, Measures &measures,
                     std::vector<NoteLine> &lines)
{
    const TextMeasure &heading = measures.of(kNoteSize, true);
    const TextMeasure &body = measures.of(kNoteSize, false);
    //: The heading of a note under the grid: %1 is the month's short name, %2 the day.
    const QString title = QCoreApplication::translate("CalendarReport", "%1 %2, continued:")
                              .arg(localeShortMonthName(month), QString::number(entry.day));
    const double titleWidth = heading.widthMm(title);
    const QStringList wrapped =
        wrapText(entry.lines.join(kNoteSeparator), width - titleWidth - kHeadingGap - kTextWidthSlack,
                 width - kNoteIndent - kTextWidthSlack, body, AmountBreak::Avoided);
    const QRectF noArea;  // set when the note is placed
    for (qsizetype k = 0; k < wrapped.size(); ++k) {
        NoteLine line;
        if (k == 0) {
            line.push_back(run(title, left, 0, noArea, heading));
            line.push_back(run(wrapped[k], left + titleWidth + kHeadingGap, 0, noArea, body));
        } else {
            line.push_back(run(wrapped[k], left + kNoteIndent, 0, noArea, body));
        }
        lines.push_back(std::move(line));
    }
}

// Puts `lines` from `first` into `area`, as many as fit; returns how many.
std::size_t placeNote(const std::vector<NoteLine> &lines, std::size_t first, const QRectF &area, Measures &measures,
                      CalendarSheet &sheet)
{
    const int room = linesThatFit(area, measures.of(kNoteSize, false));
    std::size_t placed = 0;
    for (; first + placed < lines.size() && static_cast<int>(placed) < room; ++placed) {
        const double top = area.top() + pitch(kNoteSize) * static_cast<double>(placed);
        for (CalendarTextRun text : lines[first + placed]) {
            text.box.moveTop(top);
            text.area = area;
            sheet.texts.push_back(std::move(text));
        }
    }
    if (placed > 0)
        sheet.noteArea = area;
    return placed;
}

// The month's page laid out with rows of `cellHeight`: the cells' texts on
// `sheet`, the note's lines in `note`.
void layoutCells(const CalendarPage &page, const MonthGrid &grid, double cellHeight, const CalendarGeometry &geometry,
                 Measures &measures, CalendarSheet &sheet, std::vector<NoteLine> &note)
{
    sheet.cellHeight = cellHeight;
    sheet.texts.clear();
    note.clear();
    std::vector<Continued> continued;
    for (const CalendarDay &day : page.days)
        layoutDay(day, calendarCell(grid, day.day, cellHeight, geometry), measures, sheet.texts, continued);
    for (const Continued &entry : continued)
        layoutNoteEntry(entry, page.month, geometry.gridLeft, geometry.gridWidth(), measures, note);
}

QRectF noteAreaFrom(const CalendarGeometry &geometry, double top)
{
    return QRectF(geometry.gridLeft, top, geometry.gridWidth(), geometry.noteBottom - top);
}

}  // namespace

CalendarGeometry calendarGeometry(const QSizeF &paperMm)
{
    // Every position is A4's moved by the difference from A4, so that on A4
    // itself each comes out exactly as the defaults hold it.
    CalendarGeometry geometry;
    const double wider = paperMm.width() - kA4Width;
    const double taller = paperMm.height() - kA4Height;
    geometry.paperWidth = paperMm.width();
    geometry.paperHeight = paperMm.height();
    geometry.cellWidth = std::min(kCellWidth, kCellWidth + wider / kGridColumns);
    geometry.gridLeft = kGridLeft + (wider - (geometry.cellWidth - kCellWidth) * kGridColumns) / 2;
    geometry.fullCellHeight = std::min(kFullCellHeight, kFullCellHeight + taller / kMaxGridRows);
    geometry.minCellHeight = std::min(kMinCellHeight, geometry.fullCellHeight);
    geometry.noteBottom += taller;
    geometry.pageNumberTop += taller;
    return geometry;
}

QRectF calendarCell(const MonthGrid &grid, int day, double cellHeight, const CalendarGeometry &geometry)
{
    const int slot = grid.firstColumn + day - 1;
    return QRectF(geometry.gridLeft + geometry.cellWidth * (slot % kGridColumns),
                  kGridTop + cellHeight * (slot / kGridColumns), geometry.cellWidth, cellHeight);
}

std::vector<CalendarSheet> layoutCalendar(const std::vector<CalendarPage> &pages, const CalendarGeometry &geometry)
{
    Measures measures;
    std::vector<CalendarSheet> sheets;
    std::vector<NoteLine> note;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const CalendarPage &page = pages[p];
        const MonthGrid grid = monthGrid(page.month, page.year);
        CalendarSheet sheet;
        sheet.page = static_cast<int>(p);
        // The tallest rows under which the note fits, if any do.
        QRectF noteArea;
        for (double height = geometry.fullCellHeight; height >= geometry.minCellHeight; height -= 1) {
            layoutCells(page, grid, height, geometry, measures, sheet, note);
            noteArea = noteAreaFrom(geometry, kGridTop + height * grid.rows + kNoteGap);
            if (note.empty() || static_cast<int>(note.size()) <= linesThatFit(noteArea, measures.of(kNoteSize, false)))
                break;
        }
        std::size_t placed = note.empty() ? 0 : placeNote(note, 0, noteArea, measures, sheet);
        sheets.push_back(std::move(sheet));
        // What the month's page has no room for goes on sheets of its own.
        while (placed < note.size()) {
            CalendarSheet more;
            more.page = static_cast<int>(p);
            more.continued = true;
            placed += placeNote(note, placed, noteAreaFrom(geometry, kGridTop), measures, more);
            sheets.push_back(std::move(more));
        }
    }
    return sheets;
}
