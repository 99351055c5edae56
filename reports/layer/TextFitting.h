// Measuring report text in millimetres and breaking it into lines of a given
// width before anything is painted, so that a report's layout knows where
// every line goes and that none leaves its box. Every report measures here,
// the same for every device: the report fonts are unhinted (reportFont), so
// a text's width scales with the device's resolution and a layout measured
// once holds on the preview, the printer and a PDF alike.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>

// Widths and heights of text in one report font, in millimetres, measured
// as the PDF writer (600 dpi) sets it. Other devices give the same widths up
// to rounding, which kTextWidthSlack covers.
class TextMeasure {
public:
    TextMeasure(double pointSize, bool bold);

    double pointSize() const { return m_pointSize; }
    bool bold() const { return m_bold; }
    // Widths are kept once measured: a layout asks for the same words often.
    double widthMm(const QString &text) const;
    // The height of a line's box: ascent and descent.
    double lineHeightMm() const { return m_lineHeight; }
    // From one line's top to the next line's top, at least the line's height.
    double lineSpacingMm() const { return m_lineSpacing; }
    // From a line's top to its base line.
    double ascentMm() const { return m_ascent; }

private:
    double m_pointSize;
    bool m_bold;
    QFontMetricsF m_metrics;
    double m_lineHeight;
    double m_lineSpacing;
    double m_ascent;
    mutable QHash<QString, double> m_widths;
};

// What a line measured here may come out wider on another device.
inline constexpr double kTextWidthSlack = 0.3;

// Whether a line may end after the hyphen of "120-Visa".
enum class AmountBreak { Allowed, Avoided };

// `text` broken into lines no wider than `firstWidthMm` (the first line) and
// `otherWidthMm` (the others). Lines break after a run of spaces (dropped at
// the break) or after a hyphen, except, with AmountBreak::Avoided, a hyphen
// after a digit; a word wider than a whole line is broken between two
// characters, as late as it fits, starting on the line already begun. Every
// character other than the dropped spaces is in exactly one line, in order.
QStringList wrapText(const QString &text, double firstWidthMm, double otherWidthMm, const TextMeasure &measure,
                     AmountBreak amountBreak = AmountBreak::Allowed);

// The point size, at most `pointSize`, at which every text of `texts` in the
// report font of that weight fits `widthMm`.
double pointSizeToFit(double pointSize, bool bold, const QStringList &texts, double widthMm);
