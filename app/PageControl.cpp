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
