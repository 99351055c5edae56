#include "VetoTabWidget.h"

#include <QSignalBlocker>
#include <QStackedWidget>

VetoTabWidget::VetoTabWidget(QWidget *parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &VetoTabWidget::TabChanged);
}

void VetoTabWidget::SetActivePage(int index)
{
    switching_ = true;
    setCurrentIndex(index);
    switching_ = false;
    shown_ = currentIndex();
}

void VetoTabWidget::TabChanged(int index)
{
    // Hiding the old page moves the focus out of its box, and the box's exit
    // check may put the "Debt" page back while the first switch is still
    // under way; that switch then goes on to bring up its own page under the
    // tab of the other. The tab that is selected counts: its page is shown
    // again, and the stale switch is neither asked for nor reported.
    if (index != currentIndex()) {
        if (auto *stack = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
            stack->setCurrentIndex(currentIndex());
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
