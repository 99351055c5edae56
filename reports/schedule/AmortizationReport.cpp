#include "AmortizationReport.h"

#include <QPainter>

#include "ReportCanvas.h"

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

// Left and right edge of each of the four figures of a side, in the order
// balance, payment, interest, remaining balance.
struct Column {
    double left;
    double right;
};
constexpr Column kYourColumns[4] = {{32.3, 50.5}, {50.5, 65.9}, {66.2, 81.0}, {88.4, 101.9}};
constexpr Column kChosenColumns[4] = {{112.7, 131.0}, {131.5, 146.9}, {146.8, 161.7}, {169.6, 183.1}};

// Where a side's column headings start: "Balance", "Payment", "Apr", and the
// span of the two-line "Remaining Balance ".
struct SideHeadings {
    double boxLeft, boxRight, nameX;
    double balanceX, paymentX, interestX, remainingLeft, remainingRight;
};
constexpr SideHeadings kYourHeadings{30.7, 110.3, 32.0, 37.3, 55.3, 75.1, 82.8, 102.9};
constexpr SideHeadings kChosenHeadings{110.1, 189.7, 111.7, 117.7, 135.7, 155.6, 163.3, 183.4};

// The totals band's label and value positions for one side.
struct TotalsPlace {
    double paymentLabelX, interestLabelX, valueX;
};
constexpr TotalsPlace kYourTotals{31.8, 25.4, 58.7};
constexpr TotalsPlace kChosenTotals{112.2, 105.8, 139.2};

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

double AmortizationReport::bandWidth() const
{
    return m_paper.size(QPageSize::Millimeter).width() - 2 * kMargin;
}

void AmortizationReport::layOut()
{
    std::vector<Band> bands;
    bands.reserve(m_schedule.rows.size() + 2);
    bands.push_back(Band{TitleBand, 0, kTitleHeight});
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

    canvas.setFont(10, false);
    canvas.text(left, top + 6.4, m_schedule.creditorLabel);
    canvas.setFont(10, true);
    canvas.text(left + 42.1, top + 6.4, m_schedule.creditorName);

    // The date box and the two plan boxes.
    const double boxTop = top + 12.7;
    const double boxBottom = boxTop + 15.1;
    canvas.setPenMm(Qt::black, kBoxLine);
    for (const auto &[boxLeft, boxRight] : {std::pair{0.0, 31.0},
                                             std::pair{kYourHeadings.boxLeft, kYourHeadings.boxRight},
                                             std::pair{kChosenHeadings.boxLeft, kChosenHeadings.boxRight}})
        canvas.rectangle(canvas.deviceX(left + boxLeft), canvas.deviceY(boxTop), canvas.deviceX(left + boxRight),
                         canvas.deviceY(boxBottom));

    canvas.setFont(10, true);
    canvas.text(left + kYourHeadings.nameX, boxTop + 0.8, QStringLiteral("Your Plan"));
    canvas.text(left + kChosenHeadings.nameX, boxTop + 0.8, m_schedule.chosenHeading);

    canvas.setFont(10, true, kNavy);
    canvas.text(left + 3.4, top + 23.0, QStringLiteral("Date"));
    for (const SideHeadings &side : {kYourHeadings, kChosenHeadings}) {
        canvas.text(left + side.balanceX, top + 23.0, QStringLiteral("Balance"));
        canvas.text(left + side.paymentX, top + 23.0, QStringLiteral("Payment"));
        canvas.text(left + side.interestX, top + 23.0, QStringLiteral("Apr"));
        canvas.textBetween(left + side.remainingLeft, left + side.remainingRight, top + 18.8, Qt::AlignRight,
                           QStringLiteral("Remaining Balance "), true);
    }

    canvas.setPenMm(Qt::black, kHeavyRule);
    canvas.horizontalRule(left, left + bandWidth(), top + kTitleHeight - kHeavyRule);
}

void AmortizationReport::paintRow(ReportCanvas &canvas, double top, const AmortizationRow &row) const
{
    const double left = kMargin;
    canvas.setPenMm(kGrey, kThinRule);
    canvas.horizontalRule(left, left + bandWidth(), top);
    for (double x : {30.7, 110.3})
        canvas.fillRectangle(canvas.deviceX(left + x), canvas.deviceY(top), canvas.deviceX(left + x) +
                             canvas.painter().pen().width(), canvas.deviceY(top + kRowHeight), kGrey);

    // 9 pt text sits in the middle of the 5.3 mm band.
    const double textTop = top + 1.0;
    canvas.setFont(9, true);
    canvas.textBetween(left, left + 18.8, textTop, Qt::AlignLeft, row.month);
    canvas.textBetween(left + 19.8, left + 30.7, textTop, Qt::AlignRight, row.year);

    canvas.setFont(9, false);
    for (const auto &[cells, columns] :
         {std::pair{&row.yourPlan, kYourColumns}, std::pair{&row.chosenPlan, kChosenColumns}}) {
        const QString *texts[4] = {&cells->balance, &cells->payment, &cells->interest, &cells->remaining};
        for (int i = 0; i < 4; ++i)
            canvas.textBetween(left + columns[i].left, left + columns[i].right, textTop, Qt::AlignRight, *texts[i]);
    }
}

void AmortizationReport::paintTotals(ReportCanvas &canvas, double top) const
{
    const double left = kMargin;
    canvas.setPenMm(Qt::black, kHeavyRule);
    canvas.horizontalRule(left, left + bandWidth(), top);

    for (const auto &[place, totals] :
         {std::pair{kYourTotals, &m_schedule.yourPlan}, std::pair{kChosenTotals, &m_schedule.chosenPlan}}) {
        canvas.setFont(10, true, kNavy);
        if (!totals->paidOff) {
            // No totals: the side's two lines say why, where the labels stand.
            canvas.text(left + place.interestLabelX, top + 2.4, totals->unfinishedText.value(0));
            canvas.text(left + place.interestLabelX, top + 8.0, totals->unfinishedText.value(1));
            continue;
        }
        canvas.text(left + place.paymentLabelX, top + 2.4, QStringLiteral("Total Payment:"));
        canvas.text(left + place.interestLabelX, top + 8.0, QStringLiteral("Total Interest Paid:"));
        canvas.setFont(10, true);
        canvas.text(left + place.valueX, top + 2.4, totals->paymentText);
        canvas.text(left + place.valueX, top + 8.0, totals->interestText);
    }
}
