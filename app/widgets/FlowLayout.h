// A layout that places its items in a row and wraps them onto further rows
// when the row gets too narrow, as words wrap in a paragraph. Each item keeps
// its preferred size, so nothing in it is ever squeezed or cut; the last item
// goes to the right end of its row.
//
// Its minimum is as wide as its widest item and as high as all items wrapped
// at that width; within a wider space it asks only the height its rows need
// there (heightForWidth), so a vertical box layout gives the rest to the
// other items.
#pragma once

#include <QLayout>
#include <QList>

class FlowLayout : public QLayout {
public:
    // `horizontalSpacing` between items in a row, `verticalSpacing` between rows.
    explicit FlowLayout(int horizontalSpacing, int verticalSpacing, QWidget *parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

    // The number of rows the items take at `width`.
    int rowCount(int width) const;

private:
    // Places the items inside `rect` (only measures unless `apply`); returns
    // the height used and the number of rows.
    int arrange(const QRect &rect, bool apply, int *rows = nullptr) const;

    QList<QLayoutItem *> m_items;
    int m_horizontalSpacing;
    int m_verticalSpacing;
};
