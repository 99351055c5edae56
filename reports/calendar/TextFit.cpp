#include "TextFit.h"

#include <QTextBoundaryFinder>

#include "ReportCanvas.h"

namespace {

constexpr int kReferenceDpi = 600;
constexpr double kMmPerInch = 25.4;

// The pieces a line may end after: each ends with a space or a hyphen, but
// the last.
QStringList breakablePieces(const QString &text, AmountBreak amountBreak)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool hyphen = text[i] == QLatin1Char('-') &&
                            !(amountBreak == AmountBreak::Avoided && i > 0 && text[i - 1].isDigit());
        if (text[i] == QLatin1Char(' ') || hyphen) {
            pieces << text.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    if (start < text.size())
        pieces << text.mid(start);
    return pieces;
}

// A 1 x 1 image at the PDF writer's resolution: fonts are measured on it.
QImage referenceDevice()
{
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(kReferenceDpi / kMmPerInch * 1000 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

// A line as it is shown: without the space it was broken at.
QString shown(const QString &line) { return line.endsWith(QLatin1Char(' ')) ? line.chopped(1) : line; }

}  // namespace

TextMeasure::TextMeasure(double pointSize, bool bold)
    : m_pointSize(pointSize),
      m_bold(bold),
      m_device(referenceDevice()),
      m_font(reportFont(pointSize, bold)),
      m_metrics(m_font, &m_device),
      m_lineHeight(m_metrics.height() * kMmPerInch / kReferenceDpi)
{
}

double TextMeasure::widthMm(const QString &text) const
{
    const auto known = m_widths.constFind(text);
    if (known != m_widths.cend())
        return *known;
    const double width = m_metrics.horizontalAdvance(text) * kMmPerInch / kReferenceDpi;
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
            for (qsizetype next = graphemes.toNextBoundary(); next > 0 && next < piece.size() &&
                                                               fits(line + piece.left(next));
                 next = graphemes.toNextBoundary())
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
