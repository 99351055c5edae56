#include "app/views/AmountBox.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

AmountBox::AmountBox(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void AmountBox::showAmount(const QString &text)
{
    if (this->text() == text)
        return;
    const int before = widthFor(this->text());
    setText(text);
    setToolTip(text);
    // A line edit scrolls to keep its cursor in view; from the start, a text
    // that fits shows whole whatever its alignment.
    setCursorPosition(0);
    if (widthFor(text) != before)
        updateGeometry();
}

void AmountBox::setMinimumSample(const QString &sample)
{
    m_sample = sample;
    updateGeometry();
}

int AmountBox::widthFor(const QString &text) const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QMargins margins = textMargins();
    constexpr int kInnerMargin = 2;  // QLineEdit's own, each side
    // One more pixel for the cursor a line edit keeps room for at the end.
    const QSize content(fontMetrics().horizontalAdvance(text) + 2 * kInnerMargin + margins.left() + margins.right() + 1,
                        fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, this).width();
}

QSize AmountBox::sizeHint() const
{
    const QSize base = QLineEdit::sizeHint();
    return {std::max(widthFor(m_sample), widthFor(text())), base.height()};
}

QSize AmountBox::minimumSizeHint() const { return {sizeHint().width(), QLineEdit::minimumSizeHint().height()}; }
