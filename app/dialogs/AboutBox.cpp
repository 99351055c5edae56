#include "app/dialogs/AboutBox.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "Version.h"

namespace {
constexpr QSize kArtworkSize(265, 137);
constexpr int kMargin = 3;
constexpr int kTextTop = 142;
constexpr QSize kLeastSize(265, 160);
}  // namespace

// The picture on top, the name under its left edge and the version under its
// right edge. The window is as large as that needs in the font the system
// gives it (at least the picture's width), so no text is ever cut.
AboutBox::AboutBox(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    QFont font("Arial");
    font.setPointSize(8);
    setFont(font);
    setAutoFillBackground(true);

    m_artwork = new QLabel(this);
    m_artwork->setObjectName("artwork");
    m_artwork->setPixmap(QPixmap(":/artwork.png"));
    m_nameLabel = new QLabel("Payquell", this);
    m_nameLabel->setObjectName("nameLabel");
    m_versionLabel = new QLabel(tr("version %1").arg(PAYQUELL_VERSION), this);
    m_versionLabel->setObjectName("versionLabel");
    for (QLabel *l : {m_artwork, m_nameLabel, m_versionLabel}) {
        l->adjustSize();
        l->installEventFilter(this);
    }
    const int textWidth = kMargin + m_nameLabel->width() + 2 * kMargin + m_versionLabel->width() + kMargin;
    const int textHeight = std::max(m_nameLabel->height(), m_versionLabel->height());
    const QSize size(std::max(kLeastSize.width(), textWidth),
                     std::max(kLeastSize.height(), kTextTop + textHeight + kMargin));
    setFixedSize(size);
    m_artwork->setGeometry(QRect(QPoint((size.width() - kArtworkSize.width()) / 2, 0), kArtworkSize));
    m_nameLabel->move(kMargin, kTextTop);
    m_versionLabel->move(size.width() - kMargin - m_versionLabel->width(), kTextTop);
}

void AboutBox::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

void AboutBox::mousePressEvent(QMouseEvent *) { accept(); }

// Every key closes the window, Escape and Enter included (QDialog would
// treat them as reject and default button).
void AboutBox::keyPressEvent(QKeyEvent *) { accept(); }

bool AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
