#include "reports/summary/SummaryReport.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <cmath>

// The resolution QTextDocument's layout takes the lengths of its formats in
// (indents, spacing, tab stops, frame margins): it scales them from this to
// its paint device, while the page size is in the device's own units.
extern Q_GUI_EXPORT int qt_defaultDpiY();

namespace {
double formatUnitsPerInch() { return qt_defaultDpiY() > 0 ? qt_defaultDpiY() : 96; }
}  // namespace

SummaryReport::SummaryReport(QByteArray filledRichText, const QPageSize &paper)
    : m_richText(std::move(filledRichText)), m_paper(paper), m_layoutDevice(1, 1, QImage::Format_RGB32),
      m_document(std::make_unique<QTextDocument>())
{
    // The text is measured once at a fixed resolution, so the pages break
    // alike on the screen, the printer and in the PDF file; each device
    // then draws the same layout scaled to its own resolution.
    const int dotsPerMetre = static_cast<int>(std::lround(kLayoutDotsPerInch / 0.0254));
    m_layoutDevice.setDotsPerMeterX(dotsPerMetre);
    m_layoutDevice.setDotsPerMeterY(dotsPerMetre);
    m_document->documentLayout()->setPaintDevice(&m_layoutDevice);
    m_page = readRichText(m_richText, *m_document, formatUnitsPerInch());
    if (m_page.paper.width() > 0 && m_page.paper.height() > 0)
        m_paper = QPageSize(m_page.paper / kTwipsPerInch, QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
    layOut();
}

SummaryReport::~SummaryReport() = default;

bool SummaryReport::setPaperSize(const QPageSize &paper)
{
    m_paper = paper;
    layOut();
    return true;
}

void SummaryReport::layOut()
{
    const double unitsPerTwip = formatUnitsPerInch() / kTwipsPerInch;
    const QSizeF paperInches = m_paper.size(QPageSize::Inch);
    // Margins too wide for the paper leave at least a fifth of it to write in.
    const double across = paperInches.width() * formatUnitsPerInch() * 0.4;
    const double down = paperInches.height() * formatUnitsPerInch() * 0.4;
    const double left = std::min(m_page.margins.left() * unitsPerTwip, across);
    const double right = std::min(m_page.margins.right() * unitsPerTwip, across);
    const double top = std::min(m_page.margins.top() * unitsPerTwip, down);
    const double bottom = std::min(m_page.margins.bottom() * unitsPerTwip, down);
    m_document->setDocumentMargin(0);
    QTextFrameFormat frame = m_document->rootFrame()->frameFormat();
    frame.setLeftMargin(left);
    frame.setRightMargin(right);
    frame.setTopMargin(top);
    frame.setBottomMargin(bottom);
    frame.setBorder(0);
    frame.setPadding(0);
    m_document->rootFrame()->setFrameFormat(frame);
    m_document->setPageSize(paperInches * kLayoutDotsPerInch);
}

int SummaryReport::pageCount() const { return std::max(1, m_document->pageCount()); }

void SummaryReport::paintPage(QPainter &painter, int index) const
{
    const QPaintDevice *device = painter.device();
    const double scaleX = device->logicalDpiX() / kLayoutDotsPerInch;
    const double scaleY = device->logicalDpiY() / kLayoutDotsPerInch;
    const QSizeF page = m_document->pageSize();
    painter.save();
    painter.scale(scaleX, scaleY);
    painter.translate(0, -index * page.height());
    const QRectF shown(0, index * page.height(), page.width(), page.height());
    painter.setClipRect(shown);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = shown;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.palette.setColor(QPalette::Dark, QColor(64, 64, 64));  // the rule under a heading
    m_document->documentLayout()->draw(&painter, context);
    painter.restore();
}
