// The user guide: F1 and "User Guide" in the Help menu open one window that
// blocks nothing, Esc closes it, the guide is in the language the program
// loaded, every picture it shows loads, and every text of the window it
// names (in bold) is one the window shows in that language.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>
#include <QXmlStreamReader>

#include "app/dialogs/UserGuideWindow.h"
#include "tests/window/WindowFixture.h"
#include "translations/Translations.h"

namespace {

// The guide windows of `w` (the window makes one at the first F1).
QList<UserGuideWindow *> guidesOf(const MainWindow &w) { return w.findChildren<UserGuideWindow *>(); }

// A window text as the guide names it: without its accelerator, the colon or
// dots after it and the spaces around it ("&Open..." -> "Open").
QString asNamed(QString text)
{
    text.remove(QRegularExpression("&(?=\\S)"));
    text = text.simplified();
    text.remove(QRegularExpression("(\\s*:|\\.\\.\\.|…)$"));
    return text.trimmed();
}

// Every text of the window in `language`: the sources for English, else the
// finished translations of its .ts file.
QSet<QString> windowTexts(const QString &language)
{
    const QString file = language == "en" ? "payquell_de.ts" : QString("payquell_%1.ts").arg(language);
    QFile ts(QDir(PAYQUELL_TRANSLATIONS_DIR).filePath(file));
    if (!ts.open(QIODevice::ReadOnly))
        return {};
    const QString element = language == "en" ? "source" : "translation";
    QSet<QString> texts;
    QXmlStreamReader xml(&ts);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element)
            texts << asNamed(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return texts;
}

// A test row for each language the program has.
void addEveryLanguage()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : availableLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

struct GuideFragment {
    QString text;
    QTextCharFormat format;
};

// The guide's pieces of text and pictures, outside its headings.
QList<GuideFragment> bodyFragments(const QTextDocument &document)
{
    QList<GuideFragment> fragments;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 0)
            continue;
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            fragments.append({piece.fragment().text(), piece.fragment().charFormat()});
    }
    return fragments;
}

}  // namespace

class UserGuideTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    MessageLog m_log;
    QString documentPath() const { return m_dir.filePath("debt.pqd"); }

    std::unique_ptr<MainWindow> activeWindow()
    {
        auto w = showWindow(documentPath());
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            qFatal("the main window did not become active");
        return w;
    }

private slots:
    void init()
    {
        QSettings().clear();
        writeDataFile(documentPath(), {{"Visa", 4200, 120, 110, 18.9, 9.9, 1, 15}}, sampleUserInfo("Jane"));
        m_log = MessageLog{};
        m_log.install();
    }
    void cleanup()
    {
        Seams::setMessageResponder({});
        installTranslations(QLocale::c());
    }

    // F1 works wherever the focus is in the main window, on any page.
    void f1OpensTheGuideFromAnywhere_data()
    {
        // clang-format off
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::newRow("the creditors list") << 0 << "creditorsGrid";
        QTest::newRow("the extra payment box") << 0 << "extraPaymentEdit";
        QTest::newRow("the band's method") << 0 << "chartMethodCombo";
        QTest::newRow("Strategies Summary") << 1 << "aprDailyCheck";
        QTest::newRow("User Info") << 4 << "stateCombo";
        // clang-format on
    }
    void f1OpensTheGuideFromAnywhere()
    {
        QFETCH(int, page);
        QFETCH(QString, focus);
        auto w = activeWindow();
        child<QTabWidget>(*w, "pages")->setCurrentIndex(page);
        auto *focused = child<QWidget>(*w, qPrintable(focus));
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_F1);
        QCOMPARE(guidesOf(*w).size(), 1);
        UserGuideWindow *guide = guidesOf(*w).first();
        QVERIFY(guide->isVisible());
        // It blocks nothing: the main window goes on taking input.
        QVERIFY(!guide->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(w->isEnabled());
        QVERIFY(m_log.messages.isEmpty());
    }

    // "User Guide" stands in the Help menu before About, with F1; a second
    // F1 brings back the one window, and Esc closes it.
    void theHelpMenuOpensTheOneGuideAndEscClosesIt()
    {
        auto w = activeWindow();
        auto *userGuide = child<QAction>(*w, "userGuideAction");
        QCOMPARE(userGuide->shortcut(), QKeySequence(Qt::Key_F1));
        auto *about = child<QAction>(*w, "aboutAction");
        QList<QAction *> help;
        for (QAction *menu : w->menuBar()->actions())
            if (menu->menu() && menu->menu()->actions().contains(about))
                help = menu->menu()->actions();
        QVERIFY(help.contains(userGuide));
        QCOMPARE(help.indexOf(userGuide) + 1, help.indexOf(about));
        QCOMPARE(asNamed(userGuide->text()), QString("User Guide"));

        userGuide->trigger();
        QCOMPARE(guidesOf(*w).size(), 1);
        UserGuideWindow *guide = guidesOf(*w).first();
        QVERIFY(guide->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(guide));
        QTest::keyClick(child<QTextBrowser>(*guide, "guideBrowser"), Qt::Key_Escape);
        QVERIFY(!guide->isVisible());

        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(child<QWidget>(*w, "creditorsGrid"), Qt::Key_F1);
        QTest::keyClick(child<QWidget>(*w, "creditorsGrid"), Qt::Key_F1);
        QCOMPARE(guidesOf(*w), QList<UserGuideWindow *>{guide});
        QVERIFY(guide->isVisible());
        // Enter in the contents shows a section; it does not close the window.
        QTest::keyClick(child<QListWidget>(*guide, "guideContents"), Qt::Key_Return);
        QVERIFY(guide->isVisible());
        QTest::mouseClick(child<QWidget>(*guide, "guideCloseButton"), Qt::LeftButton);
        QVERIFY(!guide->isVisible());
    }

    // The guide follows the language the program chose for its texts.
    void theGuideIsInTheLoadedLanguage_data()
    {
        // clang-format off
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstSection");
        QTest::newRow("German") << "de_DE" << "user-guide_de.html" << "Payquell-Benutzerhandbuch" << "Das Fenster im Überblick";
        QTest::newRow("German of Austria") << "de_AT" << "user-guide_de.html" << "Payquell-Benutzerhandbuch" << "Das Fenster im Überblick";
        QTest::newRow("French") << "fr_FR" << "user-guide_fr.html" << "Guide d'utilisation de Payquell" << "La fenêtre en un coup d'œil";
        QTest::newRow("English") << "en_US" << "user-guide.html" << "Payquell User Guide" << "The window at a glance";
        QTest::newRow("Spanish: none, so English") << "es_ES" << "user-guide.html" << "Payquell User Guide" << "The window at a glance";
        // clang-format on
    }
    void theGuideIsInTheLoadedLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, firstSection);
        installTranslations(QLocale(locale));
        auto w = activeWindow();
        QTest::keyClick(child<QWidget>(*w, "creditorsGrid"), Qt::Key_F1);
        QCOMPARE(guidesOf(*w).size(), 1);
        UserGuideWindow *guide = guidesOf(*w).first();
        QCOMPARE(guide->windowTitle(), title);
        auto *browser = child<QTextBrowser>(*guide, "guideBrowser");
        QCOMPARE(browser->source(), QUrl("qrc:/guide/" + file));
        // The text read in its own encoding, the heading as the window shows it.
        QCOMPARE(browser->document()->begin().text(), title);
        QCOMPARE(child<QListWidget>(*guide, "guideContents")->item(0)->text(), firstSection);
    }

    // Every picture of every guide loads, none is wider than the guide shows
    // it, and every picture compiled in is shown.
    void everyPictureLoads_data() { addEveryLanguage(); }
    void everyPictureLoads()
    {
        QFETCH(QString, language);
        installTranslations(QLocale(language));
        UserGuideWindow guide;
        const QTextDocument &document = *child<QTextBrowser>(guide, "guideBrowser")->document();
        QSet<QString> shown;
        for (const GuideFragment &fragment : bodyFragments(document)) {
            if (!fragment.format.isImageFormat())
                continue;
            const QString name = fragment.format.toImageFormat().name();
            const QUrl url = document.baseUrl().resolved(QUrl(name));
            QCOMPARE(url.scheme(), QString("qrc"));
            const QImage picture(':' + url.path());
            QVERIFY2(!picture.isNull(), qPrintable(name));
            QVERIFY2(picture.width() <= 720, qPrintable(name));
            shown << QFileInfo(name).fileName();
        }
        const QStringList compiledIn = QDir(":/guide").entryList({"*.png"}, QDir::Files);
        QCOMPARE(shown, QSet<QString>(compiledIn.begin(), compiledIn.end()));
        QCOMPARE(shown.size(), 4);
    }

    // The guide names buttons, boxes and pages in bold, each as the window
    // shows it in the guide's language.
    void theGuideNamesTheWindowsTexts_data() { addEveryLanguage(); }
    void theGuideNamesTheWindowsTexts()
    {
        QFETCH(QString, language);
        installTranslations(QLocale(language));
        const QSet<QString> texts = windowTexts(language);
        QVERIFY(texts.size() > 100);
        UserGuideWindow guide;
        QStringList named, unknown;
        for (const GuideFragment &fragment : bodyFragments(*child<QTextBrowser>(guide, "guideBrowser")->document())) {
            if (fragment.format.fontWeight() < QFont::Bold || fragment.format.isImageFormat())
                continue;
            const QString name = asNamed(fragment.text);
            named << name;
            if (!texts.contains(name))
                unknown << name;
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(" | ")));
        QVERIFY(named.size() > 50);
    }

    // The contents list every section; choosing one scrolls the guide to
    // its heading, and scrolling the guide marks the section reached.
    void theContentsLeadToEachSection()
    {
        UserGuideWindow guide;
        guide.resize(1000, 600);
        guide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        auto *contents = child<QListWidget>(guide, "guideContents");
        auto *browser = child<QTextBrowser>(guide, "guideBrowser");
        QCOMPARE(contents->count(), 9);
        QCOMPARE(contents->item(1)->text(), QString("Entering your debts"));
        contents->setCurrentRow(1);
        QCOMPARE(browser->cursorForPosition(QPoint(0, 0)).block().text(), QString("Entering your debts"));

        // Scrolled a little into the third section by hand.
        const QTextDocument &document = *browser->document();
        QTextBlock third = document.begin();
        while (third.isValid() && third.text() != contents->item(2)->text())
            third = third.next();
        QVERIFY(third.isValid());
        browser->verticalScrollBar()->setValue(int(document.documentLayout()->blockBoundingRect(third).top()) + 20);
        QCOMPARE(contents->currentRow(), 2);
        browser->verticalScrollBar()->setValue(0);
        QCOMPARE(contents->currentRow(), 0);

        // The last section, chosen, stays chosen with its heading in view,
        // although the end of the guide may keep it from the top.
        const QTextBlock last = document.findBlock(document.characterCount() - 1);
        contents->setCurrentRow(contents->count() - 1);
        QCOMPARE(contents->currentRow(), contents->count() - 1);
        QVERIFY(browser->verticalScrollBar()->value() > 0);
        QTextBlock heading = last;
        while (heading.isValid() && heading.text() != contents->item(contents->count() - 1)->text())
            heading = heading.previous();
        const int headingTop = int(document.documentLayout()->blockBoundingRect(heading).top());
        QVERIFY(headingTop >= browser->verticalScrollBar()->value());
        QVERIFY(headingTop < browser->verticalScrollBar()->value() + browser->viewport()->height());
    }

    // A narrow window shows the pictures narrower, a wide one at their size.
    void thePicturesFitTheWindow()
    {
        UserGuideWindow guide;
        guide.resize(500, 600);
        guide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        auto *browser = child<QTextBrowser>(guide, "guideBrowser");
        const auto widestPicture = [browser] {
            qreal widest = 0;
            for (const GuideFragment &fragment : bodyFragments(*browser->document()))
                if (fragment.format.isImageFormat())
                    widest = std::max(widest, fragment.format.toImageFormat().width());
            return widest;
        };
        QVERIFY(widestPicture() > 0);
        QVERIFY(widestPicture() <= browser->viewport()->width());
        QCOMPARE(browser->horizontalScrollBar()->maximum(), 0);
        // The text after the pictures is laid out again, not left blank.
        const QTextDocument &document = *browser->document();
        document.documentLayout()->blockBoundingRect(document.lastBlock());
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            QVERIFY2(block.text().isEmpty() || block.layout()->lineCount() > 0, qPrintable(block.text()));
        guide.resize(1400, 600);
        QApplication::processEvents();
        QCOMPARE(widestPicture(), 720.0);
    }
};

PAYQUELL_QTEST_WITH_SETUP(UserGuideTest, testsupport::useProgramSettings)

#include "UserGuideTest.moc"
