// Measuring report text in millimetres before any page is painted, the same
// for every device: the report fonts are unhinted (reportFont), so a text's
// width scales with the device's resolution and a layout measured here holds
// on the preview, the printer and a PDF alike.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Width of `text` in `font`, in millimetres.
double textWidthMm(const QFont &font, const QString &text);
// Distance from one line's top to the next line's top, from a line's top to
// its base line, and from its top to the bottom of its lowest letters, in
// millimetres.
double lineSpacingMm(const QFont &font);
double ascentMm(const QFont &font);
double textHeightMm(const QFont &font);
// The lines `text` breaks into within `widthMm`: at spaces where it can,
// inside a word that is wider than a line by itself. Nothing is left out but
// the spaces at the breaks.
QStringList wrappedLines(const QFont &font, const QString &text, double widthMm);
// The point size, at most `pointSize`, at which every text of `texts` in
// `font` fits `widthMm`.
double pointSizeToFit(const QFont &font, double pointSize, const QStringList &texts, double widthMm);
