// The explanation of the lost money ("Stop Losing YOUR Money!"): the elapsed
// time and what it cost, with an offer to open the product's web page.
//
// The dialog is shown through the seam (Seams::exec), so a test answers it
// at once. When the web page cannot be opened the user is told so through the
// seam's message box.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;
class QSettings;

class LostMoneyDialog : public QDialog {
    Q_OBJECT
public:
    // `explanation` holds the lines of lostMoneyExplanation().
    LostMoneyDialog(const QStringList &explanation, const QUrl &productPage, QWidget *parent = nullptr);

    // Builds the explanation for `elapsedDays` since the start moment and
    // the box's current text, and shows the dialog modally through the seam.
    static void explain(QWidget *parent, double elapsedDays, const QString &amountText);

    // The product's web page: the setting "productPageUrl", or
    // https://payquell.example/ when it is unset or empty.
    static QUrl productPage(const QSettings &settings);
    static constexpr const char *kProductPageKey = "productPageUrl";
    static constexpr const char *kDefaultProductPage = "https://payquell.example/";

    // How the page is opened; QDesktopServices::openUrl unless a test says
    // otherwise. Passing {} restores it.
    using UrlOpener = std::function<bool(const QUrl &)>;
    static void setUrlOpener(UrlOpener opener);

    QString explanationText() const;

private:
    QUrl m_productPage;
    QLabel *m_explanationLabel;

    void openProductPage();
};
