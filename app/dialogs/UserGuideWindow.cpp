#include "app/dialogs/UserGuideWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVBoxLayout>
#include <algorithm>

#include "translations/Translations.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerGuideResources() { Q_INIT_RESOURCE(guide); }

namespace {

const QString kGuideFolder = QStringLiteral(":/guide/");
// Room for the contents and the pictures at their own width (720 pixels), so
// that a first showing needs no sideways scrolling; a smaller screen gets
// nine tenths of its room.
constexpr QSize kPreferredSize(1000, 720);
constexpr int kContentsWidth = 200;

// The size of a picture the document loaded (the browser gives the file's
// bytes, the document keeps the picture it made of them).
QSize pictureSize(const QVariant &data)
{
    if (data.typeId() == QMetaType::QPixmap)
        return data.value<QPixmap>().size();
    if (data.typeId() == QMetaType::QImage)
        return data.value<QImage>().size();
    return QImage::fromData(data.toByteArray()).size();
}

// The top of `block` in the browser's scrolling coordinates.
int topOf(const QTextDocument &document, const QTextBlock &block)
{
    return qRound(document.documentLayout()->blockBoundingRect(block).top());
}

}  // namespace

UserGuideWindow::UserGuideWindow(QWidget *parent) : QDialog(parent)
{
    static const bool registered = (registerGuideResources(), true);
    (void)registered;
    setObjectName("userGuideWindow");
    setWindowTitle(tr("Payquell User Guide"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    m_contents = new QListWidget;
    m_contents->setObjectName("guideContents");
    m_contents->setAccessibleName(tr("Contents"));
    m_browser = new QTextBrowser;
    m_browser->setObjectName("guideBrowser");
    m_browser->setAccessibleName(tr("User guide"));
    m_browser->setSource(guideFor(installedLanguage()));
    // Fitting the pictures changes the document; nothing is to be undone.
    m_browser->document()->setUndoRedoEnabled(false);
    m_browser->viewport()->installEventFilter(this);
    auto *closeButton = new QPushButton(tr("Close"));
    closeButton->setObjectName("guideCloseButton");
    // Enter in the contents must not close the window.
    closeButton->setAutoDefault(false);

    auto *splitter = new QSplitter;
    splitter->addWidget(m_contents);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({kContentsWidth, kPreferredSize.width() - kContentsWidth});
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    readGuide();
    connect(m_contents, &QListWidget::currentRowChanged, this, &UserGuideWindow::showSection);
    connect(m_browser->verticalScrollBar(), &QScrollBar::valueChanged, this, &UserGuideWindow::followScrolling);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    QSize size = kPreferredSize;
    if (screen)
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    resize(size);
}

QUrl UserGuideWindow::guideFor(const QString &language)
{
    const QString translated = kGuideFolder + QStringLiteral("user-guide_%1.html").arg(language);
    if (language != QLatin1String("en") && QFile::exists(translated))
        return QUrl(QStringLiteral("qrc") + translated);
    return QUrl(QStringLiteral("qrc") + kGuideFolder + QStringLiteral("user-guide.html"));
}

void UserGuideWindow::showGuide()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    m_browser->setFocus();
}

void UserGuideWindow::showSection(int index)
{
    if (index < 0 || index >= m_sectionStarts.size())
        return;
    const QTextDocument &document = *m_browser->document();
    m_browser->verticalScrollBar()->setValue(topOf(document, document.findBlock(m_sectionStarts[index])));
}

bool UserGuideWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Fitted once the resize is over: a resize while the window is being
    // shown, or one that fitting the pictures causes (the scroll bars come
    // or go), would otherwise be missed.
    if (watched == m_browser->viewport() && event->type() == QEvent::Resize && !m_fitPending) {
        m_fitPending = true;
        QMetaObject::invokeMethod(this, &UserGuideWindow::fitPictures, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void UserGuideWindow::readGuide()
{
    // The sections are the guide's second-level headings, in every language.
    const QTextDocument &document = *m_browser->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 2) {
            m_contents->addItem(block.text().simplified());
            m_sectionStarts << block.position();
        }
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextImageFormat image = piece.fragment().charFormat().toImageFormat();
            if (!image.isValid())
                continue;
            const QSize size = pictureSize(document.resource(QTextDocument::ImageResource, QUrl(image.name())));
            if (!size.isEmpty())
                m_pictures.append({piece.fragment().position(), size});
        }
    }
    m_contents->setCurrentRow(0);
}

void UserGuideWindow::fitPictures()
{
    m_fitPending = false;
    QTextDocument &document = *m_browser->document();
    const qreal room = m_browser->viewport()->width() - 2 * document.documentMargin();
    QTextCursor cursor(&document);
    bool changed = false;
    for (const Picture &picture : std::as_const(m_pictures)) {
        const qreal scale = std::clamp(room / picture.size.width(), 0.1, 1.0);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
        QTextImageFormat image = cursor.charFormat().toImageFormat();
        if (qFuzzyCompare(image.width(), picture.size.width() * scale))
            continue;
        image.setWidth(picture.size.width() * scale);
        image.setHeight(picture.size.height() * scale);
        cursor.setCharFormat(image);
        changed = true;
    }
    // After a picture changed size the document lays out again only up to
    // it, leaving the text after the last one blank: the whole is laid out.
    if (changed)
        document.markContentsDirty(0, document.characterCount());
}

void UserGuideWindow::followScrolling()
{
    const QScrollBar &scrollBar = *m_browser->verticalScrollBar();
    const QTextDocument &document = *m_browser->document();
    const auto sectionTop = [&](int index) { return topOf(document, document.findBlock(m_sectionStarts[index])); };
    // At the end of the guide the last sections cannot come to the top: one
    // chosen in the contents stays chosen while its heading shows.
    const int chosen = m_contents->currentRow();
    if (scrollBar.value() == scrollBar.maximum() && chosen >= 0 && sectionTop(chosen) >= scrollBar.value())
        return;
    int reached = 0;
    for (int i = 0; i < m_sectionStarts.size(); ++i) {
        if (sectionTop(i) <= scrollBar.value())
            reached = i;
    }
    const QSignalBlocker quiet(m_contents);
    m_contents->setCurrentRow(reached);
}
