// A tab widget whose page switch can be refused before it happens.
//
// QTabWidget has no veto, so a switch the user starts (mouse, keyboard,
// wheel) is undone at once, before anything is painted, and then put to the
// changing handler; only when that allows it does the page really change and
// the change handler run. SetActivePage switches from code without asking,
// as a program setting the active page does.
#pragma once

#include <QTabWidget>
#include <functional>

class VetoTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit VetoTabWidget(QWidget *parent = nullptr);

    // Returns false to refuse the switch away from the current page.
    std::function<bool()> OnChanging;
    // Runs after a switch the user made, with the new page index.
    std::function<void(int)> OnChange;

    void SetActivePage(int index);

private:
    void TabChanged(int index);
    int shown_ = -1;
    bool switching_ = false;
};
