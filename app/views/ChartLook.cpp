#include "app/views/ChartLook.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFont>
#include <QLegend>
#include <QLinearGradient>
#include <QPen>
#include <algorithm>

#include "core/engine/MethodCatalogue.h"

namespace ChartLook {

void applyTo(QChart *chart, const QString &title)
{
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setDropShadowEnabled(false);
    chart->setBackgroundRoundness(0);

    QLinearGradient background(0, 0, 0, 1);
    background.setCoordinateMode(QGradient::ObjectBoundingMode);
    background.setColorAt(0, Qt::white);
    background.setColorAt(1, QColor(192, 192, 192));  // silver
    chart->setBackgroundBrush(background);
    chart->setBackgroundPen(QPen(QColor(160, 160, 160)));
    chart->setPlotAreaBackgroundVisible(false);

    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(11);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(QColor(20, 20, 20));
    chart->setTitle(title);
    chart->setMargins(QMargins(6, 4, 10, 4));
}

void styleAxis(QAbstractAxis *axis)
{
    QFont labels(QStringLiteral("Arial"));
    labels.setPointSizeF(8);
    axis->setLabelsFont(labels);
    axis->setLabelsColor(QColor(40, 40, 40));
    axis->setLinePen(QPen(QColor(110, 110, 110), 1));
    axis->setGridLinePen(QPen(QColor(170, 170, 170), 1, Qt::DotLine));
    axis->setShadesVisible(false);
}

QFont legendFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.5);
    return font;
}

void styleLegend(QLegend *legend, Qt::Alignment alignment)
{
    legend->setAlignment(alignment);
    legend->setFont(legendFont());
}

// Thirteen colours taken from two published colour-blind-safe qualitative
// palettes: Okabe & Ito's (2008) and Paul Tol's "bright", "muted" and
// "vibrant" schemes (2021). Neither has thirteen colours, so these thirteen
// were chosen from the two together as the set whose closest pair is
// furthest apart (CIEDE2000) in the worst of four views: normal vision and
// simulated protanopia, deuteranopia and tritanopia (Machado et al., 2009).
// In every one of them any two colours differ by at least 8 ΔE00 and each
// stands at least 12 ΔE00 from the charts' white-to-silver background. The
// order, by display position, keeps the bars beside each other at least
// 28 ΔE00 apart, so neighbours are never the closest pairs; "Minimum
// payments only", the baseline, is green, as in the payoff comparison.
const QColor kMethodColors[kMethodCount] = {
    QColor(0x00, 0x9E, 0x73),  // 01 Highest rate first: Okabe-Ito bluish green
    QColor(0x33, 0x22, 0x88),  // 02 Lowest balance first: Tol muted indigo
    QColor(0xEE, 0x66, 0x77),  // 03 Highest balance first: Tol bright red
    QColor(0x56, 0xB4, 0xE9),  // 04 Smallest minimum pmt first: Okabe-Ito sky blue
    QColor(0xCC, 0x33, 0x11),  // 05 Largest min. pmt first: Tol vibrant red
    QColor(0xF0, 0xE4, 0x42),  // 06 Debt Consolidation Largest Pmt First: Okabe-Ito yellow
    QColor(0xAA, 0x33, 0x77),  // 07 Debt Consolidation Smallest Pmt First: Tol bright purple
    QColor(0x99, 0x99, 0x33),  // 08 Shortest term debt first: Tol muted olive
    QColor(0x00, 0x72, 0xB2),  // 09 Largest term debt first: Okabe-Ito blue
    QColor(0xCC, 0xBB, 0x44),  // 10 Disburse extra funds equally: Tol bright yellow
    QColor(0x88, 0x22, 0x55),  // 11 Brell's method: Tol muted wine
    QColor(0xCC, 0x79, 0xA7),  // 12 User specified: Okabe-Ito reddish purple
    QColor(0x22, 0x88, 0x33),  // 13 Minimum payments only: Tol bright green
};

QColor methodColor(PayoffMethod method)
{
    const int position = methodPosition(method);
    return position >= 1 && position <= kMethodCount ? kMethodColors[position - 1] : QColor(Qt::gray);
}

QSizeF depthFor(qreal frontWidth)
{
    // Deep enough to read as a solid at a glance, shallow enough that a
    // narrow bar's side never hides its neighbour.
    const qreal dx = std::clamp(frontWidth * 0.45, 4.0, 16.0);
    return {dx, dx * 0.7};
}

QColor topFace(const QColor &front) { return front.lighter(125); }

QColor sideFace(const QColor &front) { return front.darker(150); }

}  // namespace ChartLook
