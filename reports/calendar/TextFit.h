// Measuring report text in millimetres and breaking it into lines of a given
// width, before anything is painted, so that a layout knows where every line
// goes and that none leaves its box.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

// Widths and heights of text in one report font, in millimetres, measured as
// the PDF writer (600 dpi) sets it. Fonts without hinting have the same
// widths on every device up to rounding, which kTextWidthSlack covers.
class TextMeasure {
public:
    TextMeasure(double pointSize, bool bold);

    double pointSize() const { return m_pointSize; }
    bool bold() const { return m_bold; }
    double widthMm(const QString &text) const;
    // The height of a line's box: ascent and descent.
    double lineHeightMm() const { return m_lineHeight; }

private:
    double m_pointSize;
    bool m_bold;
    QImage m_device;
    QFont m_font;
    QFontMetricsF m_metrics;
    double m_lineHeight = 0;
    mutable QHash<QString, double> m_widths;
};

// What a line measured on one device may come out wider on another.
inline constexpr double kTextWidthSlack = 0.3;

// Whether a line may end after the hyphen of "120-Visa".
enum class AmountBreak { Allowed, Avoided };

// `text` broken into lines no wider than `firstWidthMm` (the first line) and
// `otherWidthMm` (the others). Lines break after a space (which is dropped)
// or after a hyphen, except, with AmountBreak::Avoided, a hyphen after a
// digit; a word wider than a whole line is broken between two characters, as
// late as it fits. Every character other than the dropped spaces is in
// exactly one line, in order.
QStringList wrapText(const QString &text, double firstWidthMm, double otherWidthMm, const TextMeasure &measure,
                     AmountBreak amountBreak = AmountBreak::Allowed);
