/*
 * Builds a message from an explanation text and an offer, and opens a web page when the offer is
 * taken. explain() is the complete path: it composes the text, reads the page address from the
 * settings, centres the dialog and runs it modally. The address waits in m_productPage until the
 * accepting button leads to openProductPage(). Opening goes through one function variable shared
 * by all instances, so a replacement stays in force until setUrlOpener() is called again.
 */
#include "app/dialogs/LostMoneyDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Seams.h"
#include "app/views/LostMoney.h"

namespace {

LostMoneyDialog::UrlOpener urlOpener;

// Calling an empty std::function would throw, so emptiness is tested first and means the desktop's
// own handler.
bool openUrl(const QUrl &url) { return urlOpener ? urlOpener(url) : QDesktopServices::openUrl(url); }

}  // namespace

LostMoneyDialog::LostMoneyDialog(const QStringList &explanation, const QUrl &productPage, QWidget *parent)
    : QDialog(parent), m_productPage(productPage)
{
    setObjectName(QStringLiteral("lostMoneyDialog"));
    setWindowTitle(tr("Stop Losing YOUR Money!"));

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    auto *picture = new QLabel(panel);
    const int side = 32;
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(side, side));
    picture->setFixedSize(side, side);
    picture->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_explanationLabel = new QLabel(explanation.join(QLatin1Char('\n')), panel);
    m_explanationLabel->setObjectName(QStringLiteral("explanationLabel"));
    // Plain text shows the joined lines as they are; with automatic detection, characters in the
    // amount that look like markup could be taken as rich text.
    m_explanationLabel->setTextFormat(Qt::PlainText);
    m_explanationLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(10, 8, 12, 8);
    panelLayout->setSpacing(12);
    panelLayout->addWidget(picture, 0, Qt::AlignTop);
    panelLayout->addWidget(m_explanationLabel, 1);

    auto *stopLosingButton = new QPushButton(tr("YES, I want to stop losing money"), this);
    stopLosingButton->setObjectName(QStringLiteral("stopLosingButton"));
    stopLosingButton->setDefault(true);
    stopLosingButton->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(stopLosingButton, &QPushButton::clicked, this, &LostMoneyDialog::openProductPage);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(stopLosingButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 8);
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);
    // The layout holds the dialog at its size hint, so it follows the length of the explanation
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void LostMoneyDialog::explain(QWidget *parent, double elapsedDays, const QString &amountText)
{
    LostMoneyDialog dialog(lostMoneyExplanation(elapsedTime(elapsedDays), amountText), productPage(QSettings()),
                           parent);
    // Centred on the screen, as a message of its own rather than a part of
    // the window.
    if (const QScreen *screen = parent ? parent->screen() : QApplication::primaryScreen()) {
        // The dialog has not been shown yet, so its size must be settled before the frame is
        // measured. A 400 x 200 frame on a 1920 x 1040 area starting at (0, 0) then lands at (760,
        // 420).
        dialog.adjustSize();
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
    Seams::exec(&dialog);
}

QUrl LostMoneyDialog::productPage(const QSettings &settings)
{
    // Trimming makes a setting of nothing but spaces count as empty, which selects the default
    // page. fromUserInput() also takes an address typed without its scheme.
    const QString stored = settings.value(QLatin1String(kProductPageKey)).toString().trimmed();
    return QUrl::fromUserInput(stored.isEmpty() ? QString::fromLatin1(kDefaultProductPage) : stored);
}

void LostMoneyDialog::setUrlOpener(UrlOpener opener) { urlOpener = std::move(opener); }

QString LostMoneyDialog::explanationText() const { return m_explanationLabel->text(); }

void LostMoneyDialog::openProductPage()
{
    // Nothing on the desktop may be able to open a web page (no browser, no
    // handler for the address); the user hears about it rather than seeing
    // the button do nothing.
    if (!openUrl(m_productPage))
        Seams::warn(this, tr("The web page %1 could not be opened.").arg(m_productPage.toString()));
    // Reached whether or not the page opened; the warning comes first because the dialog is its
    // parent and should still be on the screen.
    accept();
}
