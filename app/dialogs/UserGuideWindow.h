// The user guide window (F1): a short guide to the program with pictures of
// the window, in the language of the program's texts, beside the list of its
// sections. It is not modal, so it can stay open while the user works in the
// main window; Esc or "Close" hides it, and the next F1 shows it again.
//
// The guides are HTML files compiled into the program (resources/guide/, one
// file per language: user-guide.html in English, user-guide_LL.html in the
// language LL), their pictures beside them.
#pragma once

#include <QDialog>
#include <QList>
#include <QUrl>

class QListWidget;
class QTextBrowser;

class UserGuideWindow : public QDialog {
    Q_OBJECT
public:
    explicit UserGuideWindow(QWidget *parent = nullptr);

    // The guide in `language` ("de"), or the English one when there is none,
    // as a resource URL.
    static QUrl guideFor(const QString &language);

    // Shows the window, or brings it to the front when it is shown already.
    void showGuide();

    // Scrolls the guide to its section `index` (the row of the contents).
    void showSection(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Picture {
        int position;  // in the document
        QSize size;    // its own
    };
    QTextBrowser *m_browser = nullptr;
    QListWidget *m_contents = nullptr;
    QList<int> m_sectionStarts;  // each section heading's position in the document
    QList<Picture> m_pictures;
    bool m_fitPending = false;

    // Lists the guide's sections in the contents and finds its pictures.
    void readGuide();
    // Shows each picture at its own size, or narrower when the browser is.
    void fitPictures();
    // Marks the section the guide is scrolled to in the contents.
    void followScrolling();
};
