#include "PageControl.h"

#include <QSignalBlocker>

TPageControl::TPageControl(QWidget *parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &TPageControl::TabChanged);
}

void TPageControl::SetActivePage(int index)
{
    switching_ = true;
    setCurrentIndex(index);
    switching_ = false;
    shown_ = currentIndex();
}

void TPageControl::TabChanged(int index)
{
    // Hiding the old page moves the focus out of its box, and the box's exit
    // check may put the "Debt" page back before this signal of the first
    // switch arrives. The page shown is then the one that counts: the stale
    // switch is neither asked for nor reported.
    if (index != currentIndex()) {
        shown_ = currentIndex();
        return;
    }
    if (switching_ || shown_ < 0 || index == shown_) {
        shown_ = index;
        return;
    }
    // Back to the old page first, so a refused switch never shows the new one.
    const int target = index;
    {
        switching_ = true;
        const QSignalBlocker blocker(this);
        setCurrentIndex(shown_);
        switching_ = false;
    }
    if (OnChanging && !OnChanging())
        return;
    SetActivePage(target);
    if (OnChange)
        OnChange(target);
}
