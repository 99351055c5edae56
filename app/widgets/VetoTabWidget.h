// A tab widget whose page switch can be refused before it happens.
//
// QTabWidget has no veto, so a switch the user starts (mouse, keyboard,
// wheel) is undone at once, before anything is painted, and then put to
// leaveRequested; only when no receiver refuses it does the page really
// change and pageSwitched follow. setActivePage switches from code without
// asking, as a program setting the active page does.
#pragma once

#include <QTabWidget>

class VetoTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit VetoTabWidget(QWidget *parent = nullptr);

    void setActivePage(int index);

signals:
    // The user asks to leave the current page; a receiver connected directly
    // sets `allowed` to false to refuse.
    void leaveRequested(bool &allowed);
    // After a switch the user made, with the new page index.
    void pageSwitched(int index);

private:
    void onCurrentChanged(int index);

    int m_shownIndex = -1;
    bool m_switching = false;
};
