#include "app/widgets/FlowLayout.h"

#include <QWidget>
#include <algorithm>

FlowLayout::FlowLayout(int horizontalSpacing, int verticalSpacing, QWidget *parent)
    : QLayout(parent), m_horizontalSpacing(horizontalSpacing), m_verticalSpacing(verticalSpacing)
{}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item) { m_items.append(item); }
int FlowLayout::count() const { return static_cast<int>(m_items.size()); }
QLayoutItem *FlowLayout::itemAt(int index) const { return m_items.value(index); }

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

int FlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

int FlowLayout::rowCount(int width) const
{
    int rows = 0;
    arrange(QRect(0, 0, width, 0), false, &rows);
    return rows;
}

QSize FlowLayout::minimumSize() const
{
    int widest = 0;
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty())
            widest = std::max(widest, item->sizeHint().width());
    const QMargins m = contentsMargins();
    const int width = widest + m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? m_horizontalSpacing : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply, int *rows) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    QList<QLayoutItem *> shown;
    for (QLayoutItem *item : m_items)
        if (!item->isEmpty())
            shown.append(item);

    // Rows first, so that each item can be centred on the height of its row.
    struct Row {
        qsizetype first, last;  // items [first, last)
        int width, height;
    };
    QList<Row> lines;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QSize hint = shown[i]->sizeHint();
        // A row holds at least one item, however narrow the area.
        if (lines.isEmpty() || lines.back().width + m_horizontalSpacing + hint.width() > area.width())
            lines.append(Row{i, i, 0, 0});
        Row &row = lines.back();
        row.width += (row.last > row.first ? m_horizontalSpacing : 0) + hint.width();
        row.height = std::max(row.height, hint.height());
        row.last = i + 1;
    }

    int y = area.top();
    for (const Row &row : lines) {
        int x = area.left();
        for (qsizetype i = row.first; i < row.last; ++i) {
            const QSize hint = shown[i]->sizeHint();
            // The last item keeps to the right end of its row.
            if (i == shown.size() - 1)
                x = std::max(x, area.right() + 1 - hint.width());
            if (apply)
                shown[i]->setGeometry(QRect(QPoint(x, y + (row.height - hint.height()) / 2), hint));
            x += hint.width() + m_horizontalSpacing;
        }
        y += row.height + m_verticalSpacing;
    }
    if (rows)
        *rows = static_cast<int>(lines.size());
    const QMargins m = contentsMargins();
    const int used = lines.isEmpty() ? 0 : y - m_verticalSpacing - area.top();
    return used + m.top() + m.bottom();
}
