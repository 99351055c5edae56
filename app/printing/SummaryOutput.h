// What the program does with the filled summary besides printing it: shows
// it in the preview window (page by page, with "Print...", "Save as PDF..."
// and "Save as RTF..."), saves it as a PDF file or as the rich-text file
// itself, and, when it cannot be printed, says why and offers those three
// instead. The save dialogs start where the last export went, as the other
// exports' do. Every file is written atomically; every dialog and message
// goes through Seams.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "reports/summary/SummaryDocument.h"

class QWidget;

// The template filled with `figures` (the template at `templatePath`, or the
// one locateSummaryTemplate() finds when it is empty). When the template
// cannot be read, says so ("Cannot open "datsummary" file.") and gives
// nothing.
std::optional<QByteArray> fillSummary(QWidget *parent, const SummaryFigures &figures,
                                      const QString &templatePath = QString());

void previewSummary(QWidget *parent, const QByteArray &filledSummary);
// Ask for a file (".pdf" or ".rtf" added when the name has none) and write
// it. True when written.
bool saveSummaryAsPdf(QWidget *parent, const QByteArray &filledSummary);
bool saveSummaryAsRtf(QWidget *parent, const QByteArray &filledSummary);

// The choices offered when the summary was not printed, in this order.
QStringList summaryAlternatives();
// Says `reason` (why the summary was not printed) and offers
// summaryAlternatives(); runs the one chosen.
void offerSummaryInstead(QWidget *parent, const QByteArray &filledSummary, const QString &reason);
