// The filled summary document on paper, for the preview, the printer and
// PDF: the rich text read into a text document (RichTextReader.h) and laid
// out on pages of the chosen paper with the margins the document asks for.
// The paper the document names itself is used when it names one.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <memory>

#include "reports/layer/Report.h"
#include "reports/summary/RichTextReader.h"

class QTextDocument;

class SummaryReport : public Report {
public:
    explicit SummaryReport(QByteArray filledRichText, const QPageSize &paper = QPageSize(QPageSize::A4));
    ~SummaryReport() override;

    QString title() const override { return QCoreApplication::translate("SummaryReport", "Summary"); }
    QPageLayout pageLayout() const override { return portraitPage(m_paper); }
    int pageCount() const override;
    void paintPage(QPainter &painter, int index) const override;
    bool setPaperSize(const QPageSize &paper) override;

    // The rich text shown, as it is saved with "Save as RTF...".
    const QByteArray &richText() const { return m_richText; }
    // The document as laid out, in units of kLayoutDotsPerInch.
    const QTextDocument &document() const { return *m_document; }
    static constexpr double kLayoutDotsPerInch = 600;

private:
    void layOut();

    QByteArray m_richText;
    QPageSize m_paper;
    RichTextPage m_page;
    QImage m_layoutDevice;  // fixes the resolution the text is measured at
    std::unique_ptr<QTextDocument> m_document;
};
