// A printed report: laid out once into pages (cheap, no painting), then any
// page painted on its own on any paint device.
//
// Positions are measured from the paper's top-left corner, so a device
// prints the report full-page, without margins of its own; the reports keep
// their margins themselves. The preview, the printer, the PDF writer and a
// test's image all go through paintPage().
#pragma once

#include <QPageLayout>
#include <QString>

class QPainter;

class Report {
public:
    virtual ~Report() = default;

    // The window title and the PDF document title.
    virtual QString title() const = 0;
    // The paper the pages are laid out for, with zero margins.
    virtual QPageLayout pageLayout() const = 0;
    virtual int pageCount() const = 0;
    // Paints page `index` (0-based) on a painter that is active on a device
    // whose page is pageLayout()'s paper.
    virtual void paintPage(QPainter &painter, int index) const = 0;
    // Lays the pages out again for other paper (the one a print dialog
    // chose). Returns false for a report whose paper is fixed.
    virtual bool setPaperSize(const QPageSize &paper)
    {
        Q_UNUSED(paper);
        return false;
    }
};

// Portrait paper of `size`, zero margins.
QPageLayout portraitPage(const QPageSize &size);
