// Reads a rich-text (RTF) document into a QTextDocument, so that the filled
// summary can be shown, drawn on pages and saved as PDF inside the program.
//
// It understands what a letter-like document needs: groups, the font and
// colour tables, bold, italic, underline, strike-through, super- and
// subscript, font, size and colour of the text, paragraph alignment,
// indents, space before and after, tab stops (left, right, centred,
// decimal), a rule under a paragraph, line breaks, page breaks, hexadecimal
// Windows-1252 characters and \uN Unicode characters. Table cells are read
// as text separated by tabs, one paragraph per row. Anything else (pictures,
// headers and footers, fields' instructions, style sheets, the document's
// information, any destination marked \*) is skipped, so an unknown
// construct can hide its own content but never show its control words.
#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QSizeF>

class QTextDocument;

inline constexpr double kTwipsPerInch = 1440;

// The page set-up the document asks for, in twips (1/1440 inch).
struct RichTextPage {
    QSizeF paper;                               // empty when the document does not say
    QMarginsF margins{1800, 1440, 1800, 1440};  // rich text's defaults
};

// Fills `document` (emptied first) from `rtf`. Lengths in the document's
// formats (indents, spacing, tab stops) are in units of `unitsPerInch`;
// font sizes are in points.
RichTextPage readRichText(const QByteArray &rtf, QTextDocument &document, double unitsPerInch);
