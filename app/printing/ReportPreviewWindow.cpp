/*
 * Shows a report page by page in a dialog, with zoom, printing and saving as PDF. Page changes
 * from the buttons and the page box, and every change of zoom, end in showPage, which takes the
 * page's image from a small cache, gives it to the page view and brings the controls up to date.
 * The cache holds images of one resolution only, so a new zoom or screen ratio empties it. While a
 * fit is chosen, each resize of the scroll area works out the zoom again. When printing changes
 * the paper size, the cache is dropped and the page is fitted and drawn anew.
 */
#include "app/printing/ReportPreviewWindow.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/Seams.h"
#include "app/printing/ReportExports.h"
#include "app/printing/ReportPrinting.h"
#include "reports/layer/Report.h"
#include "reports/layer/ReportRendering.h"

// The page on its grey desk: the drawn image with a thin frame.
class ReportPageView : public QWidget {
public:
    explicit ReportPageView(QWidget *parent) : QWidget(parent) {}

    // The image has device pixels, the widget logical ones. An image of 1600 x 2000 at a ratio of
    // 2 covers 800 x 1000, and with the desk on both sides the widget becomes 824 x 1024. The
    // fixed size is what the scroll area scrolls over.
    void setImage(const QImage &image)
    {
        m_image = image;
        const QSizeF logical = QSizeF(image.size()) / image.devicePixelRatio();
        setFixedSize(logical.toSize() + QSize(2 * kDesk, 2 * kDesk));
        update();
    }
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QSize logical = (QSizeF(m_image.size()) / m_image.devicePixelRatio()).toSize();
        const QRect page(QPoint(kDesk, kDesk), logical);
        // The shadow is painted first, 3 pixels down and right, so that the page covers all but
        // its edge.
        painter.fillRect(page.translated(3, 3), QColor(0, 0, 0, 60));
        painter.drawImage(page, m_image);
        painter.setPen(QColor(120, 120, 120));
        // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle, so this
        // adjustment puts the frame just outside the page on all four sides and hides none of it.
        painter.drawRect(page.adjusted(-1, -1, 0, 0));
    }

private:
    // applyFit takes off 28 for the desk, which is 2 * 12 and 4 to spare. A wider desk needs a
    // larger number there, or a fitted page would bring up scroll bars.
    static constexpr int kDesk = 12;  // grey space around the page
    QImage m_image;
};

namespace {

struct ZoomChoice {
    const char *text;
    double zoom;  // 0 for the two fits
};
// The combo box is filled in this order and its index is used to look up the zoom here, so the two
// fit constants below must match the positions of their rows.
constexpr ZoomChoice kZoomChoices[] = {{QT_TRANSLATE_NOOP("ReportPreviewWindow", "Fit page"), 0},
                                       {QT_TRANSLATE_NOOP("ReportPreviewWindow", "Fit width"), 0},
                                       {"50 %", 0.5},
                                       {"75 %", 0.75},
                                       {"100 %", 1.0},
                                       {"150 %", 1.5},
                                       {"200 %", 2.0}};
constexpr int kFitPageChoice = 0;
constexpr int kFitWidthChoice = 1;

// Drawn pages kept at the current zoom: the current one and its neighbours.
constexpr std::size_t kKeptImages = 6;

// The parent owns the button. The shortcut has to be set after the text, because setText replaces
// a button's shortcut with the one its text defines, or with none.
QToolButton *navigationButton(QWidget *parent, const char *name, QStyle::StandardPixmap icon, const QString &text,
                              const QString &tip, QKeySequence key)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setShortcut(key);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

ReportPreviewWindow::ReportPreviewWindow(std::unique_ptr<Report> report, QWidget *parent)
    : QDialog(parent), m_report(std::move(report))
{
    setWindowTitle(m_report->title());
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    buildWidgets();

    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        resize(std::min(900, available.width() * 9 / 10), available.height() * 9 / 10);
    }
    // The window has its size but its layout has not run yet, so this fit is provisional. The
    // scroll area's resize event fits again once the layout gives it its real size.
    applyFit();
    // Needed even after applyFit, which draws nothing when the fitted zoom is the one already
    // held.
    showPage(0);
}

// Deleting the report through its unique_ptr needs the complete Report type, which is included
// here.
ReportPreviewWindow::~ReportPreviewWindow() = default;

void ReportPreviewWindow::buildWidgets()
{
    auto *bar = new QHBoxLayout;
    m_commandBar = bar;
    m_firstPageButton = navigationButton(this, "firstPageButton", QStyle::SP_MediaSkipBackward, QStringLiteral("|<"),
                                         tr("First page"), QKeySequence(Qt::CTRL | Qt::Key_Home));
    m_previousPageButton = navigationButton(this, "previousPageButton", QStyle::SP_ArrowLeft, QStringLiteral("<"),
                                            tr("Previous page"), QKeySequence(Qt::Key_PageUp));
    m_pageSpin = new QSpinBox(this);
    m_pageSpin->setObjectName(QStringLiteral("pageSpin"));
    // The box reports a typed number only when it is finished with Enter or by leaving the box, so
    // typing 12 does not show page 1 on the way.
    m_pageSpin->setKeyboardTracking(false);
    m_pageCountLabel = new QLabel(this);
    m_pageCountLabel->setObjectName(QStringLiteral("pageCountLabel"));
    m_nextPageButton = navigationButton(this, "nextPageButton", QStyle::SP_ArrowRight, QStringLiteral(">"),
                                        tr("Next page"), QKeySequence(Qt::Key_PageDown));
    m_lastPageButton = navigationButton(this, "lastPageButton", QStyle::SP_MediaSkipForward, QStringLiteral(">|"),
                                        tr("Last page"), QKeySequence(Qt::CTRL | Qt::Key_End));
    m_zoomCombo = new QComboBox(this);
    m_zoomCombo->setObjectName(QStringLiteral("zoomCombo"));
    for (const ZoomChoice &choice : kZoomChoices)
        m_zoomCombo->addItem(tr(choice.text));
    m_printButton = new QPushButton(tr("Print..."), this);
    m_printButton->setObjectName(QStringLiteral("printButton"));
    m_savePdfButton = new QPushButton(tr("Save as PDF..."), this);
    m_savePdfButton->setObjectName(QStringLiteral("savePdfButton"));
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    // Push buttons in a dialog are auto-default, and Enter in the page box would press one of
    // them.
    for (QPushButton *b : {m_printButton, m_savePdfButton, m_closeButton})
        b->setAutoDefault(false);

    bar->addWidget(m_firstPageButton);
    bar->addWidget(m_previousPageButton);
    bar->addWidget(new QLabel(tr("Page"), this));
    bar->addWidget(m_pageSpin);
    bar->addWidget(m_pageCountLabel);
    bar->addWidget(m_nextPageButton);
    bar->addWidget(m_lastPageButton);
    bar->addSpacing(16);
    bar->addWidget(m_zoomCombo);
    bar->addStretch(1);
    bar->addWidget(m_printButton);
    bar->addWidget(m_savePdfButton);
    bar->addWidget(m_closeButton);

    m_pageArea = new QScrollArea(this);
    m_pageArea->setObjectName(QStringLiteral("pageArea"));
    m_pageArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pageArea->setBackgroundRole(QPalette::Dark);
    m_pageView = new ReportPageView(m_pageArea);
    m_pageView->setObjectName(QStringLiteral("pageView"));
    m_pageArea->setWidget(m_pageView);
    // The fit depends on the scroll area's size, so its resize events are watched rather than the
    // window's.
    m_pageArea->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_pageArea, 1);

    // These handlers pass page numbers on without a check, as showPage clamps them. Pages count
    // from 0 inside and from 1 in the page box.
    connect(m_firstPageButton, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(m_previousPageButton, &QToolButton::clicked, this, [this] { showPage(m_currentPage - 1); });
    connect(m_nextPageButton, &QToolButton::clicked, this, [this] { showPage(m_currentPage + 1); });
    connect(m_lastPageButton, &QToolButton::clicked, this, [this] { showPage(m_report->pageCount() - 1); });
    connect(m_pageSpin, &QSpinBox::valueChanged, this, [this](int page) { showPage(page - 1); });
    // Connected after the items were added, because the first item added becomes the current one
    // and would call onZoomChosen during construction.
    connect(m_zoomCombo, &QComboBox::currentIndexChanged, this, &ReportPreviewWindow::onZoomChosen);
    connect(m_printButton, &QPushButton::clicked, this, &ReportPreviewWindow::print);
    connect(m_savePdfButton, &QPushButton::clicked, this, &ReportPreviewWindow::saveAsPdf);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The resolution in device pixels: 96 dpi at a zoom of 1.5 on a screen with ratio 2 gives 288. The
// lower limit of 12 takes effect at the smallest zoom, where 96 * 0.1 would give 10.
int ReportPreviewWindow::pageDotsPerInch() const
{
    const double screenDpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    return std::max(12, static_cast<int>(std::lround(screenDpi * m_zoom * devicePixelRatioF())));
}

// Returns the page's image, drawn on first use. The reference holds only until the entry is
// dropped by a later call or by reportChanged, so callers should use it at once, as showPage does.
const QImage &ReportPreviewWindow::pageImage(int index)
{
    const int dpi = pageDotsPerInch();
    // All images share one resolution. Zooms that round to the same one keep the cache: 1.0 and
    // 1.004 both give 96 on a 96 dpi screen.
    if (dpi != m_imagesDotsPerInch) {
        m_images.clear();
        m_imagesDotsPerInch = dpi;
    }
    auto it = m_images.find(index);
    if (it == m_images.end()) {
        // Keep the pages nearest the one shown.
        while (m_images.size() >= kKeptImages) {
            // With pages 0 to 5 kept and page 5 shown, drawing page 6 drops page 0. The shown page
            // has distance 0 and is never the farthest, provided m_currentPage is set before this
            // is called.
            auto farthest = std::max_element(m_images.begin(), m_images.end(), [this](const auto &a, const auto &b) {
                return std::abs(a.first - m_currentPage) < std::abs(b.first - m_currentPage);
            });
            m_images.erase(farthest);
        }
        QImage image = renderReportPage(*m_report, index, dpi);
        // Tells the page view how many device pixels make a logical one; without it the page would
        // appear enlarged on a high-density screen.
        image.setDevicePixelRatio(devicePixelRatioF());
        // Counts real drawings only; a page found in the cache does not add to it.
        ++m_pagesDrawn;
        it = m_images.emplace(index, std::move(image)).first;
    }
    return it->second;
}

// Shows the page and is also the way to redraw the current one, as setZoom does. m_currentPage
// must be set before pageImage runs, which measures from it when choosing an image to drop.
void ReportPreviewWindow::showPage(int index)
{
    const int count = m_report->pageCount();
    // Going back from page 0 asks for -1 and stays at 0. The inner max keeps the upper bound at 0
    // for a report without pages, since clamp needs bounds in order.
    index = std::clamp(index, 0, std::max(0, count - 1));
    const bool moved = index != m_currentPage;
    m_currentPage = index;
    // Without pages there is nothing to cache, so the image for index -1 is drawn directly each
    // time.
    if (count > 0)
        m_pageView->setImage(pageImage(index));
    else
        m_pageView->setImage(renderReportPage(*m_report, -1, pageDotsPerInch()));
    // Only a different page starts at its top; a redraw at another zoom does not reset the scroll
    // position.
    if (moved)
        m_pageArea->verticalScrollBar()->setValue(0);
    updateNavigation();
    emit pageShown(index);
    // A zero timer runs from the event loop, after this call has returned, so drawing the next
    // page does not hold up this one. With the window as its context, it is dropped if the window
    // is destroyed first.
    QTimer::singleShot(0, this, &ReportPreviewWindow::drawAhead);
}

// The page after the shown one is drawn while the window waits for the
// user, so "next page" shows at once.
void ReportPreviewWindow::drawAhead()
{
    const int next = m_currentPage + 1;
    // If the resolution has changed since the shown page was drawn, pageImage would empty the
    // cache for a page nobody has asked for, so nothing is drawn ahead then.
    if (next < m_report->pageCount() && !m_images.count(next) && pageDotsPerInch() == m_imagesDotsPerInch)
        pageImage(next);
}

void ReportPreviewWindow::updateNavigation()
{
    const int count = m_report->pageCount();
    {
        // Setting the range or the value can emit valueChanged, which would call showPage again
        // from inside showPage. A report without pages gets the range 0 to 0.
        const QSignalBlocker blocker(m_pageSpin);
        m_pageSpin->setRange(count > 0 ? 1 : 0, count);
        m_pageSpin->setValue(count > 0 ? m_currentPage + 1 : 0);
    }
    //: After the page box of the preview: "Page [3] of 10".
    m_pageCountLabel->setText(tr("of %1").arg(count));
    m_firstPageButton->setEnabled(m_currentPage > 0);
    m_previousPageButton->setEnabled(m_currentPage > 0);
    m_nextPageButton->setEnabled(m_currentPage + 1 < count);
    m_lastPageButton->setEnabled(m_currentPage + 1 < count);
    m_printButton->setEnabled(count > 0);
    m_savePdfButton->setEnabled(count > 0);
}

void ReportPreviewWindow::addCommandButton(const char *objectName, const QString &text, std::function<void()> command)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    // Each added button goes directly before "Close", so several appear in the order they were
    // added and "Close" stays last.
    m_commandBar->insertWidget(m_commandBar->indexOf(m_closeButton), button);
    connect(button, &QPushButton::clicked, this, std::move(command));
}

void ReportPreviewWindow::onZoomChosen(int index)
{
    // A combo box reports -1 when nothing is selected, which must not be used as an index into the
    // choices.
    if (index < 0 || index >= static_cast<int>(std::size(kZoomChoices)))
        return;
    // The fit stays in force until another choice is made, so later resizes follow it. With a
    // fixed zoom, Fit::None makes applyFit do nothing.
    m_fit = index == kFitPageChoice ? Fit::Page : index == kFitWidthChoice ? Fit::Width : Fit::None;
    if (m_fit == Fit::None)
        setZoom(kZoomChoices[index].zoom);
    else
        applyFit();
}

void ReportPreviewWindow::applyFit()
{
    if (m_fit == Fit::None)
        return;
    const QSizeF paperMm = m_report->pageLayout().fullRect(QPageLayout::Millimeter).size();
    const double screenDpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // Paper size in logical pixels at a zoom of 1: A4, 210 x 297 mm, is about 794 x 1123 at 96
    // dpi.
    const QSizeF paperPixels = paperMm / 25.4 * screenDpi;
    // The room inside the scroll area's frame, less the grey desk around the
    // page; fitting the width leaves room for the vertical scroll bar it
    // brings, so that the bar cannot make the fit change again.
    QSize room = m_pageArea->size() - QSize(2 * m_pageArea->frameWidth() + 28, 2 * m_pageArea->frameWidth() + 28);
    if (m_fit == Fit::Width)
        room.rwidth() -= m_pageArea->verticalScrollBar()->sizeHint().width();
    // For that A4 page in a room of 844 x 900, the width allows 1.06 and the height 0.80. Fitting
    // the width takes the first, fitting the page the smaller of the two.
    double zoom = room.width() / paperPixels.width();
    if (m_fit == Fit::Page)
        zoom = std::min(zoom, room.height() / paperPixels.height());
    // A very small window can leave no room at all, or less than none; the lower limit still gives
    // a zoom that can be drawn.
    setZoom(std::clamp(zoom, 0.1, 4.0));
}

void ReportPreviewWindow::setZoom(double zoom)
{
    // Small changes while resizing do not redraw the page. For the same reason a caller that needs
    // a redraw cannot count on this method.
    if (std::abs(zoom - m_zoom) < 1e-3)
        return;
    m_zoom = zoom;
    showPage(m_currentPage);
}

bool ReportPreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The area already has its new size when the event arrives. The event is not consumed here, so
    // the scroll area still handles it itself.
    if (watched == m_pageArea && event->type() == QEvent::Resize)
        applyFit();
    return QDialog::eventFilter(watched, event);
}

void ReportPreviewWindow::print()
{
    // A copy taken before the dialog, as printing may lay the report out for other paper. The
    // comparison goes by the dimensions and not by the name of the size.
    const QPageSize before = m_report->pageLayout().pageSize();
    printReportWithDialog(this, *m_report);
    if (!m_report->pageLayout().pageSize().isEquivalentTo(before))
        reportChanged();
}

void ReportPreviewWindow::saveAsPdf()
{
    // Where the exports start: the last export's folder, else the documents
    // folder or home, never the working folder.
    saveReportAsPdf(this, *m_report,
                    QDir(exportFolder(QSettings())).filePath(m_report->title() + QStringLiteral(".pdf")));
}

// The report was laid out again (other paper): every drawn page is stale.
void ReportPreviewWindow::reportChanged()
{
    // The resolution may well be the same as before, and pageImage would then go on returning
    // pages of the old layout.
    m_images.clear();
    m_imagesDotsPerInch = 0;
    applyFit();
    // Called even after applyFit, which draws nothing for a fixed zoom or an unchanged fit. The
    // new layout may have fewer pages: from index 9 in a report that now has 8, this goes to index
    // 7.
    showPage(std::min(m_currentPage, m_report->pageCount() - 1));
}

void previewReport(QWidget *parent, std::unique_ptr<Report> report)
{
    // The window owns the report, and both live until Seams::exec returns.
    ReportPreviewWindow window(std::move(report), parent);
    Seams::exec(&window);
}
