/*
 * Turns a plan of monthly payments into pages and paints them one at a time. Measuring and drawing
 * are separate passes: the layout pass turns the title and the plan's lines into bands and has
 * them stacked into pages, and the painting pass walks one page's bands and draws each at its
 * stored top. Both passes use the same wrapping and line-height helpers, so a change to fonts,
 * gaps or padding must keep the two in step or text will run into the next band. The pages depend
 * on the plan and the paper together, so they are worked out at construction and again when the
 * paper changes.
 */
#include "reports/thismonth/ThisMonthReport.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "reports/layer/ReportCanvas.h"
#include "reports/layer/TextFitting.h"

namespace {

// Lengths here are millimetres; the four font sizes are points. The margin applies to every side,
// so it is taken off the paper's width and height twice.
constexpr double kMargin = 10;
constexpr double kTitlePoints = 12;
constexpr double kSubtitlePoints = 10;
constexpr double kHeadingPoints = 11;
constexpr double kTextPoints = 9;
constexpr double kThinRule = 0.1;
constexpr double kHeavyRule = 0.4;
constexpr double kRowPadding = 0.7;  // above and below a row's text
constexpr double kSectionGap = 4;    // above a month's heading

const QColor kNavy(0, 0, 128);
const QColor kGrey(128, 128, 128);

// The four columns, in millimetres from the left margin: the name left-
// aligned, the due date left-aligned, the amounts right-aligned.
struct Columns {
    // Neighbouring columns are 2 mm apart. The positions do not follow the paper: 190 is the band
    // width of A4, 210 - 2 * 10, while the rules and notes use the real band width.
    double creditorLeft, creditorRight, dueLeft, dueRight, paymentLeft, paymentRight, balanceLeft, balanceRight;
};
constexpr Columns kColumns{0, 100, 102, 124, 126, 156, 158, 190};

using Kind = ThisMonthLine::Kind;

}  // namespace

ThisMonthReport::ThisMonthReport(ThisMonthPlan plan, const QPageSize &paper) : m_plan(std::move(plan)), m_paper(paper)
{
    // Runs last because it reads both the plan and the paper; pageCount() and paintPage() rely on
    // its result.
    layOut();
}

QString ThisMonthReport::title() const { return QCoreApplication::translate("ThisMonthReport", "This Month"); }

bool ThisMonthReport::setPaperSize(const QPageSize &paper)
{
    // The paper must be stored before the layout runs. A new width can wrap the notice and the
    // notes differently, so their heights change as well as the page breaks.
    m_paper = paper;
    layOut();
    return true;
}

double ThisMonthReport::bandWidth() const { return m_paper.size(QPageSize::Millimeter).width() - 2 * kMargin; }

QStringList ThisMonthReport::firstColumnLines(const ThisMonthLine &line) const
{
    // A note has no due date or amounts beside it, so it may use the whole band; a creditor name
    // has to stay within its 100 mm column.
    const bool wide = line.kind == Kind::Note;
    const double width = wide ? bandWidth() : kColumns.creditorRight - kColumns.creditorLeft;
    // Size and weight must match the font paintLine() sets for the same kind, since bold text is
    // wider and would wrap at other places.
    const TextMeasure measure(line.kind == Kind::Heading ? kHeadingPoints : kTextPoints,
                              line.kind == Kind::Heading || line.kind == Kind::Total);
    return wrapText(line.creditor, width, width, measure);
}

// A heading band holds the month's title and the column headings under it;
// every other line is as high as its first column's lines.
double ThisMonthReport::lineHeight(const ThisMonthLine &line) const
{
    if (line.kind == Kind::Heading) {
        // The terms follow the order in which paintLine() moves down the band; the thickness of
        // the rule comes last because the rule is drawn at the bottom.
        const TextMeasure heading(kHeadingPoints, true);
        const TextMeasure columns(kTextPoints, true);
        return kSectionGap + heading.lineSpacingMm() + columns.lineSpacingMm() + kRowPadding + kHeavyRule;
    }
    const TextMeasure text(kTextPoints, line.kind == Kind::Total);
    // At least one line is counted even if wrapping gives none, so the due date and amounts keep
    // their room. A name on three lines takes three line spacings plus 1.4 mm of padding.
    return qMax<qsizetype>(1, firstColumnLines(line).size()) * text.lineSpacingMm() + 2 * kRowPadding;
}

double ThisMonthReport::titleHeight() const
{
    const TextMeasure title(kTitlePoints, true);
    const TextMeasure subtitle(kSubtitlePoints, false);
    const TextMeasure notice(kTextPoints, false);
    // Reads m_noticeLines, so the notice has to be wrapped first. The last 1 is a millimetre of
    // space under the title block.
    return title.lineSpacingMm() + subtitle.lineSpacingMm() + m_noticeLines.size() * notice.lineSpacingMm() + 1;
}

void ThisMonthReport::layOut()
{
    // Must come before titleHeight() below, which counts these lines. An empty notice gives no
    // lines and so takes no height.
    m_noticeLines = m_plan.notice.isEmpty()
                        ? QStringList()
                        : wrapText(m_plan.notice, bandWidth(), bandWidth(), TextMeasure(kTextPoints, false));
    std::vector<Band> bands;
    bands.push_back(Band{TitleBand, 0, titleHeight()});
    // A month's heading goes into one band with the line under it, so that
    // it never ends a page on its own.
    const std::vector<ThisMonthLine> &lines = m_plan.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double height = lineHeight(lines[i]);
        // A heading at the end of the plan, or one followed by another heading, has no line to
        // keep with it and stays a band of its own.
        if (lines[i].kind == Kind::Heading && i + 1 < lines.size() && lines[i + 1].kind != Kind::Heading)
            height += lineHeight(lines[i + 1]);
        // The band carries the heading's index only; the line joined to it gets no band. Lines
        // heading, payment, total, heading, note give line bands 0, 2 and 3.
        bands.push_back(Band{LineBand, int(i), height});
        if (lines[i].kind == Kind::Heading && i + 1 < lines.size() && lines[i + 1].kind != Kind::Heading)
            ++i;
    }
    // Only the height between the margins is filled, 297 - 20 = 277 mm on A4; paintPage() adds the
    // top margin back.
    m_pages = stackBands(bands, m_paper.size(QPageSize::Millimeter).height() - 2 * kMargin);
}

void ThisMonthReport::paintPage(QPainter &painter, int index) const
{
    // An index outside the pages paints nothing, and a negative one never reaches the unsigned
    // cast below.
    if (index < 0 || index >= pageCount())
        return;
    ReportCanvas canvas(painter);
    const std::vector<ThisMonthLine> &lines = m_plan.lines;
    for (const PlacedBand &band : m_pages[std::size_t(index)]) {
        const double top = kMargin + band.topMm;
        if (band.kind == TitleBand) {
            paintTitle(canvas, top);
            continue;
        }
        const std::size_t i = std::size_t(band.index);
        paintLine(canvas, top, lines[i]);
        // Must be the same test as in layOut(). If they differ, a joined line is left out or is
        // painted twice. The joined line starts where the heading's own height ends.
        if (lines[i].kind == Kind::Heading && i + 1 < lines.size() && lines[i + 1].kind != Kind::Heading)
            paintLine(canvas, top + lineHeight(lines[i]), lines[i + 1]);
    }
}

void ThisMonthReport::paintTitle(ReportCanvas &canvas, double top) const
{
    const double left = kMargin;
    const double right = left + bandWidth();
    canvas.setFont(kTitlePoints, true);
    canvas.textBetween(left, right, top, Qt::AlignHCenter, m_plan.title);
    // The steps down from here repeat the sum in titleHeight(); a line added to one has to be
    // added to the other.
    double y = top + TextMeasure(kTitlePoints, true).lineSpacingMm();
    canvas.setFont(kSubtitlePoints, false);
    canvas.textBetween(left, right, y, Qt::AlignHCenter, m_plan.subtitle);
    y += TextMeasure(kSubtitlePoints, false).lineSpacingMm();
    canvas.setFont(kTextPoints, false);
    for (const QString &line : m_noticeLines) {
        canvas.text(left, y, line);
        y += TextMeasure(kTextPoints, false).lineSpacingMm();
    }
}

void ThisMonthReport::paintLine(ReportCanvas &canvas, double top, const ThisMonthLine &line) const
{
    const double left = kMargin;
    const Columns &c = kColumns;
    switch (line.kind) {
    case Kind::Heading: {
        const TextMeasure heading(kHeadingPoints, true);
        // The gap lies inside the band, so a heading that starts a page also has it above.
        double y = top + kSectionGap;
        canvas.setFont(kHeadingPoints, true);
        canvas.text(left, y, line.creditor);
        y += heading.lineSpacingMm();
        canvas.setFont(kTextPoints, true, kNavy);
        canvas.textBetween(left + c.creditorLeft, left + c.creditorRight, y, Qt::AlignLeft,
                           QCoreApplication::translate("ThisMonthReport", "Creditor"));
        canvas.textBetween(left + c.dueLeft, left + c.dueRight, y, Qt::AlignLeft,
                           QCoreApplication::translate("ThisMonthReport", "Due"));
        canvas.textBetween(left + c.paymentLeft, left + c.paymentRight, y, Qt::AlignRight,
                           QCoreApplication::translate("ThisMonthReport", "Payment"));
        canvas.textBetween(left + c.balanceLeft, left + c.balanceRight, y, Qt::AlignRight,
                           QCoreApplication::translate("ThisMonthReport", "Balance after"));
        y += TextMeasure(kTextPoints, true).lineSpacingMm() + kRowPadding;
        canvas.setPenMm(Qt::black, kHeavyRule);
        canvas.horizontalRule(left, left + bandWidth(), y);
        return;
    }
    case Kind::Note: {
        canvas.setFont(kTextPoints, false);
        double y = top + kRowPadding;
        for (const QString &text : firstColumnLines(line)) {
            canvas.text(left, y, text);
            y += TextMeasure(kTextPoints, false).lineSpacingMm();
        }
        return;
    }
    // These two kinds share the four-column row below; they differ in the rule above them and in
    // the weight of the text.
    case Kind::Payment:
    case Kind::Total: break;
    }
    const bool total = line.kind == Kind::Total;
    if (total) {
        canvas.setPenMm(Qt::black, kHeavyRule);
        canvas.horizontalRule(left, left + bandWidth(), top);
    } else {
        canvas.setPenMm(kGrey, kThinRule);
        canvas.horizontalRule(left, left + bandWidth(), top);
    }
    const double y = top + kRowPadding;
    canvas.setFont(kTextPoints, total);
    // Only the name moves down as it wraps. The due date and amounts are drawn at y and stay level
    // with its first line.
    double nameY = y;
    for (const QString &text : firstColumnLines(line)) {
        canvas.textBetween(left + c.creditorLeft, left + c.creditorRight, nameY, Qt::AlignLeft, text);
        nameY += TextMeasure(kTextPoints, total).lineSpacingMm();
    }
    canvas.textBetween(left + c.dueLeft, left + c.dueRight, y, Qt::AlignLeft, line.due);
    canvas.textBetween(left + c.paymentLeft, left + c.paymentRight, y, Qt::AlignRight, line.payment);
    canvas.textBetween(left + c.balanceLeft, left + c.balanceRight, y, Qt::AlignRight, line.balance);
}
