#include "reports/schedule/AmortizationReport.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSet>
#include <algorithm>

#include "reports/layer/ReportCanvas.h"
#include "reports/layer/TextFitting.h"

namespace {

constexpr double kMargin = 10;
constexpr double kTitleHeight = 28.6;
constexpr double kRowHeight = 5.3;
constexpr double kTotalsHeight = 12.7;
constexpr double kHeavyRule = 0.5;
constexpr double kThinRule = 0.1;
constexpr double kBoxLine = 0.2;

const QColor kNavy(0, 0, 128);
const QColor kGrey(128, 128, 128);

constexpr double kFigurePoints = 9;
constexpr double kHeadingPoints = 10;
// Below the name, the title band's boxes start here (on one name line). In
// a box: the plan's name, then the column headings on two lines, at these
// offsets from its top or lower where the font's lines are taller.
constexpr double kCreditorTop = 6.4;
constexpr double kBoxTop = 12.7;
constexpr double kBoxHeight = 15.1;
constexpr double kBoxNameLine = 0.8;
constexpr double kUpperHeadingLine = 6.1;
constexpr double kLowerHeadingLine = 10.3;
constexpr double kBelowLastLine = 0.2;
constexpr double kCreditorNameX = 42.1;
// The least room between two texts side by side: the width of a space or so.
// Between figures it leaves six-figure amounts ("$172,678.52") at 9 pt.
constexpr double kTextGap = 1.5;
constexpr double kFigureGap = 1.5;

// One side's box. Its four figures (balance, payment, interest, remaining
// balance) share the box's width less the insets equally; each is
// right-aligned at its column's right edge and may take the column's width
// less the gap before it, so two figures side by side never come closer than
// kFigureGap.
struct Side {
    double boxLeft, boxRight, nameX;
};
constexpr Side kYourSide{30.7, 110.3, 32.0};
constexpr Side kChosenSide{110.1, 189.7, 111.7};
constexpr double kColumnsInsetLeft = 1.0;
constexpr double kColumnsInsetRight = 1.0;
constexpr int kColumnCount = 4;

double columnWidth(const Side &side)
{
    return (side.boxRight - kColumnsInsetRight - side.boxLeft - kColumnsInsetLeft) / kColumnCount;
}

// The right edge of column `i` of a side.
double columnRight(const Side &side, int i) { return side.boxLeft + kColumnsInsetLeft + (i + 1) * columnWidth(side); }

double figureWidth(const Side &side) { return columnWidth(side) - kFigureGap; }

// The totals band's label and value positions for one side; a value may
// reach the right edge of the side's last column.
struct TotalsPlace {
    double paymentLabelX, interestLabelX, valueX, valueRight;
};
const TotalsPlace kYourTotals{31.8, 25.4, 58.7, columnRight(kYourSide, kColumnCount - 1)};
const TotalsPlace kChosenTotals{112.2, 105.8, 139.2, columnRight(kChosenSide, kColumnCount - 1)};
// The least room between a totals label and its value.
constexpr double kLabelGap = 1.5;

// The figures whose width stands for all of the schedule's. A figure two
// characters shorter than the longest is narrower than it (a digit or a
// dollar sign is at most twice as wide as a separator, and separators come
// one in three or four characters), and in the report fonts every digit is
// as wide as every other, so one text per pattern of digits and separators
// among the longest is measured instead of thousands.
QStringList widestFigureCandidates(const std::vector<AmortizationRow> &rows)
{
    qsizetype longest = 0;
    for (const AmortizationRow &row : rows)
        for (const AmortizationCells *cells : {&row.yourPlan, &row.chosenPlan})
            for (const QString *text : {&cells->balance, &cells->payment, &cells->interest, &cells->remaining})
                longest = std::max(longest, text->size());
    QSet<QString> patterns;
    for (const AmortizationRow &row : rows)
        for (const AmortizationCells *cells : {&row.yourPlan, &row.chosenPlan})
            for (const QString *text : {&cells->balance, &cells->payment, &cells->interest, &cells->remaining}) {
                if (text->size() + 2 <= longest)
                    continue;
                QString pattern = *text;
                for (QChar &c : pattern)
                    if (c.isDigit())
                        c = QLatin1Char('0');
                patterns.insert(pattern);
            }
    return QStringList(patterns.begin(), patterns.end());
}

}  // namespace

AmortizationReport::AmortizationReport(AmortizationSchedule schedule, const QPageSize &paper)
    : m_schedule(std::move(schedule)), m_paper(paper)
{
    layOut();
}

bool AmortizationReport::setPaperSize(const QPageSize &paper)
{
    m_paper = paper;
    layOut();
    return true;
}

double AmortizationReport::bandWidth() const { return m_paper.size(QPageSize::Millimeter).width() - 2 * kMargin; }

void AmortizationReport::fitTexts()
{
    m_figurePointSize = pointSizeToFit(kFigurePoints, false, widestFigureCandidates(m_schedule.rows),
                                       std::min(figureWidth(kYourSide), figureWidth(kChosenSide)));
    // The month's text in the middle of its row, the figures on its base line.
    const TextMeasure month(kFigurePoints, true);
    m_rowTextTop = std::max(0.0, (kRowHeight - month.lineHeightMm()) / 2);
    m_figureTopOffset = month.ascentMm() - TextMeasure(m_figurePointSize, false).ascentMm();

    m_headingPointSize = pointSizeToFit(kHeadingPoints, true, {m_schedule.chosenHeading},
                                        kChosenSide.boxRight - kTextGap - kChosenSide.nameX);
    m_totalsPointSize = kHeadingPoints;
    for (const auto &[place, totals] :
         {std::pair{kYourTotals, &m_schedule.yourPlan}, std::pair{kChosenTotals, &m_schedule.chosenPlan}})
        m_totalsPointSize = std::min(m_totalsPointSize,
                                     pointSizeToFit(kHeadingPoints, true, {totals->paymentText, totals->interestText},
                                                    place.valueRight - place.valueX));

    // The name starts 42.1 mm in, or further right when the label needs the
    // room, and breaks into lines within the band.
    const TextMeasure heading(kHeadingPoints, true);
    m_creditorNameX =
        std::max(kCreditorNameX, TextMeasure(kHeadingPoints, false).widthMm(m_schedule.creditorLabel) + kTextGap);
    const double nameWidth = bandWidth() - m_creditorNameX - kTextGap;
    m_creditorLines = m_schedule.creditorName.isEmpty()
                          ? QStringList()
                          : wrapText(m_schedule.creditorName, nameWidth, nameWidth, heading);
    m_titleExtra = m_creditorLines.size() > 1 ? (m_creditorLines.size() - 1) * heading.lineSpacingMm() : 0;

    const double spacing = heading.lineSpacingMm();
    m_upperHeadingLine = std::max(kUpperHeadingLine, kBoxNameLine + spacing);
    m_lowerHeadingLine = std::max(kLowerHeadingLine, m_upperHeadingLine + spacing);
    m_boxHeight = std::max(kBoxHeight, m_lowerHeadingLine + spacing + kBelowLastLine);
}

double AmortizationReport::titleHeight() const { return kTitleHeight + m_titleExtra + (m_boxHeight - kBoxHeight); }

void AmortizationReport::layOut()
{
    fitTexts();
    std::vector<Band> bands;
    bands.reserve(m_schedule.rows.size() + 2);
    bands.push_back(Band{TitleBand, 0, titleHeight()});
    for (std::size_t i = 0; i < m_schedule.rows.size(); ++i)
        bands.push_back(Band{RowBand, static_cast<int>(i), kRowHeight});
    bands.push_back(Band{TotalsBand, 0, kTotalsHeight});
    m_pages = stackBands(bands, m_paper.size(QPageSize::Millimeter).height() - 2 * kMargin);
}

void AmortizationReport::paintPage(QPainter &painter, int index) const
{
    if (index < 0 || index >= pageCount())
        return;
    ReportCanvas canvas(painter);
    for (const PlacedBand &band : m_pages[static_cast<std::size_t>(index)]) {
        const double top = kMargin + band.topMm;
        switch (band.kind) {
        case TitleBand: paintTitle(canvas, top); break;
        case RowBand: paintRow(canvas, top, m_schedule.rows[static_cast<std::size_t>(band.index)]); break;
        case TotalsBand: paintTotals(canvas, top); break;
        }
    }
}

void AmortizationReport::paintTitle(ReportCanvas &canvas, double top) const
{
    const double left = kMargin;
    canvas.setFont(12, true);
    canvas.textBetween(left, left + bandWidth(), top, Qt::AlignHCenter, m_schedule.title);

    canvas.setFont(kHeadingPoints, false);
    canvas.text(left, top + kCreditorTop, m_schedule.creditorLabel);
    canvas.setFont(kHeadingPoints, true);
    const double lineStep = m_creditorLines.size() > 1 ? m_titleExtra / (m_creditorLines.size() - 1) : 0;
    for (int i = 0; i < m_creditorLines.size(); ++i)
        canvas.text(left + m_creditorNameX, top + kCreditorTop + i * lineStep, m_creditorLines[i]);

    // The date box and the two plan boxes, below the name's last line.
    const double boxTop = top + kBoxTop + m_titleExtra;
    const double boxBottom = boxTop + m_boxHeight;
    canvas.setPenMm(Qt::black, kBoxLine);
    for (const auto &[boxLeft, boxRight] : {std::pair{0.0, 31.0}, std::pair{kYourSide.boxLeft, kYourSide.boxRight},
                                            std::pair{kChosenSide.boxLeft, kChosenSide.boxRight}})
        canvas.rectangle(canvas.deviceX(left + boxLeft), canvas.deviceY(boxTop), canvas.deviceX(left + boxRight),
                         canvas.deviceY(boxBottom));

    canvas.setFont(kHeadingPoints, true);
    canvas.text(left + kYourSide.nameX, boxTop + kBoxNameLine,
                QCoreApplication::translate("AmortizationReport", "Your Plan"));
    canvas.setFont(m_headingPointSize, true);
    canvas.text(left + kChosenSide.nameX, boxTop + kBoxNameLine, m_schedule.chosenHeading);

    // Column headings over their columns, right-aligned as the figures are;
    // "Remaining Balance" takes two lines.
    const double upperLine = boxTop + m_upperHeadingLine;
    const double lowerLine = boxTop + m_lowerHeadingLine;
    canvas.setFont(kHeadingPoints, true, kNavy);
    canvas.text(left + 3.4, lowerLine, QCoreApplication::translate("AmortizationReport", "Date"));
    for (const Side &side : {kYourSide, kChosenSide}) {
        const auto heading = [&](int column, double y, const QString &text) {
            canvas.textBetween(left + side.boxLeft, left + columnRight(side, column), y, Qt::AlignRight, text);
        };
        heading(0, lowerLine, QCoreApplication::translate("AmortizationReport", "Balance"));
        heading(1, lowerLine, QCoreApplication::translate("AmortizationReport", "Payment"));
        heading(2, lowerLine, QCoreApplication::translate("AmortizationReport", "Interest"));
        //: The upper line of the heading "Remaining Balance", over two lines.
        heading(3, upperLine, QCoreApplication::translate("AmortizationReport", "Remaining"));
        //: The lower line of the heading "Remaining Balance", over two lines.
        heading(3, lowerLine, QCoreApplication::translate("AmortizationReport", "Balance", "remaining"));
    }

    canvas.setPenMm(Qt::black, kHeavyRule);
    canvas.horizontalRule(left, left + bandWidth(), top + titleHeight() - kHeavyRule);
}

void AmortizationReport::paintRow(ReportCanvas &canvas, double top, const AmortizationRow &row) const
{
    const double left = kMargin;
    canvas.setPenMm(kGrey, kThinRule);
    canvas.horizontalRule(left, left + bandWidth(), top);
    for (double x : {kYourSide.boxLeft, kYourSide.boxRight})
        canvas.fillRectangle(canvas.deviceX(left + x), canvas.deviceY(top),
                             canvas.deviceX(left + x) + canvas.painter().pen().width(),
                             canvas.deviceY(top + kRowHeight), kGrey);

    const double textTop = top + m_rowTextTop;
    canvas.setFont(kFigurePoints, true);
    canvas.textBetween(left, left + 18.8, textTop, Qt::AlignLeft, row.month);
    canvas.textBetween(left + 19.8, left + 30.7, textTop, Qt::AlignRight, row.year);

    canvas.setFont(m_figurePointSize, false);
    for (const auto &[cells, side] : {std::pair{&row.yourPlan, kYourSide}, std::pair{&row.chosenPlan, kChosenSide}}) {
        const QString *texts[kColumnCount] = {&cells->balance, &cells->payment, &cells->interest, &cells->remaining};
        for (int i = 0; i < kColumnCount; ++i)
            canvas.textBetween(left + columnRight(side, i) - figureWidth(side), left + columnRight(side, i),
                               textTop + m_figureTopOffset, Qt::AlignRight, *texts[i]);
    }
}

void AmortizationReport::paintTotals(ReportCanvas &canvas, double top) const
{
    const double left = kMargin;
    canvas.setPenMm(Qt::black, kHeavyRule);
    canvas.horizontalRule(left, left + bandWidth(), top);

    for (const auto &[place, totals] :
         {std::pair{kYourTotals, &m_schedule.yourPlan}, std::pair{kChosenTotals, &m_schedule.chosenPlan}}) {
        canvas.setFont(kHeadingPoints, true, kNavy);
        if (!totals->paidOff) {
            // No totals: the side's two lines say why, where the labels stand.
            canvas.text(left + place.interestLabelX, top + 2.4, totals->unfinishedText.value(0));
            canvas.text(left + place.interestLabelX, top + 8.0, totals->unfinishedText.value(1));
            continue;
        }
        // A label longer than its place (a translation's) ends the gap the
        // English labels leave before their values, instead of running into them.
        const auto label = [&](double x, double y, const QString &text) {
            canvas.text(left + std::min(x, place.valueX - kLabelGap - canvas.textWidthMm(text)), y, text);
        };
        label(place.paymentLabelX, top + 2.4, QCoreApplication::translate("AmortizationReport", "Total Payment:"));
        label(place.interestLabelX, top + 8.0,
              QCoreApplication::translate("AmortizationReport", "Total Interest Paid:"));
        canvas.setFont(m_totalsPointSize, true);
        canvas.text(left + place.valueX, top + 2.4, totals->paymentText);
        canvas.text(left + place.valueX, top + 8.0, totals->interestText);
    }
}
