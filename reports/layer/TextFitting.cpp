#include "reports/layer/TextFitting.h"

#include <QImage>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

#include "reports/layer/ReportCanvas.h"

namespace {

constexpr double kReferenceDpi = 600;
constexpr double kMmPerInch = 25.4;
constexpr double kUnitsPerMm = kReferenceDpi / kMmPerInch;

// A 1 x 1 image at the PDF writer's resolution: fonts are measured on it.
QPaintDevice *referenceDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = static_cast<int>(std::lround(kReferenceDpi / kMmPerInch * 1000));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return &device;
}

bool isSpace(QChar c) { return c == QLatin1Char(' '); }

// The pieces a line may end after: each ends with a run of spaces or a
// hyphen, but the last.
QStringList breakablePieces(const QString &text, AmountBreak amountBreak)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool hyphen =
            text[i] == QLatin1Char('-') && !(amountBreak == AmountBreak::Avoided && i > 0 && text[i - 1].isDigit());
        const bool spaceRunEnds = isSpace(text[i]) && (i + 1 == text.size() || !isSpace(text[i + 1]));
        if (spaceRunEnds || hyphen) {
            pieces << text.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    if (start < text.size())
        pieces << text.mid(start);
    return pieces;
}

// A line as it is shown: without the spaces it was broken at.
QString shown(QString line)
{
    while (!line.isEmpty() && isSpace(line.back()))
        line.chop(1);
    return line;
}

}  // namespace

TextMeasure::TextMeasure(double pointSize, bool bold)
    : m_pointSize(pointSize), m_bold(bold), m_metrics(reportFont(pointSize, bold), referenceDevice()),
      m_lineHeight(m_metrics.height() / kUnitsPerMm),
      // The font's leading, in whole device pixels, can come out negative;
      // lines are never set closer than their own height.
      m_lineSpacing(std::max(m_metrics.lineSpacing(), m_metrics.height()) / kUnitsPerMm),
      m_ascent(m_metrics.ascent() / kUnitsPerMm)
{}

double TextMeasure::widthMm(const QString &text) const
{
    const auto known = m_widths.constFind(text);
    if (known != m_widths.cend())
        return *known;
    const double width = m_metrics.horizontalAdvance(text) / kUnitsPerMm;
    m_widths.insert(text, width);
    return width;
}

QStringList wrapText(const QString &text, double firstWidthMm, double otherWidthMm, const TextMeasure &measure,
                     AmountBreak amountBreak)
{
    if (measure.widthMm(text) <= firstWidthMm)
        return {text};
    QStringList lines;
    QString line;
    const auto limit = [&] { return lines.isEmpty() ? firstWidthMm : otherWidthMm; };
    const auto fits = [&](const QString &candidate) { return measure.widthMm(shown(candidate)) <= limit(); };
    for (QString piece : breakablePieces(text, amountBreak)) {
        if (fits(line + piece)) {
            line += piece;
            continue;
        }
        if (!line.isEmpty() && measure.widthMm(shown(piece)) <= otherWidthMm) {
            lines << shown(line);
            line = piece;
            continue;
        }
        // A piece wider than a whole line is broken anyway, so it starts on
        // the line begun: as many characters as fit on each line, at least
        // one on an empty line.
        while (!fits(line + piece)) {
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, piece);
            qsizetype cut = line.isEmpty() ? graphemes.toNextBoundary() : 0;
            for (qsizetype next = graphemes.toNextBoundary();
                 next > 0 && next < piece.size() && fits(line + piece.left(next)); next = graphemes.toNextBoundary())
                cut = next;
            lines << shown(line + piece.left(cut));
            line.clear();
            piece = piece.mid(cut);
        }
        line += piece;
    }
    if (!shown(line).isEmpty() || lines.isEmpty())
        lines << shown(line);
    return lines;
}

double pointSizeToFit(double pointSize, bool bold, const QStringList &texts, double widthMm)
{
    const auto widest = [&](double size) {
        const TextMeasure measure(size, bold);
        double most = 0;
        for (const QString &text : texts)
            most = std::max(most, measure.widthMm(text));
        return most;
    };
    const double full = widest(pointSize);
    if (full <= widthMm)
        return pointSize;
    // Widths grow about in proportion to the point size; the size is
    // rounded down to a twentieth of a point. The font is set in whole
    // pixels of the measuring device, so a size can come out a little wider
    // than in proportion: it is measured again and made smaller until the
    // texts fit.
    constexpr double kStepsPerPoint = 20;
    double steps = std::floor(pointSize * widthMm / full * kStepsPerPoint);
    while (steps > 1 && widest(steps / kStepsPerPoint) > widthMm)
        steps -= 1;
    return steps / kStepsPerPoint;
}
