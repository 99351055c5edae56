#include "app/widgets/VetoTabWidget.h"

#include <QSignalBlocker>
#include <QStackedWidget>

VetoTabWidget::VetoTabWidget(QWidget *parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &VetoTabWidget::onCurrentChanged);
}

void VetoTabWidget::setActivePage(int index)
{
    m_switching = true;
    setCurrentIndex(index);
    m_switching = false;
    m_shownIndex = currentIndex();
}

void VetoTabWidget::onCurrentChanged(int index)
{
    // Hiding the old page moves the focus out of its box, and the box's exit
    // check may put the "Debt" page back while the first switch is still
    // under way; that switch then goes on to bring up its own page under the
    // tab of the other. The tab that is selected counts: its page is shown
    // again, and the stale switch is neither asked for nor reported.
    if (index != currentIndex()) {
        if (auto *stack = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
            stack->setCurrentIndex(currentIndex());
        m_shownIndex = currentIndex();
        return;
    }
    if (m_switching || m_shownIndex < 0 || index == m_shownIndex) {
        m_shownIndex = index;
        return;
    }
    // Back to the old page first, so a refused switch never shows the new one.
    const int target = index;
    {
        m_switching = true;
        const QSignalBlocker blocker(this);
        setCurrentIndex(m_shownIndex);
        m_switching = false;
    }
    bool allowed = true;
    emit leaveRequested(allowed);
    if (!allowed)
        return;
    setActivePage(target);
    emit pageSwitched(target);
}
